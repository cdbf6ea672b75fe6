#include "skin/Painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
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

QString BaseName(const QString& path) {
  QString name = path.section(QLatin1Char('/'), -1);
  name = name.left(name.lastIndexOf(QLatin1Char('.')));
  static const QRegularExpression suffix(QStringLiteral("-\\d$"));
  return name.remove(suffix);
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

QString FirstHan(const QString& s, const QString& fallback) {
  for (QChar c : s)
    if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) return QString(c);
  return fallback;
}

QImage Fallback(int w, int h) {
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

bool Has(const QString& path, const char* word) {
  return path.contains(QString::fromUtf8(word), Qt::CaseInsensitive);
}

// Nine-part frame families: name, then corner, title row, middle, title band.
struct FrameFamily {
  const char* name;
  FrameSpec spec;
};
const FrameFamily kFrames[] = {
    {"Dialog/子窗底版-", {10, 34, 16, true}}, {"MainFrm/主窗底版-", {10, 40, 16, true}},
    {"Dialog/主窗底版-", {10, 40, 16, true}}, {"Mirova/主窗底版-", {10, 34, 16, true}},
    {"Tovin/取名底版-", {10, 30, 16, true}},  {"Tovin/D取名底版-", {10, 30, 16, true}},
    {"Dialog/menuplate-", {4, 4, 16, false}}, {"Mirova/列表框-", {6, 6, 16, false}},
    {"Mirova/下拉框-", {4, 4, 16, false}},    {"Match/边框-", {6, 6, 16, false}},
    {"Mirova/页面底板-", {6, 6, 16, false}},  {"Mirova/左侧窗口-", {6, 6, 16, false}},
};

}  // namespace

