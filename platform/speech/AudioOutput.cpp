#include "platform/speech/AudioOutput.h"

#include <pcaudiolib/audio.h>

namespace platform::speech {

namespace {

class DeviceOutput : public AudioOutput {
public:
  explicit DeviceOutput(audio_object* device) : device_(device) {}
  ~DeviceOutput() override {
    if (open_) audio_object_close(device_);
    audio_object_destroy(device_);
  }
  bool Open(int sampleRate) override {
    if (open_ && rate_ == sampleRate) return true;
    if (open_) audio_object_close(device_);
    open_ = audio_object_open(device_, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(sampleRate), 1) == 0;
    rate_ = sampleRate;
    return open_;
  }
  bool Write(const int16_t* samples, size_t count) override {
    return open_ && audio_object_write(device_, samples, count * sizeof(int16_t)) == 0;
  }
  void Stop() override {
    if (open_) audio_object_flush(device_);
  }

private:
  audio_object* device_;
  bool open_ = false;
  int rate_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeDeviceOutput() {
  audio_object* device = create_audio_device_object(nullptr, "QarnTovin", "English names");
  if (!device) return nullptr;
  return std::make_unique<DeviceOutput>(device);
}

}  // namespace platform::speech
