#include "NameLevels.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "Pinyin.h"
#include "Text.h"
#include "Tsv.h"

namespace databuild {

using platform::SqlParam;
using Rows = std::vector<std::vector<SqlParam>>;

std::set<std::string> LoadSurnameChars(const std::string& dir) {
  std::set<std::string> out;
  const auto t = TsvTable::Load(dir + "/surnames.tsv");
  for (size_t r = 0; r < t.Size(); ++r)
    for (char32_t cp : Codepoints(t.Cell(r, "surname"))) out.insert(Utf8(cp));
  return out;
}

void WriteSurnames(platform::SqliteDb& db, const std::string& dir, const std::vector<DictRow>&,
                   Summary& summary) {
  const auto t = TsvTable::Load(dir + "/surnames.tsv");
  Rows china, family;
  std::set<std::string> seen;
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& name = t.Cell(r, "surname");
    if (!seen.insert(name).second) throw std::runtime_error("surname twice in surnames.tsv: " + name);
    const std::string& pinyin = t.Cell(r, "pinyin");
    if (pinyin.empty() || pinyin[0] < 'a' || pinyin[0] > 'z')
      throw std::runtime_error("surname without plain pinyin: " + name);
    china.push_back({name, pinyin, std::string(1, pinyin[0]), static_cast<int>(r) + 1});
    if (!t.Cell(r, "history").empty())
      family.push_back({name, t.Cell(r, "history"), t.Cell(r, "famous"), t.Cell(r, "area")});
  }
  CreateAndInsert(db, "ChinaFamilyName",
                  "sFamilyName TEXT PRIMARY KEY, sPinYin TEXT NOT NULL, sBeginLetter TEXT NOT NULL, iUseFreq "
                  "INTEGER NOT NULL",
                  {"sFamilyName", "sPinYin", "sBeginLetter", "iUseFreq"}, china);
  db.Exec("CREATE INDEX ChinaFamilyName_Letter ON ChinaFamilyName(sBeginLetter, iUseFreq)");
  CreateAndInsert(db, "FamilyName",
                  "sFamilyName TEXT PRIMARY KEY, sHistory TEXT NOT NULL, sFamousPerson TEXT NOT NULL, "
                  "sLivingArea TEXT NOT NULL",
                  {"sFamilyName", "sHistory", "sFamousPerson", "sLivingArea"}, family);
  summary.rows.emplace_back("NameResult.db ChinaFamilyName", china.size());
  summary.rows.emplace_back("NameResult.db FamilyName", family.size());
}

namespace {

struct PoolChar {
  const DictRow* row;
  int tier;
  Reading reading;
  std::string initial, final;
};

std::string FinalOf(const std::string& plain, const std::string& initial) {
  return plain.substr(initial.size());
}

}  // namespace

