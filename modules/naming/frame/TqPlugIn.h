#pragma once
// The naming module object the host loads from TovinModuleMain: a custom module with one window.
#include <QPointer>

#include "interfaces/shell/ICustomModule.h"
#include "modules/naming/frame/TqPlugInWnd.h"

class CTqPlugIn final : public ICustomModule {
public:
  // Host commands the module answers.
  static constexpr unsigned kCmdMirovaSkinOn = 1000;
  static constexpr unsigned kCmdMirovaSkinOff = 1001;
  static constexpr unsigned kCmdChinese = 0x4000002;
  static constexpr unsigned kCmdEnglish = 0x4000003;
  static constexpr unsigned kCmdCompany = 0x4000004;
  static constexpr unsigned kCmdNameTest = 0x3000001;
  static constexpr int kEventOpen = 0x4000001;

  CTqPlugIn();
  ~CTqPlugIn();

  bool Init(int hostId, IAstroContext* context) override;
  bool GetModuleInfo(CUSTOM_MODULE_INFO* info) override;
  bool CreateModuleWnd(QWidget** out) override;
  bool OnCommand(unsigned command) override;
  bool Destroy() override;

  CTqPlugInWnd* Window() const { return wnd_.data(); }

private:
  int hostId_ = 0;
  bool contextHandedOn_ = false;
  // The host places the window in its view, whose destruction may take the window with it.
  QPointer<CTqPlugInWnd> wnd_;
};
