// skinpainter: draws every image of the skin and lays out what the program reads beside itself.
//   skinpainter <images.txt> <program folder>
// Writes <program folder>/ImageTovin.vh and Image.vh (the packs) and the few pictures that
// controls read as files, at the exact paths they compose.
//   skinpainter --pictures <images.txt> <folder> <prefix>
// Writes the images whose path starts with the prefix as files into the folder, named by the rest
// of their path: the pictures a module compiles into its pages.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "skin/PackBuilder.h"
#include "skin/Painter.h"

namespace {

// Pictures read from files beside the program, relative to its folder, spelt as the controls
// compose them (some controls write the style folder in lower case). Each is drawn by the recipe of
// its row in images.txt.
const char* const kFileImages[] = {
    "Image/Normal/controls/SkinButton/skin_popbutton.png",
    "Image/Normal/controls/SkinButton/skin_button_downR.png",
    "Image/Normal/controls/SkinButton/skin_button_upR.png",
    "Image/Normal/controls/SkinButton/skin_button_inR.png",
    "Image/Normal/controls/SkinButton/skin_button_greyR.png",
    "Image/Normal/controls/SkinProgress/skin_progress_item.png",
    "Image/Normal/controls/SkinProgress/skin_progress_bk.png",
    "Image/Normal/Controls/SkinToopTip/bkg.png",
    "Image/Normal/Controls/SecureEdit/底板.png",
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
    "icons/qarntovin.png",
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

struct Row {
  int line;
  QString path, recipe;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const bool pictures = argc == 5 && QLatin1String(argv[1]) == QLatin1String("--pictures");
  if (argc != 3 && !pictures) {
    std::fprintf(stderr,
                 "usage: skinpainter <images.txt> <program folder>\n"
                 "       skinpainter --pictures <images.txt> <folder> <prefix>\n");
    return 2;
  }
  if (pictures) ++argv;
  QFile list(QString::fromLocal8Bit(argv[1]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "skinpainter: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<Row> rows;
  QTextStream in(&list);
  for (int line = 1; !in.atEnd(); ++line) {
    QString text = in.readLine().trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
    qsizetype gap = text.indexOf(QRegularExpression(QStringLiteral("\\s")));
    rows.push_back({line, text.left(gap), gap < 0 ? QString() : text.mid(gap).trimmed()});
  }
  auto paint = [&](const Row& row, const QString& path, QImage* img) {
    QString error;
    *img = skin::PaintImage(path, row.recipe, &error);
    if (img->isNull())
      std::fprintf(stderr, "%s:%d: %s: %s\n", argv[1], row.line, qUtf8Printable(row.path),
                   qUtf8Printable(error));
    return !img->isNull();
  };
  if (pictures) {
    const QString prefix = QString::fromUtf8(argv[3]);
    QDir out(QString::fromLocal8Bit(argv[2]));
    out.mkpath(QStringLiteral("."));
    int written = 0;
    for (const Row& row : rows) {
      if (!row.path.startsWith(prefix)) continue;
      QImage img;
      if (!paint(row, row.path, &img)) return 1;
      QFile file(out.filePath(row.path.mid(prefix.size())));
      if (!file.open(QIODevice::WriteOnly) || file.write(Encode(img, row.path)) < 0) {
        std::fprintf(stderr, "skinpainter: cannot write %s\n", qUtf8Printable(file.fileName()));
        return 1;
      }
      ++written;
    }
    std::printf("skinpainter: %d pictures of %s\n", written, argv[3]);
    return 0;
  }
  std::map<QString, QByteArray> images;
  for (const Row& row : rows) {
    QImage img;
    if (!paint(row, row.path, &img)) return 1;
    images[row.path] = Encode(img, row.path);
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
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const Row& r) { return r.path.compare(path, Qt::CaseInsensitive) == 0; });
    if (row == rows.end()) {
      std::fprintf(stderr, "skinpainter: %s has no row in %s\n", rel, argv[1]);
      return 1;
    }
    QImage img;
    if (!paint(*row, path, &img)) return 1;
    QString file = out.filePath(path);
    QDir().mkpath(QFileInfo(file).path());
    if (!img.save(file, "PNG")) {
      std::fprintf(stderr, "skinpainter: cannot write %s\n", rel);
      return 1;
    }
  }
  std::printf("skinpainter: %zu images packed\n", images.size());
  return 0;
}
