#include "modules/naming/company/CompanyRun.h"

#include <system_error>

#include "modules/naming/company/SynchQuery.h"

namespace naming {

using platform::html::Html;

namespace {

constexpr const char* kThreadFailed = "取名线程无法启动，请关闭其他程序后再试。";
constexpr const char* kNoCharacters = "公司取名用字读取失败，无法取名。";
constexpr const char* kSearchFailed = "公司名搜索出错，没有完成，请您再试一次。";

std::thread StartThread(std::function<void()> body) {
  return std::thread(std::move(body));
}

}  // namespace

CompanyRun::CompanyRun(CompanyEngine& engine, ThreadStarter starter, std::uint32_t takeWaitMs)
    : engine_(engine),
      starter_(starter ? std::move(starter) : ThreadStarter(StartThread)),
      takeWaitMs_(takeWaitMs) {}

CompanyRun::~CompanyRun() {
  Join();
}

bool CompanyRun::Start(const CompanyRequest& request, CompanyRunBox& box) {
  Join();
  combinations_.clear();
  error_.clear();
  producerDone_ = false;
  stopped_ = false;
  box_ = &box;
  // A fresh queue for this run, made before either thread looks at it.
  ReleaseSynchQuery();
  queue_ = GetSynchQuery();
  try {
    producer_ = starter_([this, request] { Produce(request); });
    consumer_ = starter_([this, &box] { Consume(box); });
  } catch (const std::system_error&) {
    Join();
    error_ = kThreadFailed;
    box.Finish();
    return false;
  }
  return true;
}

void CompanyRun::Stop() {
  stopped_ = true;
  if (queue_) queue_->Cancel();
  if (box_) box_->Finish();
}

void CompanyRun::Join() {
  if (queue_) queue_->Cancel();
  if (producer_.joinable()) producer_.join();
  if (consumer_.joinable()) consumer_.join();
  box_ = nullptr;
}

void CompanyRun::Produce(CompanyRequest request) {
  // Whatever way the search ends, the consumer learns it is over.
  struct EndMark {
    CompanyRun& run;
    ~EndMark() {
      run.queue_->PushFinal(kCompanyEndMark);
      run.producerDone_ = true;
    }
  } endMark{*this};
  // A failure is the run's error, which the caller shows once the threads are joined; it is never
  // an empty list that reads as "nothing found".
  try {
    if (engine_.LoadCharacters() == 0) {
      error_ = kNoCharacters;
      return;
    }
    engine_.SetRequest(request.owner, request.param);
    engine_.Search(request.step, *queue_);
  } catch (...) {
    error_ = kSearchFailed;
  }
}

void CompanyRun::Consume(CompanyRunBox& box) {
  std::string item;
  for (;;) {
    if (queue_->Pop(item, takeWaitMs_)) {
      if (item == kCompanyEndMark) break;
      combinations_.push_back(item);
      continue;
    }
    if (queue_->IsCancelled()) break;
    // A slow engine only makes the take wait again; the end mark ends the list.
    if (producerDone_ && queue_->Size() == 0) break;
  }
  box.Finish();
}

Html CompanyRun::ListHtml(const std::vector<std::string>& combinations) {
  Html items;
  int n = 1;
  for (const std::string& combination : combinations)
    items += Html::Format("<li class=\"li\" id=\"{}\">{}</li>", n++, combination);
  return items;
}

}  // namespace naming
