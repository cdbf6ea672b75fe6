#pragma once
// The module object behind the TqModule_* entry points: the three engines and the database
// accessor of the bound host context.
#include "engine/CompanyNameEngine.h"
#include "engine/EngNameEngine.h"
#include "engine/NameEngine.h"

class IAstroContext;
struct IDbAccess;

class CTqModule {
public:
  CTqModule() = default;
  ~CTqModule();
  CTqModule(const CTqModule&) = delete;
  CTqModule& operator=(const CTqModule&) = delete;

  // Stores the context, then binds the name result database (type 4) to the three engines.
  bool SetAstroContext(IAstroContext* context);

  CNameEngine& NameEngine() { return nameEngine; }
  CEngNameEngine& EngEngine() { return engEngine; }
  CCompanyNameEngine& CompanyEngine() { return companyEngine; }
  IDbAccess* DbAccess() const { return db; }

private:
  CNameEngine nameEngine;
  CEngNameEngine engEngine;
  CCompanyNameEngine companyEngine;
  IDbAccess* db = nullptr;  // borrowed from the host
};

namespace tovin {
// The module object of the library and the context last given to TqModule_SetAstroContext.
CTqModule& Module();
IAstroContext* BoundContext();
}  // namespace tovin
