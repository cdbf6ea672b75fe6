#pragma once
// The Chinese-name engine: luck tables and group scoring, the naming request and its stroke-code
// groups, the result filter, the candidate names of a group or a page, and the analysis of one name.
// All data come from the name result database; the engine takes no locks (one call at a time).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/namerules/BannedWordLookup.h"
#include "core/namerules/RefusedReading.h"
#include "engine/EngineDb.h"
#include "interfaces/engine/TovinRecords.h"

struct IDbAccess;
class CTqModule;

namespace tovin {
// The family-name text of the marker group that ends the curated groups; the codes gathered after
// it are shown as one group.
inline constexpr char kMarkerGroup[] = "depart";
// Element digit of a number's last digit: 1 wood, 3 fire, 5 earth, 7 metal, 9 water.
int ElementDigit(int n);
// Sort order of groups: higher low score first.
bool GroupScoreGreater(const TOVIN_GROUP& a, const TOVIN_GROUP& b);
// Within each run of groups of one score (sorted best first), puts the groups whose stroke counts
// have been shown least first, so a page of equal scores draws on many characters instead of one
// stroke count's few; the order of the scores is kept.
void SpreadStrokeCounts(std::vector<TOVIN_GROUP>::iterator begin, std::vector<TOVIN_GROUP>::iterator end);
}  // namespace tovin

class CNameEngine {
public:
  CNameEngine();

  bool SetModule(CTqModule* module);
  bool SetDbAccess(IDbAccess* db);

  // Luck tables and group scoring.
  bool LoadLuckyCodes();
  int NumberLuck(int n) const;
  int ThreeTalentLuck(int heaven, int man, int earth) const;
  int BaseLuck(int man, int earth) const;
  std::string BaseLuckText(int man, int earth) const;
  int SuccessLuck(int man, int heaven) const;
  std::string SuccessLuckText(int man, int heaven) const;
  int PairLuck(int man, int outer) const;
  std::string PairCodeText(int man, int outer) const;
  static std::string NumberElementName(int n);
  static std::string ElementDigitName(int digit);
  static std::string ElementListText(int value);
  void FillGroupLuck(TOVIN_GROUP& group) const;
  static double LuckDeduction(const TOVIN_GROUP& group);
  static int ElementLuckKey(const std::string& element, const std::string& luck, int frequency, int kind);
  // Whether the request's surname (whole: a word heard across a compound surname of the list is
  // told, never refused) with the given characters reads as no word the name test refuses or tells,
  // nor says the surname twice (namerules::FindRefusalOfProposal: a word it tells firmly or mildly,
  // an everyday word or a person included), but for one it tells only mildly (an everyday word, a
  // person, an ill word many real names share or heard a tone off) of the surname and the family's
  // fixed characters alone, which is the family's choice (朱 with 诗 fixed, a tone from 猪屎), and
  // does not come within one tone of an ill word the name test does not refuse but proposals keep
  // clear of: right after the surname, where the engine chooses the first given character
  // (namerules::FindUnproposed: 薄琪 beside 勃起), and as two given characters one of which it
  // chooses (namerules::FindUnproposedPair: 思仁 beside 死人). A database that cannot say refuses.
  bool NameAllowed(const std::vector<std::string>& given) const;
  // NameAllowed of a one- or two-character given name (`second` empty for one).
  bool PairAllowed(const std::string& first, const std::string& second) const;
  // The refusal of a fixed given character that makes with the surname (by its last character) a word
  // the name test refuses (吴赖 as 无赖, 费物 as 废物) or tells firmly (杨伟 as 阳痿, which many real
  // names share; 罗莉 as 萝莉, the word's own 莉; 左爱 beside 做爱, through another tone of the surname few
  // share; 燕思 beside 淹死, kNear), or says the surname twice (a fixed character of the surname's own
  // syllable, heard as no word): then every name of the road would read so, and the request finds none. A
  // word it tells only mildly (an everyday word or a person's name: 任志 as 人质, 李鹏; 夏子 by another tone
  // of the surname, 朱诗 a tone from 猪屎 that many real names share, 林思 beside 临死, kShared) or not at
  // all (冯梓 beside 疯子, kNone) is the family's own choice, each name told as the test tells it:
  // nothing. A refusal the database could not answer clashes too.
  // `near` says whether the name only comes within a tone of the word (燕思 beside 淹死) rather than
  // saying it (杨伟 as 阳痿, however firmly the name test tells it).
  std::optional<namerules::Refusal> FindFixedCharClash(bool& near) const;
  // What FindFixedCharClash found for the last request, so the window can tell the family which word
  // kept every name away; nothing when that request found no clash or never came so far.
  const std::optional<namerules::Refusal>& LastFixedCharClash() const { return fixedCharClash; }
  bool LastFixedCharClashIsNear() const { return fixedCharClashNear; }
  // The given characters the family fixed.
  namerules::FixedChars FixedGiven() const;
  // PairAllowed, and not two characters of one syllable: the test of the pools' pairs.
  bool PoolPairAllowed(const std::string& first, const std::string& second) const;
  // Whether two characters share their first reading's syllable, tones aside.
  bool SameSyllable(const std::string& a, const std::string& b) const;
  // "column not in (?,?)" with one bound value per disliked character appended to params.
  std::string NotInClause(const std::string& column, tovin::Params& params) const;
  static bool ContainsAnyChar(const std::string& text, const std::string& list);

