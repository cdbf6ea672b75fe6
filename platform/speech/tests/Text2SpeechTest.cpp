// Speech through espeak-ng: a name becomes samples, a word is handed over without waiting, and a
// new word cuts the one being played short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "platform/speech/AudioOutput.h"
#include "platform/speech/Text2Speech.h"

namespace {

using platform::speech::AudioOutput;

// A device that records what it is given; its first write waits until the test opens the gate.
class GatedOutput : public AudioOutput {
public:
  struct Log {
    std::mutex lock;
    std::condition_variable changed;
    bool gateOpen = false;
    bool writing = false;
    std::vector<size_t> written;  // samples per word (a Stop starts the next entry)
    int stops = 0;
  };
  explicit GatedOutput(Log& log) : log_(log) { log_.written.push_back(0); }
  bool Open(int) override { return true; }
  bool Write(const int16_t*, size_t count) override {
    std::unique_lock lock(log_.lock);
    log_.writing = true;
    log_.changed.notify_all();
    log_.changed.wait(lock, [this] { return log_.gateOpen; });
    log_.written.back() += count;
    return true;
  }
  void Stop() override {
    std::lock_guard lock(log_.lock);
    ++log_.stops;
    log_.written.push_back(0);
  }

private:
  Log& log_;
};

TEST(Text2SpeechTest, ANameBecomesSamplesOfAnEnglishVoice) {
  CText2Speech speech;
  const std::wstring mike = L"Microsoft Mike";
  EXPECT_EQ(speech.SetVoice(&mike), 0);
  ASSERT_GT(speech.SampleRate(), 8000);
  const std::vector<int16_t> samples = speech.Synthesize(L"Michael");
  const double seconds = static_cast<double>(samples.size()) / speech.SampleRate();
  EXPECT_GT(seconds, 0.2);
  EXPECT_LT(seconds, 3.0);
  const int16_t loudest = *std::max_element(samples.begin(), samples.end(),
                                            [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
  EXPECT_GT(std::abs(loudest), 1000) << "samples, but silent ones";
}

TEST(Text2SpeechTest, AnUnknownVoiceFallsBackToEnglish) {
  CText2Speech speech;
  const std::wstring unknown = L"Nobody's Voice";
  EXPECT_EQ(speech.SetVoice(&unknown), -1);
  EXPECT_FALSE(speech.Synthesize(L"Anna").empty());
  EXPECT_EQ(speech.Speak(L""), -1);
}

TEST(Text2SpeechTest, SpeakReturnsAtOnceAndANewWordStopsThePreviousOne) {
  GatedOutput::Log log;
  CText2Speech speech;
  speech.SetAudioOutput(std::make_unique<GatedOutput>(log));
  const size_t fullSecond = speech.Synthesize(L"Bob").size();
  ASSERT_GT(fullSecond, 0u);

  EXPECT_EQ(speech.Speak(L"Maximilian Alexander"), 0);
  {
    // The device is now held up inside the first word; the caller is not.
    std::unique_lock lock(log.lock);
    ASSERT_TRUE(log.changed.wait_for(lock, std::chrono::seconds(10), [&] { return log.writing; }));
  }
  EXPECT_EQ(speech.Speak(L"Bob"), 0);
  {
    std::lock_guard lock(log.lock);
    log.gateOpen = true;
  }
  log.changed.notify_all();
  speech.WaitIdle();

  std::lock_guard lock(log.lock);
  EXPECT_GE(log.stops, 1);
  ASSERT_GE(log.written.size(), 2u);
  EXPECT_LT(log.written.front(), speech.Synthesize(L"Maximilian Alexander").size())
      << "the first word played whole";
  // Whole (a synthesis may differ from the next by a few samples).
  EXPECT_NEAR(static_cast<double>(log.written.back()), static_cast<double>(fullSecond), fullSecond * 0.05)
      << "the second word was not played whole";
}

TEST(Text2SpeechTest, TheSharedInstanceComesAndGoes) {
  CText2Speech* first = CText2Speech::GetInstance();
  EXPECT_EQ(first, CText2Speech::GetInstance());
  first->SetSpeechMode(1);
  CText2Speech::ReleaseInstance();
  CText2Speech::ReleaseInstance();  // twice is harmless
  EXPECT_NE(CText2Speech::GetInstance(), nullptr);
  CText2Speech::ReleaseInstance();
}

}  // namespace
