/*
 * Sets up a people store in a scratch folder behind a database manager logged in as guest. It
 * hands out the store's connection, initialises lists over it, and builds test persons with a
 * fresh GUID and a fixed sex, birth day and time.
 */
#include "core/db/tests/PeopleStoreSupport.h"

#include <gtest/gtest.h>

#include "core/db/PeopleStoreSchema.h"
#include "core/db/ResultDbKey.h"
#include "platform/core/AppPaths.h"

PeopleStoreFixture::PeopleStoreFixture() : mgr(dir.File("app"), dir.File("users"), ResultDbKey()) {
  mgr.SetUserName("guest");
  platform::MakeDirs(dir.File("users/guest"));
}

IDbAccess& PeopleStoreFixture::Store() {
  IDbAccess* db = nullptr;
  EXPECT_TRUE(mgr.GetDbAccess(kDbPeopleStore, &db));
  return *db;
}

void PeopleStoreFixture::InitList(CPeopleList& list) {
  list.SetDbAccessMgr(&mgr);
  list.SetTargetVersion(people_store::kTargetVersion);
  // A failed ASSERT here returns only from InitList, so the calling code goes on with the test
  // already marked as failed.
  ASSERT_EQ(list.Init(), 1);
}

PeopleInfo MakePerson(const std::string& name, int year, bool host) {
  PeopleInfo p;
  p.dGuid = platform::NewGuid();
  p.sPersonName = name;
  p.sSex = "男";
  p.iYear = year;
  p.iMonth = 5;
  p.iDay = 17;
  p.iHour = 8;
  p.iMinute = 30;
  p.bIsHost = host;
  return p;
}
