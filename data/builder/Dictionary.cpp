#include "data/builder/Dictionary.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>
#include <tuple>

#include "core/namerules/ReadingCells.h"
#include "data/builder/Pinyin.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {
namespace {

// First radical number of each stroke count among the 214 Kangxi radicals: 一 1, 二 7, 口 30, 心 61,
// 玄 95, 竹 118, 見 147, 金 167, 面 176, 馬 187, 魚 195, 黃 201, 黽 205, 鼻 209, 齒 211, 龍 212, 龠 214.
constexpr int kRadicalStrokeStart[] = {1,   7,   30,  61,  95,  118, 147, 167, 176,
                                       187, 195, 201, 205, 209, 211, 212, 214};

// 一 to 十 count by their value in the naming tradition.
int NumeralValue(char32_t cp) {
  static const std::u32string kNumerals = U"一二三四五六七八九十";
  const size_t i = kNumerals.find(cp);
  return i == std::u32string::npos ? 0 : static_cast<int>(i) + 1;
}

// "85.3" -> {85, 3, false}; "120'.4" -> {120, 4, true}. Takes the first of several values.
struct RadicalStroke {
  int radical = 0;
  int residual = 0;
  bool simplified = false;
};

RadicalStroke ParseRs(const std::string& value) {
  RadicalStroke rs;
  const std::string first = Split(value, ' ')[0];
  const auto parts = Split(first, '.');
  if (parts.size() != 2) return rs;
  std::string rad = parts[0];
  while (!rad.empty() && rad.back() == '\'') {
    rs.simplified = true;
    rad.pop_back();
  }
  rs.radical = std::atoi(rad.c_str());
  rs.residual = std::atoi(parts[1].c_str());
  return rs;
}

std::vector<char32_t> CodepointList(const std::string& value) {
  std::vector<char32_t> out;
  for (const auto& t : Split(value, ' ')) {
    if (const char32_t cp = ParseCodepoint(t)) out.push_back(cp);
  }
  return out;
}

char32_t SingleChar(const std::string& text, const std::string& where) {
  const auto cps = Codepoints(text);
  if (cps.size() != 1) throw std::runtime_error(where + ": expected one character, got '" + text + "'");
  return cps[0];
}

// Readings "jiāng" from kTGHZ2013 ("166.130:jiāng 404.190:xié"), kHanyuPinyin ("10568.020:xié,yè").
void AppendIndexedReadings(const std::string& value, std::vector<std::string>& out) {
  for (const auto& item : Split(value, ' ')) {
    const size_t colon = item.find(':');
    if (colon == std::string::npos) continue;
    for (const auto& r : Split(item.substr(colon + 1), ',')) {
      if (!r.empty()) out.push_back(r);
    }
  }
}

// The readings of row `r` of surnames.tsv: its `reading`, then its `other_readings` ("lè"), which other
// families of it say, then its `rare_readings` (纪 jǐ), which few say.
std::vector<SurnameSaid> TableReadings(const TsvTable& surnames, size_t r) {
  std::vector<SurnameSaid> out{{surnames.Cell(r, "reading"), false}};
  for (const char* column : {"other_readings", "rare_readings"})
    for (const std::string& other : Split(surnames.Cell(r, column), '|'))
      if (!other.empty()) out.push_back({other, std::string(column) == "rare_readings"});
  return out;
}

}  // namespace

int KangxiRadicalStrokes(int radical) {
  if (radical < 1 || radical > 214) return 0;
  int strokes = 0;
  for (int start : kRadicalStrokeStart) {
    if (radical >= start) ++strokes;
  }
  return strokes;
}

