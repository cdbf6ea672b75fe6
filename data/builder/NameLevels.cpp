#include "data/builder/NameLevels.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "data/builder/Pinyin.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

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

std::set<std::string> LoadSurnames(const std::string& dir) {
  std::set<std::string> out;
  const auto t = TsvTable::Load(dir + "/surnames.tsv");
  for (size_t r = 0; r < t.Size(); ++r) out.insert(t.Cell(r, "surname"));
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
    // With the whole surname's reading, a marked syllable a character (万俟 "mò qí"), which a name's
    // plate shows whatever the characters' usual readings.
    china.push_back({name, pinyin, std::string(1, pinyin[0]), static_cast<int>(r) + 1, t.Cell(r, "reading")});
    if (!t.Cell(r, "history").empty())
      family.push_back({name, t.Cell(r, "history"), t.Cell(r, "famous"), t.Cell(r, "area")});
  }
  CreateAndInsert(db, "ChinaFamilyName",
                  "sFamilyName TEXT PRIMARY KEY, sPinYin TEXT NOT NULL, sBeginLetter TEXT NOT NULL, iUseFreq "
                  "INTEGER NOT NULL, sReading TEXT NOT NULL",
                  {"sFamilyName", "sPinYin", "sBeginLetter", "iUseFreq", "sReading"}, china);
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

// The radical a character is drawn with, whatever its position form: 江 and 泉 both water, 情 and 思
// both heart, 炜 and 熙 both fire.
std::string RadicalFamily(const DictRow& row) {
  const auto forms = Split(row.buShou, '|');
  const std::string& radical = forms.back();
  static const std::map<std::string, std::string> kSame = {
      {"氵", "水"}, {"亻", "人"}, {"扌", "手"}, {"礻", "示"}, {"犭", "犬"}, {"刂", "刀"}, {"曰", "日"}};
  const auto it = kSame.find(radical);
  return it == kSame.end() ? radical : it->second;
}

// Characters of light and a bright future (wish 14: 明 晖 炜 烨 熹 煜): two of them say one thing
// twice (炜烨, 晖晔, 煜熹).
constexpr char kLightWish[] = "14";

struct Pair {
  const PoolChar *a, *b;
  int level;
  long rating;  // lower is better
};

constexpr int kUsesPerPosition = 60;
constexpr int kUsesPerCode = 2;
constexpr size_t kTargetPerSex = 10000;
// The naming engine shows a code of this many curated names or more as a group of its own and
// gathers the smaller codes into one group.
constexpr size_t kShownCodeNames = 20;
// Beyond one pair per first character, a code fills with pairs of level 1, and with pairs of a lower
// level only while it holds fewer than kShownCodeNames names. Read on first pages, level 1 pairs were
// names a parent shortlists about one time in six and level 2 pairs one time in thirty-seven; the
// level 2 pairs of the fill repeated a first character the code already shows (楠洲 靖真 beside 楠轩
// 靖航), so they lowered the share of good names on a page and added no first character to it. They
// still bring a code up to a group of its own: without them the codes shown change to others, whose
// names read flatter (a reading with the fill of level 1 only: 8.7 good names in 100 against 9.3).
constexpr int kFillLevel = 1;

// The Kangxi stroke code of a pair, before codes are numbered.
std::pair<int, int> StrokeKey(const Pair& p) {
  return {p.a->row->bhNum, p.b->row->bhNum};
}

// Takes the candidates (best rating first) while each character stays under its use limits: at most
// kUsesPerPosition places of one kind in all and kUsesPerCode in one Kangxi stroke code, so a code's
// page shows many characters rather than a grid of the same few crossed; never both orders of a pair
// (展跃 and 跃展 are one choice, not two). With `variety`, a first pass takes one pair for each first
// character of a code before a second pass fills the code up to the limit, so a code's names begin
// with every fit character of its stroke count that pairs there, not with the best-loved few twice
// over; the characters of `noVarietyPlace` wait for the second pass, which takes pairs below
// kFillLevel only into codes short of kShownCodeNames.
std::vector<Pair> SelectPairs(const std::vector<Pair>& candidates, bool variety,
                              const std::set<const PoolChar*>& noVarietyPlace) {
  std::vector<Pair> pairs;
  std::map<const PoolChar*, int> firstUses, secondUses;
  std::map<std::tuple<int, int, const PoolChar*>, int> codeFirstUses, codeSecondUses;
  std::map<std::pair<int, int>, size_t> codeSizes;
  std::set<std::pair<const PoolChar*, const PoolChar*>> taken;
  const std::vector<int> passes =
      variety ? std::vector<int>{1, kUsesPerCode} : std::vector<int>{kUsesPerCode};
  for (const int firstUsesPerCode : passes) {
    const bool varietyPass = variety && firstUsesPerCode == 1;
    for (const Pair& p : candidates) {
      if (pairs.size() >= kTargetPerSex) break;
      if (varietyPass && noVarietyPlace.count(p.a)) continue;
      if (taken.count({p.a, p.b}) || taken.count({p.b, p.a})) continue;
      if (firstUses[p.a] >= kUsesPerPosition || secondUses[p.b] >= kUsesPerPosition) continue;
      const auto [first, second] = StrokeKey(p);
      int& inCodeFirst = codeFirstUses[{first, second, p.a}];
      int& inCodeSecond = codeSecondUses[{first, second, p.b}];
      if (inCodeFirst >= firstUsesPerCode || inCodeSecond >= kUsesPerCode) continue;
      size_t& codeSize = codeSizes[{first, second}];
      if (variety && !varietyPass && p.level > kFillLevel && codeSize >= kShownCodeNames) continue;
      ++codeSize;
      ++inCodeFirst;
      ++inCodeSecond;
      ++firstUses[p.a];
      ++secondUses[p.b];
      taken.insert({p.a, p.b});
      pairs.push_back(p);
    }
  }
  return pairs;
}