  // The naming request.
  std::vector<TOVIN_GROUP> SetUserTQInfo(const TOVIN_USER_INFO& request);

  // The result filter.
  void SetFilterInfo(std::vector<TOVIN_GROUP>& out, const TOVIN_FILTER_INFO& filter);

  // Candidate names.
  void GetAllNameByGroup(TOVIN_GROUP& group);
  void GetShowNameByPage(std::vector<TOVIN_GROUP>& page);

  // Name analysis.
  PEP_NAME_INFO_DETAIL GetNameInfoSimple(const PEP_NAME& name);
  PEP_NAME_INFO_DETAIL GetNameInfoDetail(const PEP_NAME& name, const std::string& zodiac,
                                         const TOVIN_USER_DETAIL& child, bool explain);
  PEP_NAME_INFO_DETAIL GetNameInfoDetail(const PEP_NAME& name, const std::string& zodiac, bool explain);
  bool GetCharacterInfoByText(std::vector<CHARACTER>& chars);
  void GetCompareDataByName(TOVIN_GROUP& group) const;

  // Name scores.
  static int GetBaZiBonus(const PEP_KXNAME& name, const TOVIN_USER_DETAIL& child);
  static int GetToneValue(const PEP_KXNAME& name);
  static int ToneBonus(int toneValue);
  int GetPopularValue(const PEP_KXNAME& name);
  static int GetUncommonPenalty(const PEP_KXNAME& name);
  static int LengthClass(const PEP_KXNAME& name);

  // The lucky stroke triples "a-b-c" of the three-character path (after a request set the surname).
  void BuildLuckyTriples(std::vector<std::string>& out) const;

  // Read access for the tests and the tools.
  const std::vector<TOVIN_GROUP>& Groups() const { return vecGroups; }
  const std::vector<TOVIN_GROUP>& GatheredGroups() const { return vecGatheredGroups; }
  const std::vector<TOVIN_GROUP>& GatheredPassed() const { return vecGatheredPassed; }
  int NameShape() const { return iNameShape; }
  const std::map<int, std::vector<CHARACTER>>& StrokeTable() const { return mapStrokeChars; }

private:
  // Request steps.
  void ResetState();
  bool CheckInput() const;
  bool GetSurnameChars();
  void SetSurnameNumbers();
  void SetNameShape();
  bool IsLuckyTriple(int a, int b, int c, bool firstFixed) const;
  void BuildWishGroups(std::vector<TOVIN_GROUP>& out);
  std::string WishCodeList() const;
  void BuildGroupsByLevel(std::vector<TOVIN_GROUP>& out);
  void ScoreStrokeGroups(std::vector<TOVIN_GROUP>& groups) const;
  void SetPatterns(TOVIN_GROUP& group, bool oneGiven) const;
  void ScoreGroup(TOVIN_GROUP& group) const;
  std::string SexClause() const;
  // Where a free character stands: in a two-character given name first or second, or anywhere
  // (a one-character name, a name of three given characters).
  enum class Place { Any, First, Second };
  // The pool query's conditions after the kind: characters fit for a name that parents can read,
  // whatever the frequency option, that read well in their place, and for a one-character given
  // name only characters that stand alone as a name.
  std::string PoolConditions(Place place) const;
  // Looks a character up by simplified, then traditional form; false only when a query failed.
  // With meanings, sWordMean and sPronunciation are read too.
  bool LookupChar(const std::string& ch, bool withMeanings, CHARACTER& out);
  // A pool character from a row of sJtWord,sFtWord,sPinYin,sWuXing,sJiXion,sTone,iUseFrequency,
  // iWordKind[,sBuShou].
  static CHARACTER PoolChar(const tovin::Row& row, int strokes);
  // A default group carrying the surname strokes.
  TOVIN_GROUP SurnameGroup() const;
  // Element (and, when asked, disliked-word) conditions of a NameLevels query.
  std::string LevelConditions(bool withDislikes, tovin::Params& params) const;
  // The NameLevels rows (sFirstName, sFirstNameBs, sSecName, sSecNameBs) of a code under the filter.
  std::optional<tovin::Rows> LevelRows(int code, bool withDislikes, const char* tail) const;

