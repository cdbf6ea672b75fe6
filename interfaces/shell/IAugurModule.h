#pragma once
// An augur module: analysis pages opened for a person (the name-test module). Exported from its
// library as "DllGetAugurObject" / "DllReleaseAugurObject" (interfaces/shell/ModuleExports.h).
// The interface has no destructor: the host frees the object only through the release export.
#include "interfaces/records/PeopleInfo.h"
#include "interfaces/shell/ModuleInfo.h"
#include "platform/core/Guid.h"

class IAstroContext;
class QWidget;

class IAugurModule {
public:
  // Fills the record and keeps the context, which stays valid until DestroyAllWindows.
  virtual bool Init(AUGUR_MODULE_INFO* info, IAstroContext* context) = 0;
  // Destroys every window the module opened; called once at unload.
  virtual bool DestroyAllWindows() = 0;
  // Opens a page for the person ("surname-given name"). True for a new page; when a page for the
  // person's GUID is open it is handed out, shows the new name, and the answer is false. A page
  // opened with keep 1 stays until DestroyAllWindows; the page stays the module's.
  virtual bool OpenWindow(const PeopleInfo* person, QWidget** out, int keep) = 0;
  // Shows the person's name in the page opened for that GUID.
  virtual bool UpdateWindow(const PeopleInfo* person, const GUID& key) = 0;
  // Destroys every page opened for that GUID.
  virtual bool CloseWindow(const GUID& key) = 0;
  // Destroys every page opened with keep 0.
  virtual bool CloseTempWindows() = 0;
  virtual bool ReservedA(int32_t a, int32_t b) = 0;  // true, does nothing
  virtual bool ReservedB(int32_t a) = 0;             // false, does nothing

protected:
  ~IAugurModule() = default;
};
