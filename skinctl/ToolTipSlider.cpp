#include "skinctl/ToolTipSlider.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyleOptionSlider>

#include "helperkit/VhHelp.h"
#include "platform/gui/Gdi.h"
#include "skinctl/DrawBase.h"

using skinctl::Drawable;

namespace {
QString AbsoluteFromProgram(const QString& relative) {
  QString path = relative;
  CZirIreSliderControl::TransExeAbPath(path, 1);
  return path;
}
}  // namespace

// ======== CSkinToolTip

CSkinToolTip::CSkinToolTip(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  SetPic(QStringLiteral("Image/Normal/Controls/SkinToopTip/bkg.png"));
}

void CSkinToolTip::SetPic(const QString& relativePath) {
  background_ = skinctl::LoadFileImage(AbsoluteFromProgram(relativePath));
  if (background_->isNull()) background_.reset();  // the flat background stands in
}

QStringList CSkinToolTip::Lines() const {
  QString t = text_;
  t.remove(QLatin1Char('\r'));
  return t.split(QLatin1Char('\n'));
}

QRect CSkinToolTip::Placement(QPoint cursor, int cursorHeight, int screenWidth) const {
  QFontMetrics fm(font());
  int widest = 0;
  const QStringList lines = Lines();
  for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
  const int w = widest + 4 + 2 * kMargin;
  const int h = static_cast<int>(lines.size()) * fm.height() + 4 + 2 * kMargin;
  QRect r(cursor.x(), cursor.y() + cursorHeight, w, h);
  const int limit = screenWidth - 20;
  if (r.right() + 1 > limit) r.moveLeft(r.left() - (r.right() + 1 - limit));
  return r;
}

void CSkinToolTip::ShowAt(QPoint cursor) {
  const QScreen* screen = QGuiApplication::screenAt(cursor);
  const int screenWidth = screen ? screen->geometry().width() : 1024;
  const int cursorHeight = 20;
  setGeometry(Placement(cursor, cursorHeight, screenWidth));
  QPainterPath path;
  path.addRoundedRect(QRectF(rect()), 2, 2);
  setMask(QRegion(path.toFillPolygon().toPolygon()));
  show();
}

void CSkinToolTip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (background_)
    p.drawImage(rect(), *background_);
  else
    p.fillRect(rect(), platform::ToQColor(0xB5E4FF));
  p.setPen(palette().color(QPalette::ToolTipText));
  const QRect text = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  const QString shown = Lines().join(QLatin1Char('\n'));
  platform::DrawText(p, text, shown,
                     shown.contains(QLatin1Char('\n')) ? platform::DT_WORDBREAK
                                                       : platform::DT_VCENTER | platform::DT_SINGLELINE);
}

// ======== CZirIreSliderControl

CZirIreSliderControl::CZirIreSliderControl(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  SetPic(QStringLiteral("Image/Normal/Controls/ZirIreSliderControl/指标.png"),
         QStringLiteral("Image/Normal/Controls/ZirIreSliderControl/指标-底1.png"),
         QStringLiteral("Image/Normal/Controls/ZirIreSliderControl/指标-底部点.png"));
  setTickPosition(QSlider::TicksBelow);
}

void CZirIreSliderControl::TransExeAbPath(QString& path, int slash) {
  std::string p = path.toStdString();
  VhHelp::TransExeAbPath(p, slash);
  path = QString::fromStdString(p);
}

void CZirIreSliderControl::SetPic(const QString& thumb, const QString& channel, const QString& tick) {
  const QString* args[3] = {&thumb, &channel, &tick};
  skinctl::ImagePtr* pics[3] = {&thumb_, &channel_, &tick_};
  for (int i = 0; i < 3; ++i) {
    if (args[i]->isEmpty()) continue;
    paths_[i] = AbsoluteFromProgram(*args[i]);
    *pics[i] = skinctl::LoadFileImage(paths_[i]);
  }
  update();
}

int CZirIreSliderControl::TickCount() const {
  const int interval = tickInterval() > 0 ? tickInterval() : std::max(1, pageStep());
  return (maximum() - minimum()) / interval + 1;
}

std::vector<int> CZirIreSliderControl::TickPositions(int left, int width) const {
  const int n = TickCount();
  // A single tick sits at the channel's start: there is no spacing to divide.
  const int step = n > 1 ? width / (n - 1) : 0;
  std::vector<int> xs;
  for (int i = 0, x = left; i < n; ++i, x += step) xs.push_back(x);
  return xs;
}

void CZirIreSliderControl::paintEvent(QPaintEvent* e) {
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
  if (!Drawable(channel_) && !Drawable(tick_) && !Drawable(thumb_)) {
    QSlider::paintEvent(e);
    return;
  }
  QPainter p(this);
  const QRect channel(groove.left(), groove.center().y() - 3, groove.width(), 6);
  if (Drawable(channel_)) skinctl::TileImage(p, channel, *channel_);
  if (Drawable(tick_))
    for (int x : TickPositions(channel.left(), channel.width()))
      p.drawImage(x, channel.bottom() + 1 + 7, *tick_);
  if (Drawable(thumb_))
    p.drawImage(handle.center().x() - thumb_->width() / 2, handle.center().y() - thumb_->height() / 2,
                *thumb_);
}
