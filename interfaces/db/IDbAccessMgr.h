#pragma once
// Turns a database type into an open IDbAccess. The manager owns every accessor it hands out;
// callers borrow them and never close or delete them.
class IDbAccess;

// Database types.
enum DbType {
  kDbMainResult = 1,  // provinces and cities
  kDbZiweiResult = 2,
  kDbBaziResult = 3,
  kDbNameResult = 4,
  kDbMatchResult = 5,
  kDbCustomResult = 6,  // almanac, fortunes, dreams
  kDbMentalResult = 7,
  kDbPeopleStore = 8,  // the user's own mybook.db
  kDbFresh = 9,        // a new accessor, not opened
  kDbSimpleResult = 11,
  kDbProResult = 12,   // friends and pairings (also written)
  kDbXzDsResult = 13,  // constellations and planets
};

class IDbAccessMgr {
public:
  // True with the type's accessor. False when the type is unknown or its file cannot be opened;
  // a failed open is not remembered, so a later request tries again.
  virtual bool GetDbAccess(int type, IDbAccess** out) = 0;

protected:
  ~IDbAccessMgr() = default;  // never deleted through this interface
};
