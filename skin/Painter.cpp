#include "skin/Painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <vector>

#include "skin/Palette.h"

namespace skin {
namespace {

// Visual state of a picture: 1 normal, 2 mouse over, 3 pressed/checked, 4 disabled.
int StateOf(const QString& path) {
  static const QRegularExpression num(QStringLiteral("-(\\d)\\.(png|jpg)$"));
  auto m = num.match(path);
  if (m.hasMatch()) return m.captured(1).toInt();
  QString p = path.toLower();
  if (p.contains(QLatin1String("grey")) || p.contains(QLatin1String("unable"))) return 4;
  if (p.contains(QLatin1String("down"))) return 3;
  if (p.contains(QLatin1String("_in")) || p.endsWith(QLatin1String("/in.png"))) return 2;
  return 1;
}

QFont SerifFont(int px, bool bold = false) {
  QFont f(QStringLiteral("Noto Serif CJK SC"));
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Raised plaque: cinnabar for primary buttons, paper with a gold edge for secondary ones.
QImage Button(int w, int h, int state, bool primary, const QString& label = {}) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(0.5, 0.5, w - 1, h - 1);
  QColor top, bottom, edge;
  if (state == 4) {
    top = kDisabled.lighter(108), bottom = kDisabled, edge = kDisabledText;
  } else if (primary) {
    top = state == 2 ? kCinnabarLight.lighter(110) : state == 3 ? kCinnabarDark : kCinnabarLight;
    bottom = state == 3 ? kCinnabar : kCinnabar.darker(state == 2 ? 100 : 108);
    edge = kCinnabarDark;
  } else {
    top = state == 2 ? kPaper.lighter(103) : state == 3 ? kPaperShade : kPaper;
    bottom = state == 3 ? kPaperDeep : kPaperDeep;
    edge = state == 2 ? kCinnabar : kGold;
  }
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(edge, 1));
  p.setBrush(g);
  p.drawRoundedRect(r, 4, 4);
  if (state != 4 && h > 8 && w > 8) {
    QColor inner = primary ? kGoldLight : kGoldLight;
    inner.setAlpha(state == 2 ? 200 : 110);
    p.setPen(QPen(inner, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
  }
  if (!label.isEmpty()) {
    p.setFont(SerifFont(qMin(14, h - 10), true));
    p.setPen(state == 4 ? kDisabledText : primary ? kPaper : kInk);
    p.drawText(QRectF(0, state == 3 ? 1 : 0, w, h), Qt::AlignCenter, label);
  }
  return img;
}

// A square key with a glyph: arrows, close, minimise and the like.
QImage GlyphButton(int w, int h, int state, const std::function<void(QPainter&, QRectF, QColor)>& glyph,
                   bool dangerHover = false) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(0.5, 0.5, w - 1, h - 1);
  QColor fill = state == 4 ? kDisabled : state == 3 ? kPaperShade : state == 2 ? kPaper : kPaperDeep;
  QColor edge = state == 4 ? kDisabledText : state == 2 ? kCinnabar : kGold;
  QColor ink = state == 4 ? kDisabledText : state == 2 ? kCinnabar : kInk;
  if (dangerHover && (state == 2 || state == 3)) {
    fill = state == 3 ? kCinnabarDark : kCinnabar;
    edge = kCinnabarDark;
    ink = kPaper;
  }
  p.setPen(QPen(edge, 1));
  p.setBrush(fill);
  p.drawRoundedRect(r, 3, 3);
  glyph(p, r, ink);
  return img;
}

void Triangle(QPainter& p, QRectF r, QColor ink, int dir) {  // 0 up, 1 down, 2 left, 3 right
  QPointF c = r.center();
  qreal s = qMin(r.width(), r.height()) * 0.22;
  QPolygonF t;
  if (dir == 0)
    t << QPointF(c.x() - s, c.y() + s * 0.6) << QPointF(c.x() + s, c.y() + s * 0.6)
      << QPointF(c.x(), c.y() - s * 0.7);
  if (dir == 1)
    t << QPointF(c.x() - s, c.y() - s * 0.6) << QPointF(c.x() + s, c.y() - s * 0.6)
      << QPointF(c.x(), c.y() + s * 0.7);
  if (dir == 2)
    t << QPointF(c.x() + s * 0.6, c.y() - s) << QPointF(c.x() + s * 0.6, c.y() + s)
      << QPointF(c.x() - s * 0.7, c.y());
  if (dir == 3)
    t << QPointF(c.x() - s * 0.6, c.y() - s) << QPointF(c.x() - s * 0.6, c.y() + s)
      << QPointF(c.x() + s * 0.7, c.y());
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(t);
}

auto Arrow(int dir) {
  return [dir](QPainter& p, QRectF r, QColor ink) { Triangle(p, r, ink, dir); };
}

void Cross(QPainter& p, QRectF r, QColor ink) {
  qreal s = qMin(r.width(), r.height()) * 0.2;
  QPointF c = r.center();
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() - s, c.y() - s), QPointF(c.x() + s, c.y() + s));
  p.drawLine(QPointF(c.x() + s, c.y() - s), QPointF(c.x() - s, c.y() + s));
}