DictionaryBuilder::DictionaryBuilder(const UnihanMap& unihan, const std::string& unicodeDir,
                                     const std::string& tablesDir)
    : unihan_(unihan), tablesDir_(tablesDir) {
  const auto trad = TsvTable::Load(tablesDir + "/traditional_forms.tsv");
  for (size_t r = 0; r < trad.Size(); ++r) {
    const char32_t s = SingleChar(trad.Cell(r, "simplified"), trad.Path());
    const std::string& t = trad.Cell(r, "traditional");
    tradOverride_[s] = t == "=" ? s : SingleChar(t, trad.Path());
  }
  const auto strokes = TsvTable::Load(tablesDir + "/kangxi_strokes.tsv");
  for (size_t r = 0; r < strokes.Size(); ++r) {
    const int n = std::atoi(strokes.Cell(r, "strokes").c_str());
    if (n < 1 || n > 64)
      throw std::runtime_error(strokes.Path() + ": bad stroke count " + strokes.Cell(r, "strokes"));
    kangxiStrokes_[SingleChar(strokes.Cell(r, "char"), strokes.Path())] = n;
  }
  const auto readings = TsvTable::Load(tablesDir + "/name_readings.tsv");
  for (size_t r = 0; r < readings.Size(); ++r)
    nameReading_[SingleChar(readings.Cell(r, "char"), readings.Path())] = readings.Cell(r, "reading");
  // A surname's readings with their tones (罗 luó, where the character alone is listed as luō first; 乐
  // yuè and lè, where families say it both ways): its last character is read so as a surname, the
  // first of them first among its readings where names read it no other way.
  const auto surnames = TsvTable::Load(tablesDir + "/surnames.tsv");
  for (size_t r = 0; r < surnames.Size(); ++r) {
    const std::string& surname = surnames.Cell(r, "surname");
    const auto cps = Codepoints(surname);
    std::vector<SurnameSaid> lastReadings;
    for (const SurnameSaid& whole : TableReadings(surnames, r)) {
      const auto syllables = Split(whole.marked, ' ');
      std::string plain;
      for (const auto& s : syllables) plain += ParseReading(s).plain;
      if (syllables.size() != cps.size() || (lastReadings.empty() && plain != surnames.Cell(r, "pinyin")))
        throw std::runtime_error(surnames.Path() + ": the reading of " + surname +
                                 " is not one syllable a character spelt as its pinyin");
      lastReadings.push_back({syllables.back(), whole.rarely});
    }
    const auto [it, added] = surnameReadings_.emplace(cps.back(), lastReadings);
    if (!added && it->second != lastReadings)
      throw std::runtime_error(surnames.Path() + ": two readings for the surname character " +
                               Utf8(cps.back()));
  }
  const auto elems = TsvTable::Load(tablesDir + "/radical_elements.tsv");
  for (size_t r = 0; r < elems.Size(); ++r) {
    radicalElement_[std::atoi(elems.Cell(r, "radical").c_str())] = elems.Cell(r, "element");
  }
  const auto forms = TsvTable::Load(tablesDir + "/radical_forms.tsv");
  for (size_t r = 0; r < forms.Size(); ++r) {
    formRules_[forms.Cell(r, "radical")].push_back({forms.Cell(r, "when"), forms.Cell(r, "bushou")});
  }
  const auto sounds = TsvTable::Load(tablesDir + "/sound_elements.tsv");
  for (size_t r = 0; r < sounds.Size(); ++r) {
    std::string initial = sounds.Cell(r, "initial");
    if (initial == "-") initial.clear();
    soundElement_[initial] = {sounds.Cell(r, "element"), sounds.Cell(r, "group")};
  }
  // CJKRadicals.txt: "120'; 2F8C?; 7E9F" -> the unified ideograph of each radical form.
  std::ifstream in(unicodeDir + "/CJKRadicals.txt");
  if (!in) throw std::runtime_error("cannot read " + unicodeDir + "/CJKRadicals.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto cells = Split(line, ';');
    if (cells.size() < 3) continue;
    const std::string hex = platform::Trim(cells[2]);
    radicalChar_[platform::Trim(cells[0])] = static_cast<char32_t>(std::strtoul(hex.c_str(), nullptr, 16));
  }
}

char32_t DictionaryBuilder::TraditionalFor(char32_t cp) const {
  if (const auto it = tradOverride_.find(cp); it != tradOverride_.end()) return it->second;
  const auto it = unihan_.find(cp);
  if (it == unihan_.end()) return cp;
  // One-to-many: take the first form that differs from the character itself; the curated table
  // above keeps the characters that names write as they are (surnames such as 范 于 余 向).
  for (char32_t t : CodepointList(it->second.traditional)) {
    if (t != cp) return t;
  }
  return cp;
}

