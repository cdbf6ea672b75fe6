#pragma once
// A program folder with one result database made from SQL text, and the managers over it.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/db/AstroDbMgr.h"
#include "core/db/DbAccessMgr.h"
#include "core/db/ResultDbKey.h"
#include "core/db/tests/DbTestSupport.h"

class ResultDbFixture : public ::testing::Test {
protected:
  // Writes data/<file>, keyed with the result key, and starts the accessor manager.
  void MakeResultDb(const std::string& file, const std::string& sql) {
    std::filesystem::create_directories(dir_.File("data"));
    MakeDb(dir_.File("data/" + file), sql, ResultDbKey());
    ASSERT_TRUE(astro_.Init(&mgr_));
  }

  qtv::testing::TempDir dir_;
  CDbAccessMgr mgr_{dir_.Path(), dir_.File("users"), ResultDbKey()};
  CAstroDbMgr astro_;
};
