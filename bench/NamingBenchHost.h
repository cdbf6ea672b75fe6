#pragma once
// The naming plug-in's windows given a benchmark's host, as the plug-in's Init gives them the
// program's: the module's host access, the dialog bases and the engine (which opens the shipped
// name database). Taken back when the object goes.
#include <cstdio>

#include "dialogs/HostContext.h"
#include "interfaces/engine/TovinFuns.h"
#include "modules/naming/frame/HostAccess.h"

namespace bench {

class NamingBenchHost {
public:
  // `program` names the benchmark in the message when the engine cannot open its database.
  NamingBenchHost(IAstroContext& host, const char* program) {
    g_pAstroContext = &host;
    dialogs::SetAstroContext(&host);
    ready_ = TqModule_SetAstroContext(&host);
    if (!ready_) std::fprintf(stderr, "%s: the shipped name database cannot be opened\n", program);
  }
  ~NamingBenchHost() {
    g_pAstroContext = nullptr;
    dialogs::SetAstroContext(nullptr);
  }
  NamingBenchHost(const NamingBenchHost&) = delete;
  NamingBenchHost& operator=(const NamingBenchHost&) = delete;

  bool Ready() const { return ready_; }

private:
  bool ready_ = false;
};

}  // namespace bench
