// The library's two exports: the host makes and frees the naming module through them.
#include "interfaces/shell/ModuleExports.h"
#include "modules/naming/frame/TqPlugIn.h"

extern "C" QTV_MODULE_EXPORT bool DllGetCustomObject(ICustomModule** out) {
  if (!out) return false;
  *out = new CTqPlugIn;
  return true;
}

extern "C" QTV_MODULE_EXPORT bool DllReleaseCustomObject(void* module) {
  if (!module) return false;
  delete static_cast<CTqPlugIn*>(static_cast<ICustomModule*>(module));
  return true;
}
