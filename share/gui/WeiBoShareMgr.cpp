#include "share/gui/WeiBoShareMgr.h"

#include "dialogs/HostContext.h"
#include "interfaces/shell/IAstroContext.h"
#include "platform/core/AppPaths.h"
#include "share/ShareFlow.h"
#include "share/gui/ShareDialogs.h"
#include "skinctl/ExMessageBox.h"

namespace share {

WeiBoShareMgr::WeiBoShareMgr(IAstroContext* context) : context_(context) {
  // The library carries its own copy of the dialog bases: they find the host's skin pack and main
  // window through this.
  dialogs::SetAstroContext(context);
}

WeiBoShareMgr::~WeiBoShareMgr() = default;

int WeiBoShareMgr::DoWeiBoShare(QWidget* parent, const std::string& zukSid, const std::string& text) {
  const auto config = ShareConfig::Load(context_ ? context_->GetAppPath() : platform::ProgramDir());
  if (!config) {
    ExMessageBox(6, "分享服务的地址设置有误（config.ini 的 [Share] 一节）。", "提示", 0);
    return kBadSettings;
  }
  ShareWindowUi screen(parent, config->SuccessUrl(), config->caFile);
  ShareFlow flow(context_, *config, &screen, platform::UserCacheDir(), platform::UserConfigDir());
  return flow.DoWeiBoShare(zukSid, text);
}

}  // namespace share