// A loudspeaker with two sound arcs: "listen to it".
void Speaker(QPainter& p, QRectF r, QColor ink) {
  const qreal s = qMin(r.width(), r.height());
  const QPointF c(r.center().x() - s * 0.12, r.center().y());
  QPolygonF body;
  body << QPointF(c.x() - s * 0.28, c.y() - s * 0.1) << QPointF(c.x() - s * 0.12, c.y() - s * 0.1)
       << QPointF(c.x() + s * 0.06, c.y() - s * 0.27) << QPointF(c.x() + s * 0.06, c.y() + s * 0.27)
       << QPointF(c.x() - s * 0.12, c.y() + s * 0.1) << QPointF(c.x() - s * 0.28, c.y() + s * 0.1);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(body);
  p.setPen(QPen(ink, qMax<qreal>(1.0, s / 14), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (qreal radius : {s * 0.16, s * 0.3})
    p.drawArc(QRectF(c.x() + s * 0.06 - radius, c.y() - radius, 2 * radius, 2 * radius), -45 * 16, 90 * 16);
}

void Minimise(QPainter& p, QRectF r, QColor ink) {
  QPointF c = r.center();
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x() - 5, c.y() + 3), QPointF(c.x() + 5, c.y() + 3));
}

void Maximise(QPainter& p, QRectF r, QColor ink) {
  QPointF c = r.center();
  p.setPen(QPen(ink, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(c.x() - 5, c.y() - 4, 10, 8));
}

void Restore(QPainter& p, QRectF r, QColor ink) {
  QPointF c = r.center();
  p.setPen(QPen(ink, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(c.x() - 5, c.y() - 2, 8, 6));
  p.drawLine(QPointF(c.x() - 2, c.y() - 5), QPointF(c.x() + 5, c.y() - 5));
  p.drawLine(QPointF(c.x() + 5, c.y() - 5), QPointF(c.x() + 5, c.y() + 1));
}

auto Letter(const QString& ch) {
  return [ch](QPainter& p, QRectF r, QColor ink) {
    p.setPen(ink);
    p.setFont(SerifFont(int(r.height() * 0.62), true));
    p.drawText(r, Qt::AlignCenter, ch);
  };
}

// The scroll thumb: 17 wide; its rows are cut into caps, bodies and grip by the controls, so each
// band is uniform along y and stretches cleanly.
QImage Thumb(int w, int h, int state) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  QColor a = state == 3 ? kCinnabarLight : state == 2 ? kGoldLight.lighter(105) : kGoldLight;
  QColor b = state == 3 ? kCinnabar : kGold;
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, b);
  g.setColorAt(0.45, a);
  g.setColorAt(1, b.darker(110));
  for (int y = 0; y < h; ++y) {
    int inset = (y == 0 || y == h - 1) ? 2 : (y == 1 || y == h - 2) ? 1 : 0;
    p.fillRect(QRect(inset + 1, y, w - 2 - 2 * inset, 1), g);
    if (inset < 2) {
      p.fillRect(QRect(inset, y, 1, 1), b.darker(125));
      p.fillRect(QRect(w - 1 - inset, y, 1, 1), b.darker(125));
    }
  }
  if (h > 28) {
    QColor grip = state == 3 ? kPaper : kInkSoft;
    for (int y : {22, 24, 26}) p.fillRect(QRect(w / 2 - 3, y, 7, 1), grip);
  }
  return img;
}

