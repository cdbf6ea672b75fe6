#include "skinctl/CheckRadio.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Message.h"

using skinctl::Drawable;

namespace {
const QImage* Pic(const skinctl::ImagePtr& p) {
  return Drawable(p) ? p.get() : nullptr;
}

// Loads each non-empty relative path into its slot; shared by the two preset families.
void LoadSlots(const QString& style, QString (&rel)[4], const QString* args[4], skinctl::ImagePtr* pics[4]) {
  for (int i = 0; i < 4; ++i) {
    if (args[i]->isEmpty()) continue;
    rel[i] = *args[i];
    *pics[i] = skinctl::LoadPackImage(skinctl::UnitePath(QStringLiteral("Image/"), style, rel[i]));
  }
}
}  // namespace

// ---- shared machinery

void CSkinStateButton::SetFullScreen(bool on) {
  fullSize_ = on;
  DoInvalidate();
}
void CSkinStateButton::SetUnderLine(bool on) {
  underline_ = on;
  DoInvalidate();
}

void CSkinStateButton::SetBKPicNull() {
  checkedPic_.reset();
  normalPic_.reset();
  hoverPic_.reset();
  disabledPic_.reset();
  transparent_ = true;
  DoInvalidate();
}

void CSkinStateButton::DrawState(QPainter& p, const QImage* pic, const skinctl::ImagePtr& layoutPic,
                                 bool underlined, bool centreFullSize) {
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const int W = width(), H = height();
  QRect caption = rect();
  if (fullSize_) {
    if (pic) p.drawImage(QRect(0, 0, W, H), *pic);
  } else {
    // Without the layout picture the caption starts at the left edge.
    const int lw = skinctl::Width(layoutPic), lh = skinctl::Height(layoutPic);
    const int y = H / 2 - lh / 2;
    if (pic) p.drawImage(QRect(2, y, lw ? lw : pic->width(), lh ? lh : pic->height()), *pic);
    caption.setLeft(caption.left() + (lw ? lw + 7 : 0));
  }
  p.setFont(CaptionFont(underlined));
  p.setPen(platform::ToQColor(textColour_));
  if (centreFullSize)
    platform::DrawText(p, caption, text(),
                       fullSize_ ? platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE
                                 : platform::DT_VCENTER | platform::DT_SINGLELINE);
  else
    skinctl::DrawCaption(p, caption, text(), placement_, offsetX_, offsetY_, false);
}

// ---- check button

// Checkable so that a click runs nextCheckState, which flips the kept state once.
CSkinCheckButton::CSkinCheckButton(QWidget* parent) : CSkinStateButton(parent) {
  setCheckable(true);
}

void CSkinCheckButton::SetStyle(const QString&, unsigned long) {
  DoInvalidate();
}
void CSkinCheckButton::SetPic(const char*, const char*, const char*, const char*) {
  DoInvalidate();
}
void CSkinCheckButton::SetPic(const QString&, const QString&, const QString&, const QString&) {
  DoInvalidate();
}

void CSkinCheckButton::SetCheck(int value) {
  checked_ = value > 0;
  DoInvalidate();
}

void CSkinCheckButton::SetAutoSize() {
  if (!Drawable(normalPic_) || !fullSize_) return;
  resize(normalPic_->size());
  DoInvalidate();
}

void CSkinCheckButton::nextCheckState() {
  checked_ = !checked_;
  DoInvalidate();
}

void CSkinCheckButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage* pic;
  if (!isEnabled() || !hover_ || checked_)
    pic = checked_ ? Pic(checkedPic_) : Pic(normalPic_);
  else
    pic = Pic(hoverPic_);
  bool underlined = underline_ && isEnabled() && !isDown() && hover_;
  DrawState(p, pic, normalPic_, underlined, false);
}

// ---- radio button

CSkinRadioButton::CSkinRadioButton(QWidget* parent) : CSkinStateButton(parent) {}

void CSkinRadioButton::SetStyle(const QString&, unsigned long) {
  DoInvalidate();
}
void CSkinRadioButton::SetPic(const char*, const char*, const char*, const char*) {
  DoInvalidate();
}
void CSkinRadioButton::SetPic(const QString&, const QString&, const QString&, const QString&) {
  DoInvalidate();
}

void CSkinRadioButton::SetAutoSize() {
  if (!Drawable(normalPic_) || !fullSize_) return;
  resize(normalPic_->size());
  DoInvalidate();
}

void CSkinRadioButton::SetWindowText(const QString& text) {
  setText(text);
  DoInvalidate();
}

