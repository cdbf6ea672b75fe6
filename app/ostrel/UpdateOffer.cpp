#include "app/ostrel/UpdateOffer.h"

#include "platform/gui/DialogCodes.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/OpenOrSay.h"

namespace ostrel {

int ShowNotice(const Notice& notice) {
  if (notice.kind != Notice::kNewer) {
    ExMessageBox(6, notice.text.c_str(), kCaption, 0);
    return notice.kind == Notice::kUpToDate ? 0 : 1;
  }
  if (ExMessageBox(6, notice.text.c_str(), kCaption, platform::MB_YESNO) == platform::IDYES)
    skinctl::OpenWebPageOrSay(notice.downloadUrl);
  return 0;
}

}  // namespace ostrel