QImage Track(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, kPaperShade);
  g.setColorAt(0.5, kPaperDeep);
  g.setColorAt(1, kPaperShade);
  p.fillRect(img.rect(), g);
  p.fillRect(QRect(0, 0, 1, h), kGold);
  return img;
}

enum class Tick { Unchecked, Hover, Checked, Disabled };

QImage CheckBox(int w, int h, Tick t, bool round) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(1.5, 1.5, w - 3, h - 3);
  QColor edge = t == Tick::Disabled ? kDisabledText : t == Tick::Hover ? kCinnabar : kInkSoft;
  QColor fill = t == Tick::Disabled ? kDisabled : t == Tick::Checked && !round ? kCinnabar : kPaper;
  p.setPen(QPen(t == Tick::Checked && !round ? kCinnabarDark : edge, t == Tick::Hover ? 1.6 : 1.1));
  p.setBrush(fill);
  if (round)
    p.drawEllipse(r);
  else
    p.drawRoundedRect(r, 2.5, 2.5);
  if (t == Tick::Checked) {
    if (round) {
      p.setPen(Qt::NoPen);
      p.setBrush(kCinnabar);
      p.drawEllipse(r.center(), r.width() * 0.26, r.height() * 0.26);
    } else {
      p.setPen(QPen(kPaper, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QPolygonF tick;
      tick << QPointF(w * 0.26, h * 0.52) << QPointF(w * 0.44, h * 0.70) << QPointF(w * 0.76, h * 0.32);
      p.drawPolyline(tick);
    }
  }
  return img;
}

// Frames are painted whole and cut into the nine pieces the controls put back together.
struct FrameSpec {
  int corner;   // width of the left and right columns, height of the bottom row
  int title;    // height of the top row
  int middle;   // size of the tiled edges and centre
  bool titled;  // a cinnabar title band along the top
};

QImage FramePiece(const FrameSpec& f, int piece) {
  int W = 2 * f.corner + f.middle, H = f.title + f.middle + f.corner;
  QImage whole = Blank(W, H);
  {
    QPainter p(&whole);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(0.5, 0.5, W - 1, H - 1);
    qreal radius = qMin(6, f.corner - 1);
    p.setPen(QPen(kInkSoft, 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(r, radius, radius);
    if (f.titled) {
      QPainterPath clip;
      clip.addRoundedRect(r, radius, radius);
      p.setClipPath(clip);
      QLinearGradient g(0, 0, 0, f.title);
      g.setColorAt(0, kCinnabarLight);
      g.setColorAt(1, kCinnabar);
      p.fillRect(QRectF(0, 0, W, f.title), g);
      p.fillRect(QRectF(0, f.title - 2, W, 2), kGold);
      p.setClipping(false);
      p.setPen(QPen(kCinnabarDark, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(r, radius, radius);
    }
    if (f.corner >= 5) {
      QColor inner = kGold;
      inner.setAlpha(150);
      p.setPen(QPen(inner, 1));
      p.setBrush(Qt::NoBrush);
      // Kept inside the corner rows, so the tiled edges and centre stay plain paper.
      qreal top = f.titled ? f.title - 1.5 : 3.5;
      p.drawRoundedRect(QRectF(3.5, top, W - 7, H - 3.5 - top), 3, 3);
    }
  }
  int col = (piece - 1) % 3, row = (piece - 1) / 3;
  int xs[] = {0, f.corner, f.corner + f.middle, W};
  int ys[] = {0, f.title, f.title + f.middle, H};
  return whole.copy(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
}

QImage PaperTile(int w, int h, bool deep = false) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(deep ? kPaperDeep : kPaper);
  QPainter p(&img);
  // A few faint fibres, kept inside the tile so it repeats without seams.
  QColor fibre = kPaperShade;
  fibre.setAlpha(60);
  p.setPen(QPen(fibre, 1));
  for (int i = 0; i < 6; ++i) {
    int x = (i * 37 + 11) % qMax(1, w - 6), y = (i * 53 + 7) % qMax(1, h - 2);
    p.drawLine(x, y, x + 4, y + (i % 2));
  }
  return img;
}

QImage Panel(int w, int h) {
  QImage img = PaperTile(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInkSoft, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
  QColor inner = kGold;
  inner.setAlpha(160);
  p.setPen(QPen(inner, 1));
  p.drawRoundedRect(QRectF(4.5, 4.5, w - 9, h - 9), 4, 4);
  return img;
}

QImage Line(int w, int h, QColor c, bool dashed = false) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  if (dashed) {
    for (int x = 0; x < w; x += 4) p.fillRect(QRect(x, 0, 2, h), c);
  } else {
    p.fillRect(img.rect(), c);
  }
  return img;
}

QImage VerticalBand(int w, int h, QColor top, QColor bottom, QColor underline = QColor()) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(img.rect(), g);
  if (underline.isValid()) p.fillRect(QRect(0, h - 2, w, 2), underline);
  return img;
}

QImage Tab(int w, int h, bool active) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  QRectF r(0.5, 0.5, w - 1, h + 6);
  path.addRoundedRect(r, 5, 5);
  p.setClipRect(QRect(0, 0, w, h));
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, active ? kPaper : kPaperDeep);
  g.setColorAt(1, active ? kPaper : kPaperShade);
  p.setPen(QPen(active ? kGold : kInkSoft.lighter(140), 1));
  p.setBrush(g);
  p.drawPath(path);
  if (active) p.fillRect(QRectF(6, 1, w - 12, 2), kCinnabar);
  return img;
}

QImage Seal(int w, int h, const QString& ch, bool round = false) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(1, 1, w - 2, h - 2);
  p.setPen(QPen(kCinnabarDark, 1));
  p.setBrush(kCinnabar);
  if (round)
    p.drawEllipse(r);
  else
    p.drawRoundedRect(r, w / 6.0, h / 6.0);
  p.setPen(QPen(kGoldLight, 1));
  p.setBrush(Qt::NoBrush);
  if (!round) p.drawRoundedRect(r.adjusted(3, 3, -3, -3), w / 8.0, h / 8.0);
  p.setPen(kPaper);
  p.setFont(SerifFont(int(h * 0.55), true));
  p.drawText(r, Qt::AlignCenter, ch);
  return img;
}

// The whole background of a dialog drawn on one picture (the about box, the tips): the titled frame
// of the dialogs with the title written in, and a deep cinnabar band across it between two gold
// hairlines, on which light text reads, with a seal at its left.
QImage Backdrop(int w, int h, int bandTop, int bandBottom, const QString& title) {
  constexpr int kTitle = 34;
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0.5, 0.5, w - 1, h - 1);
  QPainterPath outline;
  outline.addRoundedRect(r, 6, 6);
  p.setClipPath(outline);
  p.drawImage(0, 0, PaperTile(w, h));
  QLinearGradient head(0, 0, 0, kTitle);
  head.setColorAt(0, kCinnabarLight);
  head.setColorAt(1, kCinnabar);
  p.fillRect(QRectF(0, 0, w, kTitle), head);
  p.fillRect(QRectF(0, kTitle - 2, w, 2), kGold);
  if (bandBottom > bandTop) {
    QLinearGradient band(0, bandTop, 0, bandBottom);
    band.setColorAt(0, kCinnabarDark);
    band.setColorAt(1, kCinnabarDark.darker(125));
    const QRectF area(4, bandTop, w - 8, bandBottom - bandTop);
    p.fillRect(area, band);
    p.fillRect(QRectF(area.left(), area.top(), area.width(), 1), kGold);
    p.fillRect(QRectF(area.left(), area.bottom() - 1, area.width(), 1), kGold);
    const int seal = qMin(48, bandBottom - bandTop - 16);
    if (seal >= 24)
      p.drawImage(QPointF(16, bandTop + (bandBottom - bandTop - seal) / 2.0),
                  Seal(seal, seal, QStringLiteral("名")));
  }
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kCinnabarDark, 1));
  p.drawRoundedRect(r, 6, 6);
  QColor inner = kGold;
  inner.setAlpha(150);
  p.setPen(QPen(inner, 1));
  p.drawRoundedRect(QRectF(3.5, kTitle - 1.5, w - 7, h - kTitle - 2), 3, 3);
  if (!title.isEmpty()) {
    QFont f = SerifFont(12, true);
    p.setFont(f);
    p.setPen(QColor(253, 235, 200));
    p.drawText(QRectF(14, 8, w - 60, kTitle - 12), Qt::AlignLeft | Qt::AlignTop, title);
  }
  return img;
}

