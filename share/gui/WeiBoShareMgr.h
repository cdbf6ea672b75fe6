#pragma once
// The share tool's one public face: libsharekit.so exports this class whole and nothing else. A host
// that holds the program's context shares a picture of one of its windows, with a short text, to the
// user's microblog account. The library's windows reach the host's skin pack and main window
// through the context given here, which the library keeps for all of them.
#include <string>

#define SHAREKIT_API __attribute__((visibility("default")))

class IAstroContext;
class QWidget;

namespace share {

class SHAREKIT_API WeiBoShareMgr {
public:
  // config.ini's [Share] section cannot be used (the user has been told): nothing was sent.
  static constexpr int kBadSettings = -8;

  explicit WeiBoShareMgr(IAstroContext* context);
  ~WeiBoShareMgr();
  WeiBoShareMgr(const WeiBoShareMgr&) = delete;
  WeiBoShareMgr& operator=(const WeiBoShareMgr&) = delete;

  // The whole share on the caller's (UI) thread, its dialogs modal over `parent`, the window that is
  // pictured. `zukSid` is the user's platform session (empty for a guest), `text` the proposed text.
  // The result is the flow's (share/ShareFlow.h: 1 posted, negative when not) or kBadSettings.
  int DoWeiBoShare(QWidget* parent, const std::string& zukSid, const std::string& text);

private:
  IAstroContext* context_;
};

}  // namespace share
