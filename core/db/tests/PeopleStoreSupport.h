#pragma once
// A user's people store in a scratch folder, reached through a real database manager.
#include <string>

#include "core/db/CityDataProvide.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/PeopleList.h"
#include "core/db/tests/DbTestSupport.h"

class PeopleStoreFixture {
public:
  PeopleStoreFixture();
  std::string StorePath() const { return mgr.GetDbFilePath(kDbPeopleStore); }
  IDbAccess& Store();
  // A list over the store, initialised to the current schema.
  void InitList(CPeopleList& list);

  qtv::testing::TempDir dir;
  CDbAccessMgr mgr;
};

// A person with the given name and birth year and a fresh GUID.
PeopleInfo MakePerson(const std::string& name, int year = 1990, bool host = false);