// A module's button on the toolbar's cinnabar band: a gold-rimmed paper medallion with the module's
// character over its name. Under the pointer a soft light plate shows behind it; pressed, a darker
// one. The disabled picture marks the module shown now, so it is the one plate of paper, like the
// front tab of a folder.
QImage Tile(int w, int h, int state, const QString& glyph, const QString& name) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF plate(3.5, 3.5, w - 7, h - 12);  // the row cuts the bottom 6 pixels off
  const bool current = state == 4;
  if (current) {
    QLinearGradient g(0, plate.top(), 0, plate.bottom());
    g.setColorAt(0, kPaper);
    g.setColorAt(1, kPaperDeep);
    p.setPen(QPen(kGold, 1));
    p.setBrush(g);
    p.drawRoundedRect(plate, 6, 6);
  } else if (state == 2 || state == 3) {
    QColor veil = state == 2 ? kGoldLight : kCinnabarDark.darker(130);
    veil.setAlpha(state == 2 ? 70 : 120);
    p.setPen(QPen(QColor(kGoldLight.red(), kGoldLight.green(), kGoldLight.blue(), 150), 1));
    p.setBrush(veil);
    p.drawRoundedRect(plate, 6, 6);
  }
  const qreal d = 40, top = 9 + (state == 3 ? 1 : 0);
  const QRectF disc((w - d) / 2, top, d, d);
  p.setPen(QPen(kGold, 2));
  p.setBrush(current ? kCinnabar : kPaper);
  p.drawEllipse(disc);
  p.setPen(QPen(current ? kGoldLight : kGoldLight, 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(disc.adjusted(3, 3, -3, -3));
  p.setFont(SerifFont(22, true));
  p.setPen(current ? kPaper : kCinnabar);
  p.drawText(disc, Qt::AlignCenter, glyph);
  p.setFont(SerifFont(13, true));
  p.setPen(current ? kCinnabarDark : kPaper);
  p.drawText(QRectF(0, top + d + 4, w, 20), Qt::AlignHCenter | Qt::AlignTop, name);
  return img;
}

// A dark lacquer tag with a gold edge, on which a caption in a light colour reads.
QImage Tag(int w, int h, int state) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, state == 2 ? kInkSoft : kInk.lighter(130));
  g.setColorAt(1, kInk);
  p.setPen(QPen(state == 2 ? kGoldLight : kGold, 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h / 2.0, h / 2.0);
  return img;
}

