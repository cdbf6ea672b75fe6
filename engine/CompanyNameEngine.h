#pragma once
// The company-name engine: the responsible person and the naming parameters, the person's five
// patterns and eight characters, the number verdicts, the character table by strokes, the analysis of
// one company name and the search of brand stroke patterns.
#include <random>
#include <string>
#include <vector>

#include "interfaces/engine/ISynchQuery.h"
#include "interfaces/engine/TovinRecords.h"

struct IDbAccess;
class CTqModule;

namespace tovin {
// Element index 1 wood .. 5 water of a number's last digit; 0 (no element) for a negative number.
int ElementOfNumber(int n);
}  // namespace tovin

class CCompanyNameEngine {
public:
  CCompanyNameEngine();

  bool SetDbAccess(IDbAccess* db);
  // Stores the module and loads the number verdicts.
  bool SetModule(CTqModule* module);

  void SetIniData(const COMPANY_PEOPLE_INFO& person, const COMPANY_TOVIN_PARAM& param);
  bool GetPersonPatterns(FIVE_PATTERN_NUMS& out);
  bool GetBossBaZi(COMPANY_BOSS_BAZI& out);
  int LoadAllCharacters();
  bool GetCharactersByStrokes(std::vector<std::string>& out, int count) const;
  bool GetCompanyNameDetail(COMPANY_TOVIN_INFO& info);

  // The search.
  void SetBroaden(bool ignored);
  void BestGroup(int step, ISynchQuery* queue);

  // Helpers with a contract of their own.
  static int ReduceNumber(int n);
  void LuckText(int n, std::string& text) const;
  int StrokesOfChar(const std::string& ch) const;
  int StrokesOfText(const std::string& text) const;
  bool FindCharacter(const std::string& ch, CHARACTER& out) const;
  static bool FivePatterns(const int p[5], FIVE_PATTERN_NUMS& out);
  bool ScoreAtLeast(int brand, int trade, int main, const std::string& avoid, bool useBaZi,
                    int minimum) const;
  bool IsLuckyPair(int brand, int main) const;

  bool Broaden() const { return broaden; }
  int LuckClass(int n) const { return n >= 1 && n <= 81 ? luckClass[n] : 0; }

private:
  bool LoadResultNum();
  // The number verdicts, loaded again when an earlier load failed; false while they cannot be.
  bool EnsureResultNum() { return resultNumLoaded || LoadResultNum(); }
  void SetStep(int value) { step = value > 0 ? value : 1; }
  // One pass; false when the queue refused a candidate (the run ends).
  bool SearchBestGroup(ISynchQuery* queue);
  bool AcceptCandidate(int brand, int main, const std::string& candidate, ISynchQuery* queue);
  int Advance(int nameLength, int value);
  int StrokeCode(const std::string& fixedText, int loopValue, std::string& code) const;
  std::string MainTradeRelationText(int main, int brand, int& deduction) const;
  std::string PersonRelationText(int grid, const char* gridName, int overcomeDeduction, int& deduction) const;

  CTqModule* module = nullptr;
  IDbAccess* db = nullptr;
  COMPANY_TOVIN_PARAM param;
  std::vector<CHARACTER> usableChars;
  std::vector<CHARACTER> allChars;
  int placeStrokes = 0;
  int tradeStrokes = 0;
  int strokeEnd[30] = {};
  int luckClass[82] = {};
  bool resultNumLoaded = false;
  int brandStrokes = 0;
  int score = 100;
  int step = 1;
  std::string companyVerdict[82];
  std::string generalVerdict[82];
  COMPANY_PEOPLE_INFO person;
  COMPANY_BOSS_BAZI bossBaZi;
  FIVE_PATTERN_NUMS personPatterns;
  bool allFixed = false;
  bool broaden = false;
  bool acceptedAny = false;
  bool retried = false;
  std::mt19937 random;
};
