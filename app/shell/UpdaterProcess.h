#pragma once
// The updater program this instance started. It is reaped the moment it ends, whoever closed it, so
// it never lingers as a zombie under the running program; the UI thread never waits for it. At exit
// only that process is asked to close: another instance's updater, or one the user started, is
// never touched.
#include <sys/types.h>

#include <memory>
#include <string>

class UpdaterProcess {
public:
  static UpdaterProcess& Instance();

  UpdaterProcess() = default;
  // An updater still running is left to run, and reaped when it ends.
  ~UpdaterProcess() = default;
  UpdaterProcess(const UpdaterProcess&) = delete;
  UpdaterProcess& operator=(const UpdaterProcess&) = delete;

  // Starts the program without arguments unless the one started earlier still runs. False when
  // it could not be started.
  bool Start(const std::string& program);
  // Asks the started updater to end (SIGTERM), waits up to timeoutMs, then ends it (SIGKILL).
  // True when nothing ran or it ended; it returns at once when nothing was started.
  bool CloseStarted(int timeoutMs = 5000);
  bool Running() const;
  // The started updater's process while it runs, else 0.
  pid_t Pid() const;

private:
  struct Child;  // the started process, shared with the thread that waits for its end
  std::shared_ptr<Child> child_;
};