// Marks an image that has no picture of its own yet: a paper square with a cinnabar diamond.
QImage Placeholder(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kGold, 1));
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(kCinnabar);
  QPointF c(w / 2.0, h / 2.0);
  qreal s = qMin(w, h) * 0.2;
  p.drawPolygon(QPolygonF() << QPointF(c.x(), c.y() - s) << QPointF(c.x() + s, c.y())
                            << QPointF(c.x(), c.y() + s) << QPointF(c.x() - s, c.y()));
  return img;
}

// An ornamental band of linked 回 squares between two hairlines, in one colour. The tile repeats
// without its last column (as the dialogs tile horizontal strips), so the pattern's period is w - 1.
QImage Fret(int w, int h, QColor colour) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  const int period = qMax(1, w - 1);
  QColor line = colour;
  line.setAlpha(150);
  p.fillRect(QRect(0, 0, w, 1), line);
  p.fillRect(QRect(0, h - 1, w, 1), line);
  const int side = qMax(3, qMin(period - 4, h - 4));
  const int top = (h - side) / 2;
  for (int x0 = (period - side) / 2; x0 < w; x0 += period) {
    QColor ink = colour;
    ink.setAlpha(190);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(x0, top, side - 1, side - 1));
    const int inner = qMax(1, side / 3);
    p.fillRect(QRect(x0 + (side - inner) / 2, top + (side - inner) / 2, inner, inner), ink);
  }
  return img;
}

