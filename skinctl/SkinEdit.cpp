#include "skinctl/SkinEdit.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/gui/Message.h"

// ======== CSkinEdit

CSkinEdit::CSkinEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  ApplyColours();
  // Typing repaints the parent's skin under a transparent edit.
  connect(this, &QLineEdit::textChanged, this, [this] { RepaintParentUnder(); });
}

bool CSkinEdit::Create(bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setGeometry(rect);
  platform::SetControlId(this, id);
  setVisible(visible);
  return true;
}

void CSkinEdit::ApplyColours() {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, transparent_ ? QColor(Qt::transparent) : platform::ToQColor(bkColour_));
  pal.setColor(QPalette::Text, platform::ToQColor(textColour_));
  setPalette(pal);
  setAttribute(Qt::WA_TranslucentBackground, transparent_);
}

void CSkinEdit::RepaintParentUnder() {
  if (parentWidget()) parentWidget()->update(geometry());
}

void CSkinEdit::SetTextFont(const platform::LOGFONTA& font) {
  setFont(platform::ToQFont(font));
}

void CSkinEdit::SetTextColor(const platform::COLORREF& colour) {
  textColour_ = colour;
  ApplyColours();
  update();
}

void CSkinEdit::SetBorderColor(const platform::COLORREF& colour) {
  borderColour_ = colour;
  drawBorder_ = true;
  update();
}

void CSkinEdit::SetBKColor(const platform::COLORREF& colour) {
  bkColour_ = colour;
  ApplyColours();
  update();
}

void CSkinEdit::SetLineColor(const platform::COLORREF& colour) {
  lineColour_ = colour;
  drawLine_ = true;
  update();
}

void CSkinEdit::SetStyle(const QString&, platform::COLORREF) {
  update();
}

void CSkinEdit::paintEvent(QPaintEvent* e) {
  if (transparent_ != (palette().color(QPalette::Base).alpha() == 0)) ApplyColours();
  QLineEdit::paintEvent(e);
  QPainter p(this);
  if (drawBorder_) {
    p.setPen(platform::ToQColor(borderColour_));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (drawLine_) {
    p.setPen(platform::ToQColor(lineColour_));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
}

void CSkinEdit::mousePressEvent(QMouseEvent* e) {
  RepaintParentUnder();
  QLineEdit::mousePressEvent(e);
}

// ======== presets

CZirIreEdit::CZirIreEdit(QWidget* parent) : CSkinEdit(parent) {
  SetBKColor(0x4F4F4F);
  SetTextColor(0xFFFFFF);
}

void CZirIreEdit::SetStyle(const QString&, platform::COLORREF) {
  update();
}

CLEdit::CLEdit(QWidget* parent) : CZirIreEdit(parent) {
  SetBKColor(0xFFFFFF);
  SetTextColor(0x000000);
  SetBorderColor(0xC8C8C8);
  setFocusPolicy(Qt::NoFocus);
}

void CSelectEditCtrl::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && companion_) companion_->show();
  CZirIreEdit::changeEvent(e);
}

// ======== CZirIreULEdit

CZirIreULEdit::CZirIreULEdit(QWidget* parent) : CSkinEdit(parent) {
  SetBKColor(0x000000);
  SetTextColor(0xFFFFFF);
  SetBorderColor(0x4F4F4F);
  connect(this, &QLineEdit::textEdited, this, [this] { Reformat(); });
}

void CZirIreULEdit::SetStyle(const QString&, platform::COLORREF) {
  update();
}

int CZirIreULEdit::SetWordMode(const QString& word) {
  if (word.isEmpty()) return -1;
  mode_ = kWord;
  answer_ = word;
  answerLength_ = static_cast<int>(word.size());
  reformatting_ = true;
  setText(QString(answerLength_, QLatin1Char('_')));
  reformatting_ = false;
  return 0;
}

int CZirIreULEdit::SetSentenceMode(const QString& word, const QString& sentence) {
  if (word.isEmpty() || sentence.isEmpty()) return -1;
  mode_ = kSentence;
  answer_ = word;
  answerLength_ = static_cast<int>(word.size());
  sentence_ = sentence;
  const qsizetype at = sentence.indexOf(word);
  if (at < 0) return -1;
  before_ = sentence.left(at);
  after_ = sentence.mid(at + word.size());
  reformatting_ = true;
  setText(before_ + QString(answerLength_, QLatin1Char('_')) + after_);
  reformatting_ = false;
  return 0;
}

int CZirIreULEdit::Check() const {
  return mode_ == kWord && text() == answer_ ? 0 : -1;
}

int CZirIreULEdit::BlankCaret() const {
  const qsizetype blank = text().indexOf(QLatin1Char('_'));
  if (blank >= 0) return static_cast<int>(blank);
  return mode_ == kWord ? answerLength_ : static_cast<int>(before_.size()) + answerLength_;
}

void CZirIreULEdit::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return;  // the caret stays at the blank
    default:
      break;
  }
  if (mode_ == kWord || mode_ == kSentence) setCursorPosition(BlankCaret());
  CSkinEdit::keyPressEvent(e);
}

void CZirIreULEdit::focusInEvent(QFocusEvent* e) {
  CSkinEdit::focusInEvent(e);
  if (mode_ != kNone) setCursorPosition(BlankCaret());
}

void CZirIreULEdit::Reformat() {
  if (reformatting_ || (mode_ != kWord && mode_ != kSentence)) return;
  QString t = text();
  if (mode_ == kSentence) {
    t.chop(std::min(t.size(), after_.size()));
    t.remove(0, std::min(t.size(), before_.size()));
  }
  if (t.size() > answerLength_) t.truncate(answerLength_);
  if (t.size() < answerLength_) t += QLatin1Char('_');
  if (mode_ == kSentence) t = before_ + t + after_;
  reformatting_ = true;
  setText(t);
  reformatting_ = false;
  setCursorPosition(BlankCaret());
}
