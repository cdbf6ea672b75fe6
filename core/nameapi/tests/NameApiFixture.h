#pragma once
// A program folder whose name database is a small fixture (see the .cpp for its characters and
// verdicts), with the database manager and the API object over it.
#include <gtest/gtest.h>

#include <string>

#include "core/db/DbAccessMgr.h"
#include "core/db/tests/DbTestSupport.h"
#include "core/nameapi/AstroApiMgr.h"
#include "interfaces/records/NameRecords.h"
#include "interfaces/records/PeopleInfo.h"

// Writes data/NameResult.db of the fixture into a program folder.
void WriteFixtureNameDb(const qtv::testing::TempDir& dir);

class NameApiTest : public ::testing::Test {
protected:
  void SetUp() override {
    WriteFixtureNameDb(dir_);
    ASSERT_TRUE(api_.Init());
  }
  void TearDown() override { api_.UnInit(); }

  qtv::testing::TempDir dir_;
  CDbAccessMgr databases_{dir_.Path(), dir_.File("users"), "fixture-key"};
  CAstroApiMgr api_{&databases_};
};

PEP_NAME Name(const std::string& surname, const std::string& given);
// A person born 2000-02-05 12:00, whose chart favours metal and water ("宜补充金水").
PeopleInfo Person(const std::string& personName, const std::string& sex = "男");
