/*
 * Hands out one typed accessor per result database, each built on first request over the IDbAccess
 * that the manager given to Init opens for that database's type. Init must come first; until then
 * every getter fails. Uninit drops the accessors and the destructor runs it, but the manager
 * pointer stays, so a later request builds a fresh accessor.
 */
#include "core/db/AstroDbMgr.h"

#include "core/db/NameDbAccess.h"
#include "core/db/unshipped/BaziDbAccess.h"
#include "core/db/unshipped/ConsDbAccess.h"
#include "core/db/unshipped/CustomDbAccess.h"
#include "core/db/unshipped/MvDbAccess.h"
#include "core/db/unshipped/ProDbAccess.h"
#include "core/db/unshipped/XzDsDbAccess.h"
#include "core/db/unshipped/ZiweiDbAccess.h"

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