  // Character pools of the three-character path.
  void BuildPoolGroups(const std::vector<std::string>& triples, std::vector<TOVIN_GROUP>& out);
  void BuildPoolGroupsNoneFixed(const std::vector<std::string>& triples, std::vector<TOVIN_GROUP>& out);
  void BuildPoolGroupsThirdFixed(const std::vector<std::string>& triples, std::vector<TOVIN_GROUP>& out);
  void BuildPoolGroupsFirstFixed(const std::vector<std::string>& triples, std::vector<TOVIN_GROUP>& out);
  void RunPoolGenerator(const std::vector<std::string>& triples, const int caps[3], const bool fixed[3],
                        size_t groupLimit, std::vector<TOVIN_GROUP>& out);

  // Filter steps.
  bool GroupPassesFilter(TOVIN_GROUP& group) const;
  bool PositionFits(int strokes, int elements, const std::string& radicals) const;
  bool RelationMinimumsMet(const TOVIN_GROUP& group) const;
  void SearchLevelsByFilter(std::vector<TOVIN_GROUP>& out);
  // Recomputes a curated group for the surname and tests the filter's numeric conditions.
  bool MeetsLevelFilter(TOVIN_GROUP& group) const;

  // Candidate-name producers (cap 0 = no cap).
  void GetAllLevelNames(TOVIN_GROUP& group);
  void GetAllGatheredNames(TOVIN_GROUP& group);
  void GetAllPoolNames(TOVIN_GROUP& group);
  void GetShowLevelNames(TOVIN_GROUP& group);
  void GetShowGatheredNames(TOVIN_GROUP& group);
  void GetShowPoolNames(TOVIN_GROUP& group);
  bool LevelRowAllowed(const tovin::Row& row) const;
  bool AppendGatheredNames(const std::vector<TOVIN_GROUP>& codes, const char* levels, size_t stopAt,
                           TOVIN_GROUP& group) const;
  void LevelNames(TOVIN_GROUP& group, size_t cap);
  std::string ElementClause(const char* format, int elements) const;
  bool RowPassesRadicals(const tovin::Row& row) const;
  bool BuildPoolList(int strokes, Place place, int elements, const std::string& radicals, size_t cap,
                     std::vector<CHARACTER>& list);
  bool PreparePoolLists(TOVIN_GROUP& group, size_t cap, std::vector<CHARACTER>& list1,
                        std::vector<CHARACTER>& list2);
  void RecomputePoolGroup(TOVIN_GROUP& group) const;
  FIT_NAME_ITEM PoolName(const CHARACTER& c1, const CHARACTER* c2, double score) const;
  static void SetScoreRange(TOVIN_GROUP& group);

  // Analysis steps.
  PEP_KXNAME GetKxName(const PEP_NAME& name);
  std::string GetRadicalSuggest(const std::string& zodiac);
  void GetExplainInfo(const PEP_NAME& name, PEP_NAME_INFO_DETAIL& detail);
  void GetFamilyNameExp(const PEP_NAME& name, PEP_NAME_INFO_DETAIL& detail);
  // The request's surname as the dictionary holds it ("司马", "陈").
  std::string Surname() const;

  std::string sLuckyNums = ",";
  std::string sHalfLuckyNums = ",";
  std::string sLuckyCodes0 = ",", sHalfLuckyCodes0 = ",";
  std::string sLuckyCodes1 = ",", sHalfLuckyCodes1 = ",";
  std::string sLuckyCodes2 = ",", sHalfLuckyCodes2 = ",";
  std::string sLuckyCodes3 = ",", sHalfLuckyCodes3 = ",";
  PEP_NAME pepName;
  PEP_KXNAME kxName;
  int iSurnameP0 = 0;
  int iSurnameP1 = 0;
  int iNameNum = 0;
  int iMinStroke = 2;
  int iMaxStroke = 23;
  int iPageSize = 27;
  int iHeaven = 0;
  int iSurnameLen = 0;
  int iNameShape = 0;
  bool bUseNameLevel = true;
  bool bTackCareNNc = false;
  bool bBhNum = true;
  std::string sSexText = "男";
  bool bDislikeWordsFlag = false;
  std::string sDislikeWords;
  std::vector<int> vecWishesCode;
  // The banned words, refused whole-name sounds and readings the checks above ask, kept as they are
  // asked: a cache of the database's answers, so the const checks may fill it.
  mutable namerules::BannedWordLookup bannedLookup;
  bool bLuckyCodesLoaded = false;
  CTqModule* pModule = nullptr;
  IDbAccess* pDbAccess = nullptr;
  std::map<int, std::vector<CHARACTER>> mapStrokeChars;
  std::string sSurname;
  TOVIN_FILTER_INFO filterInfo;
  std::vector<TOVIN_GROUP> vecGroups;
  std::vector<TOVIN_GROUP> vecGatheredGroups;
  std::vector<TOVIN_GROUP> vecGatheredPassed;
  std::optional<namerules::Refusal> fixedCharClash;
  bool fixedCharClashNear = false;
  std::string sStrokeColumn = "iBhNum";
};
