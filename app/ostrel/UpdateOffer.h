#pragma once
// What the updater shows: the notice in a message box and, when a newer version is published and the
// family asks for it, its download page in their browser, or a message with the page's address when
// nothing on the desktop opens it.
#include "app/ostrel/UpdateNotice.h"

namespace ostrel {

inline constexpr char kCaption[] = "Zell取名升级";

// The updater's exit code: 1 when the version service did not answer, else 0.
int ShowNotice(const Notice& notice);

}  // namespace ostrel
