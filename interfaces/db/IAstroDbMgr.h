#pragma once
// Owner of the typed result accessors: each is made on first request over its database and kept
// until Uninit. The getters are false when the manager has no database manager or the database
// cannot be had.
#include "interfaces/db/INameDbAccess.h"
#include "interfaces/db/unshipped/IBaziDbAccess.h"
#include "interfaces/db/unshipped/ICMvDbAccess.h"
#include "interfaces/db/unshipped/ICProDbAccess.h"
#include "interfaces/db/unshipped/IConsDbAccess.h"
#include "interfaces/db/unshipped/ICustomDbAccess.h"
#include "interfaces/db/unshipped/IXzDsDbAccess.h"
#include "interfaces/db/unshipped/IZiweiDbAccess.h"

class IDbAccessMgr;

class IAstroDbMgr {
public:
  virtual ~IAstroDbMgr() = default;
  virtual bool Init(IDbAccessMgr* manager) = 0;
  virtual bool Uninit() = 0;
  virtual bool GetBaziDbAccess(IBaziDbAccess** out) = 0;
  virtual bool GetZiweiDbAccess(IZiweiDbAccess** out) = 0;
  virtual bool GetNameDbAccess(INameDbAccess** out) = 0;
  virtual bool GetConsDbAccess(IConsDbAccess** out) = 0;
  virtual bool GetCustomDbAccess(ICustomDbAccess** out) = 0;
  virtual bool GetMvDbAccess(ICMvDbAccess** out) = 0;
  virtual bool GetProDbAccess(ICProDbAccess** out) = 0;
  virtual bool GetXzDsDbAccess(IXzDsDbAccess** out) = 0;
};
