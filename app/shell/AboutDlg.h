#pragma once
// The about box: the program's version, the maker's two rights lines (settings: config.ini,
// section "About", "rights1" and "rights2") and two links, the web site's home page (its caption is
// the address) and "反馈意见", the forum's feedback board (the addresses are the "portal" and "forum"
// origins of the account settings). Drawn on one picture and dragged by any point of it.
#include "dialogs/PictureDialog.h"

class CZirIreButton;
class CZirIreStatic;

class CAboutDlg : public CPictureDialog {
public:
  enum : int {
    kTemplateId = 142,
    kVersionId = 33014,
    kRights1Id = 33015,
    kRights2Id = 33016,
    kHomeId = 33017,
    kFeedbackId = 33018
  };
  static constexpr const char* kPicture = "Image/Normal/Dialog/关于底板.png";
  static constexpr const char* kVersionText = "Zell取名 版本V3.0.0.Beta.552521";
  static constexpr const char* kFeedbackPath = "/board/33-110.html";

  explicit CAboutDlg(QWidget* parent = nullptr);
  ~CAboutDlg() override;

  CZirIreStatic* VersionLine() const { return version_; }
  CZirIreStatic* RightsLine(int n) const { return n == 1 ? rights1_ : rights2_; }
  CZirIreButton* HomeLink() const { return home_; }
  CZirIreButton* FeedbackLink() const { return feedback_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;

private:
  void OnHomePage();
  void OnFeedback();

  CZirIreStatic* version_ = nullptr;
  CZirIreStatic* rights1_ = nullptr;
  CZirIreStatic* rights2_ = nullptr;
  CZirIreButton* home_ = nullptr;
  CZirIreButton* feedback_ = nullptr;
  std::string homeUrl_, feedbackUrl_;
};
