#include "platform/speech/Text2Speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <string_view>

#include "platform/speech/AudioOutput.h"

namespace {

// espeak-ng keeps one synthesiser per process: every use goes through this lock.
struct Espeak {
  std::mutex lock;
  bool tried = false;
  int rate = 0;  // 0: no voice data
  std::string voice;
};

Espeak& Engine() {
  static Espeak engine;
  return engine;
}

// Where the synthesiser's samples go, and how it knows that a newer word has come.
struct SynthTarget {
  std::vector<int16_t>* out;
  const std::atomic<uint64_t>* generation;
  uint64_t mine;
};

int OnSamples(short* wav, int count, espeak_EVENT* events) {
  auto* target = static_cast<SynthTarget*>(events ? events->user_data : nullptr);
  if (!target) return 0;
  if (target->generation && target->generation->load() != target->mine) return 1;  // stop
  if (wav && count > 0) target->out->insert(target->out->end(), wav, wav + count);
  return 0;
}

// Both under the lock.
bool Ready(Espeak& e) {
  if (!e.tried) {
    e.tried = true;
    // Synchronous: the samples come back through the callback instead of being played by espeak-ng.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate > 0) {
      e.rate = rate;
      espeak_SetSynthCallback(OnSamples);
    }
  }
  return e.rate > 0;
}

bool UseVoice(Espeak& e, const std::string& name) {
  if (e.voice == name) return true;
  if (espeak_SetVoiceByName(name.c_str()) != EE_OK) return false;
  e.voice = name;
  return true;
}

// The Windows voices callers name, and the espeak-ng voice that stands for each.
constexpr std::pair<std::wstring_view, std::string_view> kVoiceNames[] = {
    {L"Microsoft Mike", "en-us"},
};
constexpr char kFallbackVoice[] = "en";

// Samples handed to the device at a time: a newer word waits at most this long (50 ms at 22 kHz).
constexpr size_t kChunkDivisor = 20;

std::mutex& InstanceLock() {
  static std::mutex lock;
  return lock;
}
std::unique_ptr<CText2Speech>& Instance() {
  static std::unique_ptr<CText2Speech> instance;
  return instance;
}

}  // namespace

CText2Speech* CText2Speech::GetInstance() {
  std::lock_guard lock(InstanceLock());
  if (!Instance()) Instance() = std::make_unique<CText2Speech>();
  return Instance().get();
}

void CText2Speech::ReleaseInstance() {
  std::unique_ptr<CText2Speech> gone;
  {
    std::lock_guard lock(InstanceLock());
    gone = std::move(Instance());
  }
}

CText2Speech::CText2Speech() = default;

CText2Speech::~CText2Speech() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    ++generation_;  // cuts the word being made or played short
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  if (out_) out_->Stop();
}

long CText2Speech::SetVoice(const std::wstring* name) {
  std::string wanted;
  if (name) {
    const auto known = std::find_if(std::begin(kVoiceNames), std::end(kVoiceNames),
                                    [&](const auto& entry) { return entry.first == *name; });
    if (known != std::end(kVoiceNames)) {
      wanted = known->second;
    } else {
      for (wchar_t c : *name) wanted += c > 0 && c < 0x80 ? static_cast<char>(c) : '?';
    }
  }
  Espeak& e = Engine();
  std::lock_guard lock(e.lock);
  const bool found = Ready(e) && !wanted.empty() && UseVoice(e, wanted);
  std::lock_guard own(mutex_);
  voice_ = found ? wanted : kFallbackVoice;
  return found ? 0 : -1;
}

int CText2Speech::Speak(const std::wstring& text) {
  if (text.empty()) return -1;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return -1;
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    pending_ = text;
    ++generation_;
  }
  wake_.notify_one();
  return 0;
}

int CText2Speech::SampleRate() const {
  Espeak& e = Engine();
  std::lock_guard lock(e.lock);
  return Ready(e) ? e.rate : 0;
}

std::vector<int16_t> CText2Speech::Synthesize(const std::wstring& text) {
  return SynthesizeFor(text, 0);
}

std::vector<int16_t> CText2Speech::SynthesizeFor(const std::wstring& text, uint64_t generation) {
  std::vector<int16_t> samples;
  std::string voice;
  {
    std::lock_guard own(mutex_);
    voice = voice_;
  }
  Espeak& e = Engine();
  std::lock_guard lock(e.lock);
  if (!Ready(e) || !(UseVoice(e, voice) || UseVoice(e, kFallbackVoice))) return samples;
  SynthTarget target{&samples, generation ? &generation_ : nullptr, generation};
  const espeak_ERROR done = espeak_Synth(text.c_str(), (text.size() + 1) * sizeof(wchar_t), 0, POS_CHARACTER,
                                         0, espeakCHARS_WCHAR, nullptr, &target);
  if (done != EE_OK) samples.clear();
  return samples;
}

void CText2Speech::SetAudioOutput(std::unique_ptr<platform::speech::AudioOutput> out) {
  std::lock_guard lock(mutex_);
  out_ = std::move(out);
  outGiven_ = true;
}

void CText2Speech::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void CText2Speech::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || pending_; });
    if (stopping_) break;
    const std::wstring text = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    const uint64_t generation = generation_.load();
    lock.unlock();
    const std::vector<int16_t> samples = SynthesizeFor(text, generation);
    if (!samples.empty() && generation_.load() == generation) Play(samples, generation);
    lock.lock();
    busy_ = false;
    if (!pending_) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

void CText2Speech::Play(const std::vector<int16_t>& samples, uint64_t generation) {
  // Only this thread touches the device once words are being spoken.
  if (!out_ && !outGiven_) {
    out_ = platform::speech::MakeDeviceOutput();
    outGiven_ = true;  // no device now: the words stay silent
  }
  const int rate = SampleRate();
  if (!out_ || rate <= 0) return;
  if (playedSince_) out_->Stop();  // what is left of the word before
  if (!out_->Open(rate)) return;
  playedSince_ = true;
  const size_t chunk = std::max<size_t>(1, static_cast<size_t>(rate) / kChunkDivisor);
  for (size_t at = 0; at < samples.size(); at += chunk) {
    if (generation_.load() != generation) {
      out_->Stop();
      return;
    }
    if (!out_->Write(samples.data() + at, std::min(chunk, samples.size() - at))) return;
  }
}
