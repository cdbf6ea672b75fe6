#pragma once
// The computations of one name-test request over the name database: the plate of a name (its
// Kangxi characters and five pattern numbers), the explanation lists with the scores, the stroke
// lookup of single characters, the short score and the two person requests with the
// eight-characters bonus. Made for one request and dropped after it.
#include <optional>
#include <string>
#include <vector>

#include "core/namerules/RefusedReading.h"
#include "interfaces/db/INameDbAccess.h"
#include "interfaces/records/NameRecords.h"
#include "interfaces/records/PeopleInfo.h"

class CNameFunsHelper {
public:
  // A name request on a name that fits the record.
  CNameFunsHelper(INameDbAccess* db, const PEP_NAME& name);
  // The stroke lookup.
  explicit CNameFunsHelper(INameDbAccess* db);
  // A person request: the name is taken from the person's "surname-given".
  CNameFunsHelper(INameDbAccess* db, const PeopleInfo& person);
  virtual ~CNameFunsHelper() = default;

  // The dictionary data of the name's characters; a character the dictionary lacks leaves its slot
  // empty with stroke count -1.
  void GetKxName(PEP_KXNAME& out) const;
  // Whether the dictionary holds every character of the name: a character without a stroke count
  // cannot be scored, so the requests that score a name refuse it.
  static bool EveryCharacterKnown(const PEP_NAME& name, const PEP_KXNAME& kx);
  // False, with the plate filled as far as it goes, when the dictionary lacks a character.
  bool FillPlate(NT_PLATE_INFO& out) const;
  // The four lists (always 5, 4, 4 and 5 items), the scores and the comment of the score. The
  // bonus (of the person's chart) enters the score before it is limited and the comment chosen.
  // A name that reads as a refused word (RefusedReading) keeps its score, and its comment names
  // the word as it is heard: a tease or an ill omen as no name to give, a name within a tone of an
  // ill word, or saying one many real names share that a family minds however many bear it, firmly
  // (easily heard as it: other characters are advised), an everyday word, a well-known person's name
  // or an ill word many real names share or heard a tone off only told, mildly. Whether the band's
  // comment was found: the requests answer all the same.
  bool FillExplain(const NT_PLATE_INFO& plate, NT_EXPLAIN_INFO& out, int bonus = 0) const;
  // The word the name (its plate's characters) reads as that the naming engine refuses or keeps its
  // proposals away from, by the engine's own test (namerules::FindTelling); nothing for a name that
  // reads as none, or only as the surname said twice, and where the database cannot say (one
  // without the refused words): the name test then reports the name unjudged, where the engine would
  // refuse it.
  std::optional<namerules::Refusal> RefusedReading(const PEP_KXNAME& name) const;

  // The lists; the first two return what their luck words cost.
  double GetFivePatternExp(const FIVE_PATTERN_NUMS& nums, std::vector<TITLE_EXP>& out) const;
  double GetThreeTalentExp(const FIVE_PATTERN_NUMS& nums, std::vector<TITLE_EXP>& out) const;
  void GetMathHintExp(const FIVE_PATTERN_NUMS& nums, std::vector<TITLE_EXP>& out) const;
  void GetFiveElementsExp(const FIVE_PATTERN_NUMS& nums, std::vector<TITLE_EXP>& out) const;

  // One entry per text (counts -1 for a text the dictionary lacks); false for more than ten.
  bool FillCharacterStrokes(const SP_CHARACTER_PARAM& in, SP_CHARACTER_LIST& out) const;

  // What the five numbers' luck words cost (looked up without their verdict texts).
  double GetPatternDeduction(const FIVE_PATTERN_NUMS& nums) const;
  // The short score: 100 with the character, sound and luck points, limited to 0..100.
  double GetNameScore(const NT_PLATE_INFO& plate) const;
  void FillMobileResult(const NT_PLATE_INFO& plate, NAME_MOBILE_TEST_RESULT& out) const;

  // The person requests; false (nothing written) when the person's name has no '-', does not fit
  // the record or holds a character the dictionary lacks, or the birth date cannot give a chart.
  bool FillPersonPlateExp(NtPlateExpInfo& out) const;
  bool FillPersonSimpleInfo(NtSimpleInfo& out) const;

private:
  // The eight-characters bonus of the person's chart for the characters.
  int PersonBaziBonus(const PEP_KXNAME& name) const;
  bool PersonReady() const;

  INameDbAccess* db_;
  PEP_NAME name_;
  const PeopleInfo* person_ = nullptr;
  bool personNameOk_ = false;
};
