#include "app/db/AstroDbMgr.h"

#include "app/db/BaziDbAccess.h"
#include "app/db/ConsDbAccess.h"
#include "app/db/CustomDbAccess.h"
#include "app/db/MvDbAccess.h"
#include "app/db/NameDbAccess.h"
#include "app/db/ProDbAccess.h"
#include "app/db/XzDsDbAccess.h"
#include "app/db/ZiweiDbAccess.h"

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
  ziwei_.reset();
  name_.reset();
  bazi_.reset();
  cons_.reset();
  custom_.reset();
  simple_.reset();
  pro_.reset();
  planets_.reset();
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

bool CAstroDbMgr::GetXzDsDbAccess(IXzDsDbAccess** out) {
  return Get<CXzDsDbAccess>(planets_, kDbXzDsResult, out);
}

bool CAstroDbMgr::GetZiweiDbAccess(IZiweiDbAccess** out) {
  return Get<CZiweiDbAccess>(ziwei_, kDbZiweiResult, out);
}

bool CAstroDbMgr::GetBaziDbAccess(IBaziDbAccess** out) {
  return Get<CBaziDbAccess>(bazi_, kDbBaziResult, out);
}

bool CAstroDbMgr::GetCustomDbAccess(ICustomDbAccess** out) {
  return Get<CCustomDbAccess>(custom_, kDbCustomResult, out);
}

bool CAstroDbMgr::GetMvDbAccess(ICMvDbAccess** out) {
  return Get<CMvDbAccess>(simple_, kDbSimpleResult, out);
}
