/*
 * Reads three TSV tables of the name-sound review into maps keyed by word, checking each row and
 * stopping on the first one that breaks a rule. HeardOf and ThemeOf map column text to the Heard
 * enum and to the fixed theme list and throw std::invalid_argument. LoadSoundReview catches that
 * and rethrows it as std::runtime_error with the file path, so its failures name their file.
 * LoadSoundReview turns each verdict text into flags, checks that reason, heard and theme agree
 * with the verdict, and files a copy of the verdict under each of the row's space-separated words.
 */
#include "data/builder/SoundReviewTable.h"

#include <stdexcept>
#include <utility>

#include "data/builder/Text.h"
#include "data/builder/Tsv.h"
#include "platform/strings/StringHelpers.h"

namespace databuild {
namespace {

// The one table that HeardOf and HeardText both search, so a text added here is accepted and
// printed alike. Heard::kNone has no row, so HeardOf never returns it and HeardText gives "" for
// it.
constexpr std::pair<Heard, const char*> kHeardTexts[] = {
    {Heard::kIllWord, "凶词"},  {Heard::kOmen, "不吉"},     {Heard::kNickname, "外号"},
    {Heard::kInfamous, "恶名"}, {Heard::kIndecent, "不雅"}, {Heard::kEverydayWord, "日常词"},
    {Heard::kPerson, "人名"},
};

// The review's themes, the readers' words written in Chinese; the first five the strongest.
constexpr Theme kThemes[] = {
    {"色情", true},  {"死亡", true},  {"排泄", true},  {"疾病", true},  {"残缺", true},  {"骂人", false},
    {"罪行", false}, {"贪腐", false}, {"牢狱", false}, {"离异", false}, {"丧偶", false}, {"背叛", false},
    {"贫穷", false}, {"破财", false}, {"赌博", false}, {"毒品", false}, {"失败", false}, {"灾祸", false},
    {"不祥", false}, {"无后", false}, {"鬼怪", false}, {"粗俗", false}, {"绰号", false}, {"恶人", false},
    {"负面", false}, {"中性", false},
};
// The theme of a word that is not ill: only an everyday word or a person told mildly takes it.
constexpr char kNeutralTheme[] = "中性";

}  // namespace

Heard HeardOf(const std::string& text) {
  for (const auto& [heard, t] : kHeardTexts)
    if (text == t) return heard;
  throw std::invalid_argument("heard must be 凶词, 不吉, 外号, 恶名, 不雅, 日常词 or 人名, not " + text);
}

const char* HeardText(Heard heard) {
  for (const auto& [h, t] : kHeardTexts)
    if (h == heard) return t;
  return "";
}

bool HeardInAnyTone(Heard heard) {
  return heard == Heard::kIllWord || heard == Heard::kOmen || heard == Heard::kNickname;
}

// A superset of HeardInAnyTone: the same three values plus kInfamous, which is told as ill but
// heard only in its own tones.
bool HeardAsIll(Heard heard) {
  return heard == Heard::kIllWord || heard == Heard::kOmen || heard == Heard::kNickname ||
         heard == Heard::kInfamous;
}

// Returns a reference into the static kThemes array, so it stays valid for the whole run. The list
// of known themes below is built only on failure, for the message.
const Theme& ThemeOf(const std::string& text) {
  for (const Theme& theme : kThemes)
    if (text == theme.text) return theme;
  std::string known;
  for (const Theme& theme : kThemes) known += std::string(known.empty() ? "" : " ") + theme.text;
  throw std::invalid_argument("theme must be one of " + known + ", not " + text);
}

std::map<std::string, ReviewVerdict> LoadSoundReview(const std::string& path) {
  const auto t = TsvTable::Load(path);
  std::map<std::string, ReviewVerdict> verdicts;
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& v = t.Cell(r, "verdict");
    // The first 40 bytes of the row's words, used only to name the row in error messages. substr
    // counts bytes, not UTF-8 characters.
    const std::string shown = t.Cell(r, "words").substr(0, 40);
    if (v != "留" && v != "禁" && v != "禁调" && v != "禁调近" && v != "像词" && v != "禁字")
      throw std::runtime_error(path + ": verdict must be 留, 禁, 禁调, 禁调近, 像词 or 禁字, not " + v);
    // 像词 refuses as 禁调 does; the name reads as the word rather than as a name, which no one is
    // teased with.
    ReviewVerdict verdict{v,
                          v != "留",
                          v == "禁调" || v == "像词",
                          v == "禁字",
                          v == "禁调近",
                          t.Cell(r, "reason"),
                          Heard::kNone,
                          t.Cell(r, "theme")};
    // The flags above follow the aggregate's field order: refuse for every verdict but 留, tones
    // for 禁调 and 像词, asWritten for 禁字, and toldOneToneOff for 禁调近. So 禁 is the only refusal with
    // none of the three set. heard starts at kNone and is set below.
    if (verdict.refuse && verdict.reason.empty())
      throw std::runtime_error(path + ": a refusal needs its reason: " + shown);
    // A refusal says how the name is heard, which the name test tells; a word kept is heard as none.
    const std::string& heard = t.Cell(r, "heard");
    // refuse == heard.empty() holds in exactly the two wrong cases: a refusal with no heard text,
    // or a kept word with one.
    if (verdict.refuse == heard.empty())
      throw std::runtime_error(
          path + ": " +
          (heard.empty() ? "a refusal needs how it is heard: " : "a kept word is heard as no word: ") +
          shown);
    // ThemeOf's result is discarded because the call only checks the text; the verdict keeps the
    // theme as the table's string.
    try {
      if (verdict.refuse) verdict.heard = HeardOf(heard);
      if (!verdict.theme.empty()) ThemeOf(verdict.theme);
    } catch (const std::invalid_argument& e) {
      throw std::runtime_error(path + ": " + e.what());
    }
    // 像词 is a refusal, so heard was parsed above, and it must be kEverydayWord.
    if (v == "像词" && verdict.heard != Heard::kEverydayWord)
      throw std::runtime_error(path + ": 像词 is heard as an everyday word (日常词)");
    // An ill word's refusal says what the word is about; a kept word is about nothing a name is refused
    // for, and a neutral one is told only mildly.
    if (!verdict.refuse && !verdict.theme.empty())
      throw std::runtime_error(path + ": a kept word has no theme: " + shown);
    // Kept words stay at kNone, so this check applies only to refusals. Those heard as kIllWord,
    // kOmen, kNickname or kInfamous need a theme other than 中性. kIndecent, kEverydayWord and
    // kPerson may have no theme or 中性.
    if (HeardAsIll(verdict.heard) && (verdict.theme.empty() || verdict.theme == kNeutralTheme))
      throw std::runtime_error(path + ": a refusal heard as " + heard +
                               " needs the theme of its ill word: " + shown);
    // Empty pieces from doubled or edge spaces are skipped. Utf8CharCount counts characters, not
    // bytes, so 毛思 counts as 2.
    for (const auto& w : Split(t.Cell(r, "words"), ' ')) {
      if (w.empty()) continue;
      const size_t n = platform::Utf8CharCount(w);
      if (n != 2 && n != 3) throw std::runtime_error(path + ": not a word of two or three characters: " + w);
      // A whole name is matched by its sound alone.
      if (verdict.asWritten && n != 2)
        throw std::runtime_error(path + ": 禁字 refuses two characters as written, not " + w);
      // emplace never overwrites. A word in two rows, or twice in one row, stops the load rather
      // than letting one verdict silently replace the other.
      if (!verdicts.emplace(w, verdict).second) throw std::runtime_error(path + ": word twice: " + w);
    }
  }
  return verdicts;
}

