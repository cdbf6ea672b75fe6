/*
 * Shows a horizontal row of caption buttons between two arrow buttons, and only a run of them that
 * fits is visible at once. RefInitData measures that run, storing its length in shown_ and the
 * left offset that centres it in itemsLeft_. ShowBtnAndDraw then places buttons first_ to first_ +
 * shown_ - 1 and hides the others, and DrawBk paints the background and separators. Arrow commands
 * arriving through event move first_ by one, while item commands restyle the row and forward the
 * index to the parent. Create must run before layout does anything, since the layout steps return
 * early while left_ is null.
 */
#include "skinctl/RollBtnCtrl.h"

#include <QPainter>

#include "skinctl/SkinButton.h"

namespace {
constexpr platform::COLORREF kNormalColour = platform::RGB(111, 67, 47);
constexpr platform::COLORREF kSelectedColour = platform::RGB(67, 21, 10);

// A selected item gets size 15 at weight 700, and any other item gets size 12 at weight 400.
platform::LOGFONTA ItemFont(bool selected) {
  platform::LOGFONTA font = platform::MakeLogFont(selected ? 15 : 12, selected ? 700 : 400, "宋体");
  font.lfCharSet = 134;
  return font;
}

// The first picture fills the first two picture slots and the second fills the last two; the 24x20
// rectangle is only a start size until SetAutoSize.
CZirIreButton* MakeArrow(QWidget* parent, int id, const char* normal, const char* pressed) {
  auto* b = new CZirIreButton(parent);
  b->Create(QString(), true, QRect(0, 0, 24, 20), parent, id);
  b->SetPic(normal, normal, pressed, pressed);
  b->QuiteTransparent(true);
  b->SetAutoSize();
  b->show();
  return b;
}
}  // namespace

CRollBtnCtrl::CRollBtnCtrl(QWidget* parent) : CBaseDrawWnd(parent) {}

// Only the buttons in items_ are deleted here; left_ and right_ are not touched.
CRollBtnCtrl::~CRollBtnCtrl() {
  DeleAllItem();
}

// The arrows are created before ShowLeftOrRighBtn because it returns at once while left_ is null.
bool CRollBtnCtrl::Create(bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  platform::SetControlId(this, id);
  setGeometry(rect);
  left_ = MakeArrow(this, kLeftArrowId, "/Parvo/向左-1.png", "/Parvo/向左-2.png");
  right_ = MakeArrow(this, kRightArrowId, "/Parvo/向右-1.png", "/Parvo/向右-2.png");
  separator_ = skinctl::LoadPackImage(QStringLiteral("Image/Normal/Parvo/竖分隔线.png"));
  ShowLeftOrRighBtn();
  setVisible(visible);
  return true;
}

// The command id is kFirstItemId plus the index, so the third item gets 1926, and event subtracts
// kFirstItemId to recover the index. The button starts hidden, and ShowBtnAndDraw decides whether
// it shows once RefInitData has counted its width.
void CRollBtnCtrl::AddStringItem(const QString& caption) {
  const int index = ItemCount();
  auto* b = new CZirIreButton(this);
  b->Create(QString(), true, QRect(0, 0, 24, 20), this, kFirstItemId + index);
  b->SetPic("/Parvo/透明按钮.png", "/Parvo/透明按钮.png", "/Parvo/透明按钮.png", "/Parvo/透明按钮.png");
  b->SetTextFont(ItemFont(false));
  b->QuiteTransparent(true);
  b->SetTextColor(kNormalColour);
  b->SetAutoSize();
  b->setText(caption);
  b->hide();
  items_.push_back(b);
  RefInitData();
  ShowBtnAndDraw();
}

void CRollBtnCtrl::DeleAllItem() {
  for (CZirIreButton* b : items_) delete b;
  items_.clear();
}

// Only the named button is restyled and disabled, so it cannot be clicked again; the other buttons
// keep whatever style they had, unlike in EnableWindowBtn.
void CRollBtnCtrl::SetSelectItem(int index) {
  if (index < 0 || index >= ItemCount()) return;
  CZirIreButton* b = Item(index);
  b->SetTextFont(ItemFont(true));
  b->SetTextColor(kSelectedColour);
  b->setEnabled(false);
}

// Exactly one button ends up bold, dark and disabled; an index outside the list leaves every
// button normal and enabled.
void CRollBtnCtrl::EnableWindowBtn(int index) {
  for (int i = 0; i < ItemCount(); ++i) {
    CZirIreButton* b = Item(i);
    b->SetTextFont(ItemFont(i == index));
    b->SetTextColor(i == index ? kSelectedColour : kNormalColour);
    b->setEnabled(i != index);
  }
}

