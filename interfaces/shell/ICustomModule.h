#pragma once
// A custom module: a whole workspace with a toolbar button (the naming module). Exported from its
// library as "DllGetCustomObject" / "DllReleaseCustomObject" (interfaces/shell/ModuleExports.h).
// The interface has no destructor: the host frees the object only through the release export.
#include "interfaces/shell/ModuleInfo.h"

class IAstroContext;
class QWidget;

class ICustomModule {
public:
  // Keeps the host id (30000 + 1000 x the module's place in the custom list) and the context,
  // which stays valid until Destroy. False makes the host drop the module.
  virtual bool Init(int hostId, IAstroContext* context) = 0;
  // Fills the record; asked again on every lookup of the module manager.
  virtual bool GetModuleInfo(CUSTOM_MODULE_INFO* info) = 0;
  // The module's window, made on the first call without a parent; later calls hand out the same
  // window. The host places it in its page area; the window stays the module's.
  virtual bool CreateModuleWnd(QWidget** out) = 0;
  virtual bool OnCommand(unsigned command) = 0;
  // Destroys the module's window and everything it owns; called once at unload.
  virtual bool Destroy() = 0;

protected:
  ~ICustomModule() = default;
};
