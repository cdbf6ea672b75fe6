#pragma once
// Stand-in for the host context until the shell lands: only what the naming engine asks of it.
#include "interfaces/db/IDbAccessMgr.h"
#include "interfaces/records/IAstroData.h"

class IAstroApiFacader {
public:
  virtual ~IAstroApiFacader() = default;
  virtual bool Call(int apiId, IAstroData* in, IAstroData* out) = 0;
};

class IAstroContext {
public:
  virtual ~IAstroContext() = default;
  virtual bool GetDbAccessMgr(IDbAccessMgr** out) = 0;
  virtual bool GetAstroApi(IAstroApiFacader** out) = 0;
};
