// The company search's two threads over a test engine: the order of arrival, the end mark, the stop
// button before and after the first combination, and threads that cannot start. Also built with the
// thread sanitizer (label naming_tsan); the address sanitizer build checks that nothing is used
// after the run and its box are gone.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "modules/naming/company/CompanyRun.h"
#include "modules/naming/company/SynchQuery.h"
#include "modules/naming/company/tests/CompanyFixtures.h"

namespace naming {
namespace {

using namespace std::chrono_literals;
using testing::FakeCompanyEngine;

struct RecordingBox : CompanyRunBox {
  std::atomic<int> finishes{0};
  std::promise<void> finished;
  void Finish() override {
    if (finishes.fetch_add(1) == 0) finished.set_value();
  }
  // The box's modal wait: until the first finish.
  void Wait() { finished.get_future().wait(); }
};

CompanyRequest Request() {
  CompanyRequest r;
  r.owner.sName = "王-建国";
  r.param.iNameLength = 2;
  r.step = 1;
  return r;
}

TEST(CompanyRunTest, CombinationsArriveInOrderAndTheListEndsWithTheEngine) {
  FakeCompanyEngine engine;
  engine.combinations = {"08-12", "10-11", "12-13", "05-06"};
  CompanyRun run(engine);
  RecordingBox box;
  ASSERT_TRUE(run.Start(Request(), box));
  box.Wait();
  run.Join();
  EXPECT_EQ(run.Combinations(), engine.combinations);
  EXPECT_FALSE(run.Stopped());
  EXPECT_TRUE(run.Error().empty());
  EXPECT_EQ(box.finishes.load(), 1);
  EXPECT_EQ(engine.owner.sName, "王-建国");
  EXPECT_EQ(CompanyRun::ListHtml(run.Combinations()).str(),
            "<li class=\"li\" id=\"1\">08-12</li><li class=\"li\" id=\"2\">10-11</li>"
            "<li class=\"li\" id=\"3\">12-13</li><li class=\"li\" id=\"4\">05-06</li>");
}

TEST(CompanyRunTest, ASlowEngineIsWaitedForUntilItsEndMark) {
  // The takes time out every 20 ms while the engine thinks for 300 ms: the list must not end
  // empty while the engine still works.
  FakeCompanyEngine engine;
  engine.search = [](ISynchQuery& q) {
    std::this_thread::sleep_for(300ms);
    q.Push("09-14", 200);
    std::this_thread::sleep_for(100ms);
    q.Push("11-12", 200);
  };
  CompanyRun run(engine, {}, 20);
  RecordingBox box;
  ASSERT_TRUE(run.Start(Request(), box));
  box.Wait();
  run.Join();
  EXPECT_EQ(run.Combinations(), (std::vector<std::string>{"09-14", "11-12"}));
}

TEST(CompanyRunTest, AnEngineThatFindsNothingEndsAnEmptyList) {
  FakeCompanyEngine engine;
  engine.combinations.clear();
  CompanyRun run(engine);
  RecordingBox box;
  ASSERT_TRUE(run.Start(Request(), box));
  box.Wait();
  run.Join();
  EXPECT_TRUE(run.Combinations().empty());
  EXPECT_FALSE(run.Stopped());
}

TEST(CompanyRunTest, StopBeforeTheFirstCombination) {
  FakeCompanyEngine engine;
  std::promise<void> searching;
  engine.search = [&](ISynchQuery& q) {
    searching.set_value();
    // The engine thinks until the stop button cancels; its next put then fails and it ends.
    while (!static_cast<CSynchQuery&>(q).IsCancelled()) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(q.Push("08-12", 200));
  };
  RecordingBox box;
  {
    CompanyRun run(engine);
    ASSERT_TRUE(run.Start(Request(), box));
    searching.get_future().wait();
    run.Stop();
    box.Wait();
    run.Join();
    EXPECT_TRUE(run.Combinations().empty());
    EXPECT_TRUE(run.Stopped());
  }
  EXPECT_GE(box.finishes.load(), 1);
}

TEST(CompanyRunTest, StopAfterTheFirstCombinationKeepsWhatWasTaken) {
  FakeCompanyEngine engine;
  std::promise<void> taken;
  engine.search = [&](ISynchQuery& q) {
    ASSERT_TRUE(q.Push("08-12", 200));
    while (static_cast<CSynchQuery&>(q).Size() != 0) std::this_thread::sleep_for(1ms);
    taken.set_value();
    while (!static_cast<CSynchQuery&>(q).IsCancelled()) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(q.Push("10-11", 200));
  };
  CompanyRun run(engine);
  RecordingBox box;
  ASSERT_TRUE(run.Start(Request(), box));
  taken.get_future().wait();
  run.Stop();
  box.Wait();
  run.Join();
  EXPECT_EQ(run.Combinations(), std::vector<std::string>{"08-12"});
}

TEST(CompanyRunTest, DestroyingARunningRunJoinsItsThreadsFirst) {
  FakeCompanyEngine engine;
  std::promise<void> searching;
  engine.search = [&](ISynchQuery& q) {
    searching.set_value();
    while (q.Push("08-12", 200)) std::this_thread::sleep_for(1ms);
  };
  auto box = std::make_unique<RecordingBox>();
  auto run = std::make_unique<CompanyRun>(engine);
  ASSERT_TRUE(run->Start(Request(), *box));
  searching.get_future().wait();
  run.reset();  // cancels, wakes and joins; afterwards nothing reaches the box
  const int finishes = box->finishes.load();
  box.reset();
  EXPECT_GE(finishes, 1);
}

TEST(CompanyRunTest, AThreadThatCannotStartFinishesTheBoxWithAnError) {
  for (int failing : {1, 2}) {
    FakeCompanyEngine engine;
    engine.search = [](ISynchQuery& q) {
      while (!static_cast<CSynchQuery&>(q).IsCancelled()) std::this_thread::sleep_for(1ms);
    };
    int calls = 0;
    CompanyRun run(engine, [&](std::function<void()> body) {
      if (++calls == failing)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      return std::thread(std::move(body));
    });
    RecordingBox box;
    EXPECT_FALSE(run.Start(Request(), box)) << failing;
    EXPECT_EQ(box.finishes.load(), 1) << failing;
    EXPECT_FALSE(run.Error().empty()) << failing;
    run.Join();
  }
}

TEST(CompanyRunTest, AFailedSearchEndsTheListAndSaysSo) {
  // An engine that throws halfway or cannot read its characters: what was found so far is kept,
  // the box is finished and the run's error is what the family is shown.
  struct Case {
    const char* name;
    int characters;
    std::function<void(ISynchQuery&)> search;
    std::vector<std::string> kept;
  } cases[] = {
      {"throws",
       15,
       [](ISynchQuery& q) {
         q.Push("08-12", 200);
         throw std::runtime_error("the database went away");
       },
       {"08-12"}},
      {"throws anything", 15, [](ISynchQuery&) { throw 42; }, {}},
      {"no characters", 0, [](ISynchQuery& q) { q.Push("08-12", 200); }, {}},
  };
  for (const Case& c : cases) {
    FakeCompanyEngine engine;
    engine.characters = c.characters;
    engine.search = c.search;
    CompanyRun run(engine);
    RecordingBox box;
    ASSERT_TRUE(run.Start(Request(), box)) << c.name;
    box.Wait();
    run.Join();
    EXPECT_EQ(run.Combinations(), c.kept) << c.name;
    EXPECT_FALSE(run.Error().empty()) << c.name;
    EXPECT_EQ(box.finishes.load(), 1) << c.name;
  }
}

TEST(CompanyRunTest, EachRunHasAFreshQueue) {
  FakeCompanyEngine engine;
  CompanyRun run(engine);
  for (int i = 0; i < 3; ++i) {
    RecordingBox box;
    ASSERT_TRUE(run.Start(Request(), box));
    box.Wait();
    run.Join();
    EXPECT_EQ(run.Combinations().size(), engine.combinations.size());
  }
  EXPECT_EQ(engine.searches.load(), 3);
}

}  // namespace
}  // namespace naming
