// The English names of the name result database (EngLishName), loaded from english_names.tsv.
// The table is written by hand, so every row is checked here: a bad row stops the build with the
// row named instead of shipping a name the English pages cannot search or show.
#include <map>
#include <set>
#include <stdexcept>

#include "data/builder/NameLevels.h"
#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {

namespace {

// The star signs the star-sign search offers; sPollux must hold one of them exactly.
const std::set<std::string> kStarSigns = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
                                          "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};

// True when `spell` is one reading of each character of `chars`, in order, with nothing between.
bool SpellsReadings(const std::vector<std::vector<std::string>>& chars, size_t index,
                    std::string_view spell) {
  if (index == chars.size()) return spell.empty();
  for (const std::string& reading : chars[index])
    if (spell.substr(0, reading.size()) == reading &&
        SpellsReadings(chars, index + 1, spell.substr(reading.size())))
      return true;
  return false;
}

}  // namespace

void WriteEnglishNames(platform::SqliteDb& db, const std::string& dir, const std::vector<DictRow>& dict,
                       Summary& summary) {
  std::map<std::string, std::vector<std::string>> readings;  // character -> plain readings
  for (const DictRow& r : dict) readings[r.jt] = Split(r.pinyin, '|');
  std::set<std::pair<std::string, std::string>> given;  // (name, F/M) of the name counts
  const auto counts = TsvTable::Load(dir + "/english_given_names.tsv");
  for (size_t r = 0; r < counts.Size(); ++r) given.insert({counts.Cell(r, "name"), counts.Cell(r, "sex")});

  const auto t = TsvTable::Load(dir + "/english_names.tsv");
  std::vector<std::vector<platform::SqlParam>> rows;
  std::set<std::pair<std::string, std::string>> seen;
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& name = t.Cell(r, "name");
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error(t.Path() + ": " + name + " (row " + std::to_string(r + 1) + "): " + what);
    };
    for (const std::string& column : t.Columns())
      if (platform::Trim(t.Cell(r, column)).empty()) fail("empty " + column);
    const std::string& sex = t.Cell(r, "sex");
    if (sex != "女" && sex != "男") fail("sex is neither 女 nor 男");
    if (!given.count({name, sex == "女" ? "F" : "M"})) fail("not among the counted names of its sex");
    if (!seen.insert({name, sex}).second) fail("listed twice for the same sex");

    const std::string& chinese = t.Cell(r, "chinese");
    std::vector<std::vector<std::string>> chars;
    for (char32_t cp : Codepoints(chinese)) {
      const auto it = readings.find(Utf8(cp));
      if (it == readings.end()) fail("no dictionary reading for " + Utf8(cp));
      chars.push_back(it->second);
    }
    const std::string& spell = t.Cell(r, "spell");
    if (!SpellsReadings(chars, 0, spell)) fail("spell " + spell + " is not the pinyin of " + chinese);

    const std::string& star = t.Cell(r, "star");
    if (!kStarSigns.count(star)) fail("unknown star sign " + star);
    const std::string& gradeText = t.Cell(r, "grade");
    if (gradeText.size() != 1 || gradeText[0] < '1' || gradeText[0] > '5') fail("grade is not 1 to 5");

    rows.push_back({name, chinese, spell, sex, t.Cell(r, "meaning"), t.Cell(r, "origin"), star,
                    t.Cell(r, "famous"), gradeText[0] - '0', t.Cell(r, "english")});
  }
  CreateAndInsert(
      db, "EngLishName",
      "sEngLishName TEXT NOT NULL, sChineseName TEXT NOT NULL, sSpell TEXT NOT NULL, sSex TEXT NOT NULL, "
      "sExplain TEXT NOT NULL, sFrmCountry TEXT NOT NULL, sPollux TEXT NOT NULL, sStarName TEXT NOT NULL, "
      "iGrade INTEGER NOT NULL, sEnglishExplain TEXT NOT NULL",
      {"sEngLishName", "sChineseName", "sSpell", "sSex", "sExplain", "sFrmCountry", "sPollux", "sStarName",
       "iGrade", "sEnglishExplain"},
      rows);
  db.Exec(
      "CREATE INDEX EngLishName_Name ON EngLishName(sEngLishName);"
      "CREATE INDEX EngLishName_Sex ON EngLishName(sSex, iGrade)");
  summary.rows.emplace_back("NameResult.db EngLishName", rows.size());
}

}  // namespace databuild
