#pragma once
// Handing an address to the user's own browser or viewer (the desktop's handler for it). Web
// addresses must be http or https; anything else is refused, never handed over. Tests catch what
// would be opened with QDesktopServices::setUrlHandler.
#include <string>

namespace platform {

// Whether the address is an absolute http or https address with a host: the only kind handed over.
bool IsWebAddress(const std::string& url);
// False, and nothing opened, for an address that is not a web address; false too when the desktop
// has nothing to open it with.
bool OpenWebPage(const std::string& url);
// Opens a file of the program or the user with the desktop's viewer for its kind; false when it
// does not exist.
bool OpenLocalFile(const std::string& path);

}  // namespace platform
