#include "skinctl/SkinStatic.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/Message.h"
#include "skinctl/DrawBase.h"

using skinctl::Drawable;

// ---- CSkinStatic

CSkinStatic::CSkinStatic(QWidget* parent) : QLabel(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
}
CSkinStatic::~CSkinStatic() = default;

bool CSkinStatic::Create(const QString& text, bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setText(text);
  setGeometry(rect);
  platform::SetControlId(this, id);
  setVisible(visible);
  return true;
}

void CSkinStatic::SetStyle(const QString&, unsigned long) {
  DoInvalidate();
}
void CSkinStatic::SetPic(const QString&) {
  DoInvalidate();
}
void CSkinStatic::SetPic(const char*) {
  DoInvalidate();
}

void CSkinStatic::SetTextColor(platform::COLORREF colour) {
  textColour_ = colour;
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, platform::ToQColor(colour));
  setPalette(pal);
  DoInvalidate();
}

void CSkinStatic::SetTextFont(platform::LOGFONTA font) {
  setFont(platform::ToQFont(font));
  DoInvalidate();
}

void CSkinStatic::SetWindowText(const QString& text) {
  setText(text);
  DoInvalidate();  // the skin under the old text is drawn again
}

void CSkinStatic::DoInvalidate() {
  update();
  QWidget* target = freshWindow_ ? freshWindow_.data() : parentWidget();
  if (target && parentWidget()) target->update(QRect(mapTo(target, QPoint(0, 0)), size()));
}

CZirIreStatic::CZirIreStatic(QWidget* parent) : CSkinStatic(parent) {
  SetTextFont(platform::MakeLogFont(12, 0, "宋体"));
  SetTextColor(0xFFFFFF);
}

void CZirIreStatic::SetStyle(const QString& style, unsigned long textColour) {
  if (textColour != static_cast<unsigned long>(-1) && textColour != 0xFFFFFFFFul) SetTextColor(textColour);
  CSkinStatic::SetStyle(style, textColour);
}

// ---- CSkinPicStatic

CSkinPicStatic::CSkinPicStatic(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
}

void CSkinPicStatic::SetStyle(const QString&, unsigned long) {
  update();
}
void CSkinPicStatic::SetPic(const char*, const char*, const char*) {
  update();
}
void CSkinPicStatic::SetPic(const QString&, const QString&, const QString&) {
  update();
}

void CSkinPicStatic::AddItem(QWidget* w) {
  if (!w || !parentWidget() || w->parentWidget() != parentWidget()) return;
  QRect shared = geometry().intersected(w->geometry());
  if (shared.isEmpty()) return;
  items_.push_back({shared.translated(-pos()), w});
}

void CSkinPicStatic::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const skinctl::ImagePtr& pic = hover_ ? hoverPic_ : normalPic_;
  if (Drawable(pic)) p.drawImage(rect(), *pic);
}

void CSkinPicStatic::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
}

void CSkinPicStatic::leaveEvent(QEvent*) {
  hover_ = false;
  update();
}

void CSkinPicStatic::mouseMoveEvent(QMouseEvent* e) {
  hovered_ = nullptr;
  for (const auto& item : items_)
    if (item.rect.contains(e->position().toPoint())) {
      hovered_ = item.window;
      break;
    }
  QWidget::mouseMoveEvent(e);
}

void CSkinPicStatic::mousePressEvent(QMouseEvent* e) {
  if (hovered_) {
    // The point stays in this picture's coordinates, as the windows under it expect.
    QMouseEvent forwarded(e->type(), e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                          e->buttons(), e->modifiers());
    QApplication::sendEvent(hovered_, &forwarded);
    hovered_->update();
    return;
  }
  QWidget::mousePressEvent(e);
}

CZirIrePicStatic::CZirIrePicStatic(QWidget* parent) : CSkinPicStatic(parent) {
  for (int i = 0; i < 3; ++i) Load(i);
}

void CZirIrePicStatic::Load(int i) {
  skinctl::ImagePtr* pics[3] = {&normalPic_, &hoverPic_, &disabledPic_};
  *pics[i] = skinctl::LoadFileImage(skinctl::ProgramFolder() + "/image/" + style_ + rel_[i]);
}

void CZirIrePicStatic::SetPic(const QString& normal, const QString& hover, const QString& disabled) {
  const QString* args[3] = {&normal, &hover, &disabled};
  for (int i = 0; i < 3; ++i)
    if (!args[i]->isEmpty()) {
      rel_[i] = *args[i];
      Load(i);
    }
  update();
}

void CZirIrePicStatic::SetPic(const char* normal, const char* hover, const char* disabled) {
  const char* args[3] = {normal, hover, disabled};
  for (int i = 0; i < 3; ++i)
    if (args[i]) rel_[i] = QString::fromUtf8(args[i]);
  SetPic(QString(rel_[0]), QString(rel_[1]), QString(rel_[2]));
}

