#pragma once
// One name's explanation: a header with each character's pinyin, character, element and strokes
// beside the pattern score, the total score and its three bonuses, then four sections — the whole
// name's verdicts, the surname's history, and the meaning of each given-name character — of which
// the window shows one at a time.
#include <string>

#include "interfaces/engine/TovinRecords.h"
#include "platform/html/HtmlView.h"

namespace naming {

class ExplainPage {
public:
  static constexpr const char* kUrl = "qrc:/naming/explain.html";

  explicit ExplainPage(platform::html::HtmlView& view);

  void Load() { view_.Load(kUrl); }

  // The name to explain, with its pattern score as text ("88.5").
  void SetDetail(const PEP_NAME_INFO_DETAIL& detail, const std::string& scoreText);
  // On: the characters in their traditional form (a run counting Kangxi strokes).
  void SetTraditional(bool on) { traditional_ = on; }
  // Writes the content; before the document has loaded it waits for the load. A detail without
  // characters empties the page.
  void BuildContent();
  // Shows section "div<n>" (1 to 4) alone.
  void ShowSection(int n);

  double PatternScore() const { return patternScore_; }
  double TotalScore() const { return totalScore_; }

  // "+%d" for zero or more, "-%d" below zero.
  static std::string BonusText(int bonus);
  // The part of a pinyin text before its first "|".
  static std::string FirstReading(const std::string& phonetic);
  static platform::html::Html Content(const PEP_NAME_INFO_DETAIL& detail, double patternScore,
                                      double totalScore, bool traditional);

private:
  platform::html::HtmlView& view_;
  PEP_NAME_INFO_DETAIL detail_;
  double patternScore_ = 0;
  double totalScore_ = 0;
  bool traditional_ = true;
};

}  // namespace naming
