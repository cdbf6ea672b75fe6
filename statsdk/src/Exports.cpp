// The four exports of libVhDataSdk (C linkage). Nothing thrown inside ever crosses them.
#include "statsdk/include/statsdk/VHDataSdk.h"
#include "statsdk/src/Param.h"
#include "statsdk/src/Work.h"

using namespace VHDataSDK;

extern "C" {

IVHDataMAP* CreateVHDataMap() {
  try {
    return new CParam;
  } catch (...) {
    return nullptr;
  }
}

IVHDataSdk* CreateVHDataSdk(const char* appKey) {
  try {
    return MakeWork(WorkKind::Plain, appKey, ENV_TYPE_PRODUCE, SdkEnvironment::Default());
  } catch (...) {
    return nullptr;
  }
}

IFullDataSdk* CreateFullDataSdk(const char* appKey, int32_t environment) {
  try {
    return MakeWork(WorkKind::FullData, appKey, environment, SdkEnvironment::Default());
  } catch (...) {
    return nullptr;
  }
}

IVHDataSdkNew* CreateVHDataSdkNew(const char* appKey, int32_t environment) {
  try {
    return static_cast<CNewSdkWork*>(
        MakeWork(WorkKind::NewSdk, appKey, environment, SdkEnvironment::Default()));
  } catch (...) {
    return nullptr;
  }
}

}  // extern "C"