// Each reading cell holds space-separated syllables of lowercase ASCII letters plus a tone digit.
// For example, "dou4 bi3" yields syllables {"dou", "bi"} and tones {4, 3}.
std::map<std::string, StatedReading> LoadWordReadings(const std::string& path) {
  const auto t = TsvTable::Load(path);
  std::map<std::string, StatedReading> readings;
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& word = t.Cell(r, "word");
    StatedReading stated;
    for (const std::string& syllable : Split(t.Cell(r, "reading"), ' ')) {
      const char tone = syllable.empty() ? '\0' : syllable.back();
      // The check passes only when the last byte is 1 to 5 and is the first byte outside a-z. So
      // "zhuo2" passes, while "zhuó2" (a marked vowel), "2" (too short) and "zhuo" (no digit)
      // fail.
      if (syllable.size() < 2 || tone < '1' || tone > '5' ||
          syllable.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != syllable.size() - 1)
        throw std::runtime_error(path + ": a syllable with its tone (1-5) for each character: " + word);
      stated.syllables.push_back(syllable.substr(0, syllable.size() - 1));
      stated.tones.push_back(tone - '0');
    }
    // Demands one syllable for each character of the word, so a reading of the wrong length fails
    // even when every syllable is well formed.
    if (stated.syllables.size() != platform::Utf8CharCount(word))
      throw std::runtime_error(path + ": a syllable with its tone (1-5) for each character: " + word);
    if (!readings.emplace(word, stated).second) throw std::runtime_error(path + ": word twice: " + word);
  }
  return readings;
}

// Each word must be two or three characters long, carry a non-empty reason, and appear only once.
std::map<std::string, std::string> LoadEverydayCrudeWords(const std::string& path) {
  const auto t = TsvTable::Load(path);
  std::map<std::string, std::string> words;
  for (size_t r = 0; r < t.Size(); ++r) {
    const std::string& word = t.Cell(r, "word");
    const size_t n = platform::Utf8CharCount(word);
    if (n != 2 && n != 3) throw std::runtime_error(path + ": not a word of two or three characters: " + word);
    if (t.Cell(r, "reason").empty()) throw std::runtime_error(path + ": no reason for " + word);
    if (!words.emplace(word, t.Cell(r, "reason")).second)
      throw std::runtime_error(path + ": word twice: " + word);
  }
  return words;
}

}  // namespace databuild
