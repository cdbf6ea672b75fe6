/*
 * Holds the request of the name being explained and the detail the engine returns for it. Every
 * change of name goes through RequestDetail, which asks the engine again and then updates the tab
 * captions from the new detail's shape. Step moves within the group through the NameSource, taking
 * the name and its score from there.
 */
#include "modules/naming/chinese/ExplainSession.h"

#include "platform/strings/StringHelpers.h"

namespace naming {

ExplainSession::ExplainSession(const ExplainRequest& request, const NameSource* source, ChineseEngine& engine)
    : request_(request), source_(source), engine_(engine) {
  // The captions the window starts with, before a name's shape replaces them.
  tabs_ = {Tab{"姓名详解", true, true}, Tab{"欧阳", true, true}, Tab{"太", true, false},
           Tab{"阳", true, false}, Tab{"能", false, false}};
  RequestDetail();
}

void ExplainSession::RequestDetail() {
  detail_ = engine_.FullDetail(request_.name, request_.zodiac, request_.child);
  SetTabs();
}

bool ExplainSession::Step(int delta) {
  const int index = request_.nameIndex + delta;
  // A null source or a position outside 0 to nameCount-1 leaves everything as it was.
  if (index < 0 || index >= request_.nameCount || !source_) return false;
  double score = 0;
  request_.name = source_->GetNameAt(request_.groupIndex, index, &score);
  request_.nameIndex = index;
  // Each name of a group is shown with its own score.
  request_.scoreText = naming::ScoreText(score);
  RequestDetail();
  return true;
}

int ExplainSession::Shape() const {
  const PEP_KXNAME& kx = detail_.KXName;
  if (kx.chrKxFamilyName[0].sCharacter.empty() || kx.chrKxSecondName[0].sCharacter.empty()) return 0;
  const bool twoSurname = !kx.chrKxFamilyName[1].sCharacter.empty();
  int given = 1;
  if (!kx.chrKxSecondName[1].sCharacter.empty()) given = kx.chrKxSecondName[2].sCharacter.empty() ? 2 : 3;
  if (given == 3) return twoSurname ? 6 : 5;
  // Traced: one surname character and two given characters give 1 + 1 = 2; two surname characters
  // and one given character give 3 + 0 = 3.
  return (twoSurname ? 3 : 1) + (given == 2 ? 1 : 0);
}

void ExplainSession::SetTabs() {
  const int shape = Shape();
  if (shape < 1 || shape > 4) return;
  const PEP_KXNAME& kx = detail_.KXName;
  const bool twoSurname = shape >= 3;
  tabs_[1] = {kx.chrKxFamilyName[0].sCharacter + (twoSurname ? kx.chrKxFamilyName[1].sCharacter : ""), true,
              twoSurname};
  tabs_[2] = {kx.chrKxSecondName[0].sCharacter, true, false};
  const bool twoGiven = shape == 2 || shape == 4;
  // With one given character tab 3 is hidden but keeps its previous caption.
  tabs_[3] = {twoGiven ? kx.chrKxSecondName[1].sCharacter : tabs_[3].text, twoGiven, false};
  tabs_[4].visible = false;
}

std::string ExplainSession::RadicalLine() const {
  // Without a "*" the whole suggestion is kept; the "、" separators become commas.
  std::string line = detail_.sBuShouSuggest.substr(0, detail_.sBuShouSuggest.find('*'));
  return ReplaceAll(line, "、", ",");
}

}  // namespace naming
