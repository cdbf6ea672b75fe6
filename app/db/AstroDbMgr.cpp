#include "AstroDbMgr.h"

#include "ConsDbAccess.h"
#include "NameDbAccess.h"
#include "ProDbAccess.h"

CAstroDbMgr::~CAstroDbMgr() {
  Uninit();
}

bool CAstroDbMgr::Init(IDbAccessMgr* manager) {
  if (!manager) return false;
  manager_ = manager;
  return true;
}

bool CAstroDbMgr::Uninit() {
  // The accessors only borrow their databases: the database manager closes them later.
  name_.reset();
  cons_.reset();
  pro_.reset();
  return true;
}

template <class Accessor, class Interface>
bool CAstroDbMgr::Get(std::unique_ptr<Interface>& member, int dbType, Interface** out) {
  if (!out || !manager_) return false;
  if (!member) {
    IDbAccess* db = nullptr;
    if (!manager_->GetDbAccess(dbType, &db) || !db) return false;
    auto accessor = std::make_unique<Accessor>();
    if (!accessor->Init(db)) return false;
    member = std::move(accessor);
  }
  *out = member.get();
  return true;
}

bool CAstroDbMgr::GetNameDbAccess(INameDbAccess** out) {
  return Get<CNameDbAccess>(name_, kDbNameResult, out);
}

bool CAstroDbMgr::GetProDbAccess(ICProDbAccess** out) {
  return Get<CProDbAccess>(pro_, kDbProResult, out);
}

bool CAstroDbMgr::GetConsDbAccess(IConsDbAccess** out) {
  return Get<CConsDbAccess>(cons_, kDbMatchResult, out);
}
