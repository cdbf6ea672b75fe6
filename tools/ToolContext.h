#pragma once
// The host as far as the naming engine needs it in a command-line tool: the database manager of the
// program folder, and no name-test API.
#include "interfaces/db/IDbAccessMgr.h"
#include "interfaces/shell/testing/StubAstroContext.h"

namespace tools {

class ToolContext : public shell::testing::StubAstroContext {
public:
  explicit ToolContext(IDbAccessMgr* manager) : manager_(manager) {}
  bool GetDbAccessMgr(IDbAccessMgr** out) override {
    *out = manager_;
    return true;
  }

private:
  IDbAccessMgr* manager_;
};

}  // namespace tools
