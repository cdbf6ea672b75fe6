#include "skinctl/PopButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Message.h"

using skinctl::Drawable;

namespace {
constexpr platform::COLORREF kPlainMenuColour = 0x99BFDF;

void SetMenuBackground(QMenu* m, const QBrush& brush) {
  QPalette pal = m->palette();
  pal.setBrush(QPalette::Window, brush);
  m->setPalette(pal);
  m->setAutoFillBackground(true);
}
}  // namespace

// ======== CEngPopButton

CEngPopButton::CEngPopButton(skinctl::IMenuGroup* group, int position, QWidget* parent)
    : CZirIreButton(parent), position_(position), group_(group) {
  SetMenuPic(menuPicPath_);
}

void CEngPopButton::SetMenuPic(const QString& relative) {
  menuPicPath_ = relative;
  menuBk_ = skinctl::LoadFileImage(UniteFilePath(QStringLiteral("Image/"), style_, relative));
}

void CEngPopButton::SetMenuPic(const char* relative) {
  if (relative) SetMenuPic(QString::fromUtf8(relative));
}

QPoint CEngPopButton::MenuPosition() const {
  // Without a background picture the owner's menu opens 7 pixels above the button's bottom edge.
  const bool plain = !group_ && !Drawable(menuBk_);
  return mapToGlobal(QPoint(0, height() - (plain ? 7 : 0)));
}

bool CEngPopButton::TrackPopMenu() {
  if (!group_) return false;
  QMenu* popup = group_->GetSubMenu(position_);
  if (!popup) return true;
  activateWindow();
  if (Drawable(menuBk_)) SetMenuBackground(popup, QBrush(*menuBk_));
  if (QAction* a = popup->exec(MenuPosition())) OnCommand(a->data().toInt());
  return true;
}

bool CEngPopButton::TrackPopMenu(QMenu* m) {
  if (!m) return false;
  activateWindow();
  SetMenuBackground(m, Drawable(menuBk_) ? QBrush(*menuBk_) : QBrush(platform::ToQColor(kPlainMenuColour)));
  if (QAction* a = m->exec(MenuPosition())) OnCommand(a->data().toInt());
  return true;
}

void CEngPopButton::OpenMenu() {
  if (!TrackPopMenu()) TrackPopMenu(menu);
}

void CEngPopButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // No press look and no click of its own: the menu is the button's whole answer.
  if (menuOpen_) {
    menuOpen_ = false;
    return;
  }
  menuOpen_ = true;
  OpenMenu();
  // The menu closed: a command or a click elsewhere ends it unless the pointer is back on the button.
  if (!rect().contains(mapFromGlobal(QCursor::pos()))) menuOpen_ = false;
  DoInvalidate();
}

QAction* CEngPopButton::FindCommand(int id) const {
  if (!menu) return nullptr;
  for (QAction* a : menu->actions())
    if (a->data().toInt() == id) return a;
  return nullptr;
}

void CEngPopButton::OnCommand(int id) {
  if (checkMarks_ && menu) {
    if (id == chosenCommand) {
      if (QAction* a = FindCommand(id)) a->setChecked(false);
      chosenCommand = -1;
    } else {
      if (QAction* old = FindCommand(chosenCommand)) old->setChecked(false);
      chosenCommand = id;
      if (QAction* a = FindCommand(id)) {
        a->setCheckable(true);
        a->setChecked(true);
      }
    }
  } else {
    chosenCommand = id;
  }
  // A group's button only records the command; the group's owner tells whoever needs to know.
  if (menu && parentWidget()) platform::NotifyCommand(this, 0);
}

// ======== CEngDownButton

CEngDownButton::CEngDownButton(QWidget* parent) : CEngPopButton(nullptr, 0, parent) {
  IsLog(true);
  for (int i = 0; i < 4; ++i) LoadArrow(i);
  CZirIreButton::SetPic(QStringLiteral("/controls/SkinButton/skin_button_upL.png"),
                        QStringLiteral("/controls/SkinButton/skin_button_inL.png"),
                        QStringLiteral("/controls/SkinButton/skin_button_downL.png"),
                        QStringLiteral("/controls/SkinButton/skin_button_greyL.png"));
  LayoutAreas();
  setText(shown_);
}

void CEngDownButton::LoadArrow(int i) {
  arrow_[i] = skinctl::LoadFileImage(UniteFilePath(QStringLiteral("Image/"), style_, arrowRel_[i]));
}

void CEngDownButton::LayoutAreas() {
  const int lw = skinctl::Width(normalPic_), lh = skinctl::Height(normalPic_), rw = skinctl::Width(arrow_[0]);
  captionArea_ = QRect(0, 0, lw, lh);
  arrowArea_ = QRect(QPoint(lw + 1, 0), QPoint(lw + rw - 1, lh - 1));
}