// The slim handle in the gap between two panes that folds one of them away: a paper pill with a
// gold edge and a small chevron (or a neutral grip) in ink, turning cinnabar under the pointer.
// A five-pointed rating star: gold when it counts, a paper outline when it does not.
QImage Star(int w, int h, bool on) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(w / 2.0, h / 2.0 + 0.5);
  const double outer = qMin(w, h) / 2.0 - 0.5, inner = outer * 0.42;
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double radius = i % 2 ? inner : outer;
    star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  p.setPen(QPen(on ? kCinnabarDark : kPaperShade.darker(115), 1));
  p.setBrush(on ? kGold : kPaperDeep);
  p.drawPolygon(star);
  return img;
}

QImage Toggle(int w, int h, int state, int dir) {  // dir: 0 up, 1 down, 2 left, 3 right, 4 grip
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0.5, 0.5, w - 1, h - 1);
  const qreal radius = qMin(w, h) / 2.0;
  const bool hover = state == 2 || state == 3;
  QLinearGradient g(0, 0, w > h ? 0 : w, w > h ? h : 0);
  g.setColorAt(0, hover ? kPaper : kPaperDeep.lighter(102));
  g.setColorAt(1, hover ? kPaperDeep : kPaperShade);
  p.setPen(QPen(hover ? kCinnabar : kGold, 1));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  const QColor ink = state == 4 ? kDisabledText : hover ? kCinnabar : kInkSoft;
  const QPointF c = r.center();
  if (dir == 4) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const bool across = w > h;
    for (int i = -1; i <= 1; ++i)
      p.drawEllipse(across ? QPointF(c.x() + i * 3.5, c.y()) : QPointF(c.x(), c.y() + i * 3.5), 0.9, 0.9);
    return img;
  }
  const qreal half = qMin(w, h) * 0.32, depth = qMin(w, h) * 0.22;
  QPolygonF t;
  if (dir == 0)
    t << QPointF(c.x() - half * 1.6, c.y() + depth) << QPointF(c.x() + half * 1.6, c.y() + depth)
      << QPointF(c.x(), c.y() - depth);
  if (dir == 1)
    t << QPointF(c.x() - half * 1.6, c.y() - depth) << QPointF(c.x() + half * 1.6, c.y() - depth)
      << QPointF(c.x(), c.y() + depth);
  if (dir == 2)
    t << QPointF(c.x() + depth, c.y() - half * 1.6) << QPointF(c.x() + depth, c.y() + half * 1.6)
      << QPointF(c.x() - depth, c.y());
  if (dir == 3)
    t << QPointF(c.x() - depth, c.y() - half * 1.6) << QPointF(c.x() - depth, c.y() + half * 1.6)
      << QPointF(c.x() + depth, c.y());
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(t);
  return img;
}

// A row's recipe, split: the painter's size, its state and the words it reads. Each painter takes
// the words it knows; a word left over is an error, so a typo fails the build instead of drawing
// something else.
struct Recipe {
  int state = 1;
  int w = 0, h = 0;
  QString label;
  QStringList words;
  std::vector<bool> used;
  QString error;