// Curated pairs: for each sex, two first- or second-tier characters of the pool allowed for that sex,
// different in sound (no repeated reading, no shared initial or final, not both third tone), no
// banned word, each character used a bounded number of times so the list stays varied. Level 1
// joins two first-tier characters, level 2 a first- and a second-tier one, level 3 two second-tier.
void WriteNameLevels(platform::SqliteDb& db, const std::string& dir, const std::vector<DictRow>& dict,
                     Summary& summary) {
  std::set<std::string> banned;
  {
    const auto t = TsvTable::Load(dir + "/derogatory_words.tsv");
    for (size_t r = 0; r < t.Size(); ++r)
      for (const auto& w : Split(t.Cell(r, "words"), ' '))
        if (!w.empty()) banned.insert(w);
  }
  std::vector<PoolChar> pool;
  for (const DictRow& row : dict) {
    if (!row.inPool) continue;
    PoolChar c{&row, row.tovinUseful / 10000, ParseReading(Split(row.pronunciation, '|')[0]), {}, {}};
    c.initial = InitialOf(c.reading.plain);
    c.final = FinalOf(c.reading.plain, c.initial);
    pool.push_back(c);
  }
  std::sort(pool.begin(), pool.end(),
            [](const PoolChar& a, const PoolChar& b) { return a.row->tovinUseful < b.row->tovinUseful; });

  constexpr int kUsesPerPosition = 30;
  constexpr size_t kTargetPerSex = 10000;
  Rows levels, level, levelJt;
  std::string extra;
  int nextCode = 1, nextCodeJt = 1;
  for (const std::string sex : {"男", "女"}) {
    const int excluded = sex == "男" ? 2 : 1;
    std::vector<const PoolChar*> allowed;
    // Characters with a wish and of the first two tiers only: the curated list is what a family
    // reads first.
    for (const auto& c : pool)
      if (c.row->sexFlag != excluded && c.tier <= 2 && !c.row->wishCode.empty()) allowed.push_back(&c);
    struct Pair {
      const PoolChar *a, *b;
      int level;
    };
    std::vector<Pair> pairs;
    std::map<const PoolChar*, int> firstUses, secondUses;
    for (int pass = 2; pass <= 4 && pairs.size() < kTargetPerSex; ++pass) {
      for (const PoolChar* a : allowed) {
        if (pairs.size() >= kTargetPerSex) break;
        for (const PoolChar* b : allowed) {
          if (pairs.size() >= kTargetPerSex || firstUses[a] >= kUsesPerPosition) break;
          if (a == b || a->tier + b->tier != pass || secondUses[b] >= kUsesPerPosition) continue;
          if (a->reading.plain == b->reading.plain) continue;
          if (!a->initial.empty() && a->initial == b->initial) continue;
          if (a->final == b->final) continue;
          if (a->reading.tone == 3 && b->reading.tone == 3) continue;
          if (banned.count(a->row->jt + b->row->jt)) continue;
          ++firstUses[a];
          ++secondUses[b];
          pairs.push_back({a, b, pass - 1});
        }
      }
    }
    std::map<std::pair<int, int>, int> codes, codesJt;
    std::map<int, long> counts, countsJt;
    for (const Pair& p : pairs) {
      const auto key = std::make_pair(p.a->row->bhNum, p.b->row->bhNum);
      const auto keyJt = std::make_pair(p.a->row->jtBhNum, p.b->row->jtBhNum);
      if (!codes.count(key)) codes[key] = nextCode++;
      if (!codesJt.count(keyJt)) codesJt[keyJt] = nextCodeJt++;
      ++counts[codes[key]];
      ++countsJt[codesJt[keyJt]];
      levels.push_back({codes[key], codesJt[keyJt], p.a->row->jt, p.a->row->buShou, p.b->row->jt,
                        p.b->row->buShou, p.a->row->wuxing, p.b->row->wuxing, p.level, sex});
    }
    for (const auto& [key, code] : codes) level.push_back({code, counts[code], key.first, key.second, sex});
    for (const auto& [key, code] : codesJt)
      levelJt.push_back({code, countsJt[code], key.first, key.second, sex});
    extra += "- curated names for " + sex + ": " + std::to_string(pairs.size()) + " in " +
             std::to_string(codes.size()) + " Kangxi stroke codes\n";
  }
  CreateAndInsert(db, "NameLevels",
                  "iCode INTEGER NOT NULL, iCodeJt INTEGER NOT NULL, sFirstName TEXT NOT NULL, sFirstNameBs "
                  "TEXT NOT NULL, "
                  "sSecName TEXT NOT NULL, sSecNameBs TEXT NOT NULL, sFirstNameWx TEXT NOT NULL, "
                  "sSecNameWx TEXT NOT NULL, iUseLevel INTEGER NOT NULL, sSex TEXT NOT NULL",
                  {"iCode", "iCodeJt", "sFirstName", "sFirstNameBs", "sSecName", "sSecNameBs", "sFirstNameWx",
                   "sSecNameWx", "iUseLevel", "sSex"},
                  levels);
  db.Exec(
      "CREATE INDEX NameLevels_Code ON NameLevels(iCode, iUseLevel);"
      "CREATE INDEX NameLevels_CodeJt ON NameLevels(iCodeJt, iUseLevel);"
      // The naming engine asks the level of one pair when it rates a name's popularity.
      "CREATE INDEX NameLevels_Pair ON NameLevels(sFirstName, sSecName)");
  const std::string ddl =
      " INTEGER PRIMARY KEY, iNameNumber INTEGER NOT NULL, iFirstNameNum INTEGER NOT NULL, "
      "iSecNameNum INTEGER NOT NULL, sSex TEXT NOT NULL";
  CreateAndInsert(db, "NameLevel", "iCode" + ddl,
                  {"iCode", "iNameNumber", "iFirstNameNum", "iSecNameNum", "sSex"}, level);
  CreateAndInsert(db, "NameLevelJt", "iCodeJt" + ddl,
                  {"iCodeJt", "iNameNumber", "iFirstNameNum", "iSecNameNum", "sSex"}, levelJt);
  db.Exec(
      "CREATE INDEX NameLevel_Sex ON NameLevel(sSex, iNameNumber);"
      "CREATE INDEX NameLevelJt_Sex ON NameLevelJt(sSex, iNameNumber)");
  summary.rows.emplace_back("NameResult.db NameLevels", levels.size());
  summary.rows.emplace_back("NameResult.db NameLevel", level.size());
  summary.rows.emplace_back("NameResult.db NameLevelJt", levelJt.size());
  summary.extra += extra;
}

