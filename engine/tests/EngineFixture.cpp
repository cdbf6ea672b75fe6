/*
 * Builds a small name database in memory for the engine tests. MakeNameDb opens an in-memory
 * SQLite database, runs the schema text, then fills the number lucks, relation codes, characters,
 * curated levels and the remaining text tables in that order. Every insert goes through Run, which
 * throws on the first failed statement, so a broken fixture stops the test instead of leaving
 * tables half filled. AddDict and SyntheticChar are also exported so tests can add their own
 * dictionary rows. FakeApi answers only the explanation request and counts every call it receives.
 */
#include "engine/tests/EngineFixture.h"

#include <stdexcept>

#include "interfaces/records/NameRecords.h"
#include "platform/core/Codepage.h"

namespace {

// Element digits 1 wood, 3 fire, 5 earth, 7 metal, 9 water; each generates the next.
int Next(int digit) {
  // Wraps water back to wood: Next(9) is 1, and Next(3) is 5.
  return digit == 9 ? 1 : digit + 2;
}
bool Good(int a, int b) {
  // Symmetric: the same element, or either one generating the other. Good(9, 1) holds through the
  // wrap, but Good(1, 5) does not, because wood reaches earth only through fire.
  return a == b || Next(a) == b || Next(b) == a;
}

// The defaults on iNamePlace, sHeardReadings and the DEROGATORYWORD and DEROGATORYSOUND extras let
// inserts that name only the older columns succeed. AddDict and AddTexts rely on this.
const char kSchema[] = R"sql(
create table DICTINFO (sJtWord text, sFtWord text, sPinYin text, sWuXing text, sJiXion text, iBhNum integer,
  iJtBhNum integer, sTone text, iUseFrequency integer, iwordkind integer, sWordMean text, sPronunciation text,
  sSimpleWordMean text, sBuShou text, iTovinUseful integer, iSexFlag integer, sWishCode text, iNameAlone integer,
  iNamePlace integer not null default 15, sHeardReadings text not null default '');
create table NameLevel (iCode integer, iNameNumber integer, iFirstNameNum integer, iSecNameNum integer, sSex text);
create table NameLevelJt (iCodeJt integer, iNameNumber integer, iFirstNameNum integer, iSecNameNum integer,
  sSex text);
create table NameLevels (iCode integer, iCodeJt integer, sFirstName text, sFirstNameBs text, sSecName text,
  sSecNameBs text, sFirstNameWx text, sSecNameWx text, iUseLevel integer);
create table RESULTNUM (iNum integer, sJiXion text, sJiXiongCompany text, sResultCompany text, sResult text);
create table RESULTSANCAI (iType integer, sJiXion text, sCode text);
create table DEROGATORYWORD (sBadWord text, iScope integer not null default 3, sWord text not null default '',
  iKind integer not null default 0);
create table DEROGATORYSOUND (sSound text, iTones integer, sWord text, sReason text, iKind integer not null default 0);
create table FamilyName (sFamilyName text, sHistory text, sFamousPerson text, sLivingArea text);
create table resultShengXiao (sShengXiao text, sBuShouGood text, sBuShouBad text, sDetailExp text);
create table EngLishName (sEngLishName text, sChineseName text, sSpell text, sSex text, sExplain text,
  sFrmCountry text, sPollux text, sStarName text, iGrade integer, sEnglishExplain text);
)sql";

void Run(IDbAccess& db, const std::string& sql, const DbParams& params = {}) {
  // Throwing rather than returning false makes every fixture helper all-or-nothing.
  if (!db.RunSql(sql, params)) throw std::runtime_error("fixture statement failed: " + sql);
}

void AddNumbers(IDbAccess& db) {
  const int lucky[] = {1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 29, 31,
                       32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 61, 63, 65, 67, 68, 81};
  const int half[] = {27, 38, 51, 55, 58, 71, 73, 75};
  // Numbers 1 to 81 each get one row. A number is 吉 if it is in the lucky list, and 半凶半吉 if it is
  // in the half list. The half loop runs second, so it would win if both lists held a number. Any
  // other number stays 凶, so 27 is 半凶半吉 and 2 is 凶. The luck fills both luck columns.
  for (int n = 1; n <= 81; ++n) {
    std::string luck = "凶";
    for (int l : lucky) luck = l == n ? "吉" : luck;
    for (int h : half) luck = h == n ? "半凶半吉" : luck;
    Run(db, "insert into RESULTNUM values (?,?,?,?,?)",
        {n, luck, luck, "公司数" + std::to_string(n), "数" + std::to_string(n)});
  }
}

