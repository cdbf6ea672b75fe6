#pragma once
// The host the window benchmarks run under: the shipped databases of the program folder, the host's
// name-test API over them, and a logged-in user.
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/nameapi/AstroApiMgr.h"
#include "interfaces/account/testing/StubPlayer.h"
#include "interfaces/shell/testing/StubAstroContext.h"
#include "platform/core/AppPaths.h"

namespace bench {

class ShippedHost : public shell::testing::StubAstroContext {
public:
  ShippedHost()
      : databases_(platform::ProgramDir(), platform::UserDataDir(), ResultDbKey()), api_(&databases_) {
    api_.Init();
  }
  bool GetDbAccessMgr(IDbAccessMgr** out) override {
    *out = &databases_;
    return true;
  }
  bool GetPlayer(IPlayer** out) override {
    *out = &player_;
    return true;
  }
  bool GetAstroApi(IAstroApiFacader** out) override {
    *out = &api_;
    return true;
  }

private:
  CDbAccessMgr databases_;
  CAstroApiMgr api_;
  account::testing::StubPlayer player_;
};

}  // namespace bench
