#pragma once
// The English workspace's top bar: the settings of the last run, which can be changed and queried
// again on the spot ("过滤"), a row of letters A to Z that narrows the names to those beginning with
// it, and "重新取名" back to the input panel.
#include <QPixmap>
#include <functional>
#include <map>
#include <memory>

#include "modules/naming/english/EnglishSession.h"
#include "modules/naming/frame/PanelControls.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Gdi.h"

class CExComboBox;
class CSplitDialog;
class CZirIreButton;
class CZirIreEdit;
class CZirIreStatic;
class QImage;

class CEgNameTopDlg : public CDialog, public naming::ControlTable {
public:
  static constexpr int kTemplateId = 3102;
  enum ControlId {
    kIdSexLabel = 3213,
    kIdSex = 3214,
    kIdCategoryLabel = 3197,
    kIdCategory = 3215,
    kIdChoice = 3216,
    kIdPositionLabel = 3196,
    kIdPosition = 3217,
    kIdLettersLabel = 3218,
    kIdLetters = 3219,
    kIdNameLabel = 3222,
    kIdName = 3223,
    kIdNote = 3224,
    kIdFilter = 3221,
    kIdRename = 3251,
    kIdLetterRowLabel = 3256,
    kIdFirstLetter = 3225,  // 3225 + i is the i-th letter
    kIdLastLetter = 3250,
  };
  static constexpr platform::COLORREF kLetterNormal = platform::RGB(0x6A, 0x38, 0x26);
  static constexpr platform::COLORREF kLetterChosen = platform::RGB(0xB7, 0x43, 0x09);

  CEgNameTopDlg(naming::EnglishSession& session, CSplitDialog& workspace);
  ~CEgNameTopDlg() override;

  // After a run: its request (settings shown) and names (what the letters filter).
  void SetRequest(const naming::EngNameRequest& request, const std::vector<EngNameInfo>& names);

  void OnCategoryChange();
  void OnBtnFilter();
  void OnLetter(int id);
  void OnBtnRename();
  // What "重新取名" does: the workspace closes its page.
  void SetRenameHandler(std::function<void()> handler) { onRename_ = std::move(handler); }

  int HighlightedLetter() const { return letter_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  void CreateControls();
  void InitStyles();
  void LoadImages();
  void DrawBackground();
  // Places the category's own controls right of the category list, then "过滤".
  void LayoutCategory(const std::string& category);
  void PlaceRow();
  void PlaceRenameButton();
  naming::EnglishForm ReadForm() const;
  void SetLetterColour(int index, platform::COLORREF colour);

  naming::EnglishSession& session_;
  CSplitDialog& workspace_;
  CExComboBox *sex_ = nullptr, *category_ = nullptr, *choice_ = nullptr, *position_ = nullptr;
  std::function<void()> onRename_;
  int letter_ = 0;
  std::unique_ptr<QImage> titleBand_, barBack_, sectionTitle_, verticalRule_, letterRule_, horizontalRule_;
  QPixmap background_;
};
