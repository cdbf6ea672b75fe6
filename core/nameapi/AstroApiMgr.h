#pragma once
// The host's API object: sorts an API id into its group and hands the request to the group's
// facade, made at the group's first request. Only the name-test group (ids 2000 to 2500) has a
// facade; every other id answers false. The host context makes it over its database manager and
// deletes it at shutdown; modules only borrow it.
#include <map>
#include <memory>

#include "interfaces/db/IAstroDbMgr.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "interfaces/shell/IAstroApiFacader.h"

class CAstroApiMgr : public IAstroApiFacader {
public:
  explicit CAstroApiMgr(IDbAccessMgr* databases);
  ~CAstroApiMgr() override;
  CAstroApiMgr(const CAstroApiMgr&) = delete;
  CAstroApiMgr& operator=(const CAstroApiMgr&) = delete;

  // False without a database manager.
  bool Init() override;
  // Releases the facades and the typed accessors; later requests answer false.
  bool UnInit() override;
  bool CallJson(int apiId, const Json::Value& in, Json::Value& out) override;
  bool Call(int apiId, IAstroData* in, IAstroData* out) override;

  // The group of an id: 10000, 20000, 30000 (names), 40000, 50000, 60000, 78000, or 0 for none.
  static int GetApiGroup(int apiId);

private:
  IAstroApiFacader* GetFacade(int apiId);
  std::unique_ptr<IAstroApiFacader> CreateFacade(int group);

  IDbAccessMgr* databases_;
  std::unique_ptr<IAstroDbMgr> accessors_;
  std::map<int, std::unique_ptr<IAstroApiFacader>> facades_;
};