void CZirIrePicStatic::SetStyle(const QString& style, unsigned long) {
  style_ = style;
  for (int i = 0; i < 3; ++i) Load(i);
  update();
}

// ---- CSkinProgress

CSkinProgress::CSkinProgress(QWidget* parent) : QWidget(parent) {}

void CSkinProgress::SetStyle(const QString&, unsigned long) {
  update();
}
void CSkinProgress::SetItemPic(const char*) {
  update();
}
void CSkinProgress::SetItemPic(const QString&) {
  update();
}
void CSkinProgress::SetBKPic(const char*) {
  update();
}
void CSkinProgress::SetBKPic(const QString&) {
  update();
}

void CSkinProgress::SetRange(int lower, int upper) {
  if (lower >= upper) return;  // the range is never empty
  lower_ = lower;
  upper_ = upper;
  update();
}

void CSkinProgress::SetPos(int pos) {
  if (pos < lower_ || pos > upper_) return;
  pos_ = pos;
  update();
}

bool CSkinProgress::StepIt(bool forward) {
  pos_ += forward ? 1 : -1;
  if (pos_ > upper_ || pos_ < lower_) {
    pos_ = forward ? upper_ : lower_;
    return false;
  }
  update();
  return true;
}

void CSkinProgress::SetStep(int step) {
  if (step > 0 && step < upper_ - lower_) {
    step_ = step;
    update();
  }
}

void CSkinProgress::SetBorderColor(platform::COLORREF c) {
  borderColour_ = c;
  update();
}
void CSkinProgress::SetFrameBorder(int n) {
  frameBorder_ = n;
  update();
}
void CSkinProgress::SetFrameHeight(int h) {
  frameHeight_ = h;
  update();
}
void CSkinProgress::SetFrameWidth(int w) {
  frameWidth_ = w;
  update();
}

int CSkinProgress::DoneWidth() const {
  // The position is kept inside the range, and the range is never empty: no division by zero.
  double fraction = static_cast<double>(pos_ - lower_) / static_cast<double>(upper_ - lower_);
  return static_cast<int>(width() * fraction);
}

void CSkinProgress::paintEvent(QPaintEvent*) {
  QPainter target(this);
  const int W = width(), H = height();
  {
    CMemDC buffer(&target, W, H + 2);
    QPainter p(&buffer);
    if (Drawable(bkPic_)) {
      // Tiled, every other row of tiles flipped, so the groove stays seamless.
      QImage pair(bkPic_->width(), bkPic_->height() * 2, QImage::Format_ARGB32_Premultiplied);
      QPainter pp(&pair);
      pp.drawImage(0, 0, *bkPic_);
      pp.drawImage(0, bkPic_->height(), bkPic_->mirrored(false, true));
      pp.end();
      p.fillRect(QRect(0, 0, W, H), QBrush(pair));
    }
    if (Drawable(barPic_)) p.drawImage(QRect(0, 0, DoneWidth(), H), *barPic_);
    p.setPen(platform::ToQColor(0x0861AC));
    p.drawRect(0, 0, W - 2, H - 2);
  }
}

CZirIreProgress::CZirIreProgress(QWidget* parent) : CSkinProgress(parent) {
  QString folder = skinctl::ProgramFolder() + "/Image/" + style_;
  barPic_ = skinctl::LoadFileImage(folder + barRel_);
  bkPic_ = skinctl::LoadFileImage(folder + bkRel_);
  SetRange(0, 10);
  SetStep(2);
  SetPos(0);
  SetFrameBorder(1);
  SetBorderColor(0xD2AE88);
}

void CZirIreProgress::SetItemPic(const QString& path) {
  if (!path.isEmpty()) {
    barRel_ = path;
    barPic_ = skinctl::LoadPackImage(skinctl::UnitePath("Image/", style_, barRel_));
  }
  CSkinProgress::SetItemPic(path);
}

void CZirIreProgress::SetItemPic(const char* path) {
  if (path) barRel_ = QString::fromUtf8(path);
  SetItemPic(QString(barRel_));
}

void CZirIreProgress::SetBKPic(const QString& path) {
  if (!path.isEmpty()) {
    bkRel_ = path;
    bkPic_ = skinctl::LoadPackImage(skinctl::UnitePath("Image/", style_, bkRel_));
  }
  CSkinProgress::SetBKPic(path);
}

void CZirIreProgress::SetBKPic(const char* path) {
  if (path) bkRel_ = QString::fromUtf8(path);
  SetBKPic(QString(bkRel_));
}

void CZirIreProgress::SetStyle(const QString& style, unsigned long colour) {
  style_ = style;
  if (colour != static_cast<unsigned long>(-1) && colour != 0xFFFFFFFFul) SetBorderColor(colour);
  barPic_ = skinctl::LoadPackImage(skinctl::UnitePath("Image/", style_, barRel_));
  bkPic_ = skinctl::LoadPackImage(skinctl::UnitePath("Image/", style_, bkRel_));
  CSkinProgress::SetStyle(style, colour);
}
