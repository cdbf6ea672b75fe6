#pragma once
// English words spoken aloud, for the English naming pages. One instance serves the process
// (GetInstance / ReleaseInstance). Speak hands the word to a thread of the instance's own, which
// synthesises it with espeak-ng and plays it, so the caller never waits; a new word stops the one
// being spoken. Without an English voice or a sound device the words stay silent, and nothing fails
// towards the caller.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::speech {
class AudioOutput;
}

class CText2Speech {
public:
  static CText2Speech* GetInstance();
  // Stops the word being spoken and ends the speaking thread.
  static void ReleaseInstance();

  CText2Speech();
  ~CText2Speech();
  CText2Speech(const CText2Speech&) = delete;
  CText2Speech& operator=(const CText2Speech&) = delete;

  // Kept for callers that set one; every mode speaks each word as it comes, stopping the one before.
  void SetSpeechMode(int mode) { mode_ = mode; }
  // Chooses a voice by name; a Windows voice name maps to the English voice that sounds like it
  // ("Microsoft Mike": American English, male). 0 when that voice is installed, -1 when the default
  // English voice stands in (or none is installed).
  long SetVoice(const std::wstring* name);
  // Queues a word and returns at once: 0 queued, -1 when nothing can be spoken.
  int Speak(const std::wstring& text);

  // The voice's samples for a text: 16-bit mono at SampleRate(). Blocks; empty without a voice.
  std::vector<int16_t> Synthesize(const std::wstring& text);
  // 0 without a voice.
  int SampleRate() const;

  // Tests: the sound device (before the first word) and a wait until every queued word is done.
  void SetAudioOutput(std::unique_ptr<platform::speech::AudioOutput> out);
  void WaitIdle();

private:
  void Run();
  // Synthesises for the word of generation `generation`; stops early when a newer word comes.
  std::vector<int16_t> SynthesizeFor(const std::wstring& text, uint64_t generation);
  void Play(const std::vector<int16_t>& samples, uint64_t generation);

  int mode_ = 1;
  std::string voice_ = "en-us";
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<std::wstring> pending_;
  bool busy_ = false;
  bool stopping_ = false;
  std::atomic<uint64_t> generation_{0};
  std::unique_ptr<platform::speech::AudioOutput> out_;
  bool outGiven_ = false;
  bool playedSince_ = false;  // the device may still hold samples of the last word
  std::thread worker_;
};