void AddRelationCodes(IDbAccess& db) {
  const int digits[] = {1, 3, 5, 7, 9};
  const auto add = [&](int type, const std::string& luck, const std::string& code) {
    Run(db, "insert into RESULTSANCAI values (?,?,?)", {type, luck, code});
  };
  for (int a : digits) {
    for (int b : digits) {
      const std::string pair = std::to_string(a) + std::to_string(b);
      // Type 1 gets a row for every ordered pair, lucky or half. Type 2 gets rows only for the
      // good pairs.
      if (Good(a, b)) {
        add(1, "吉", pair);
        add(2, "吉", pair);
      } else {
        add(1, "半凶半吉", pair);
      }
      for (int c : digits) {
        const std::string code = pair + std::to_string(c);
        // A three-digit code is 吉 when both steps are good and 半凶半吉 when exactly one is. When
        // neither step is good, it gets no row at all.
        if (Good(a, b) && Good(b, c)) add(0, "吉", code);
        if (Good(a, b) != Good(b, c)) add(0, "半凶半吉", code);
      }
    }
  }
  // The loop already gave 135 a 吉 row, since 1→3 and 3→5 are both good. So this leaves two type-0
  // rows for that one code.
  add(0, "半凶半吉", "135");  // listed both ways: lucky wins
  // Social relation: raw last digits of man and outer.
  for (int m = 0; m < 10; ++m) {
    for (int o = 0; o < 10; ++o) {
      // Maps a raw digit to its element digit in pairs: 1,2→1, 3,4→3, 5,6→5, 7,8→7, and 9,0→9. For
      // example, m=4 gives (5/2)*2-1 = 3. So man 2 with outer 4 becomes wood with fire, which is
      // good, and adds code "24".
      const int em = m == 0 ? 9 : (m + 1) / 2 * 2 - 1, eo = o == 0 ? 9 : (o + 1) / 2 * 2 - 1;
      if (Good(em, eo)) add(3, "吉", std::to_string(m) + std::to_string(o));
    }
  }
}

void AddCharacters(IDbAccess& db) {
  const DictRow rows[] = {
      {"王", "王", "wang", "土", "吉", 4, 4, "2", 1, 1, "君王", "wáng", "帝王", "王", 1, 0, ""},
      {"李", "李", "li", "木", "吉", 7, 7, "3", 1, 1, "李树", "lǐ", "果树", "木", 1, 0, ""},
      {"张", "張", "zhang", "火", "吉", 11, 7, "1", 1, 1, "张开", "zhāng", "展开", "弓", 1, 0, ""},
      {"欧", "歐", "ou", "土", "吉", 15, 8, "1", 1, 1, "欧洲", "ōu", "姓", "欠", 1, 0, ""},
      {"阳", "陽", "yang", "土", "吉", 17, 6, "2", 1, 1, "太阳", "yáng", "日", "阝", 1, 0, ""},
      {"明", "明", "ming", "火", "吉", 8, 8, "2", 1, 1, "光明", "míng", "亮", "日", 1, 0, "1"},
      {"华", "華", "hua", "水", "吉", 14, 6, "2", 1, 1, "光华", "huá", "繁荣", "艹", 2, 0, "2"},
      {"文", "文", "wen", "水", "吉", 4, 4, "2", 1, 1, "文章", "wén", "文字", "文", 3, 0, ""},
      {"杰", "傑", "jie", "木", "吉", 12, 8, "2", 1, 1, "杰出", "jié", "才能", "木", 4, 1, "1"},
      {"伟", "偉", "wei", "土", "吉", 11, 6, "3", 1, 1, "伟大", "wěi", "大", "亻", 5, 1, ""},
      {"丽", "麗", "li", "火", "吉", 19, 7, "4", 1, 1, "美丽", "lì", "美", "一", 6, 2, ""},
      {"芳", "芳", "fang", "木", "吉", 10, 7, "1", 1, 1, "芳香", "fāng", "香", "艹", 7, 2, ""},
      {"安", "安", "an", "土", "吉", 6, 6, "1", 1, 1, "平安", "ān", "安定", "宀", 8, 0, "3"},
      {"宁", "寧", "ning", "火", "吉", 14, 5, "2", 1, 1, "安宁", "níng", "安定", "宀", 9, 0, ""},
      {"八", "八", "ba", "金", "吉", 2, 2, "1", 1, 1, "数目", "bā", "八", "八", 10, 0, ""},
      {"僻", "僻", "pi", "土", "凶", 15, 15, "4", 0, 0, "偏僻", "pì", "偏", "亻", 99, 0, ""},
      {"章", "章", "zhang", "金", "吉", 11, 11, "1", 0, 1, "文章", "zhāng", "篇", "立", 12, 0, ""},
      {"中", "中", "zhong", "火", "吉", 4, 4, "1", 1, 1, "中间", "zhōng", "中", "丨", 13, 0, ""},
  };
  // The hand-written rows cover the surnames and the given characters the tests name, plus 僻 and 章
  // with zero frequency. The fields are in DictRow order, and alone is left at its default of 3.
  for (const DictRow& row : rows) AddDict(db, row);
  // Thirty plain characters of 9 and thirty of 10 strokes for the caps and the page walk.
  for (int i = 0; i < 30; ++i) {
    // Each of its own syllable: two characters of one syllable never make a pool name.
    AddDict(db, {SyntheticChar(i), SyntheticChar(i), "ka" + std::to_string(i) + "|ke", "木", "吉", 9, 9,
                 "1|2", 1, 1, "", "", "", "口", 100 + i, 0, ""});
    // The nine-stroke set uses indices 0–29 and the ten-stroke set uses 100–129, so the two sets
    // never share a character.
    AddDict(db, {SyntheticChar(100 + i), SyntheticChar(100 + i), "ta" + std::to_string(i), "金", "吉", 10, 10,
                 "3", 1, 1, "", "", "", "土", 100 + i, 0, ""});
  }
}

