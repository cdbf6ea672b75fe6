// The verdict, surname, wish, zodiac, radical and company tables of the name result database.
#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/nameapi/NameTestRules.h"
#include "data/builder/BannedWords.h"
#include "data/builder/NameLevels.h"
#include "data/builder/Tables.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"

namespace databuild {

using platform::SqlParam;
using Rows = std::vector<std::vector<SqlParam>>;

namespace {

const std::vector<std::string> kElements = {"木", "火", "土", "金", "水"};
const std::vector<std::string> kRelationKeys = {"same", "gen_out", "gen_in", "ctl_out", "ctl_in"};

// Relation of a to b: 0 same, 1 a generates b, 2 b generates a, 3 a controls b, 4 b controls a.
int Relation(int a, int b) {
  if (a == b) return 0;
  if ((a + 1) % 5 == b) return 1;
  if ((b + 1) % 5 == a) return 2;
  if ((a + 2) % 5 == b) return 3;
  return 4;
}
// Element index (0 木 .. 4 水) of an element digit or a last digit: 1,2 木; 3,4 火; 5,6 土; 7,8 金; 9,0 水.
int DigitElement(int d) {
  return d == 0 ? 4 : (d - 1) / 2;
}

struct RelationTexts {
  // (kind, relation) -> {luck, text}
  std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> map;
  const std::pair<std::string, std::string>& At(const std::string& kind, const std::string& rel) const {
    const auto it = map.find({kind, rel});
    if (it == map.end()) throw std::runtime_error("relation_texts.tsv lacks " + kind + "/" + rel);
    return it->second;
  }
};

std::string Fill(std::string text, const std::map<std::string, std::string>& vars) {
  for (const auto& [k, v] : vars) {
    for (size_t pos; (pos = text.find(k)) != std::string::npos;) text.replace(pos, k.size(), v);
  }
  return text;
}

void WriteVerdicts(platform::SqliteDb& db, const std::string& dir, Summary& summary) {
  // RESULTNUM and ResultAnShi share one source: the 81-number table.
  const auto nums = TsvTable::Load(dir + "/result_num.tsv");
  if (nums.Size() != 81) throw std::runtime_error("result_num.tsv must have 81 rows");
  Rows num, anshi;
  for (size_t r = 0; r < nums.Size(); ++r) {
    const int n = std::atoi(nums.Cell(r, "num").c_str());
    if (n != static_cast<int>(r) + 1) throw std::runtime_error("result_num.tsv is not in number order");
    num.push_back({n, nums.Cell(r, "luck"), nums.Cell(r, "luck_company"), nums.Cell(r, "verdict"),
                   nums.Cell(r, "verdict_company")});
    anshi.push_back({n, nums.Cell(r, "hint")});
  }
  CreateAndInsert(db, "RESULTNUM",
                  "iNum INTEGER PRIMARY KEY, sJiXion TEXT NOT NULL, sJiXiongCompany TEXT NOT NULL, "
                  "sResult TEXT NOT NULL, sResultCompany TEXT NOT NULL",
                  {"iNum", "sJiXion", "sJiXiongCompany", "sResult", "sResultCompany"}, num);
  CreateAndInsert(db, "ResultAnShi", "iNum INTEGER PRIMARY KEY, sResult TEXT NOT NULL", {"iNum", "sResult"},
                  anshi);
  summary.rows.emplace_back("NameResult.db RESULTNUM", num.size());
  summary.rows.emplace_back("NameResult.db ResultAnShi", anshi.size());

  RelationTexts rel;
  const auto rt = TsvTable::Load(dir + "/relation_texts.tsv");
  for (size_t r = 0; r < rt.Size(); ++r)
    rel.map[{rt.Cell(r, "kind"), rt.Cell(r, "relation")}] = {rt.Cell(r, "luck"), rt.Cell(r, "text")};

  Rows sancai;
  const int digits[] = {1, 3, 5, 7, 9};
  // Three talents: heaven, man, earth. Each of the two neighbouring relations is sound when the
  // elements are the same or one generates the other; both sound is lucky, one is half, none unlucky.
  for (int h : digits)
    for (int m : digits)
      for (int e : digits) {
        const int eh = DigitElement(h), em = DigitElement(m), ee = DigitElement(e);
        const int r1 = Relation(eh, em), r2 = Relation(em, ee);
        const int sound = (r1 <= 2) + (r2 <= 2);
        const std::string luck = sound == 2 ? "吉" : sound == 1 ? "半凶半吉" : "凶";
        const std::map<std::string, std::string> vars = {
            {"{天}", kElements[eh]}, {"{人}", kElements[em]}, {"{地}", kElements[ee]}};
        const std::string text = Fill(rel.At("talent_upper", kRelationKeys[r1]).second, vars) +
                                 Fill(rel.At("talent_lower", kRelationKeys[r2]).second, vars) +
                                 rel.At("talent_summary", luck).second;
        sancai.push_back({0, std::to_string(h) + std::to_string(m) + std::to_string(e), luck, text});
      }
  // Base (man, earth), success (man, heaven): element digits. Social relation (man, outer): last digits.
  for (int type = 1; type <= 3; ++type) {
    const std::string kind = type == 1 ? "base" : type == 2 ? "success" : "social";
    std::vector<int> values;
    if (type == 3) {
      for (int d = 0; d <= 9; ++d) values.push_back(d);
    } else {
      values.assign(std::begin(digits), std::end(digits));
    }
    for (int a : values)
      for (int b : values) {
        const int ea = DigitElement(a), eb = DigitElement(b);
        const auto& [luck, text] = rel.At(kind, kRelationKeys[Relation(ea, eb)]);
        sancai.push_back({type, std::to_string(a) + std::to_string(b), luck,
                          Fill(text, {{"{甲}", kElements[ea]}, {"{乙}", kElements[eb]}})});
      }
  }
  CreateAndInsert(db, "RESULTSANCAI",
                  "iType INTEGER NOT NULL, sCode TEXT NOT NULL, sJiXion TEXT NOT NULL, sResult TEXT NOT NULL",
                  {"iType", "sCode", "sJiXion", "sResult"}, sancai);
  db.Exec(
      "CREATE UNIQUE INDEX RESULTSANCAI_Code ON RESULTSANCAI(iType, sCode);"
      "CREATE INDEX RESULTSANCAI_JiXion ON RESULTSANCAI(iType, sJiXion)");
  summary.rows.emplace_back("NameResult.db RESULTSANCAI", sancai.size());

  // Five-element relations between patterns: code "a r b" (pattern numbers 1 heaven .. 5 total; r 0
  // generates, 1 controls, 2 same; the acting pattern first).
  const std::vector<std::string> patterns = {"", "天格", "人格", "地格", "外格", "总格"};
  const std::pair<int, int> pairs[] = {{2, 1}, {2, 3}, {2, 4}, {2, 5}, {3, 5}};
  Rows jg;
  for (const auto& [a, b] : pairs) {
    const std::string aspect = rel.At("jg_aspect", std::to_string(a) + std::to_string(b)).second;
    struct Variant {
      int first, r, second;
      std::string key;
    } variants[] = {
        {a, 0, b, "gen"}, {b, 0, a, "gen"}, {a, 1, b, "ctl"}, {b, 1, a, "ctl"}, {a, 2, b, "same"}};
    for (const auto& v : variants) {
      const std::map<std::string, std::string> vars = {
          {"{甲}", patterns[v.first]}, {"{乙}", patterns[v.second]}, {"{方面}", aspect}};
      const auto& [title, text] = rel.At("jg_" + v.key, v.first == a ? "forward" : "backward");
      jg.push_back({std::to_string(v.first) + std::to_string(v.r) + std::to_string(v.second),
                    Fill(title, vars), Fill(text, vars)});
    }
  }
  CreateAndInsert(db, "ResultJgWuXing", "sCode TEXT PRIMARY KEY, sName TEXT NOT NULL, sResult TEXT NOT NULL",
                  {"sCode", "sName", "sResult"}, jg);
  summary.rows.emplace_back("NameResult.db ResultJgWuXing", jg.size());

  // Score bands: the query takes both bounds strictly, so each band starts half a point below its
  // first score; every reachable score (a multiple of 0.5 from 0 to 100) lies inside exactly one band.
  // The texts for a name that reads as a refused word (a tease, an everyday word, a well-known
  // person's name) name that word where "{word}" stands.
  const auto tot = TsvTable::Load(dir + "/result_total.tsv");
  Rows total;
  for (size_t r = 0; r < tot.Size(); ++r) {
    const double from = std::atof(tot.Cell(r, "from").c_str());
    const double to = std::atof(tot.Cell(r, "to").c_str());
    std::vector<platform::SqlParam> row{from - 0.5, to + 0.5, tot.Cell(r, "verdict")};
    for (const char* column : {"verdict_teased", "verdict_omen", "verdict_word", "verdict_person",
                               "verdict_near", "verdict_shared"}) {
      const std::string& text = tot.Cell(r, column);
      if (text.find(nameapi::kRefusedWordMarker) == std::string::npos)
        throw std::runtime_error(tot.Path() + ": " + column + " must name the word with " +
                                 nameapi::kRefusedWordMarker);
      row.emplace_back(text);
    }
    total.push_back(std::move(row));
  }
  CreateAndInsert(db, "ResultTotal",
                  "fScoreBegin REAL NOT NULL, fScoreEnd REAL NOT NULL, sResult TEXT NOT NULL, "
                  "sTeasedResult TEXT NOT NULL, sOmenResult TEXT NOT NULL, sWordResult TEXT NOT NULL, "
                  "sPersonResult TEXT NOT NULL, sNearResult TEXT NOT NULL, sSharedResult TEXT NOT NULL",
                  {"fScoreBegin", "fScoreEnd", "sResult", "sTeasedResult", "sOmenResult", "sWordResult",
                   "sPersonResult", "sNearResult", "sSharedResult"},
                  total);
  summary.rows.emplace_back("NameResult.db ResultTotal", total.size());
}

void WriteLists(platform::SqliteDb& db, const std::string& dir, const BannedWords& banned, Summary& summary) {
  // Banned two-character words, the places they are refused in, the refused word each reads as and
  // how a name reading so is heard (namerules::HeardKind).
  {
    // A word heard otherwise in another place (刘英 as a given pair and after 刘) or kept from proposals
    // alone has a row for each; the engine asks a word by its key, so the key leads the primary key.
    Rows rows;
    for (const BannedRow& row : BannedRows(banned))
      rows.push_back({row.word, row.places, row.heard.word, static_cast<int>(row.heard.kind)});
    CreateAndInsert(db, "DEROGATORYWORD",
                    "sBadWord TEXT NOT NULL, iScope INTEGER NOT NULL, sWord TEXT NOT NULL, iKind INTEGER NOT "
                    "NULL, PRIMARY KEY (sBadWord, iScope)",
                    {"sBadWord", "iScope", "sWord", "iKind"}, rows);
    summary.rows.emplace_back("NameResult.db DEROGATORYWORD", rows.size());
  }
  // Wishes.
  {
    const auto t = TsvTable::Load(dir + "/name_wishes.tsv");
    Rows rows;
    for (size_t r = 0; r < t.Size(); ++r)
      rows.push_back({std::atoi(t.Cell(r, "code").c_str()), t.Cell(r, "wish")});
    CreateAndInsert(db, "NameWishes", "iCode INTEGER PRIMARY KEY, sWishes TEXT NOT NULL",
                    {"iCode", "sWishes"}, rows);
    summary.rows.emplace_back("NameResult.db NameWishes", rows.size());
  }
  // Zodiac radicals.
  {
    const auto t = TsvTable::Load(dir + "/shengxiao.tsv");
    Rows rows;
    for (size_t r = 0; r < t.Size(); ++r)
      rows.push_back({t.Cell(r, "animal"), t.Cell(r, "good"), t.Cell(r, "bad"), t.Cell(r, "detail")});
    CreateAndInsert(db, "resultShengXiao",
                    "sShengXiao TEXT PRIMARY KEY, sBuShouGood TEXT NOT NULL, sBuShouBad TEXT NOT NULL, "
                    "sDetailExp TEXT NOT NULL",
                    {"sShengXiao", "sBuShouGood", "sBuShouBad", "sDetailExp"}, rows);
    summary.rows.emplace_back("NameResult.db resultShengXiao", rows.size());
  }
  // Radicals of the radical picker.
  {
    const auto t = TsvTable::Load(dir + "/bushou_info.tsv");
    Rows rows;
    for (size_t r = 0; r < t.Size(); ++r)
      rows.push_back(
          {static_cast<int>(r) + 1, t.Cell(r, "radical"), t.Cell(r, "element"), t.Cell(r, "name")});
    CreateAndInsert(
        db, "BuShouInfo",
        "iCode INTEGER PRIMARY KEY, sBuShou TEXT NOT NULL, sWuXing TEXT NOT NULL, sName TEXT NOT NULL",
        {"iCode", "sBuShou", "sWuXing", "sName"}, rows);
    summary.rows.emplace_back("NameResult.db BuShouInfo", rows.size());
  }
  // Company industries and their sub-types.
  {
    const auto t = TsvTable::Load(dir + "/company_types.tsv");
    Rows types, subs;
    for (size_t r = 0; r < t.Size(); ++r) {
      const int code = static_cast<int>(r) + 1;
      types.push_back({code, t.Cell(r, "type")});
      for (const auto& s : Split(t.Cell(r, "names"), ' '))
        if (!s.empty()) subs.push_back({static_cast<int>(subs.size()) + 1, code, s});
    }
    CreateAndInsert(db, "CompanyType", "iCode INTEGER PRIMARY KEY, sType TEXT NOT NULL", {"iCode", "sType"},
                    types);
    CreateAndInsert(db, "CompanyTypes",
                    "iCode INTEGER PRIMARY KEY, iParentCode INTEGER NOT NULL, sName TEXT NOT NULL",
                    {"iCode", "iParentCode", "sName"}, subs);
    db.Exec("CREATE INDEX CompanyTypes_Parent ON CompanyTypes(iParentCode)");
    summary.rows.emplace_back("NameResult.db CompanyType", types.size());
    summary.rows.emplace_back("NameResult.db CompanyTypes", subs.size());
  }
}

}  // namespace

std::set<std::string> LoadWishCodes(const std::string& dir) {
  std::set<std::string> codes;
  const auto t = TsvTable::Load(dir + "/name_wishes.tsv");
  for (size_t r = 0; r < t.Size(); ++r) codes.insert(t.Cell(r, "code"));
  return codes;
}

long WriteNameTables(platform::SqliteDb& db, const std::string& dir, const std::vector<DictRow>& dict,
                     const BannedWords& banned, Summary& summary) {
  WriteVerdicts(db, dir, summary);
  WriteLists(db, dir, banned, summary);
  WriteSurnames(db, dir, dict, summary);
  std::set<std::string> givenPairs;
  for (const auto& [w, places] : banned.words)
    if (places.count(kGivenPair)) givenPairs.insert(w);
  WriteNameLevels(db, dir, dict, givenPairs, summary);
  WriteEnglishNames(db, dir, dict, summary);
  return 0;
}

}  // namespace databuild
