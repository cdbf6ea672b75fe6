// The library's two exports: the host makes and frees the name-test module through them.
#include "interfaces/shell/ModuleExports.h"
#include "modules/nametest/gui/NtPlugIn.h"

extern "C" QTV_MODULE_EXPORT bool DllGetAugurObject(IAugurModule** out) {
  if (!out) return false;
  *out = new CNtPlugIn;
  return true;
}

// The object is freed through its own type: the interface has no virtual destructor.
extern "C" QTV_MODULE_EXPORT bool DllReleaseAugurObject(void* module) {
  if (!module) return false;
  delete static_cast<CNtPlugIn*>(static_cast<IAugurModule*>(module));
  return true;
}
