#pragma once
// One company-name search: a producer thread runs the engine's search into the run's queue, a
// consumer thread takes the stroke combinations as they come, and the wait box shows meanwhile.
// The queue is made before the threads start and outlives them; the producer ends the stream with
// an end mark, so the list ends as soon as the engine is done and never while it still works.
// Stopping cancels the queue, which wakes both threads; Join waits for both before the caller lets
// the box go.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "modules/naming/company/CompanyEngine.h"
#include "modules/naming/company/CompanyInput.h"
#include "platform/html/Html.h"

class CSynchQuery;

namespace naming {

// The producer's last item: no stroke combination (digits and "-") can equal it.
inline constexpr const char* kCompanyEndMark = "<end>";

// The wait box as the run sees it. Any thread may finish it; it closes at its next tick.
class CompanyRunBox {
public:
  virtual void Finish() = 0;

protected:
  ~CompanyRunBox() = default;
};

class CompanyRun {
public:
  // How long one take waits before it looks again whether the run is over.
  static constexpr std::uint32_t kTakeWaitMs = 5000;
  // Starts a thread running the body; throws std::system_error when it cannot (tests fail it).
  using ThreadStarter = std::function<std::thread(std::function<void()>)>;

  explicit CompanyRun(CompanyEngine& engine, ThreadStarter starter = {},
                      std::uint32_t takeWaitMs = kTakeWaitMs);
  ~CompanyRun();
  CompanyRun(const CompanyRun&) = delete;
  CompanyRun& operator=(const CompanyRun&) = delete;

  // Makes the run's queue and starts the producer, then the consumer. False when a thread could
  // not start: the other one is stopped and joined, the box finished and Error() says why.
  bool Start(const CompanyRequest& request, CompanyRunBox& box);
  // The stop button: both threads end at their next put or take, and the box is finished.
  void Stop();
  // Cancels the queue and joins both threads; afterwards nothing touches the box or the engine.
  void Join();

  // After Join: the combinations in the order they arrived, and how the run ended.
  const std::vector<std::string>& Combinations() const { return combinations_; }
  bool Stopped() const { return stopped_.load(); }
  const std::string& Error() const { return error_; }

  // The list items of combinations: <li class="li" id="n">combination</li>, numbered from 1.
  static platform::html::Html ListHtml(const std::vector<std::string>& combinations);

private:
  void Produce(CompanyRequest request);
  void Consume(CompanyRunBox& box);

  CompanyEngine& engine_;
  ThreadStarter starter_;
  std::uint32_t takeWaitMs_;
  std::shared_ptr<CSynchQuery> queue_;
  std::thread producer_;
  std::thread consumer_;
  std::atomic<bool> producerDone_{false};
  std::atomic<bool> stopped_{false};
  CompanyRunBox* box_ = nullptr;
  std::vector<std::string> combinations_;  // the consumer's until Join
  std::string error_;                      // the producer's until Join
};

}  // namespace naming