void AddLevels(IDbAccess& db) {
  const auto level = [&](int code, int names, int first, int second, const char* sex) {
    // Every level is written twice: to NameLevel under its code and to NameLevelJt under
    // code+1000.
    Run(db, "insert into NameLevel values (?,?,?,?,?)", {code, names, first, second, sex});
    Run(db, "insert into NameLevelJt values (?,?,?,?,?)", {code + 1000, names, first, second, sex});
  };
  // The first and second counts are the strokes of the curated pair's characters. For example, 明
  // has 8 strokes and 华 has 14.
  level(101, 25, 8, 14, "男");   // 明华
  level(102, 20, 4, 6, "男");    // 文安
  level(53, 19, 8, 6, "男");     // gathered: 明安
  level(54, 5, 14, 4, "男");     // gathered: 华文
  level(120, 3, 9, 9, "男");     // gathered, code above 88: thirty synthetic pairs
  level(105, 40, 9, 10, "男");   // forty synthetic pairs
  level(201, 22, 19, 10, "女");  // 丽芳
  const auto pair = [&](int code, const std::string& a, const char* ra, const std::string& b, const char* rb,
                        const char* wa, const char* wb, int useLevel) {
    // Each NameLevels row carries both codes, code and code+1000, which match the two level
    // tables.
    Run(db, "insert into NameLevels values (?,?,?,?,?,?,?,?,?)",
        {code, code + 1000, a, ra, b, rb, wa, wb, useLevel});
  };
  pair(101, "明", "日", "华", "艹", "火", "水", 2);
  // Code 101 has two pairs: 宁 has 14 strokes like 华, so 明宁 also fits the 8/14 level.
  pair(101, "明", "日", "宁", "宀", "火", "火", 1);
  pair(102, "文", "文", "安", "宀", "水", "土", 1);
  pair(53, "明", "日", "安", "宀", "火", "土", 1);
  pair(54, "华", "艹", "文", "文", "水", "水", 1);
  pair(201, "丽", "一", "芳", "艹", "火", "木", 1);
  // Pairs character i with character 29−i. So i=0 gives 0/29 and i=29 gives 29/0: thirty distinct
  // ordered pairs, all of nine strokes.
  for (int i = 0; i < 30; ++i) pair(120, SyntheticChar(i), "口", SyntheticChar(29 - i), "口", "木", "木", 1);
  for (int i = 0; i < 40; ++i) {
    // i%30 makes i=30..39 repeat the characters of i=0..9. For example, i=0 and i=30 both pair
    // character 0 with character 100. The first copy has useLevel 2 and the second has 1.
    pair(105, SyntheticChar(i % 30), "口", SyntheticChar(100 + i % 30), "土", "木", "金", i < 20 ? 2 : 1);
  }
}

