/*
 * Declares the manager of the typed result accessors: one owned accessor per result database, each
 * kept in its own member and handed out as a borrowed pointer.
 */
#pragma once
// The typed result accessors of the result databases, made on first request.
#include <memory>

#include "interfaces/db/IAstroDbMgr.h"
#include "interfaces/db/IDbAccessMgr.h"

class CAstroDbMgr : public IAstroDbMgr {
public:
  CAstroDbMgr() = default;
  ~CAstroDbMgr() override;
  CAstroDbMgr(const CAstroDbMgr&) = delete;
  CAstroDbMgr& operator=(const CAstroDbMgr&) = delete;

  bool Init(IDbAccessMgr* manager) override;
  bool Uninit() override;
  bool GetBaziDbAccess(IBaziDbAccess** out) override;
  bool GetZiweiDbAccess(IZiweiDbAccess** out) override;
  bool GetNameDbAccess(INameDbAccess** out) override;
  bool GetConsDbAccess(IConsDbAccess** out) override;
  bool GetCustomDbAccess(ICustomDbAccess** out) override;
  bool GetMvDbAccess(ICMvDbAccess** out) override;
  bool GetProDbAccess(ICProDbAccess** out) override;
  bool GetXzDsDbAccess(IXzDsDbAccess** out) override;

private:
  // Shared by every getter: Accessor is the concrete class built into member, and dbType is the
  // database it reads.
  template <class Accessor, class Interface>
  bool Get(std::unique_ptr<Interface>& member, int dbType, Interface** out);

  // Borrowed: Init sets it and nothing here deletes it, so it must outlive every accessor request.
  IDbAccessMgr* manager_ = nullptr;
  std::unique_ptr<IZiweiDbAccess> ziwei_;
  std::unique_ptr<INameDbAccess> name_;
  std::unique_ptr<IBaziDbAccess> bazi_;
  std::unique_ptr<IConsDbAccess> cons_;
  std::unique_ptr<ICustomDbAccess> custom_;
  std::unique_ptr<ICMvDbAccess> simple_;
  std::unique_ptr<ICProDbAccess> pro_;
  std::unique_ptr<IXzDsDbAccess> planets_;
};
