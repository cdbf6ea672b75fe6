#pragma once
// Where spoken words are played: 16-bit mono samples to the user's sound device. The speaking
// thread is the only caller, so an output needs no lock of its own.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::speech {

class AudioOutput {
public:
  virtual ~AudioOutput() = default;
  // False when the device cannot play at this rate (or there is no device).
  virtual bool Open(int sampleRate) = 0;
  // Hands samples to the device; may block while its buffer is full. False on a device error.
  virtual bool Write(const int16_t* samples, size_t count) = 0;
  // Drops whatever has not been played yet.
  virtual void Stop() = 0;
};

// The default sound device through pcaudiolib (PulseAudio, else ALSA); null when there is none.
std::unique_ptr<AudioOutput> MakeDeviceOutput();

}  // namespace platform::speech
