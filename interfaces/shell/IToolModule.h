#pragma once
// A tool module: a toolbar button with a menu of commands. Exported as "DllGetToolObject" /
// "DllReleaseToolObject". No tool module ships; the contract is fixed by the host's calls.
#include "interfaces/shell/ModuleInfo.h"

class IAstroContext;

class IToolModule {
public:
  // hostId: 20000 + 1000 x the module's place in the tool list.
  virtual bool Init(int hostId, IAstroContext* context) = 0;
  virtual bool GetToolInfo(TOOL_MODULE_INFO* info) = 0;
  virtual bool GetCommandRange(IdRange* range) = 0;
  virtual bool OnCommand(unsigned command) = 0;
  virtual bool Destroy() = 0;

protected:
  ~IToolModule() = default;
};