  bool Take(const char* word) {
    for (int i = 0; i < words.size(); ++i)
      if (!used[i] && words[i] == QLatin1String(word)) return used[i] = true;
    return false;
  }
  // The index in `choices` of the first unused word that is one of them.
  int Choice(std::initializer_list<const char*> choices) {
    for (int i = 0; i < words.size(); ++i) {
      if (used[i]) continue;
      int k = 0;
      for (const char* c : choices) {
        if (words[i] == QLatin1String(c)) {
          used[i] = true;
          return k;
        }
        ++k;
      }
    }
    QStringList names;
    for (const char* c : choices) names << QLatin1String(c);
    Fail(QStringLiteral("expects one of ") + names.join(QLatin1Char('|')));
    return 0;
  }
  // The next unused word, whatever it is.
  QString Next(const char* what) {
    for (int i = 0; i < words.size(); ++i)
      if (!used[i]) {
        used[i] = true;
        return words[i];
      }
    Fail(QStringLiteral("expects ") + QLatin1String(what));
    return {};
  }
  QColor Colour() {
    static const QRegularExpression form(QStringLiteral("^([a-z]+)(?:\\.(darker|lighter)\\((\\d+)\\))?$"));
    static const std::pair<const char*, const QColor*> names[] = {
        {"paper", &kPaper},
        {"paperdeep", &kPaperDeep},
        {"papershade", &kPaperShade},
        {"ink", &kInk},
        {"inksoft", &kInkSoft},
        {"cinnabar", &kCinnabar},
        {"cinnabarlight", &kCinnabarLight},
        {"cinnabardark", &kCinnabarDark},
        {"gold", &kGold},
        {"goldlight", &kGoldLight},
        {"disabled", &kDisabled},
        {"disabledtext", &kDisabledText},
    };
    QString word = Next("a colour");
    auto m = form.match(word);
    if (m.hasMatch())
      for (const auto& [name, colour] : names)
        if (m.captured(1) == QLatin1String(name)) {
          if (m.captured(2).isEmpty()) return *colour;
          int factor = m.captured(3).toInt();
          return m.captured(2) == QLatin1String("darker") ? colour->darker(factor) : colour->lighter(factor);
        }
    Fail(QStringLiteral("no colour ") + word + QStringLiteral(" in skin/Palette.h"));
    return {};
  }
  void Fail(const QString& why) {
    if (error.isEmpty()) error = why;
  }
};

std::function<void(QPainter&, QRectF, QColor)> Glyph(Recipe& r) {
  QString word = r.Next("a glyph");
  if (word.startsWith(QLatin1String("letter:"))) return Letter(word.mid(7));
  static const char* const arrows[] = {"up", "down", "left", "right"};
  for (int dir = 0; dir < 4; ++dir)
    if (word == QLatin1String(arrows[dir])) return Arrow(dir);
  if (word == QLatin1String("cross")) return Cross;
  if (word == QLatin1String("speaker")) return Speaker;
  if (word == QLatin1String("minimise")) return Minimise;
  if (word == QLatin1String("maximise")) return Maximise;
  if (word == QLatin1String("restore")) return Restore;
  if (word != QLatin1String("none")) r.Fail(QStringLiteral("no glyph ") + word);
  return [](QPainter&, QRectF, QColor) {};
}

Tick TickOf(Recipe& r) {
  return static_cast<Tick>(r.Choice({"unchecked", "hover", "checked", "disabled"}));
}

