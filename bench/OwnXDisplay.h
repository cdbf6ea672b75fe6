#pragma once
// A window benchmark that measures what a family's desktop costs runs on an X display of its own
// (Xvfb with the openbox window manager, testing/on-x-display.sh), where the windows draw as they do
// there; offscreen drawing holds different surfaces. Named on purpose (QT_QPA_PLATFORM=offscreen, or
// xcb with a DISPLAY of one's own), the platform stays as given.
#include <unistd.h>

#include <QtGlobal>
#include <climits>
#include <cstdio>
#include <vector>

namespace bench {

// Runs this program again under the script when no platform is named; returns only when it stays.
// `script` is testing/on-x-display.sh of the source tree.
inline void StayOrRunOnOwnXDisplay(int argc, char** argv, const char* script) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return;
  self[length] = '\0';
  std::vector<char*> args{const_cast<char*>(script), self};
  args.insert(args.end(), argv + 1, argv + argc);
  args.push_back(nullptr);
  execv(script, args.data());
  std::perror("no X display of its own: runs offscreen");
}

}  // namespace bench
