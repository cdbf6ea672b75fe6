// The stand-in server opening its account store of N names (5,000 and 50,000): with every name's key
// as the rule of this build makes it (each start reads the names and computes their keys), and with
// every key an earlier rule's (the first start after the rule changed writes them all, in one
// transaction).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/sqlite/SqliteDb.h"
#include "server/AccountStore.h"
#include "testing/TempDir.h"

namespace {

// A store of `count` names, Chinese, pinyin, full-width and Greek, with their keys made.
const std::string& StoreOf(int count) {
  static qtv::testing::TempDir dir;
  static std::map<int, std::string> made;
  auto [it, fresh] = made.emplace(count, dir.File("accounts-" + std::to_string(count) + ".db"));
  if (!fresh) return it->second;
  { server::AccountStore store(it->second, 1); }
  platform::SqliteDb db;
  db.Open(it->second);
  const char* const stems[] = {"王芳", "Li Wei", "ｗａｎｇ", "\u03B1\u03B2小组"};
  db.BeginTransaction();
  for (int i = 0; i < count; ++i)
    db.Exec("INSERT INTO users(name, salt, hash, iterations) VALUES(?, x'00', x'00', 1)",
            {stems[i % 4] + std::to_string(i)});
  db.Commit();
  { server::AccountStore store(it->second, 1); }
  return it->second;
}

void BM_OpenWithCurrentKeys(benchmark::State& state) {
  const std::string& path = StoreOf(static_cast<int>(state.range(0)));
  for (auto _ : state) server::AccountStore store(path, 1);
}
BENCHMARK(BM_OpenWithCurrentKeys)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_OpenWithAnEarlierRulesKeys(benchmark::State& state) {
  const std::string& path = StoreOf(static_cast<int>(state.range(0)));
  platform::SqliteDb db;
  db.Open(path);
  for (auto _ : state) {
    state.PauseTiming();
    db.Exec("UPDATE users SET name_key = name");
    state.ResumeTiming();
    server::AccountStore store(path, 1);
  }
}
BENCHMARK(BM_OpenWithAnEarlierRulesKeys)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
