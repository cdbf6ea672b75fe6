#pragma once
// Handing an address to the user's own browser or viewer (the desktop's handler for it). Web
// addresses must be http or https; anything else is refused, never handed over. Tests catch what
// would be opened with QDesktopServices::setUrlHandler.
#include <string>

namespace platform {

// False, and nothing opened, for an address that is not an absolute http or https address.
bool OpenWebPage(const std::string& url);
// Opens a file of the program or the user with the desktop's viewer for its kind; false when it
// does not exist.
bool OpenLocalFile(const std::string& path);

}  // namespace platform