int DictionaryBuilder::KangxiStrokes(char32_t cp) const {
  if (const int n = NumeralValue(cp)) return n;
  if (const auto it = kangxiStrokes_.find(cp); it != kangxiStrokes_.end()) return it->second;
  const char32_t t = TraditionalFor(cp);
  const auto it = unihan_.find(t);
  if (it == unihan_.end()) return 0;
  RadicalStroke rs = ParseRs(it->second.rsKangXi);
  if (rs.radical == 0) rs = ParseRs(it->second.rsUnicode);
  if (rs.radical == 0) return std::atoi(it->second.totalStrokes.c_str());
  return KangxiRadicalStrokes(rs.radical) + rs.residual;
}

DictRow DictionaryBuilder::MakeRow(char32_t cp) const {
  const UnihanEntry& u = unihan_.at(cp);
  DictRow row;
  row.cp = cp;
  row.jt = Utf8(cp);
  row.ft = Utf8(TraditionalFor(cp));
  row.bhNum = KangxiStrokes(cp);
  row.jtBhNum = std::atoi(u.totalStrokes.c_str());
  if (!u.tgh.empty()) {
    const int index = std::atoi(u.tgh.substr(u.tgh.find(':') + 1).c_str());
    row.level = index <= 3500 ? 1 : index <= 6500 ? 2 : 3;
  }

  // Readings: the customary one first, then the general-standard dictionary's, then the rest.
  std::vector<std::string> marked;
  if (!u.mandarin.empty()) marked.push_back(Split(u.mandarin, ' ')[0]);
  AppendIndexedReadings(u.tghz2013, marked);
  if (u.tghz2013.empty()) AppendIndexedReadings(u.hanyuPinyin, marked);
  const auto listed = [](const std::vector<std::string>& readings, std::string& pinyin, std::string& tone,
                         std::string* pronunciation) {
    std::vector<std::string> plain, tones, pron;
    std::vector<std::string> seen;
    for (const auto& m : readings) {
      if (std::find(seen.begin(), seen.end(), m) != seen.end()) continue;
      seen.push_back(m);
      const Reading r = ParseReading(m);
      plain.push_back(r.plain);
      tones.push_back(std::to_string(r.tone));
      pron.push_back(r.marked);
    }
    pinyin = JoinStrings(plain, "|");
    tone = JoinStrings(tones, "|");
    if (pronunciation) *pronunciation = JoinStrings(pron, "|");
  };
  // The reading a name takes comes first: the one names use where the table gives it (朝 zhāo,
  // 焯 zhuō, 燕 yàn), else a surname's own reading (曾 zēng, 仇 qiú, 罗 luó), since the character is
  // read so wherever the program shows it in a full name; words read the character as it reads alone.
  // A surname's place in a name shows the surname's reading first all the same (sSurnameReadings).
  if (const auto it = nameReading_.find(cp); it != nameReading_.end()) {
    marked.insert(marked.begin(), it->second);
  }
  listed(marked, row.wordPinyin, row.wordTone, nullptr);
  if (const auto s = surnameReadings_.find(cp); s != surnameReadings_.end()) {
    if (!nameReading_.count(cp)) marked.insert(marked.begin(), s->second.front().marked);
    // Every reading its families say is one of the character's, so the surname's place in a name
    // can show it first. Those few say follow a ";" ("ji4;ji3").
    namerules::SurnameReadingsCell cell;
    for (const SurnameSaid& m : s->second) {
      if (std::find(marked.begin(), marked.end(), m.marked) == marked.end()) marked.push_back(m.marked);
      const Reading r = ParseReading(m.marked);
      (m.rarely ? cell.rarely : cell.said).push_back({r.plain, std::to_string(r.tone)});
    }
    row.surnameReadings = namerules::FormatSurnameReadings(cell);
  }
  listed(marked, row.pinyin, row.tone, &row.pronunciation);
  return row;
}

