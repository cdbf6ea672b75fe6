#pragma once
// The head picture the share service shows for every bound account: a 50 by 50 PNG of a plain
// figure (head and shoulders), as a microblog shows for a user without a picture of their own.
#include <string>

namespace server {

// The PNG file's bytes; made once.
const std::string& HeadPicturePng();

}  // namespace server
