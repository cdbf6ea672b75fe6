#pragma once
// The updater program this instance started. At exit only that process is asked to close: another
// instance's updater, or one the user started, is never touched.
#include <sys/types.h>

#include <string>

class UpdaterProcess {
public:
  static UpdaterProcess& Instance();

  // Starts the program without arguments unless the one started earlier still runs. False when
  // it could not be started.
  bool Start(const std::string& program);
  // Asks the started updater to end (SIGTERM), waits up to timeoutMs, then ends it (SIGKILL).
  // True when nothing ran or it ended; it returns at once when nothing was started.
  bool CloseStarted(int timeoutMs = 5000);
  bool Running();
  pid_t Pid() const { return pid_; }

private:
  pid_t pid_ = 0;
};