void DictionaryBuilder::ApplyRadical(DictRow& row) const {
  const UnihanEntry& u = unihan_.at(row.cp);
  const RadicalStroke rs = ParseRs(u.rsUnicode);
  const std::string key = std::to_string(rs.radical) + (rs.simplified ? "'" : "");
  std::string buShou;
  if (const auto it = formRules_.find(key); it != formRules_.end()) {
    for (const FormRule& rule : it->second) {
      bool match = false;
      if (rule.when == "any") {
        match = true;
      } else if (rule.when.rfind("cangjie^", 0) == 0) {
        match = u.cangjie.rfind(rule.when.substr(8), 0) == 0 &&
                row.jt != Utf8(radicalChar_.count(key) ? radicalChar_.at(key) : 0);
      } else if (rule.when.rfind("cangjie$", 0) == 0) {
        const std::string suffix = rule.when.substr(8);
        match = u.cangjie.size() > suffix.size() &&
                u.cangjie.compare(u.cangjie.size() - suffix.size(), suffix.size(), suffix) == 0;
      } else if (rule.when.rfind("chars:", 0) == 0) {
        match = rule.when.find(row.jt) != std::string::npos;
      }
      if (match) {
        buShou = rule.buShou;
        break;
      }
    }
  }
  if (buShou.empty()) {
    const auto it = radicalChar_.find(key);
    buShou = it != radicalChar_.end() ? Utf8(it->second) : row.jt;
  }
  row.buShou = buShou;
  row.buShouForm = Split(buShou, '|')[0];
}

void DictionaryBuilder::ApplyElement(DictRow& row) const {
  const char32_t t = TraditionalFor(row.cp);
  const auto it = unihan_.find(t);
  RadicalStroke rs = ParseRs(it != unihan_.end() ? it->second.rsKangXi : std::string());
  if (rs.radical == 0) rs = ParseRs(unihan_.at(row.cp).rsUnicode);
  if (const auto e = radicalElement_.find(rs.radical); e != radicalElement_.end()) {
    row.wuxing = e->second;
    row.wuxingRule =
        "部首" +
        Utf8(radicalChar_.count(std::to_string(rs.radical)) ? radicalChar_.at(std::to_string(rs.radical))
                                                            : U'?') +
        "属" + e->second;
    return;
  }
  const std::string reading = Split(row.pinyin, '|')[0];
  const std::string initial = InitialOf(reading);
  const auto s = soundElement_.find(initial);
  if (s == soundElement_.end()) throw std::runtime_error("no element for the initial '" + initial + "'");
  row.wuxing = s->second.first;
  row.wuxingRule = "字音" + (initial.empty() ? std::string("零声母") : "声母" + initial) + "属" +
                   s->second.second + "，" + s->second.first;
}

}  // namespace databuild