// The first characters the variety pass brings in: those that owe at least half of the codes they
// begin names in to it, against the codes the rating alone gives them (冀 1 of 8, 嵩 0 of 5; not 永
// 11 of 18 nor 煦 22 of 28, which begin names in most of their codes anyway).
std::set<const PoolChar*> BroughtInByVariety(const std::vector<Pair>& candidates) {
  std::map<const PoolChar*, std::set<std::pair<int, int>>> byRating, withVariety;
  for (const Pair& p : SelectPairs(candidates, false, {})) byRating[p.a].insert(StrokeKey(p));
  for (const Pair& p : SelectPairs(candidates, true, {})) withVariety[p.a].insert(StrokeKey(p));
  std::set<const PoolChar*> out;
  for (const auto& [c, codes] : withVariety) {
    const size_t own = byRating[c].size();
    if (own * 2 <= codes.size()) out.insert(c);
  }
  return out;
}

}  // namespace

// The verdicts of the review of the first characters the variety pass brings in
// (variety_review.tsv): 留 reads well; 后 reads flat or wrong for the sex as a first character; 旧
// reads old-fashioned wherever it stands.
enum class VarietyVerdict { Keep, LateFirst, LateAnywhere };

// The review by sex and character.
static std::map<std::pair<std::string, std::string>, VarietyVerdict> LoadVarietyReview(
    const std::string& dir) {
  static const std::map<std::string, VarietyVerdict> kVerdicts = {
      {"留", VarietyVerdict::Keep}, {"后", VarietyVerdict::LateFirst}, {"旧", VarietyVerdict::LateAnywhere}};
  std::map<std::pair<std::string, std::string>, VarietyVerdict> out;
  const auto t = TsvTable::Load(dir + "/variety_review.tsv");
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& sex = t.Cell(r, "sex");
    if (sex != "男" && sex != "女") throw std::runtime_error(t.Path() + ": sex must be 男 or 女");
    const auto verdict = kVerdicts.find(t.Cell(r, "verdict"));
    if (verdict == kVerdicts.end())
      throw std::runtime_error(t.Path() + ": verdict must be 留, 后 or 旧, not " + t.Cell(r, "verdict"));
    if (t.Cell(r, "reason").empty()) throw std::runtime_error(t.Path() + ": a verdict without a reason");
    for (const std::string& ch : Split(t.Cell(r, "chars"), ' ')) {
      if (ch.empty()) continue;
      if (platform::Utf8CharCount(ch) != 1) throw std::runtime_error(t.Path() + ": not one character: " + ch);
      if (!out.emplace(std::make_pair(sex, ch), verdict->second).second)
        throw std::runtime_error(t.Path() + ": " + sex + " " + ch + " twice");
    }
  }
  return out;
}

// A table of two-character names by sex ("sex", "names" separated by spaces), in table order.
static std::vector<std::pair<std::string, std::string>> LoadNamesBySex(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> out;
  const auto t = TsvTable::Load(path);
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& sex = t.Cell(r, "sex");
    if (sex != "男" && sex != "女") throw std::runtime_error(t.Path() + ": sex must be 男 or 女");
    for (const auto& name : Split(t.Cell(r, "names"), ' ')) {
      if (name.empty()) continue;
      if (platform::Utf8CharCount(name) != 2)
        throw std::runtime_error(t.Path() + ": not a two-character name: " + name);
      out.emplace_back(sex, name);
    }
  }
  return out;
}

