#pragma once
// The two optional libraries the host loads by fixed name when they are present: the reminder
// module (for a logged-in user other than the guest) and the advertisement player. Only the calls
// the host makes are fixed here; neither library ships with the program.
#include <string>

class IAstroContext;
class QWidget;

class IRemindModule {
public:
  virtual bool Init(IAstroContext* context) = 0;
  virtual bool Notify(int code) = 0;
  virtual bool Destroy() = 0;

protected:
  ~IRemindModule() = default;
};

class IFlashObject;

// Told of the commands a playing movie sends.
class IFlashListener {
public:
  virtual void OnFlashCommand(IFlashObject* player, const std::string& command, const std::string& args) = 0;

protected:
  ~IFlashListener() = default;
};

struct FlashRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class IFlashObject {
public:
  virtual bool Create(QWidget* parent, int left, int top, int right, int bottom, bool visible) = 0;
  virtual void SetPosition(FlashRect rect) = 0;
  virtual bool LoadMovie(const std::string& path) = 0;
  virtual void Play() = 0;
  virtual void SetListener(IFlashListener* listener) = 0;

protected:
  ~IFlashObject() = default;
};