namespace databuild {

namespace {

// Ranks (iTovinUseful): the order in which the engine takes a stroke count's characters. Frequent
// pool characters come first, those that stand alone as a name before the rest (a one-character
// name shows the first of its stroke count), then by tier and by how common they are; then the rare
// pool characters, the other characters and the unfit ones. Ranks are small numbers, unique among
// the characters that can meet in one query (same stroke count in either column and a sex that may
// take both), so the order is strict there; the most usual name characters start at 1, all others at
// 5, since the popularity rating reads a rank below 5 as most usual.
void AssignRanks(std::vector<DictRow>& rows) {
  const auto group = [](const DictRow& r) {
    if (r.jixion == "凶") return 3;
    if (!r.inPool) return 2;
    return r.useFrequency == 1 ? 0 : 1;
  };
  std::vector<DictRow*> order;
  for (DictRow& r : rows) order.push_back(&r);
  std::sort(order.begin(), order.end(), [&](const DictRow* a, const DictRow* b) {
    const auto key = [&](const DictRow* r) {
      return std::make_tuple(group(*r), r->standsAlone == 0, r->tier, -r->commonness, r->cp);
    };
    return key(a) < key(b);
  });
  // Last rank given per query: column (0 Kangxi, 1 simplified), stroke count, sex asked (0 boy, 1 girl).
  std::map<std::tuple<int, int, int>, int> last;
  for (DictRow* r : order) {
    std::vector<std::tuple<int, int, int>> queries;
    for (int sex : {0, 1}) {
      if (r->sexFlag == 2 - sex) continue;  // 2 is not for boys, 1 not for girls
      queries.emplace_back(0, r->bhNum, sex);
      queries.emplace_back(1, r->jtBhNum, sex);
    }
    const bool usual = group(*r) == 0 && r->tier == 1 && r->commonness >= kUsualCommonness;
    int rank = usual ? 1 : 5;
    for (const auto& q : queries) rank = std::max(rank, last[q] + 1);
    for (const auto& q : queries) last[q] = rank;
    r->tovinUseful = rank;
  }
}

}  // namespace

std::vector<DictRow> DictionaryBuilder::Build(const std::set<std::string>& surnameChars,
                                              const std::set<std::string>& wishCodes,
                                              const Lexicon& lexicon) {
  std::set<char32_t> chars;
  for (const auto& [cp, u] : unihan_) {
    if (!u.tgh.empty()) chars.insert(cp);
  }
  for (const auto& s : surnameChars) {
    const char32_t cp = SingleChar(s, "surname character");
    if (!unihan_.count(cp)) throw std::runtime_error("surname character not in Unihan: " + s);
    chars.insert(cp);
  }

  struct PoolEntry {
    int sexFlag = 0;
    int tier = 3;
    std::string wish, element, meaning;
  };
  std::map<char32_t, PoolEntry> pool;
  const auto poolTable = TsvTable::Load(tablesDir_ + "/name_pool.tsv");
  for (size_t r = 0; r < poolTable.Size(); ++r) {
    const char32_t cp = SingleChar(poolTable.Cell(r, "char"), poolTable.Path());
    if (!chars.count(cp)) throw std::runtime_error("name pool character outside the list: " + Utf8(cp));
    if (pool.count(cp)) throw std::runtime_error("name pool character twice: " + Utf8(cp));
    PoolEntry e;
    const std::string& sex = poolTable.Cell(r, "sex");
    e.sexFlag = sex == "男" ? 1 : sex == "女" ? 2 : 0;
    e.tier = std::max(1, std::min(3, std::atoi(poolTable.Cell(r, "tier").c_str())));
    e.wish = poolTable.Cell(r, "wish");
    if (!e.wish.empty() && !wishCodes.count(e.wish))
      throw std::runtime_error("unknown wish code " + e.wish + " for " + Utf8(cp));
    e.element = poolTable.Cell(r, "element");
    e.meaning = poolTable.Cell(r, "meaning");
    if (e.meaning.empty()) throw std::runtime_error("name pool character without meaning: " + Utf8(cp));
    pool[cp] = e;
  }
  const std::set<char32_t> unfit = LoadUnfitChars(tablesDir_);

  // Pool characters rare in written text that parents read from the names given most (苡 of 苡沫).
  std::set<char32_t> readInNames;
  const auto readTable = TsvTable::Load(tablesDir_ + "/read_in_names.tsv");
  for (size_t r = 0; r < readTable.Size(); ++r) {
    for (char32_t cp : Codepoints(readTable.Cell(r, "chars"))) {
      if (!pool.count(cp))
        throw std::runtime_error(readTable.Path() + ": not a name pool character: " + Utf8(cp));
      readInNames.insert(cp);
    }
  }

  std::map<char32_t, int> alone;  // sexes a character stands alone for, as DictRow::standsAlone
  const auto aloneTable = TsvTable::Load(tablesDir_ + "/name_alone.tsv");
  for (size_t r = 0; r < aloneTable.Size(); ++r) {
    const std::string& sex = aloneTable.Cell(r, "sex");
    if (sex != "" && sex != "男" && sex != "女")
      throw std::runtime_error(aloneTable.Path() + ": sex must be 男, 女 or empty");
    const int sexes = sex == "男" ? 1 : sex == "女" ? 2 : 3;
    for (char32_t cp : Codepoints(aloneTable.Cell(r, "chars"))) {
      const auto p = pool.find(cp);
      if (p == pool.end())
        throw std::runtime_error(aloneTable.Path() + ": not a name pool character: " + Utf8(cp));
      // A pool character kept from one sex (sex flag 1 not for girls, 2 not for boys) cannot stand
      // alone for it.
      if ((p->second.sexFlag == 1 && (sexes & 2)) || (p->second.sexFlag == 2 && (sexes & 1)))
        throw std::runtime_error(aloneTable.Path() + ": the pool keeps " + Utf8(cp) + " from that sex");
      if (!alone.emplace(cp, sexes).second)
        throw std::runtime_error(aloneTable.Path() + ": character twice: " + Utf8(cp));
    }
  }

  // A row for one sex takes the place of a row for both.
  std::map<char32_t, int> places;
  const auto placeTable = TsvTable::Load(tablesDir_ + "/name_positions.tsv");
  std::set<std::pair<std::string, char32_t>> placed;
  for (const bool bothSexes : {true, false}) {
    for (size_t r = 0; r < placeTable.Size(); ++r) {
      const std::string& pos = placeTable.Cell(r, "position");
      const std::string& sex = placeTable.Cell(r, "sex");
      if (pos != "首" && pos != "末")
        throw std::runtime_error(placeTable.Path() + ": position must be 首 or 末");
      if (sex != "" && sex != "男" && sex != "女")
        throw std::runtime_error(placeTable.Path() + ": sex must be 男, 女 or empty");
      if (sex.empty() != bothSexes) continue;
      const int boys = pos == "首" ? kBoysFirst : kBoysSecond;
      const int girls = pos == "首" ? kGirlsFirst : kGirlsSecond;
      for (char32_t cp : Codepoints(placeTable.Cell(r, "chars"))) {
        if (!pool.count(cp))
          throw std::runtime_error(placeTable.Path() + ": not a name pool character: " + Utf8(cp));
        if (!placed.emplace(sex, cp).second)
          throw std::runtime_error(placeTable.Path() + ": character twice: " + Utf8(cp));
        int& place = places.emplace(cp, kEveryPlace).first->second;
        if (sex != "女") place = (place & ~(kBoysFirst | kBoysSecond)) | boys;
        if (sex != "男") place = (place & ~(kGirlsFirst | kGirlsSecond)) | girls;
      }
    }
  }

  std::map<char32_t, std::pair<std::string, std::string>> fixedElements;
  const auto fixedTable = TsvTable::Load(tablesDir_ + "/element_overrides.tsv");
  for (size_t r = 0; r < fixedTable.Size(); ++r)
    fixedElements[SingleChar(fixedTable.Cell(r, "char"), fixedTable.Path())] = {fixedTable.Cell(r, "element"),
                                                                                fixedTable.Cell(r, "rule")};

  std::vector<DictRow> rows;
  rows.reserve(chars.size());
  for (char32_t cp : chars) {
    DictRow row = MakeRow(cp);
    ApplyRadical(row);
    ApplyElement(row);
    if (const auto it = fixedElements.find(cp); it != fixedElements.end()) {
      row.wuxing = it->second.first;
      row.wuxingRule = it->second.second;
    }
    row.commonness = lexicon.Commonness(cp);
    row.wordKind = (row.level == 1 || row.level == 2) ? 1 : 0;
    // Only pool characters count as frequent in names: the first-level characters left out of the
    // pool were reviewed and are verbs, body parts, surnames and the like that no family would give
    // a child, so they must not fill a stroke count where the pool is thin. They stay of the
    // ordinary kind, after every pool character, for the option that asks for rarer characters too.
    row.useFrequency = 0;
    row.jixion = "平";
    if (const auto it = pool.find(cp); it != pool.end() && !unfit.count(cp)) {
      const PoolEntry& e = it->second;
      row.inPool = true;
      if (const auto a = alone.find(cp); a != alone.end()) row.standsAlone = a->second;
      if (const auto p = places.find(cp); p != places.end()) row.namePlace = p->second;
      // Proposed are the characters parents can read, of the first two tiers (those the curated
      // names join): third-tier characters made most of the odd names beside a fixed character
      // (权轩, 子甲, 诗之) and stay for the name test only.
      const bool readable = row.commonness >= kReadableCommonness || readInNames.count(cp);
      row.useFrequency = readable && e.tier <= 2 ? 1 : 0;
      row.wordKind = 1;
      row.jixion = "吉";
      row.sexFlag = e.sexFlag;
      row.wishCode = e.wish;
      row.tier = e.tier;
      if (!e.element.empty() && e.element != row.wuxing) {
        row.wuxing = e.element;
        row.wuxingRule = "人工校订属" + e.element;
      }
      row.simpleWordMean = e.meaning;
    }
    if (unfit.count(cp)) {
      row.wordKind = 0;
      row.useFrequency = 0;
      row.jixion = "凶";
    }
    // The shown explanation: facts first, then the meaning where the pool has one.
    std::string head = row.jt;
    if (row.ft != row.jt) head += "（繁体" + row.ft + "）";
    head += "，读音" + row.pronunciation + "，部首" + row.buShouForm + "，康熙笔画" +
            std::to_string(row.bhNum) + "，五行属" + row.wuxing + "。";
    if (row.simpleWordMean.empty()) {
      row.simpleWordMean = "读音" + Split(row.pronunciation, '|')[0] + "，部首" + row.buShouForm;
      row.wordMean = head;
    } else {
      row.wordMean = head + "字义：" + row.simpleWordMean + "。";
    }
    rows.push_back(std::move(row));
  }
  AssignRanks(rows);
  ApplyHeardReadings(rows);
  return rows;
}

void DictionaryBuilder::ApplyHeardReadings(std::vector<DictRow>& rows) const {
  // A listener takes a character in its usual reading, the one the program shows first (任 rén after
  // the surname list, 长 cháng in names), and in those heard_readings.tsv names where names are said
  // both ways (媛 yuàn and yuán; 晟 chéng and shèng, the old reading the general-standard dictionary
  // dropped). Every other reading lives in set words (万 mò of 万俟, 奇 jī of 奇数) and would make
  // 周万里 a 周末. The build stops on a proposed character of several readings the table leaves
  // unanswered, and on a named reading no dictionary gives the character.
  const auto t = TsvTable::Load(tablesDir_ + "/heard_readings.tsv");
  std::map<char32_t, std::vector<std::string>> named;
  for (size_t r = 0; r < t.Size(); ++r)
    named[SingleChar(t.Cell(r, "char"), t.Path())] = Split(t.Cell(r, "heard"), ' ');
  std::vector<std::string> unanswered;
  for (DictRow& row : rows) {
    const auto plain = Split(row.pinyin, '|');
    const auto tones = Split(row.tone, '|');
    const auto marks = Split(row.pronunciation, '|');
    std::vector<std::string> heard;  // "yuan4"
    if (const auto it = named.find(row.cp); it != named.end()) {
      std::vector<std::string> known = marks;
      AppendIndexedReadings(unihan_.at(row.cp).hanyuPinyin, known);
      for (const std::string& m : it->second) {
        if (std::find(known.begin(), known.end(), m) == known.end())
          throw std::runtime_error(t.Path() + ": " + row.jt + " has no reading " + m);
        const Reading r = ParseReading(m);
        heard.push_back(r.plain + std::to_string(r.tone));
      }
    } else {
      if (!plain.empty() && !tones.empty()) heard.push_back(plain[0] + tones[0]);
      std::set<std::string> fullToned;
      for (size_t i = 0; i < plain.size() && i < tones.size(); ++i)
        if (tones[i] != "5") fullToned.insert(plain[i] + tones[i]);
      if (row.useFrequency == 1 && fullToned.size() > 1)
        unanswered.push_back(row.jt + " " + row.pronunciation);
    }
    row.heardReadings = JoinStrings(heard, "|");
  }
  if (!unanswered.empty())
    throw std::runtime_error(t.Path() + ": proposed characters of several readings it does not answer: " +
                             JoinStrings(unanswered, ", "));
}

std::set<char32_t> LoadUnfitChars(const std::string& tablesDir) {
  std::set<char32_t> chars;
  const auto table = TsvTable::Load(tablesDir + "/unfit_chars.tsv");
  for (size_t r = 0; r < table.Size(); ++r)
    for (char32_t cp : Codepoints(table.Cell(r, "chars"))) chars.insert(cp);
  return chars;
}

std::string NameSyllable(const DictRow& row) {
  return Split(row.pinyin, '|')[0];
}

namespace {

// "yuan4" as its syllable and tone.
HeardReading WithToneNumber(const CharReading& r) {
  return {r.syllable, std::atoi(r.tone.c_str())};
}

}  // namespace

std::vector<SaidReading> SurnameReadings(const DictRow& row) {
  const auto cell = namerules::ParseSurnameReadings(row.surnameReadings);
  std::vector<SaidReading> out;
  for (const auto* list : {&cell.said, &cell.rarely})
    for (const CharReading& r : *list) {
      const HeardReading h = WithToneNumber(r);
      out.push_back({h.syllable, h.tone, list == &cell.rarely});
    }
  return out;
}

std::vector<HeardReading> HeardReadings(const DictRow& row) {
  std::vector<HeardReading> out;
  for (const CharReading& r : namerules::ParseTonedReadings(row.heardReadings))
    out.push_back(WithToneNumber(r));
  return out;
}

}  // namespace databuild
