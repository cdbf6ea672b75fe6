// skinpainter: draws every image of the skin and lays out what the program reads beside itself.
//   skinpainter <images.txt> <program folder>
// Writes <program folder>/ImageTovin.vh and Image.vh (the packs) and the few pictures that
// controls read as files, at the exact paths they compose.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cstdio>
#include <map>

#include "skin/PackBuilder.h"
#include "skin/Painter.h"

namespace {

// Pictures read from files beside the program, relative to its folder, spelt as the controls
// compose them (some controls write the style folder in lower case).
const char* const kFileImages[] = {
    "Image/Normal/controls/SkinButton/skin_popbutton.png",
    "Image/Normal/controls/SkinButton/skin_button_downR.png",
    "Image/Normal/controls/SkinButton/skin_button_upR.png",
    "Image/Normal/controls/SkinButton/skin_button_inR.png",
    "Image/Normal/controls/SkinButton/skin_button_greyR.png",
    "Image/Normal/controls/SkinProgress/skin_progress_item.png",
    "Image/Normal/controls/SkinProgress/skin_progress_bk.png",
    "Image/Normal/Controls/SkinToopTip/bkg.png",
    "Image/Normal/Controls/ZirIreSliderControl/指标.png",
    "Image/Normal/Controls/ZirIreSliderControl/指标-底1.png",
    "Image/Normal/Controls/ZirIreSliderControl/指标-底部点.png",
    "image/normal/controls/SkinStatic/skin_static_up.png",
    "image/normal/controls/SkinStatic/skin_static_in.png",
    "image/normal/controls/SkinStatic/skin_static_grey.png",
    "image/normal/controls/SkinListBox/header_bk.png",
    "image/normal/controls/SkinListBox/header_cut.png",
    "image/normal/controls/SkinListBox/turn_down-1.png",
    "image/normal/controls/SkinListBox/ScrollBarUp.png",
    "image/normal/controls/SkinListBox/ScrollBarDown.png",
    "image/normal/controls/SkinListBox/ScrollBarSpan.png",
    "image/normal/controls/SkinListBox/ScrollBarThumb.png",
    "image/normal/controls/SkinTree/tree_bk.png",
};

QByteArray Encode(const QImage& img, const QString& path) {
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  bool jpeg = path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
  if (jpeg) {
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, img);
    flat.save(&buf, "JPG", 92);
  } else {
    img.save(&buf, "PNG");
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: skinpainter <images.txt> <program folder>\n");
    return 2;
  }
  QFile list(QString::fromLocal8Bit(argv[1]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "skinpainter: cannot read %s\n", argv[1]);
    return 1;
  }
  std::map<QString, QByteArray> images;
  QTextStream in(&list);
  while (!in.atEnd()) {
    QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    images[line] = Encode(skin::PaintImage(line), line);
  }
  QDir out(QString::fromLocal8Bit(argv[2]));
  out.mkpath(QStringLiteral("."));
  for (const char* pack : {"ImageTovin.vh", "Image.vh"}) {
    std::string error;
    if (!skin::WritePack(out.filePath(QString::fromLatin1(pack)).toStdString(), images, &error)) {
      std::fprintf(stderr, "skinpainter: %s\n", error.c_str());
      return 1;
    }
  }
  for (const char* rel : kFileImages) {
    QString path = QString::fromUtf8(rel);
    QString file = out.filePath(path);
    QDir().mkpath(QFileInfo(file).path());
    if (!skin::PaintImage(path).save(file, "PNG")) {
      std::fprintf(stderr, "skinpainter: cannot write %s\n", rel);
      return 1;
    }
  }
  std::printf("skinpainter: %zu images packed\n", images.size());
  return 0;
}