// Both arrows are centred vertically: with a height of 30 and a 20-pixel arrow, each sits at y 5.
// The right arrow is placed flush with the right edge.
void CRollBtnCtrl::ShowLeftOrRighBtn() {
  if (!left_) return;
  const int H = height();
  left_->move(0, (H - left_->height()) / 2);
  right_->move(width() - right_->width(), (H - right_->height()) / 2);
}

// The band is the width left between the arrows, and buttons are added until the next one would
// overflow it. Example: width 300 and 24-pixel arrows give a band of 252. Four 80-pixel buttons
// sum to 240 after three, and the fourth would pass 252, so shown_ is 3 and itemsLeft_ is (252 -
// 240) / 2 + 24 = 30.
void CRollBtnCtrl::RefInitData() {
  if (!left_ || items_.empty()) return;
  const int band = width() - 2 * left_->width();
  int sum = 0;
  for (int k = 0; k < ItemCount(); ++k) {
    if (sum + Item(k)->width() > band) {
      // The shown count comes from the first buttons' widths, whichever button is shown first.
      itemsLeft_ = (band - sum) / 2 + left_->width();
      shown_ = k;
      return;
    }
    sum += Item(k)->width();
  }
  // Here every button fits, so scrolling is impossible and first_ returns to 0. Two 80-pixel
  // buttons give (252 - 160) / 2 + 24 = 70.
  itemsLeft_ = (band - sum) / 2 + left_->width();
  shown_ = ItemCount();
  first_ = 0;
}

// Visible buttons are laid edge to edge from itemsLeft_, each centred vertically. update()
// repaints so the separators follow the new positions.
void CRollBtnCtrl::ShowBtnAndDraw() {
  const int H = height();
  int x = itemsLeft_;
  for (int i = 0; i < ItemCount(); ++i) {
    CZirIreButton* b = Item(i);
    if (i < first_ || i >= first_ + shown_) {
      b->hide();
      continue;
    }
    b->move(x, (H - b->height()) / 2);
    b->show();
    x += b->width();
  }
  update();
}

// The buffer is first cleared with Source mode, which replaces pixels instead of blending, so the
// previous frame does not show through the tiled background.
void CRollBtnCtrl::DrawBk() {
  if (buffer_.isNull()) return;
  QPainter p(&buffer_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(buffer_.rect(), Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  skinctl::TileImage(p, buffer_.rect(), optionBk_);
  if (!skinctl::Drawable(separator_)) return;
  // A separator after every shown button but the last.
  const int last = std::min(first_ + shown_, ItemCount()) - 1;
  for (int i = first_; i < last; ++i) {
    const QRect b = Item(i)->geometry();
    // Each separator starts one pixel right of its button and takes that button's top and height.
    p.drawImage(QRect(b.right() + 1, b.top(), separator_->width(), b.height()), *separator_);
  }
}

// first_ stays between 0 and ItemCount() - shown_: with 5 items and 3 shown, the right arrow stops
// at first_ 2, which shows the last three.
void CRollBtnCtrl::MoveBtn(int direction) {
  if (direction < 0 && first_ != 0) --first_;
  if (direction > 0 && first_ != ItemCount() - shown_) ++first_;
  ShowBtnAndDraw();
}

// first_ is reset before RefInitData because the new width may change how many buttons fit.
void CRollBtnCtrl::resizeEvent(QResizeEvent* e) {
  CBaseDrawWnd::resizeEvent(e);
  first_ = 0;
  RefInitData();
  ShowLeftOrRighBtn();
  ShowBtnAndDraw();
}

// Only WM_COMMAND with a zero high word is acted on, and the low word is the sender's id. Every
// platform message event returns true, so none of them reach the base class.
bool CRollBtnCtrl::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    if (m->message == platform::WM_COMMAND && platform::HiWord(m->wParam) == 0) {
      const int id = static_cast<int>(platform::LoWord(m->wParam));
      if (id == kLeftArrowId) MoveBtn(-1);
      if (id == kRightArrowId) MoveBtn(1);
      const int index = id - kFirstItemId;
      if (index >= 0 && index < ItemCount()) {
        EnableWindowBtn(index);
        // The parent receives the original wParam along with the zero-based index.
        platform::SendMessage(parentWidget(), WM_ROLL_ITEM_CLICKED, m->wParam, index);
      }
    }
    return true;
  }
  return CBaseDrawWnd::event(e);
}