QImage PaintImage(const QString& path) {
  const int st = StateOf(path);
  const QString base = BaseName(path);

  for (const auto& f : kFrames)
    if (Has(path, f.name)) return FramePiece(f.spec, st >= 1 && st <= 9 ? st : 5);

  // Scroll bars and their pieces.
  if (Has(path, "huakuai")) return Thumb(17, 105, st);
  if (Has(path, "ScrollBarThumb")) return Thumb(14, 40, 1);
  if (Has(path, "shangfan") || Has(path, "滚动条-上") || Has(path, "ScrollBarUp"))
    return GlyphButton(Has(path, "ScrollBar") && !Has(path, "SkinScrollbar") ? 14 : 17, 17, st, Arrow(0));
  if (Has(path, "xiafan") || Has(path, "滚动条-下") || Has(path, "ScrollBarDown"))
    return GlyphButton(Has(path, "ScrollBar") && !Has(path, "SkinScrollbar") ? 14 : 17, 17, st, Arrow(1));
  if (Has(path, "tuodngtiaodi") || Has(path, "滚动条-底图")) return Track(17, 40);
  if (Has(path, "ScrollBarSpan")) return Track(14, 40);

  // Check boxes and radio buttons.
  if (Has(path, "checkbutton")) {
    Tick t = Has(path, "unsel")  ? Tick::Unchecked
             : Has(path, "_sel") ? Tick::Checked
             : Has(path, "_in")  ? Tick::Hover
                                 : Tick::Disabled;
    return CheckBox(16, 16, t, false);
  }
  if (Has(path, "通用复选框")) {
    const Tick map[] = {Tick::Unchecked, Tick::Unchecked, Tick::Hover, Tick::Checked, Tick::Disabled};
    return CheckBox(16, 16, map[qBound(1, st, 4)], false);
  }
  if (Has(path, "勾选框")) {
    const Tick map[] = {Tick::Unchecked, Tick::Unchecked, Tick::Hover, Tick::Disabled, Tick::Checked};
    return CheckBox(16, 16, map[qBound(1, st, 4)], false);
  }
  if (Has(path, "radiobutton")) {
    Tick t = Has(path, "_down") ? Tick::Checked
             : Has(path, "_up") ? Tick::Unchecked
             : Has(path, "_in") ? Tick::Hover
                                : Tick::Disabled;
    return CheckBox(16, 16, t, true);
  }
  if (Has(path, "单选框")) {
    const Tick map[] = {Tick::Unchecked, Tick::Unchecked, Tick::Hover, Tick::Checked, Tick::Disabled};
    return CheckBox(16, 16, map[qBound(1, st, 4)], true);
  }

  // Tabs and their close buttons.
  if (Has(path, "标签页关闭")) return GlyphButton(14, 14, st, Cross, true);
  if (Has(path, "Kidora/标签页-")) return Tab(96, 28, st == 4);
  if (Has(path, "取名底版title2") || Has(path, "取名底版title") || Has(path, "取名底版tool"))
    return VerticalBand(64, 30, kPaperDeep, kPaper, kGold);

  // Window keys.
  if (Has(path, "关闭")) return GlyphButton(28, 22, st, Cross, true);
  if (Has(path, "最小化")) return GlyphButton(28, 22, st, Minimise);
  if (Has(path, "最大化")) return GlyphButton(28, 22, st, Maximise);
  if (Has(path, "还原")) return GlyphButton(28, 22, st, Restore);
  if (Has(path, "切换用户按钮")) return Button(96, 24, st == 2 ? 2 : 1, false, QString::fromUtf8("切换用户"));
  for (const char* section : {"姓名五格", "三才数理", "数理暗示", "五格五行", "总评建议"})
    if (Has(path, section)) return Button(96, 30, st == 2 ? 3 : 1, st == 2, QString::fromUtf8(section));
  if (Has(path, "帮助")) return GlyphButton(28, 22, st, Letter(QStringLiteral("?")));
  if (Has(path, "左边滚动") || Has(path, "向左") || Has(path, "Tovin/L-"))
    return GlyphButton(21, 21, st, Arrow(2));
  if (Has(path, "右边滚动") || Has(path, "向右") || Has(path, "Tovin/R-") || Has(path, "箭头右"))
    return GlyphButton(21, 21, st, Arrow(3));
  if (Has(path, "箭头下") || Has(path, "下拉箭") || Has(path, "下拉-") || Has(path, "热门下拉箭头"))
    return GlyphButton(16, 16, st, Arrow(1));
  if (Has(path, "收缩按钮")) return GlyphButton(16, 16, st, Arrow(Has(path, "左右") ? 2 : 0));

  // Push buttons of every size.
  if (Has(path, "SkinComboBox/skin_button_R")) return GlyphButton(20, 22, st, Arrow(1));
  if (Has(path, "SkinComboBox/up") || Has(path, "SkinComboBox/down"))
    return GlyphButton(20, 22, Has(path, "down") ? 3 : 1, Arrow(1));
  if (Has(path, "SkinComboBox/edit")) return VerticalBand(16, 22, kPaper, kPaper.darker(102), QColor());
  if (Has(path, "SkinComboBox/unable")) return VerticalBand(16, 22, kDisabled, kDisabled, QColor());
  if (Has(path, "skin_popbutton")) return PaperTile(120, 24);
  if (path.contains(QRegularExpression(QStringLiteral("skin_button_(up|in|down|grey)R\\.png$"))))
    return GlyphButton(22, 26, st, Arrow(1));
  if (path.contains(QRegularExpression(QStringLiteral("skin_button_(up|in|down|grey)L\\.png$"))))
    return Button(80, 26, st, false);
  if (Has(path, "SkinButton/skin_button_")) return Button(80, 26, st, true);
  if (Has(path, "带字"))
    return Button(110, 32, st, false, base.left(base.indexOf(QString::fromUtf8("带字"))));
  if (Has(path, "长按钮") || Has(path, "按钮_长")) return Button(120, 30, st, true);
  if (Has(path, "小按钮")) return Button(56, 22, st, false);
  if (Has(path, "二级按钮") || Has(path, "通用按钮") || Has(path, "按钮2") || Has(path, "按钮3"))
    return Button(80, 28, st, false);
  if (Has(path, "邀请好友按钮")) return Button(120, 32, st, true, QString::fromUtf8("邀请好友"));
  if (Has(path, "字母按钮")) return Button(24, 24, st, false);
  if (Has(path, "按钮") || Has(path, "分页按钮") || Has(path, "Ordelin")) return Button(80, 28, st, true);
  if (Has(path, "Tovin/所取名字详情") || Has(path, "部首详解") || Has(path, "悬浮框"))
    return Button(Has(path, "4字") ? 96 : 72, 28, qBound(1, st, 4), false);
  if (Has(path, "修改") || Has(path, "删除") || Has(path, "新建")) {
    QString ch = FirstHan(base, QStringLiteral("+"));
    return GlyphButton(20, 20, st, Letter(ch));
  }

  // Lists, headers, progress, statics, trees, tooltips and sliders.
  if (Has(path, "header_bk")) return VerticalBand(16, 22, kCinnabarLight, kCinnabar, kGold);
  if (Has(path, "header_cut")) return Line(2, 22, kGoldLight);
  if (Has(path, "turn_down")) {
    QImage img = Blank(10, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Triangle(p, QRectF(0, 0, 10, 8), kPaper, 1);
    return img;
  }
  if (Has(path, "PeopleList/标题栏-分隔线")) return Line(2, 22, kGold);
  if (Has(path, "PeopleList/标题栏-")) return VerticalBand(st == 2 ? 16 : 8, 28, kPaper, kPaperDeep, kGold);
  if (Has(path, "skin_progress_bk")) return VerticalBand(16, 14, kPaperShade, kPaperDeep, QColor());
  if (Has(path, "skin_progress_item")) return VerticalBand(16, 14, kCinnabarLight, kCinnabar, QColor());
  if (Has(path, "skin_static_")) return Button(80, 24, st == 3 ? 1 : st, false);
  if (Has(path, "tree_bk")) return Panel(200, 200);
  if (Has(path, "SkinToopTip/bkg") || Has(path, "tip背景")) return Panel(60, 24);
  if (Has(path, "ZirIreSliderControl/指标-底1")) return VerticalBand(8, 6, kPaperShade, kGold, QColor());
  if (Has(path, "ZirIreSliderControl/指标-底部点")) return Line(3, 3, kGold);
  if (Has(path, "ZirIreSliderControl/指标")) return GlyphButton(11, 18, 3, [](QPainter&, QRectF, QColor) {});
  if (Has(path, "左侧菜单栏"))
    return Button(150, 30, Has(path, "选中") ? 3 : Has(path, "经过") ? 2 : 1, false);
  if (Has(path, "选中效果底板")) return Button(150, 30, 2, false);
  if (Has(path, "分类标签")) return Tab(80, 24, true);

  // Lines and rules.
  if (Has(path, "虚线")) return Line(8, 1, kInkSoft, true);
  if (Has(path, "竖分隔线") || Has(path, "分隔条")) return Line(2, 24, kGold);
  if (Has(path, "横线") || Has(path, "menuline") || Has(path, "线条")) return Line(16, 2, kGold);
  if (Has(path, "menuhover")) return VerticalBand(16, 22, kCinnabarLight, kCinnabar, QColor());
  if (Has(path, "menuicon")) return GlyphButton(16, 16, st, Arrow(3));
  if (Has(path, "选中勾")) return CheckBox(16, 16, Tick::Checked, false);

  // Seals and plaques with words.
  if (Has(path, "HeadImg") || Has(path, "头像")) return Seal(48, 48, QString::fromUtf8("人"), true);
  if (Has(path, "图标") || Has(path, "LOGO") || Has(path, "icon") || Has(path, "热门.png") ||
      Has(path, "new.png"))
    return Seal(32, 32, FirstHan(QString(base).remove(QString::fromUtf8("图标")), QString::fromUtf8("名")));
  if (Has(path, "取名_") || Has(path, "公司名称") || Has(path, "请先选择") || Has(path, "英文取名.png") ||
      Has(path, "公司取名.png"))
    return Button(140, 36, 1, false, base.section(QLatin1Char('_'), -1));
  if (Has(path, "x.png")) return GlyphButton(16, 16, 1, Cross);

  // Grounds and boards.
  if (Has(path, "体验用户对话框底板") || Has(path, "关于底板")) return Panel(400, 280);
  if (Has(path, "热门_背景") || Has(path, "热门_鼠标悬浮"))
    return VerticalBand(8, 24, kPaperDeep, kPaperShade, QColor());
  if (Has(path, "底板") || Has(path, "底版") || Has(path, "底图") || Has(path, "背景") || Has(path, "底纹") ||
      Has(path, "back") || Has(path, "地板"))
    return PaperTile(64, 64, Has(path, "地板") || Has(path, "顶面"));
  return Fallback(24, 24);
}

}  // namespace skin
