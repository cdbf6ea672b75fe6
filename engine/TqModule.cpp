#include "engine/TqModule.h"

#include "interfaces/db/IDbAccessMgr.h"
#include "interfaces/shell/IAstroContext.h"

namespace {
constexpr int kNameResultDb = 4;
IAstroContext* g_context = nullptr;
}  // namespace

namespace tovin {
CTqModule& Module() {
  static CTqModule module;
  return module;
}
IAstroContext* BoundContext() {
  return g_context;
}
}  // namespace tovin

CTqModule::~CTqModule() {
  db = nullptr;
}

bool CTqModule::SetAstroContext(IAstroContext* context) {
  g_context = context;
  if (context == nullptr) return false;
  IDbAccessMgr* manager = nullptr;
  if (!context->GetDbAccessMgr(&manager) || manager == nullptr) return false;
  IDbAccess* access = nullptr;
  if (!manager->GetDbAccess(kNameResultDb, &access) || access == nullptr) return false;
  db = access;
  nameEngine.SetDbAccess(db);
  companyEngine.SetDbAccess(db);
  engEngine.SetDbAccess(db);
  nameEngine.SetModule(this);
  companyEngine.SetModule(this);
  engEngine.SetModule(this);
  return true;
}
