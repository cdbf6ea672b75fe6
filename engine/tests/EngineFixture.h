#pragma once
// A small name result database built in memory from SQL text, and test doubles of the host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/db/SqliteDbAccess.h"
#include "engine/NameEngine.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "interfaces/engine/testing/PushOnlyQueue.h"
#include "interfaces/shell/testing/StubAstroContext.h"

// The fixture database: the schema of the shipped file and a few rows per table (see the .cpp).
std::unique_ptr<SqliteDbAccess> MakeNameDb();

// A synthetic character for bulk rows: distinct ideographs from U+5000 on.
std::string SyntheticChar(int index);

// Adds one DICTINFO row.
struct DictRow {
  std::string jt, ft, pinyin, element, luck;
  int bh = 0, jtBh = 0;
  std::string tone;
  int frequency = 1, kind = 1;
  std::string meaning, pronunciation, shortMeaning;
  std::string radical;
  int useful = 0, sexFlag = 0;
  std::string wish;
  int alone = 3;  // stands alone as a one-character given name: bit 1 for boys, bit 2 for girls
};
void AddDict(IDbAccess& db, const DictRow& row);

// A host context over one accessor, with an API facade that answers the explanation request.
class FakeApi : public shell::testing::StubApiFacader {
public:
  bool Call(int apiId, IAstroData* in, IAstroData* out) override;
  int calls = 0;
};

class FakeContext : public shell::testing::StubAstroContext, public IDbAccessMgr {
public:
  explicit FakeContext(IDbAccess* db) : db_(db) {}
  bool GetDbAccessMgr(IDbAccessMgr** out) override {
    *out = this;
    return true;
  }
  bool GetAstroApi(IAstroApiFacader** out) override {
    *out = &api;
    return true;
  }
  bool GetDbAccess(int type, IDbAccess** out) override {
    if (type != 4 || db_ == nullptr) return false;
    *out = db_;
    return true;
  }
  FakeApi api;

private:
  IDbAccess* db_;
};

// A queue that takes `capacity` items and refuses the rest.
class TestQueue : public engine::testing::PushOnlyQueue {
public:
  explicit TestQueue(size_t capacity = SIZE_MAX) : capacity_(capacity) {}
  bool Push(const std::string& item, std::uint32_t timeoutMs) override {
    lastTimeout = timeoutMs;
    if (items.size() >= capacity_) return false;
    items.push_back(item);
    return true;
  }
  std::vector<std::string> items;
  std::uint32_t lastTimeout = 0;

private:
  size_t capacity_;
};

// A test with the fixture database bound to a name engine.
class NameDbTest : public ::testing::Test {
protected:
  void SetUp() override {
    db = MakeNameDb();
    engine.SetDbAccess(db.get());
  }
  std::unique_ptr<SqliteDbAccess> db;
  CNameEngine engine;
};
