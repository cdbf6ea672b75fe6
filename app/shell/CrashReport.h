#pragma once
// The crash report. When the program dies of a fatal signal the handler writes a readable crash
// log and a compact dump into the folders CrashConfig.ini names (by default the user's crash
// folder), records the two file names there, starts the crash mailer with the process id, and
// lets the signal end the process as usual. Everything the handler needs is prepared by Install;
// the handler itself only makes async-signal-safe calls, and it runs at most once per process.
#include "interfaces/shell/CrashConfig.h"

namespace crash {

// Prepares the handler and installs it for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT on an
// alternate stack. False when the handlers could not be installed.
bool Install(const Settings& settings);

// The name a signal gets in the log ("an Access Violation" for SIGSEGV, ...).
const char* SignalName(int signo, int code);

}  // namespace crash