void AddTexts(IDbAccess& db) {
  // Only sBadWord is given, so iScope, sWord and iKind take their schema defaults.
  Run(db, "insert into DEROGATORYWORD (sBadWord) values ('王八'), ('明文'), ('宁安')");
  Run(db, "insert into FamilyName values ('王', '源于姬姓', '王羲之', '山东')");
  Run(db, "insert into resultShengXiao values ('龙', '日|月', '山|犬', '龙喜日月')");
  const char* names[][10] = {
      {"Anna", "安娜", "an", "女", "优雅", "希伯来", "双子座", "安娜·卡列尼娜", "90", "grace"},
      {"Joanna", "乔安娜", "qiao", "女", "恩典", "希伯来", "巨蟹座", "", "70", "gift"},
      {"John", "约翰", "yue", "男", "恩赐", "希伯来", "双子座", "", "95", "gracious"},
      {"Mark", "马克", "ma", "男", "战神", "拉丁", "白羊座", "", "60", "warlike"},
      {"Wanda", "旺达", "wang", "女", "流浪者", "日耳曼", "天秤座", "", "40", "wanderer"},
  };
  for (const auto& n : names) {
    // The grade is kept as text in the table literal and converted here: "90" becomes 90.
    Run(db, "insert into EngLishName values (?,?,?,?,?,?,?,?,?,?)",
        {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], std::stoi(n[8]), n[9]});
  }
}

}  // namespace

std::string SyntheticChar(int index) {
  // Index 0 gives U+5000, and index 100 gives U+5064, encoded as UTF-8.
  return platform::FromWide(std::wstring(1, static_cast<wchar_t>(0x5000 + index)), platform::Codepage::Utf8);
}

void AddDict(IDbAccess& db, const DictRow& r) {
  // iNamePlace and sHeardReadings are not listed, so they take their defaults. An empty wish is
  // bound as a default-constructed SqlParam, not as an empty string.
  Run(db,
      "insert into DICTINFO (sJtWord, sFtWord, sPinYin, sWuXing, sJiXion, iBhNum, iJtBhNum, sTone, "
      "iUseFrequency, iwordkind, sWordMean, sPronunciation, sSimpleWordMean, sBuShou, iTovinUseful, "
      "iSexFlag, "
      "sWishCode, iNameAlone) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
      {r.jt, r.ft, r.pinyin, r.element, r.luck, r.bh, r.jtBh, r.tone, r.frequency, r.kind, r.meaning,
       r.pronunciation, r.shortMeaning, r.radical, r.useful, r.sexFlag,
       r.wish.empty() ? platform::SqlParam() : platform::SqlParam(r.wish), r.alone});
}

std::unique_ptr<SqliteDbAccess> MakeNameDb() {
  // The caller owns the returned accessor. Engines given db.get() hold only the raw pointer, so
  // the database must outlive them.
  auto db = std::make_unique<SqliteDbAccess>();
  if (!db->Open(":memory:", "", "")) throw std::runtime_error("cannot open the fixture database");
  if (!db->RunSql(kSchema)) throw std::runtime_error("fixture schema failed");
  AddNumbers(*db);
  AddRelationCodes(*db);
  AddCharacters(*db);
  AddLevels(*db);
  AddTexts(*db);
  return db;
}

bool FakeApi::Call(int apiId, IAstroData* in, IAstroData* out) {
  // Counted before the checks, so rejected requests are counted too.
  ++calls;
  auto* name = dynamic_cast<PEP_NAME*>(in);
  auto* explain = dynamic_cast<NT_EXPLAIN_INFO*>(out);
  // dynamic_cast gives null for the wrong record types, and then out is left untouched.
  if (apiId != 2002 || name == nullptr || explain == nullptr) return false;
  for (int i = 0; i < 5; ++i)
    explain->vecFivePatternExp.emplace_back("格" + std::to_string(i), name->sSecondName);
  for (int i = 0; i < 4; ++i) explain->vecThreeTalentExp.emplace_back("才" + std::to_string(i), "三才");
  for (int i = 0; i < 4; ++i) explain->vecMathHintExp.emplace_back("数" + std::to_string(i), "暗示");
  for (int i = 0; i < 6; ++i) explain->vecFiveElementsExp.emplace_back("行" + std::to_string(i), "五行");
  return true;
}
