#pragma once
// What the name explanation window knows apart from its controls: the name shown, its analysis and
// score, where it stands in its group (for "上一个" and "下一个"), the tab captions of the name's
// shape and the suitable-radicals line.
#include <array>
#include <string>

#include "interfaces/engine/TovinRecords.h"
#include "modules/naming/chinese/ChineseEngine.h"
#include "modules/naming/chinese/ChineseNamingModel.h"

namespace naming {

// Where the window finds the other names of the group: the result list's names by position.
class NameSource {
public:
  // The index-th name (from 0) of the group-th group (from 0); empty when there is none.
  virtual PEP_NAME GetNameAt(int group, int index, double* score = nullptr) const = 0;

protected:
  ~NameSource() = default;
};

class ExplainSession {
public:
  ExplainSession(const ExplainRequest& request, const NameSource* source, ChineseEngine& engine);

  // Asks the engine for the current name's analysis.
  void RequestDetail();
  // One name back (-1) or on (+1) within the group; false when there is none that way.
  bool Step(int delta);
  bool CanPrevious() const { return request_.nameIndex > 0; }
  bool CanNext() const { return request_.nameIndex < request_.nameCount - 1; }

  // 1 one + one, 2 one + two, 3 two + one, 4 two + two, 5 one + three, 6 two + three characters
  // (surname + given name); 0 for a detail without characters.
  int Shape() const;
  // The five tabs: caption and whether it shows; shapes 5 and 6 (and 0) keep what was there.
  struct Tab {
    std::string text;
    bool visible = false;
    bool wide = false;  // a caption of two characters, placed further left
  };
  const std::array<Tab, 5>& Tabs() const { return tabs_; }
  // "宜用部首：木,水" — the part of the radical suggestion before its "*".
  std::string RadicalLine() const;
  // The collection key of the name shown.
  std::string FavoriteKey() const { return FormatNameKey(request_.groupIndex + 1, request_.nameIndex + 1); }

  const PEP_NAME& Name() const { return request_.name; }
  const std::string& ScoreText() const { return request_.scoreText; }
  const PEP_NAME_INFO_DETAIL& Detail() const { return detail_; }
  int NameIndex() const { return request_.nameIndex; }
  int NameCount() const { return request_.nameCount; }

private:
  void SetTabs();

  ExplainRequest request_;
  const NameSource* source_;
  ChineseEngine& engine_;
  PEP_NAME_INFO_DETAIL detail_;
  std::array<Tab, 5> tabs_;
};

}  // namespace naming
