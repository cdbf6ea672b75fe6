#pragma once
// Menu buttons: a preset push button that opens a pop-up menu under itself and tells its owner
// which command was chosen, and a two-part selector built on it that shows the chosen item.
#include <QMenu>
#include <QPointer>

#include "skinctl/SkinButton.h"

namespace skinctl {
// What a pop-up menu button asks of the menu group it belongs to: the pop-up of the top-level
// item at a position. The menu group of the composite controls implements it.
class IMenuGroup {
public:
  virtual ~IMenuGroup() = default;
  virtual QMenu* GetSubMenu(int position) = 0;
};
}  // namespace skinctl

class CEngPopButton : public CZirIreButton {
public:
  explicit CEngPopButton(skinctl::IMenuGroup* group = nullptr, int position = 0, QWidget* parent = nullptr);

  // The owner's menu: its actions carry their command ids in QAction::data(). Not owned.
  QPointer<QMenu> menu;
  int chosenCommand = -1;

  void IsLog(bool on) { checkMarks_ = menu ? on : false; }
  bool CheckMarks() const { return checkMarks_; }
  void SetMenuPic(const QString& relative);
  void SetMenuPic(const char* relative);
  bool MenuOpen() const { return menuOpen_; }
  // Handles a command chosen from the menu (as WM_COMMAND from the menu would).
  virtual void OnCommand(int commandId);
  // Where the menu opens, and whether the menu background picture is used.
  QPoint MenuPosition() const;

protected:
  void mousePressEvent(QMouseEvent*) override;
  bool TrackPopMenu();             // the group's pop-up; false without a group
  bool TrackPopMenu(QMenu* menu);  // the owner's menu; false when null
  QAction* FindCommand(int id) const;
  void OpenMenu();

  int position_;
  bool checkMarks_ = false;
  bool menuOpen_ = false;
  skinctl::ImagePtr menuBk_;
  skinctl::IMenuGroup* group_;
  QString menuPicPath_ = QStringLiteral("/controls/SkinButton/skin_popbutton.png");
};

class CEngDownButton : public CEngPopButton {
public:
  explicit CEngDownButton(QWidget* parent = nullptr);

  virtual void SetPic(const char* nL, const char* hL, const char* pL, const char* dL, const char* nR,
                      const char* hR, const char* pR, const char* dR);
  virtual void SetPic(const QString& nL, const QString& hL, const QString& pL, const QString& dL,
                      const QString& nR, const QString& hR, const QString& pR, const QString& dR);
  void SetSel(int position);
  void SetDefaultSel(int position);
  void SetDefaultText(const QString& text);
  void OnCommand(int commandId) override;
  QString ShownCaption() const { return shown_; }
  bool NothingChosen() const { return nothingChosen_; }

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void enterEvent(QEnterEvent*) override;

private:
  void LoadArrow(int i);
  void LayoutAreas();
  void Choose(int position, bool ignoreNext);

  skinctl::ImagePtr arrow_[4];  // normal, hover, pressed, disabled
  QString arrowRel_[4] = {QStringLiteral("/controls/SkinButton/skin_button_upR.png"),
                          QStringLiteral("/controls/SkinButton/skin_button_inR.png"),
                          QStringLiteral("/controls/SkinButton/skin_button_downR.png"),
                          QStringLiteral("/controls/SkinButton/skin_button_greyR.png")};
  QString defaultCaption_ = QStringLiteral("未选中");
  QString shown_ = defaultCaption_;
  bool captionPressed_ = false, arrowPressed_ = false, nothingChosen_ = true, selectorOpen_ = false,
       ignoreNext_ = false;
  QRect captionArea_, arrowArea_;
};
