#pragma once
// What a name is checked against in the name database: the banned two-character words with the
// places they are refused in, the refused whole-name sounds, each with the refused word a name
// reading so is heard as and how, and each character's readings, read through IRefusedWords. Each is
// asked by its key when a check first needs it and the answer is kept, so a run reads the few
// hundred rows its candidates meet, not the list's 330,000 words. Not thread-safe (the engine makes
// one call at a time; the name test makes one lookup per request).
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/namerules/DbRefusedWords.h"
#include "interfaces/db/IRefusedWords.h"

class IDbAccess;

namespace namerules {

class BannedWordLookup {
public:
  // What the tables say of a word or a sound.
  struct Answer {
    bool refused = false;
    // The database could not say; then `refused` too, so that no name goes out unchecked.
    bool unanswered = false;
    std::string word;  // the refused word it is heard as (sWord); empty when the row names none
    HeardKind kind = HeardKind::kNone;
  };

  // Forgets every kept answer and asks `source` (not owned, may be null) from now on: the name
  // test's accessor.
  void SetSource(IRefusedWords* source);
  // The same over a name database read directly (`db` not owned, may be null): the engine's road.
  void SetDb(IDbAccess* db);

  // Whether `word` is refused in one of `places` (bits above).
  Answer Word(const std::string& word, int places);
  // Whether a whole name reading as `toneless` ("wei sheng jin"), or as `toned` ("wei4 sheng1
  // jin1") for the sounds refused only with their tones, is refused.
  Answer Sound(const std::string& toneless, const std::string& toned);
  // Whether the engine keeps from its proposals a name whose surname and first given character sound
  // `toned` ("bo2 qi2"), which the name test does not refuse.
  Answer UnproposedSound(const std::string& toned);
  // The readings of a character (by its simplified form); null when the list lacks it or the
  // database cannot say. Valid until SetSource or SetDb.
  const CharReadings* ReadingsOf(const std::string& ch);
  // The reading a surname of the list is said in, a reading a character (万俟 mò qí); null for one the
  // list lacks, or when the database cannot say. Valid until SetSource or SetDb.
  const std::vector<CharReading>* SurnameReadingOf(const std::string& surname);
  // What the database SetDb gave holds (the engine's statements follow it too); null when the
  // lookup reads through a source.
  const NameDbShape* DbShape();

private:
  IRefusedWords& Source();

  // SetDb's statements over its database (held by value, so that a copied lookup never asks
  // another lookup's member), or SetSource's source. No database nor source: nothing is answered.
  std::variant<DbRefusedWords, IRefusedWords*> source_;
  std::unordered_map<std::string, Answer> words_;       // by the places' digit and the word: "6王安"
  std::unordered_map<std::string, Answer> sounds_;      // by the toned sound, which holds the toneless one
  std::unordered_map<std::string, Answer> unproposed_;  // by the toned sound
  std::unordered_map<std::string, std::optional<CharReadings>> readings_;
  std::unordered_map<std::string, std::optional<std::vector<CharReading>>> surnames_;
};

}  // namespace namerules