// Names rejected in review for one sex (rejected_pairs.tsv): the pair reads oddly or suits the other
// sex, though neither character is wrong alone.
static std::set<std::pair<std::string, std::string>> LoadRejectedPairs(const std::string& dir) {
  const auto names = LoadNamesBySex(dir + "/rejected_pairs.tsv");
  return {names.begin(), names.end()};
}

// Names added by hand (added_names.tsv), by sex: read in review though a rule of the generator
// leaves them out. Each character must be a proposed pool character for the sex, in a place it reads
// well in, and the name no banned or rejected pair.
static std::vector<std::pair<std::string, std::string>> LoadAddedNames(const std::string& dir) {
  return LoadNamesBySex(dir + "/added_names.tsv");
}

// Curated pairs: for each sex, two first- or second-tier characters of the pool allowed for that sex
// and for their position, different in sound (no repeated reading, no shared initial or final, not
// both third tone), no banned word and not the reverse of a pair already taken. Every possible pair
// is rated (tier first; then differing tones, a shared wish and how common both characters are) and
// the best are taken while each character stays under a use limit, so the list stays varied, and a
// code fills beyond one pair per first character with level 1 pairs (kFillLevel). Level 1
// joins two first-tier characters of which at least one is meant for the sex; a pair of two
// characters that suit both sexes reads bland and drops a level. Within a stroke code the rows are
// stored level by level with the characters taking turns, so the first page of a code is not one
// character repeated, and the names of characters the variety review (variety_review.tsv) finds
// old-fashioned or flat come last.
void WriteNameLevels(platform::SqliteDb& db, const std::string& dir, const std::vector<DictRow>& dict,
                     const std::set<std::string>& banned, Summary& summary) {
  const auto rejected = LoadRejectedPairs(dir);
  const auto added = LoadAddedNames(dir);
  const auto review = LoadVarietyReview(dir);
  std::vector<PoolChar> pool;
  for (const DictRow& row : dict) {
    if (!row.inPool || row.useFrequency != 1) continue;
    PoolChar c{&row, row.tier, ParseReading(Split(row.pronunciation, '|')[0]), {}, {}};
    c.initial = InitialOf(c.reading.plain);
    c.final = FinalOf(c.reading.plain, c.initial);
    pool.push_back(c);
  }
  std::sort(pool.begin(), pool.end(),
            [](const PoolChar& a, const PoolChar& b) { return a.row->tovinUseful < b.row->tovinUseful; });

  // Pairs of two second-tier characters (or a first- and a second-tier one that suit both sexes)
  // were most of the names a family struck out in review: the curated list holds fewer names
  // rather than those.
  constexpr int kLowestLevel = 2;
  Rows levels, level, levelJt;
  std::string extra;
  int nextCode = 1, nextCodeJt = 1;
  for (const std::string sex : {"男", "女"}) {
    const int excluded = sex == "男" ? 2 : 1;
    const int own = sex == "男" ? 1 : 2;
    std::vector<const PoolChar*> allowed;
    // Characters with a wish and of the first two tiers only: the curated list is what a family
    // reads first.
    for (const auto& c : pool)
      if (c.row->sexFlag != excluded && c.tier <= 2 && !c.row->wishCode.empty()) allowed.push_back(&c);
    const int firstPlace = sex == "男" ? kBoysFirst : kGirlsFirst;
    const int secondPlace = sex == "男" ? kBoysSecond : kGirlsSecond;
    std::vector<Pair> candidates;
    for (size_t i = 0; i < allowed.size(); ++i) {
      const PoolChar* a = allowed[i];
      if ((a->row->namePlace & firstPlace) == 0) continue;
      for (size_t j = 0; j < allowed.size(); ++j) {
        const PoolChar* b = allowed[j];
        if (a == b || (b->row->namePlace & secondPlace) == 0) continue;
        if (a->reading.plain == b->reading.plain) continue;
        if (!a->initial.empty() && a->initial == b->initial) continue;
        if (a->final == b->final) continue;
        if (a->reading.tone == 3 && b->reading.tone == 3) continue;
        // Two characters of one radical look alike and read as a pattern (琦瑜, 浩涵, 芸芷); two of
        // light repeat one meaning.
        if (RadicalFamily(*a->row) == RadicalFamily(*b->row)) continue;
        if (a->row->wishCode == kLightWish && b->row->wishCode == kLightWish) continue;
        if (banned.count(a->row->jt + b->row->jt) || rejected.count({sex, a->row->jt + b->row->jt})) continue;
        int lvl = a->tier + b->tier - 1;
        if (a->row->sexFlag != own && b->row->sexFlag != own) ++lvl;
        if (lvl > kLowestLevel) continue;
        // Within a level: two characters of one tone read flat and come later; two characters
        // carrying the same wish make one clear meaning (博文, 清雅) and come earlier.
        long rating = lvl * 100000L + static_cast<long>(i + j);
        if (a->reading.tone == b->reading.tone) rating += 2000;
        if (a->row->wishCode == b->row->wishCode) rating -= 300;
        candidates.push_back({a, b, lvl, rating});
      }
    }
    // The names added by hand were read one by one: they join whatever the use limits.
    std::vector<Pair> handPicked;
    for (const auto& [addedSex, name] : added) {
      if (addedSex != sex) continue;
      const auto chars = Codepoints(name);
      const auto find = [&](char32_t cp) -> const PoolChar* {
        for (const PoolChar* c : allowed)
          if (c->row->cp == cp) return c;
        throw std::runtime_error("added_names.tsv: " + name + ": " + Utf8(cp) +
                                 " is no proposed pool character with a wish for " + sex);
      };
      const PoolChar* a = find(chars[0]);
      const PoolChar* b = find(chars[1]);
      if ((a->row->namePlace & firstPlace) == 0 || (b->row->namePlace & secondPlace) == 0)
        throw std::runtime_error("added_names.tsv: " + name + ": a character out of its place");
      if (a->reading.plain == b->reading.plain || RadicalFamily(*a->row) == RadicalFamily(*b->row) ||
          (a->row->wishCode == kLightWish && b->row->wishCode == kLightWish) || banned.count(name) ||
          rejected.count({sex, name}))
        throw std::runtime_error("added_names.tsv: " + name +
                                 ": a repeated sound or radical, banned or rejected");
      handPicked.push_back({a, b, kLowestLevel, 0});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Pair& x, const Pair& y) { return x.rating < y.rating; });
    // The first characters the variety pass brings in were each read on first pages: one that reads
    // as old-fashioned or flat as a first character takes no place of that pass, and the names it
    // begins stand last in their code, after the names a parent would shortlist; so do the names an
    // old-fashioned character ends.
    std::string unreviewed;
    for (const PoolChar* c : BroughtInByVariety(candidates))
      if (!review.count({sex, c->row->jt})) unreviewed += " " + c->row->jt;
    if (!unreviewed.empty())
      throw std::runtime_error("variety_review.tsv: first characters for " + sex +
                               " the variety pass brings in without a verdict:" + unreviewed);
    std::set<const PoolChar*> lateFirst, lateSecond;
    for (const PoolChar* c : allowed) {
      const auto verdict = review.find({sex, c->row->jt});
      if (verdict == review.end() || verdict->second == VarietyVerdict::Keep) continue;
      lateFirst.insert(c);
      if (verdict->second == VarietyVerdict::LateAnywhere) lateSecond.insert(c);
    }
    std::vector<Pair> pairs = SelectPairs(candidates, true, lateFirst);
    std::set<std::pair<const PoolChar*, const PoolChar*>> taken;
    for (const Pair& p : pairs) taken.insert({p.a, p.b});
    // The names added by hand join after the passes, whatever the use limits; a generated pair in
    // the other order gives way to them.
    for (const Pair& p : handPicked) {
      if (taken.count({p.a, p.b})) continue;
      if (taken.erase({p.b, p.a}))
        pairs.erase(std::find_if(pairs.begin(), pairs.end(),
                                 [&](const Pair& q) { return q.a == p.b && q.b == p.a; }));
      taken.insert({p.a, p.b});
      pairs.push_back(p);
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
    }
    // Storage order, which the engine keeps within a level: by Kangxi code and level; then the names
    // the review puts last (an old-fashioned or flat first character, an old-fashioned second one);
    // then the turn of the pair's characters within the code (the later of its first character's and
    // its second character's 1st, 2nd, ... pair there), then the rating.
    std::map<std::pair<int, const PoolChar*>, int> firstTurns, secondTurns;
    std::vector<std::pair<long, const Pair*>> order;
    for (const Pair& p : pairs) {
      const int code = codes[{p.a->row->bhNum, p.b->row->bhNum}];
      const int turn = std::max(firstTurns[{code, p.a}]++, secondTurns[{code, p.b}]++);
      const long lateKey = lateFirst.count(p.a) || lateSecond.count(p.b) ? 50000L : 0L;
      order.push_back({(static_cast<long>(code) * 4 + p.level) * 100000L + lateKey + turn * 1000L, &p});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [unused, pp] : order) {
      const Pair& p = *pp;
      levels.push_back({codes[{p.a->row->bhNum, p.b->row->bhNum}],
                        codesJt[{p.a->row->jtBhNum, p.b->row->jtBhNum}], p.a->row->jt, p.a->row->buShou,
                        p.b->row->jt, p.b->row->buShou, p.a->row->wuxing, p.b->row->wuxing, p.level, sex});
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

}  // namespace databuild