void CEngDownButton::SetPic(const QString& nL, const QString& hL, const QString& pL, const QString& dL,
                            const QString& nR, const QString& hR, const QString& pR, const QString& dR) {
  const QString* arrows[4] = {&nR, &hR, &pR, &dR};
  for (int i = 0; i < 4; ++i)
    if (!arrows[i]->isEmpty()) {
      arrowRel_[i] = *arrows[i];
      LoadArrow(i);
    }
  CZirIreButton::SetPic(nL, hL, pL, dL);
  resize(skinctl::Width(normalPic_) + skinctl::Width(arrow_[0]), skinctl::Height(normalPic_));
  LayoutAreas();
}

void CEngDownButton::SetPic(const char* nL, const char* hL, const char* pL, const char* dL, const char* nR,
                            const char* hR, const char* pR, const char* dR) {
  const char* left[4] = {nL, hL, pL, dL};
  QString* leftRel[4] = {&normalRel_, &hoverRel_, &pressedRel_, &disabledRel_};
  const char* right[4] = {nR, hR, pR, dR};
  for (int i = 0; i < 4; ++i) {
    if (left[i]) *leftRel[i] = QString::fromUtf8(left[i]);
    if (right[i]) arrowRel_[i] = QString::fromUtf8(right[i]);
  }
  SetPic(QString(normalRel_), QString(hoverRel_), QString(pressedRel_), QString(disabledRel_),
         QString(arrowRel_[0]), QString(arrowRel_[1]), QString(arrowRel_[2]), QString(arrowRel_[3]));
}

void CEngDownButton::Choose(int position, bool ignoreNext) {
  if (!menu || position < 0 || position >= menu->actions().size()) return;
  if (QAction* old = FindCommand(chosenCommand)) old->setChecked(false);
  QAction* a = menu->actions()[position];
  chosenCommand = a->data().toInt();
  a->setCheckable(true);
  a->setChecked(true);
  shown_ = a->text().left(256);
  setText(shown_);
  nothingChosen_ = false;
  if (ignoreNext) ignoreNext_ = true;
}

void CEngDownButton::SetSel(int position) {
  Choose(position, true);
}
void CEngDownButton::SetDefaultSel(int position) {
  Choose(position, false);
}

void CEngDownButton::SetDefaultText(const QString& text) {
  defaultCaption_ = text;
  if (chosenCommand == -1) {
    shown_ = defaultCaption_;
    setText(shown_);
  }
}

void CEngDownButton::OnCommand(int id) {
  CEngPopButton::OnCommand(id);
  if (chosenCommand == -1) {
    shown_ = defaultCaption_;
    nothingChosen_ = true;
  } else if (ignoreNext_) {
    ignoreNext_ = false;  // the caption SetSel gave stays
    return;
  } else if (QAction* a = FindCommand(id)) {
    shown_ = a->text().left(256);
    nothingChosen_ = false;
  }
  setText(shown_);
}

void CEngDownButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint pt = e->position().toPoint();
  if (selectorOpen_) {
    selectorOpen_ = false;
  } else if (captionArea_.contains(pt) && !nothingChosen_) {
    arrowPressed_ = captionPressed_ = true;
    DoInvalidate();
    CZirIreButton::mousePressEvent(e);  // an ordinary press: the parent hears the click on release
  } else if (arrowArea_.contains(pt)) {
    selectorOpen_ = arrowPressed_ = true;
    DoInvalidate();
    OpenMenu();
    selectorOpen_ = captionPressed_ = arrowPressed_ = false;
    DoInvalidate();
  }
}

void CEngDownButton::mouseReleaseEvent(QMouseEvent* e) {
  selectorOpen_ = captionPressed_ = arrowPressed_ = false;
  DoInvalidate();
  CZirIreButton::mouseReleaseEvent(e);
}

void CEngDownButton::enterEvent(QEnterEvent* e) {
  if (nothingChosen_) return;  // an empty selector shows no hover
  CZirIreButton::enterEvent(e);
}

void CEngDownButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int L_NORMAL = 1, L_HOVER = 2, L_PRESSED = 3, L_DISABLED = 4;
  int left = L_NORMAL, right = 0;
  if (!isEnabled()) {
    left = L_DISABLED, right = 3;
  } else if (nothingChosen_) {
    left = L_DISABLED, right = arrowPressed_ ? 2 : hover_ ? 1 : 0;
  } else if (arrowPressed_) {
    left = captionPressed_ ? L_PRESSED : L_HOVER, right = 2;
  } else if (hover_) {
    left = L_HOVER, right = 1;
  }
  if (const QImage* img = Picture(left)) p.drawImage(captionArea_, *img);
  if (Drawable(arrow_[right])) p.drawImage(arrowArea_, *arrow_[right]);
  QRect text = rect();
  if (Drawable(arrow_[0])) text.setRight(text.right() - arrow_[0]->width());
  p.setFont(CaptionFont(underline_ && isEnabled() && !isDown() && hover_));
  p.setPen(platform::ToQColor(textColour_));
  platform::DrawText(
      p, text, shown_,
      platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_WORD_ELLIPSIS);
}