bool CSkinRadioButton::event(QEvent* e) {
  if (auto* m = platform::MessageEvent::From(e)) {
    if (m->message == platform::BM_GETCHECK) {
      m->result = checked_ ? platform::BST_CHECKED : platform::BST_UNCHECKED;
      return true;
    }
    if (m->message == platform::BM_SETCHECK) {
      bool on = m->wParam != 0;
      if (on != checked_) {
        checked_ = on;
        DoInvalidate();
      }
      m->result = 0;
      return true;
    }
  }
  return CSkinStateButton::event(e);
}

void CSkinRadioButton::UncheckGroup() {
  QWidget* parent = parentWidget();
  if (!parent) return;
  // The group is the run of radio buttons around this one, bounded by group starts.
  std::vector<CSkinRadioButton*> run;
  bool mine = false;
  for (QObject* o : parent->children()) {
    auto* r = dynamic_cast<CSkinRadioButton*>(o);
    if (!r) continue;
    if (r->groupStart_ && !run.empty()) {
      if (mine) break;
      run.clear();
    }
    run.push_back(r);
    mine = mine || r == this;
  }
  if (!mine) return;
  for (auto* r : run)
    if (r != this) platform::SendMessage(r, platform::BM_SETCHECK, platform::BST_UNCHECKED, 0);
}

void CSkinRadioButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    // Checked even when released outside it; the click notice then does not come.
    checked_ = true;
    UncheckGroup();
    DoInvalidate();
  }
  CSkinStateButton::mouseReleaseEvent(e);
}

void CSkinRadioButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage* pic = !isEnabled() ? Pic(disabledPic_)
                      : checked_   ? Pic(checkedPic_)
                      : hover_     ? Pic(hoverPic_)
                                   : Pic(normalPic_);
  // Side by side, the disabled picture sets the size; the normal one stands in when it is missing.
  DrawState(p, pic, Drawable(disabledPic_) ? disabledPic_ : normalPic_, false, true);
}

// ---- presets

CZirIreCheckButton::CZirIreCheckButton(QWidget* parent) : CSkinCheckButton(parent) {
  CZirIreCheckButton::SetPic(QString(rel_[0]), QString(rel_[1]), QString(rel_[2]), QString(rel_[3]));
  textColour_ = 0xFFFFFF;
}

void CZirIreCheckButton::SetPic(const QString& checked, const QString& unchecked, const QString& hover,
                                const QString& disabled) {
  const QString* args[4] = {&checked, &unchecked, &hover, &disabled};
  skinctl::ImagePtr* pics[4] = {&checkedPic_, &normalPic_, &hoverPic_, &disabledPic_};
  LoadSlots(style_, rel_, args, pics);
  DoInvalidate();
}

void CZirIreCheckButton::SetPic(const char* checked, const char* unchecked, const char* hover,
                                const char* disabled) {
  const char* args[4] = {checked, unchecked, hover, disabled};
  for (int i = 0; i < 4; ++i)
    if (args[i]) rel_[i] = QString::fromUtf8(args[i]);
  SetPic(QString(rel_[0]), QString(rel_[1]), QString(rel_[2]), QString(rel_[3]));
}

void CZirIreCheckButton::SetStyle(const QString& style, unsigned long textColour) {
  style_ = style;
  if (textColour != static_cast<unsigned long>(-1) && textColour != 0xFFFFFFFFul) textColour_ = textColour;
  SetPic(QString(rel_[0]), QString(rel_[1]), QString(rel_[2]), QString(rel_[3]));
}

CZirIreRadioButton::CZirIreRadioButton(QWidget* parent) : CSkinRadioButton(parent) {
  CZirIreRadioButton::SetPic(QString(rel_[0]), QString(rel_[1]), QString(rel_[2]), QString(rel_[3]));
  textColour_ = 0xFFFFFF;
  transparent_ = true;
}

void CZirIreRadioButton::SetPic(const QString& normal, const QString& hover, const QString& checked,
                                const QString& disabled) {
  const QString* args[4] = {&normal, &hover, &checked, &disabled};
  skinctl::ImagePtr* pics[4] = {&normalPic_, &hoverPic_, &checkedPic_, &disabledPic_};
  LoadSlots(style_, rel_, args, pics);
  DoInvalidate();
}

void CZirIreRadioButton::SetPic(const char* normal, const char* hover, const char* checked,
                                const char* disabled) {
  const char* args[4] = {normal, hover, checked, disabled};
  for (int i = 0; i < 4; ++i)
    if (args[i]) rel_[i] = QString::fromUtf8(args[i]);
  SetPic(QString(rel_[0]), QString(rel_[1]), QString(rel_[2]), QString(rel_[3]));
}

void CZirIreRadioButton::SetStyle(const QString& style, unsigned long textColour) {
  style_ = style;
  if (textColour != static_cast<unsigned long>(-1) && textColour != 0xFFFFFFFFul) textColour_ = textColour;
  SetPic(QString(rel_[0]), QString(rel_[1]), QString(rel_[2]), QString(rel_[3]));
}
