// The company-name search: brand stroke patterns walked position by position, scored as the analysis
// scores a name, and handed to the naming module's queue one at a time.
#include <ctime>

#include "engine/CompanyNameEngine.h"
#include "engine/TextUtil.h"

namespace {
constexpr std::uint32_t kPushTimeoutMs = 200;
constexpr int kMaxStroke = 27;
constexpr int kMaxPositions = 6;

int RelationOf(int a, int b) {
  static const int kRelation[6][6] = {
      {-1, -1, -1, -1, -1, -1}, {-1, 3, 1, 2, 4, 5}, {-1, 5, 3, 1, 2, 4},
      {-1, 4, 5, 3, 1, 2},      {-1, 2, 4, 5, 3, 1}, {-1, 1, 2, 4, 5, 3},
  };
  return kRelation[tovin::ElementOfNumber(a)][tovin::ElementOfNumber(b)];
}

const char* ElementNameOf(int n) {
  static const char* const kNames[6] = {"", "木", "火", "土", "金", "水"};
  return kNames[tovin::ElementOfNumber(n)];
}
}  // namespace

void CCompanyNameEngine::SetBroaden(bool) {
  broaden = true;
}

void CCompanyNameEngine::BestGroup(int value, ISynchQuery* queue) {
  SetStep(value);
  retried = false;
  acceptedAny = false;
  SearchBestGroup(queue);
}

int CCompanyNameEngine::StrokeCode(const std::string& fixedText, int loopValue, std::string& code) const {
  const int n = fixedText.empty() ? loopValue : StrokesOfText(fixedText);
  code = (n < 10 && n >= 0 ? "0" : "") + std::to_string(n);
  return n;
}

int CCompanyNameEngine::Advance(int nameLength, int value) {
  if (nameLength >= 4 && nameLength <= kMaxPositions) {
    return value + static_cast<int>(random() % static_cast<unsigned>(step)) + 1;
  }
  return value + 1;
}

bool CCompanyNameEngine::IsLuckyPair(int brand, int main) const {
  if (LuckClass(ReduceNumber(brand)) == 0 || LuckClass(ReduceNumber(main)) == 0) return false;
  if (broaden) return true;
  const int code = RelationOf(main, brand);
  return code == 1 || code == 3;
}

bool CCompanyNameEngine::ScoreAtLeast(int brand, int trade, int main, const std::string& avoid, bool useBaZi,
                                      int minimum) const {
  const auto classAt = [this](int n) {
    const int index = n % 80;
    return index >= 1 && index <= 81 ? luckClass[index] : 0;
  };
  int value = 100;
  const int luckDeductions[3][3] = {{brand, 30, 15}, {trade, 2, 1}, {main, 10, 5}};
  for (const auto& [number, ifBad, ifHalf] : luckDeductions) {
    const int luck = classAt(number);
    if (luck == 0) value -= ifBad;
    if (luck == 2) value -= ifHalf;
    if (value < minimum) return false;
  }
  if (useBaZi && avoid.find(ElementNameOf(brand)) != std::string::npos) {
    value -= 40;
    if (value < minimum) return false;
  }
  const int code = RelationOf(main, brand);
  if (code == 2 || code == 4) value -= 5;
  if (code == 5) value -= 10;
  if (value < minimum) return false;
  const int person = personPatterns.iRenPatternNum;
  const std::pair<int, int> personChecks[] = {{brand, 5}, {trade, 2}, {main, 3}};
  for (const auto& [grid, deduction] : personChecks) {
    if (RelationOf(person, grid) == 2) {
      value -= deduction;
      if (value < minimum) return false;
    }
  }
  return value >= minimum;
}

bool CCompanyNameEngine::AcceptCandidate(int brand, int main, const std::string& candidate,
                                         ISynchQuery* queue) {
  if (!IsLuckyPair(brand, main) && !allFixed) return true;
  acceptedAny = true;
  return queue != nullptr && queue->Push(candidate, kPushTimeoutMs);
}

bool CCompanyNameEngine::SearchBestGroup(ISynchQuery* queue) {
  if (!EnsureResultNum()) return false;  // no verdicts: no candidate can be judged
  const int length = param.iNameLength;
  int fixedCount = 0;
  for (int i = 0; i < length && i < 10; ++i) {
    if (!param.sFixedChars[i].empty()) ++fixedCount;
  }
  allFixed = fixedCount == length;
  random.seed(static_cast<unsigned>(std::time(nullptr)));
  placeStrokes = StrokesOfText(param.sPlaceName);
  tradeStrokes = StrokesOfText(param.sTradeName);
  const bool useBaZi = param.bUseBossBaZi;
  const std::string avoid = useBaZi ? bossBaZi.sAvoid : "";
  const int minimum = param.iMinScore;
  if (length > kMaxPositions) {
    broaden = false;
    return true;
  }
  const int positions = length < 1 ? 1 : length;
  // A free position is offered only stroke counts it can be filled with: a combination asking for
  // a count no usable character has would show an empty list.
  const bool knowsCharacters = LoadAllCharacters() > 0;
  const auto fillable = [&](int strokes) {
    return !knowsCharacters || strokeEnd[strokes] > strokeEnd[strokes - 1];
  };

  std::string codes[kMaxPositions];
  bool refused = false;
  // Walks position i with the brand sum of the positions before it; false once the queue refused.
  const auto walk = [&](auto&& self, int i, int brandBefore) -> bool {
    const std::string& fixedText = param.sFixedChars[i];
    for (int v = 1; fixedText.empty() ? v <= kMaxStroke : v == 1;) {
      const int strokes = StrokeCode(fixedText, v, codes[i]);
      const int brand = brandBefore + strokes;
      if (fixedText.empty() && !fillable(v)) {
        v = i == 0 ? v + 1 : Advance(length, v);
        continue;
      }
      if (i + 1 < positions) {
        if (!self(self, i + 1, brand)) return false;
      } else {
        const int main = brand + placeStrokes + tradeStrokes;
        if (ScoreAtLeast(brand, tradeStrokes, main, avoid, useBaZi, minimum)) {
          std::string candidate = codes[0];
          for (int k = 1; k <= i; ++k) candidate += "-" + codes[k];
          if (!AcceptCandidate(brand, main, candidate, queue)) return false;
        }
      }
      v = i == 0 ? v + 1 : Advance(length, v);
    }
    return true;
  };
  refused = !walk(walk, 0, 0);
  broaden = false;
  if (refused) return false;
  if (!acceptedAny && !retried) {
    retried = true;
    broaden = true;
    return SearchBestGroup(queue);
  }
  return true;
}