// English names: our own descriptions (english_names.tsv) joined with the birth counts of the public
// name statistics (english_given_names.tsv). The matching spelling is the pinyin of the Chinese
// rendering from the dictionary; the grade (5 most given .. 1) comes from the rank within the sex;
// the star sign each name is suggested for is spread over the twelve signs in rank order, so every
// sign offers names of every popularity.
void WriteEnglishNames(platform::SqliteDb& db, const std::string& dir, const std::vector<DictRow>& dict,
                       Summary& summary) {
  static const char* const kSigns[] = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
                                       "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};
  std::map<std::string, std::string> pinyin;
  for (const DictRow& r : dict) pinyin[r.jt] = Split(r.pinyin, '|')[0];
  std::map<std::pair<std::string, std::string>, int> ranks;  // (name, F/M) -> rank
  const auto counts = TsvTable::Load(dir + "/english_given_names.tsv");
  for (size_t r = 0; r < counts.Size(); ++r)
    ranks[{counts.Cell(r, "name"), counts.Cell(r, "sex")}] = std::atoi(counts.Cell(r, "rank").c_str());
  Rows rows;
  const auto t = TsvTable::Load(dir + "/english_names.tsv");
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& name = t.Cell(r, "name");
    const std::string& sex = t.Cell(r, "sex");
    const auto rank = ranks.find({name, sex == "女" ? "F" : "M"});
    if (rank == ranks.end())
      throw std::runtime_error("english_names.tsv: " + name + " is not in the name counts");
    std::string spell;
    for (char32_t cp : Codepoints(t.Cell(r, "chinese"))) {
      const auto it = pinyin.find(Utf8(cp));
      if (it == pinyin.end()) throw std::runtime_error("english_names.tsv: no reading for " + Utf8(cp));
      spell += it->second;
    }
    const int n = rank->second;
    const int grade = n <= 50 ? 5 : n <= 150 ? 4 : n <= 400 ? 3 : n <= 800 ? 2 : 1;
    std::string famous = t.Cell(r, "famous");
    for (size_t pos; (pos = famous.find("、")) != std::string::npos;) famous.replace(pos, 3, "|");
    rows.push_back({name, t.Cell(r, "chinese"), spell, sex, t.Cell(r, "meaning"), t.Cell(r, "origin"),
                    kSigns[(n - 1) % 12], famous, grade, t.Cell(r, "english")});
  }
  CreateAndInsert(
      db, "EngLishName",
      "sEngLishName TEXT NOT NULL, sChineseName TEXT NOT NULL, sSpell TEXT NOT NULL, sSex TEXT NOT NULL, "
      "sExplain TEXT NOT NULL, sFrmCountry TEXT NOT NULL, sPollux TEXT NOT NULL, sStarName TEXT NOT NULL, "
      "iGrade INTEGER NOT NULL, sEnglishExplain TEXT NOT NULL",
      {"sEngLishName", "sChineseName", "sSpell", "sSex", "sExplain", "sFrmCountry", "sPollux", "sStarName",
       "iGrade", "sEnglishExplain"},
      rows);
  db.Exec("CREATE INDEX EngLishName_Sex ON EngLishName(sSex, iGrade)");
  summary.rows.emplace_back("NameResult.db EngLishName", rows.size());
}

}  // namespace databuild
