#pragma once
// The common frame of the typed result accessors: Init borrows the database (false for null),
// Uninit does nothing. The database manager owns and closes the database.
class IDbAccess;

class IResultAccessor {
public:
  virtual ~IResultAccessor() = default;
  virtual bool Init(IDbAccess* db) = 0;
  virtual bool Uninit() = 0;
};