// The painters a row of images.txt can name. `sized`: the row gives WIDTHxHEIGHT after the name.
struct PainterEntry {
  const char* name;
  bool sized;
  QImage (*paint)(Recipe&);
};
const PainterEntry kPainters[] = {
    {"button", true,
     [](Recipe& r) {
       bool primary = r.Choice({"plain", "primary"}) == 1;
       return Button(r.w, r.h, r.state, primary, r.label);
     }},
    {"glyph", true,
     [](Recipe& r) {
       auto glyph = Glyph(r);
       bool danger = r.Take("danger");
       return GlyphButton(r.w, r.h, r.state, glyph, danger);
     }},
    {"frame", false,
     [](Recipe& r) {
       static const QRegularExpression form(QStringLiteral("^(\\d+)/(\\d+)/(\\d+)$"));
       QString sizes = r.Next("CORNER/TITLE/MIDDLE");
       auto m = form.match(sizes);
       if (!m.hasMatch()) r.Fail(QStringLiteral("expects CORNER/TITLE/MIDDLE, not ") + sizes);
       FrameSpec f{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), r.Take("titled")};
       if (f.corner < 1 || f.middle < 1) return QImage();
       return FramePiece(f, r.state >= 1 && r.state <= 9 ? r.state : 5);
     }},
    {"check", true, [](Recipe& r) { return CheckBox(r.w, r.h, TickOf(r), false); }},
    {"radio", true, [](Recipe& r) { return CheckBox(r.w, r.h, TickOf(r), true); }},
    {"tab", true,
     [](Recipe& r) {
       return Tab(r.w, r.h, r.Choice({"inactive", "active"}) == 1);
     }},
    {"thumb", true, [](Recipe& r) { return Thumb(r.w, r.h, r.state); }},
    {"track", true, [](Recipe& r) { return Track(r.w, r.h); }},
    {"band", true,
     [](Recipe& r) {
       QColor top = r.Colour(), bottom = r.Colour();
       QColor underline = r.words.size() > 2 ? r.Colour() : QColor();
       return VerticalBand(r.w, r.h, top, bottom, underline);
     }},
    {"line", true,
     [](Recipe& r) {
       QColor colour = r.Colour();
       return Line(r.w, r.h, colour, r.Take("dashed"));
     }},
    {"triangle", true,
     [](Recipe& r) {
       QColor colour = r.Colour();
       int dir = r.Choice({"up", "down", "left", "right"});
       QImage img = Blank(r.w, r.h);
       QPainter p(&img);
       p.setRenderHint(QPainter::Antialiasing);
       Triangle(p, QRectF(0, 0, r.w, r.h), colour, dir);
       return img;
     }},
    {"paper", true, [](Recipe& r) { return PaperTile(r.w, r.h, r.Take("deep")); }},
    {"panel", true, [](Recipe& r) { return Panel(r.w, r.h); }},
    {"seal", true,
     [](Recipe& r) {
       QString ch = r.Next("a character");
       return Seal(r.w, r.h, ch, r.Take("round"));
     }},
    {"fret", true,
     [](Recipe& r) {
       QColor colour = r.Colour();
       return Fret(r.w, r.h, colour);
     }},
    {"toggle", true,
     [](Recipe& r) {
       return Toggle(r.w, r.h, r.state, r.Choice({"up", "down", "left", "right", "grip"}));
     }},
    {"star", true,
     [](Recipe& r) {
       return Star(r.w, r.h, r.Choice({"off", "on"}) == 1);
     }},
    {"backdrop", true,
     [](Recipe& r) {
       const int top = r.Next("BANDTOP").toInt(), bottom = r.Next("BANDBOTTOM").toInt();
       return Backdrop(r.w, r.h, top, bottom, r.label);
     }},
    {"tile", true, [](Recipe& r) { return Tile(r.w, r.h, r.state, r.Next("CHARACTER"), r.label); }},
    {"tag", true, [](Recipe& r) { return Tag(r.w, r.h, r.state); }},
    {"clear", true, [](Recipe& r) { return Blank(r.w, r.h); }},
    {"placeholder", true, [](Recipe& r) { return Placeholder(r.w, r.h); }},
};

}  // namespace

QImage PaintImage(const QString& path, const QString& recipe, QString* error) {
  static const QRegularExpression space(QStringLiteral("\\s+"));
  static const QRegularExpression sizeForm(QStringLiteral("^(\\d+)x(\\d+)$"));
  QStringList words = recipe.split(space, Qt::SkipEmptyParts);
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return QImage();
  };
  if (words.isEmpty()) return fail(QStringLiteral("no painter named"));
  const QString name = words.takeFirst();
  const PainterEntry* painter = nullptr;
  for (const auto& entry : kPainters)
    if (name == QLatin1String(entry.name)) painter = &entry;
  if (!painter) return fail(QStringLiteral("no painter ") + name);

  Recipe r;
  r.state = StateOf(path);
  if (painter->sized) {
    auto m = words.isEmpty() ? QRegularExpressionMatch() : sizeForm.match(words.first());
    if (!m.hasMatch() || m.captured(1).toInt() < 1 || m.captured(2).toInt() < 1)
      return fail(name + QStringLiteral(" expects WIDTHxHEIGHT after its name"));
    r.w = m.captured(1).toInt();
    r.h = m.captured(2).toInt();
    words.removeFirst();
  }
  for (const QString& word : words) {
    if (word.startsWith(QLatin1String("state="))) {
      r.state = word.mid(6).toInt();
      if (r.state < 1 || r.state > 9) return fail(QStringLiteral("state= expects 1 to 9"));
    } else if (word.startsWith(QLatin1String("label=")))
      r.label = word.mid(6);
    else
      r.words << word;
  }
  r.used.assign(r.words.size(), false);
  QImage img = painter->paint(r);
  for (int i = 0; i < r.words.size(); ++i)
    if (!r.used[i]) r.Fail(QStringLiteral("unknown word ") + r.words[i]);
  if (!r.error.isEmpty()) return fail(name + QStringLiteral(": ") + r.error);
  if (img.isNull()) return fail(name + QStringLiteral(": nothing drawn"));
  return img;
}

}  // namespace skin
