// The module object and the exported entry points: binding, and failure values when a body throws.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/TqModule.h"
#include "engine/tests/EngineFixture.h"
#include "interfaces/engine/SeException.h"
#include "interfaces/engine/TovinFuns.h"

namespace {

// An accessor whose every query throws, as a broken layer below might.
class ThrowingDb : public SqliteDbAccess {
public:
  bool Query(const std::string&, const DbParams&, DbRowList&) override { throw std::runtime_error("broken"); }
};

// A request for a two-character given name after 王, by its pattern ("？" a free character).
TOVIN_USER_INFO WangRequest(const char* pattern) {
  TOVIN_USER_INFO request;
  request.sFamilyName = "王";
  request.sSecondName = pattern;
  request.iNameNum = 2;
  return request;
}

TEST(ModuleTest, BindingNeedsAContextWithTheNameDatabase) {
  EXPECT_FALSE(TqModule_SetAstroContext(nullptr));
  auto db = MakeNameDb();
  FakeContext good(db.get());
  ASSERT_TRUE(TqModule_SetAstroContext(&good));
  FakeContext noDatabase(nullptr);
  EXPECT_FALSE(TqModule_SetAstroContext(&noDatabase));
  EXPECT_EQ(tovin::Module().DbAccess(), db.get());  // the earlier accessor stays
  TqModule_SetAstroContext(nullptr);
}

TEST(ModuleTest, ChineseRunThroughTheExports) {
  auto db = MakeNameDb();
  FakeContext context(db.get());
  ASSERT_TRUE(TqModule_SetAstroContext(&context));
  TOVIN_USER_INFO request = WangRequest("？？");
  std::vector<TOVIN_GROUP> groups = TqModule_SetUserTQInfo(request);
  ASSERT_EQ(groups.size(), 4u);
  std::vector<TOVIN_GROUP> page(groups.begin(), groups.end());
  TqModule_GetShowNameByPage(page);
  for (const TOVIN_GROUP& g : page) EXPECT_FALSE(g.fit_name_vcr.empty());
  std::vector<TOVIN_GROUP> filtered;
  TOVIN_FILTER_INFO filter;
  filter.iGjScore = 90;
  TqModule_SetUserFilterInfo(filtered, filter);
  EXPECT_EQ(filtered.back().sFamilyName, "depart");
  PEP_NAME name;
  name.sFamilyName = "王";
  name.sSecondName = "明";
  EXPECT_EQ(TqModule_GetNameInfoDetail(name, "龙", 2).sFivePatternExp[0].sTitle, "格0");  // non-zero: explain
  EXPECT_EQ(TqModule_GetNameInfoDetail(name, "龙", 0).sFivePatternExp[0].sTitle, "");
  TqModule_SetAstroContext(nullptr);
}

// The clash that kept every name of a request away comes out with its word, until the next request.
TEST(ModuleTest, AFixedCharactersClashThroughTheExports) {
  auto db = MakeNameDb();
  ASSERT_TRUE(db->RunSql("insert into DEROGATORYWORD values ('王明', 2, '亡命', ?)",
                         {static_cast<int>(HeardKind::kOmen)}));
  FakeContext context(db.get());
  ASSERT_TRUE(TqModule_SetAstroContext(&context));
  TOVIN_USER_INFO request = WangRequest("明？");
  EXPECT_TRUE(TqModule_SetUserTQInfo(request).empty());
  FixedCharClash clash;
  ASSERT_TRUE(TqModule_GetFixedCharClash(clash));
  EXPECT_EQ(clash.written, "王明");
  EXPECT_EQ(clash.word, "亡命");
  EXPECT_EQ(clash.kind, HeardKind::kOmen);
  EXPECT_FALSE(clash.unanswered);
  request.sSecondName = "？？";
  EXPECT_FALSE(TqModule_SetUserTQInfo(request).empty());
  EXPECT_FALSE(TqModule_GetFixedCharClash(clash));
  TqModule_SetAstroContext(nullptr);
}

TEST(ModuleTest, ExportsReturnTheirFailureValuesWhenABodyThrows) {
  ThrowingDb db;
  ASSERT_TRUE(db.Open(":memory:", "", ""));
  FakeContext context(&db);
  // Loading the number verdicts throws: the binding reports failure, the accessor stays bound.
  EXPECT_FALSE(TqModule_SetAstroContext(&context));
  EXPECT_EQ(tovin::Module().DbAccess(), &db);
  TOVIN_USER_INFO request = WangRequest("？？");
  EXPECT_TRUE(TqModule_SetUserTQInfo(request).empty());
  PEP_NAME name;
  name.sFamilyName = "王";
  name.sSecondName = "明";
  const PEP_NAME_INFO_DETAIL detail = TqModule_GetNameInfoSimple(name);
  EXPECT_EQ(detail.iToneValue, 3);
  EXPECT_EQ(detail.KXName.chrKxFamilyName[0].sCharacter, "");
  std::vector<CHARACTER> chars(1);
  EXPECT_FALSE(TqModule_GetCharacterInfoByText(chars));
  EXPECT_EQ(TqModule_GetAllCharacterData(), 0);
  std::vector<EngNameInfo> out;
  TqModule_GetEgNameInfoDetail(0, EngNameInfo(), out, 0);
  EXPECT_TRUE(out.empty());
  TqModule_SetAstroContext(nullptr);
}

TEST(ModuleTest, BroadenIgnoresItsArgument) {
  TqModule_SetBroaden(false);
  EXPECT_TRUE(tovin::Module().CompanyEngine().Broaden());
}

TEST(ModuleTest, StructuredExceptionMessages) {
  EXPECT_STREQ(MakeSeException(0xC0000005u).message, "非法访问错误.");
  EXPECT_STREQ(MakeSeException(0xC0000094u).message, "整数除零异常. ");
  EXPECT_STREQ(MakeSeException(0x12345678u).message, "未知的结构化异常.");
}

}  // namespace
