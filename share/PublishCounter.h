#pragma once
// The publish dialog's counter: how many of the 140 units are left, or by how much the text is
// over, and whether "发布>>" may be pressed. The dialog shows what this says.
#include <string>

namespace share {

class PublishCounter {
public:
  static constexpr const char* kLeftLabel = "您还可以输入";
  static constexpr const char* kOverLabel = "已超出";

  // The opening text, untrimmed: the counter shows 140 - n (negative when longer) and publishing
  // stays allowed until the text is edited.
  void Open(const std::string& text);
  // After each edit: the trimmed text's units decide.
  void Change(const std::string& text);

  const std::string& Label() const { return label_; }
  const std::string& Count() const { return count_; }
  bool Over() const { return over_; }
  bool PublishEnabled() const { return !over_; }

private:
  std::string label_ = kLeftLabel;
  std::string count_ = "140";
  bool over_ = false;
};

}  // namespace share
