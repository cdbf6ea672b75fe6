#include "data/builder/WordList.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

#include "data/builder/Text.h"
#include "platform/core/Codepage.h"
#include "platform/core/FileText.h"
#include "platform/json/JsonText.h"

namespace databuild {
namespace {

// The entry's fields in all.js: [traditional, simplified, "pin1 yin1", gloss or [glosses], ...].
constexpr Json::ArrayIndex kSimplified = 1, kPinyin = 2, kGloss = 3;

struct EntryReading {
  ListedWord word;
  bool properName = false;
};

// "Zhang1 hao4" -> toneless syllables, tones and whether a syllable is capitalised (a proper
// name); false when a syllable has no tone digit (a letter of an abbreviation) or the count differs.
bool ParseReading(const std::string& pinyin, size_t characters, EntryReading& out) {
  for (std::string s : Split(pinyin, ' ')) {
    if (s.size() < 2 || s.back() < '1' || s.back() > '5') return false;
    out.word.tones.push_back(s.back() - '0');
    s.pop_back();
    if (s[0] >= 'A' && s[0] <= 'Z') {
      out.properName = true;
      s[0] = static_cast<char>(s[0] - 'A' + 'a');
    }
    for (size_t at; (at = s.find("u:")) != std::string::npos;) s.replace(at, 2, "v");
    out.word.syllables.push_back(s);
  }
  return out.word.syllables.size() == characters;
}

std::vector<std::string> Glosses(const Json::Value& v) {
  std::vector<std::string> out;
  if (v.isString()) out.push_back(v.asString());
  if (v.isArray())
    for (const auto& g : v)
      if (g.isString()) out.push_back(g.asString());
  return out;
}

// The simplified form a gloss names as the word this one is a written variant of: "variant of
// 雞姦|鸡奸[ji1 jian1]" -> 鸡奸, "variant of 账号[zhang4 hao4]" -> 账号; empty for any other gloss.
std::string VariantTarget(const std::string& gloss) {
  static const std::string kMarks[] = {"variant of ", "old variant of ", "archaic variant of "};
  for (const std::string& mark : kMarks) {
    if (gloss.rfind(mark, 0) != 0) continue;
    std::string forms = gloss.substr(mark.size());
    forms = forms.substr(0, forms.find('['));
    const size_t bar = forms.find('|');
    return bar == std::string::npos ? forms : forms.substr(bar + 1);
  }
  return {};
}

// The gloss that makes an entry of one character a surname, and of two a compound one: "surname Piao",
// "two-character surname Moqi", never "Mori (Japanese surname)".
bool SurnameGloss(const std::vector<std::string>& glosses, size_t characters) {
  const char* mark = characters == 1 ? "surname " : "two-character surname ";
  for (const auto& g : glosses)
    if (g.rfind(mark, 0) == 0) return true;
  return false;
}

}  // namespace

WordList WordList::Load(const std::string& path) {
  const auto text = platform::ReadFileText(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  // The module's one statement: export default {"all": [...]}.
  const size_t open = text->find('{');
  const size_t close = text->rfind('}');
  Json::Value root;
  if (open == std::string::npos || close == std::string::npos ||
      !platform::json::Read(std::string_view(*text).substr(open, close - open + 1), root) ||
      !root.isObject() || !root["all"].isArray())
    throw std::runtime_error(path + ": not the word list's module");

  WordList list;
  std::map<std::string, std::string> variantOf;                 // word -> the word it is a written variant of
  std::map<std::string, std::set<std::string>> explainedAlike;  // reading and glosses -> words
  std::set<std::string> ownWords;  // words with an entry of their own, not only a variant's
  for (const Json::Value& entry : root["all"]) {
    if (!entry.isArray() || entry.size() <= kGloss || !entry[kSimplified].isString() ||
        !entry[kPinyin].isString())
      continue;
    const std::string word = entry[kSimplified].asString();
    const std::u32string cps = Codepoints(word);
    bool han = !cps.empty();
    for (char32_t cp : cps) han = han && platform::IsCjkCodePoint(cp);
    EntryReading reading;
    const bool read = han && ParseReading(entry[kPinyin].asString(), cps.size(), reading);
    const auto glosses = Glosses(entry[kGloss]);
    if (read && reading.properName && cps.size() <= 2 && SurnameGloss(glosses, cps.size()))
      list.surnames_.push_back({word, reading.word.syllables, reading.word.tones});
    if (!read || reading.properName || cps.size() < 2) continue;
    std::string target;
    for (const auto& g : glosses)
      if (target.empty()) target = VariantTarget(g);
    if (!target.empty() && target != word && glosses.size() == 1) {
      variantOf.emplace(word, target);
    } else {
      ownWords.insert(word);
      std::string key = entry[kPinyin].asString();
      for (const auto& g : glosses) key += "\n" + g;
      explainedAlike[key].insert(word);
    }
    if (!glosses.empty()) reading.word.gloss = glosses.front();
    list.words_.emplace(word, std::move(reading.word));
  }
  if (list.words_.empty()) throw std::runtime_error(path + ": no word");

  const auto join = [&](const std::string& a, const std::string& b) {
    if (a == b || !list.words_.count(a) || !list.words_.count(b)) return;
    list.variants_[a].insert(b);
    list.variants_[b].insert(a);
  };
  for (const auto& [word, target] : variantOf) {
    join(word, target);
    // Only a written variant, said as the word it varies: no word of its own. One said otherwise
    // (子猪 zǐ zhū beside 仔猪 zǎi zhū) is heard in names of its own sound.
    const auto own = list.words_.find(word);
    const auto varied = list.words_.find(target);
    const bool saidAlike = varied != list.words_.end() && own->second.syllables == varied->second.syllables &&
                           own->second.tones == varied->second.tones;
    if (!ownWords.count(word) && saidAlike) list.words_.erase(own);
  }
  for (const auto& [key, words] : explainedAlike)
    for (const std::string& a : words)
      for (const std::string& b : words) join(a, b);
  return list;
}

const std::set<std::string>& WordList::VariantsOf(const std::string& word) const {
  static const std::set<std::string> kNone;
  const auto it = variants_.find(word);
  return it == variants_.end() ? kNone : it->second;
}

}  // namespace databuild
