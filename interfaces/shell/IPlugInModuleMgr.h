#pragma once
// The host's module manager: loads the libraries listed in PlugInPath.ini and answers lookups over
// the loaded modules. Reached through IAstroContext::GetPlugInModuleMgr; owned by the host.
#include <string>
#include <vector>

#include "interfaces/shell/ModuleInfo.h"

class IAugurModule;
class ICustomModule;
class IFlashObject;
class IRemindModule;

class IPlugInModuleMgr {
public:
  // Loads everything; false when a listed library lacked an export or its object was not made or
  // not initialised (the others stay loaded). A library that cannot be found is skipped silently.
  virtual bool LoadModules() = 0;
  // Destroys and releases every module and frees every library; false when any step failed (every
  // step is still tried).
  virtual bool UnloadModules() = 0;
  // The augur modules' titles, in load order.
  virtual bool GetAugurModuleNames(std::vector<std::string>& out) = 0;
  virtual bool CloseAugurTempWindows() = 0;
  // The custom modules' information, in load order; true when there is any.
  virtual bool GetCustomModuleInfos(std::vector<CUSTOM_MODULE_INFO>& out) = 0;
  virtual bool FindCustomModuleId(const std::string& name, int& hostId) = 0;
  virtual bool GetCustomModuleInfo(int hostId, CUSTOM_MODULE_INFO& out) = 0;
  virtual bool GetCustomModule(int hostId, ICustomModule** out) = 0;
  virtual bool GetToolModuleInfos(std::vector<TOOL_MODULE_INFO>& out) = 0;
  virtual bool FindToolItem(const std::string& text, int& id) = 0;
  // Hands the command to the first tool whose range holds it; true when one took it.
  virtual bool RouteToolCommand(unsigned id) = 0;
  virtual bool GetAugurModule(const std::string& title, IAugurModule** out) = 0;
  virtual bool GetRemindModule(IRemindModule** out) = 0;
  virtual bool HasRemindModule() = 0;
  virtual bool NotifyRemindModule(int code) = 0;
  // shared: the one object the toolbar plays in; otherwise a further object, also owned by the
  // manager and released at unload.
  virtual bool GetFlashObject(IFlashObject** out, bool shared) = 0;

protected:
  ~IPlugInModuleMgr() = default;
};
