#pragma once
// Opening a web page or a file for the family in their own browser or viewer, and saying so in the
// message box when the desktop could not (no browser, no viewer for the kind of file): the box
// names the address or the file, so the family can open it themselves. Every window that hands an
// address to the desktop goes through these two, so the failure reads the same everywhere.
#include <string>

class QWidget;

namespace skinctl {

// False when the page was not opened. An address that is not an absolute http or https address is
// refused, as platform::OpenWebPage refuses it, without a word: no caller of ours makes one.
bool OpenWebPageOrSay(const std::string& url, QWidget* owner = nullptr);
// False when the file was not opened: it does not exist, or nothing on the desktop opens it.
bool OpenLocalFileOrSay(const std::string& path, QWidget* owner = nullptr);

}  // namespace skinctl
