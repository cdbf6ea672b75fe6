/*
 * Tests the pack reader and how the skin pack is chosen. Png builds image bytes in memory and
 * WriteZip stores them as zip entries with libzip, which CPackread then opens and decodes one
 * entry at a time. ChoosePackName and ResolvePackFile pick and place a pack name from a profile
 * setting and the executable name. StartLibrary and LoadPackImage share one current pack across
 * calls, so one test points the environment and working folder elsewhere and restores them at its
 * end. The last tests read images from the built pack and check which font families several face
 * names resolve to.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include "cmake/TestPaths.h"
#include "skinctl/Packread.h"
#include "skinctl/SkinPack.h"
#include "skinctl/tests/TestApp.h"

namespace {

// Encodes a solid w×h image of one colour as PNG bytes, so a test can check both a pixel's colour
// and the decoded size (4×3 by default, 7×5 for the blue entry below).
QByteArray Png(QColor c, int w = 4, int h = 3) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(c);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return bytes;
}

// Creates the archive or empties an existing one, then adds each entry under its UTF-8 name. The
// ASSERT macros return only from this helper, not from the calling test.
void WriteZip(const QString& file, const std::vector<std::pair<std::string, QByteArray>>& entries) {
  int err = 0;
  zip_t* z = zip_open(file.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, bytes] : entries) {
    // With a last argument of 0, libzip does not copy or free the bytes and reads them at
    // zip_close, so the entries must stay alive until then.
    zip_source_t* src = zip_source_buffer(z, bytes.constData(), bytes.size(), 0);
    zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
  }
  ASSERT_EQ(zip_close(z), 0);
}

}  // namespace

TEST(Packread, FindsImagesByPathIgnoringCaseAndGivesEachCallerItsOwn) {
  SkinApp();
  QTemporaryDir dir;
  QString pack = dir.filePath("t.vh");
  QByteArray red = Png(Qt::red);
  // Three entries: a valid PNG, one with a non-ASCII name and a different size, and bytes that are
  // not an image.
  WriteZip(pack, {{"Image/Normal/Controls/SkinComboBox/skin_button_R-1.png", red},
                  {"Image/Normal/Dialog/子窗底版-1.png", Png(Qt::blue, 7, 5)},
                  {"Image/Normal/Controls/SkinComboBox/broken.png", QByteArray("not a picture")}});
  CPackread reader;
  ASSERT_TRUE(reader.CreateMemoryFile(pack.toUtf8().constData(), pack.toUtf8().constData()));
  // "controls" differs in case from the stored "Controls", so this lookup only succeeds if
  // matching ignores case.
  auto a = reader.FromFile("Image/Normal/controls/SkinComboBox/skin_button_R-1.png");
  auto b = reader.FromFile("Image/Normal/Controls/SkinComboBox/skin_button_R-1.png");
  ASSERT_TRUE(a && b);
  // Two lookups of the same entry must yield distinct objects, so one caller's changes cannot
  // reach another's image.
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->pixelColor(0, 0), QColor(Qt::red));
  auto cn = reader.FromFile("Image/Normal/Dialog/子窗底版-1.png");
  ASSERT_TRUE(cn);
  EXPECT_EQ(cn->size(), QSize(7, 5));
  // A missing entry, undecodable bytes and a null path all give an empty result.
  EXPECT_FALSE(reader.FromFile("Image/Normal/Dialog/missing.png"));
  EXPECT_FALSE(reader.FromFile("Image/Normal/Controls/SkinComboBox/broken.png"));
  EXPECT_FALSE(reader.FromFile(nullptr));
}

// Both a file that does not exist and a corrupt archive are refused, and afterwards lookups find
// nothing.
TEST(Packread, MissingOrGarbagePackGivesNoImages) {
  SkinApp();
  QTemporaryDir dir;
  CPackread reader;
  EXPECT_FALSE(reader.CreateMemoryFile(dir.filePath("none.vh").toUtf8().constData(), ""));
  EXPECT_FALSE(reader.FromFile("Image/Normal/Dialog/huakuai-1.png"));
  QFile junk(dir.filePath("junk.vh"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // The file starts with the zip local header signature, so refusal has to come from reading the
  // archive, not from checking its first bytes.
  junk.write("PK\x03\x04 this is not really a zip archive");
  junk.close();
  EXPECT_FALSE(reader.CreateMemoryFile(junk.fileName().toUtf8().constData(), ""));
  EXPECT_FALSE(reader.FromFile("anything.png"));
}

// With no setting, only the exact-case name "QarnTovin" maps to ImageTovin.vh; "qarntovin" and
// other names get Image.vh. A setting, relative or absolute, is returned as it stands.
TEST(SkinPackChoice, ByProfileSettingThenByExecutableName) {
  struct Case {
    std::string setting, exe, pack;
  } cases[] = {
      {skinctl::kNoValue, "QarnTovin", "ImageTovin.vh"},
      {skinctl::kNoValue, "qarntovin", "Image.vh"},
      {skinctl::kNoValue, "inviter", "Image.vh"},
      {"Image.vh", "QarnTovin", "Image.vh"},
      {"/opt/skins/Red.vh", "QarnTovin", "/opt/skins/Red.vh"},
      {"Blue.vh", "inviter", "Blue.vh"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(skinctl::ChoosePackName(c.setting, c.exe), c.pack) << c.setting << c.exe;
  // A relative name is joined to the folder; an absolute one is returned unchanged.
  EXPECT_EQ(skinctl::ResolvePackFile("Image.vh", "/opt/qtv"), "/opt/qtv/Image.vh");
  EXPECT_EQ(skinctl::ResolvePackFile("/abs/Image.vh", "/opt/qtv"), "/abs/Image.vh");
}

TEST(SkinPackChoice, ProfileIsTheUsersAndThePackIsFoundBesideTheExecutable) {
  SkinApp();
  QTemporaryDir exeDir, elsewhere, config;
  std::string dir = exeDir.path().toStdString();
  setenv("QTV_APP_DIR", dir.c_str(), 1);  // this test's program folder
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());  // this test's user
  // The config home is a fresh empty folder, so no profile exists and the setting reads as
  // kNoValue.
  EXPECT_EQ(skinctl::ReadSkinPathSetting(), skinctl::kNoValue);

  WriteZip(exeDir.filePath("Image.vh"), {{"Image/Normal/a.png", Png(Qt::green)}});
  WriteZip(exeDir.filePath("Mine.vh"), {{"Image/Normal/b.png", Png(Qt::green)}});
  // Started from another folder: the relative pack name still means the executable's folder.
  QString old = QDir::currentPath();
  // From another working folder, a correct result proves the pack is resolved against dir and not
  // against the current folder.
  QDir::setCurrent(elsewhere.path());
  EXPECT_EQ(skinctl::StartLibrary(dir, "inviter"), dir + "/Image.vh");
  EXPECT_TRUE(skinctl::LoadPackImage("Image/Normal/a.png"));

  // The profile goes to QarnTovin/userprofile.ini under XDG_CONFIG_HOME, with the key skin_path in
  // the userprofile group.
  QFile ini(config.filePath("QarnTovin/userprofile.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[userprofile]\nskin_path=Mine.vh\n");
  ini.close();
  EXPECT_EQ(skinctl::ReadSkinPathSetting(), "Mine.vh");
  EXPECT_EQ(skinctl::StartLibrary(dir, "QarnTovin"), dir + "/Mine.vh");
  EXPECT_TRUE(skinctl::LoadPackImage("Image/Normal/b.png"));
  // Only the current pack is searched, so a.png, which lives in Image.vh, is gone once Mine.vh is
  // loaded.
  EXPECT_FALSE(skinctl::LoadPackImage("Image/Normal/a.png"));

  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write("[userprofile]\nskin_path=ERROR VALUE\n");
  ini.close();
  // This skin_path value makes StartLibrary fall back to the executable-name choice,
  // ImageTovin.vh. That file was never written, so b.png is no longer found.
  EXPECT_EQ(skinctl::StartLibrary(dir, "QarnTovin"), dir + "/ImageTovin.vh");
  EXPECT_FALSE(skinctl::LoadPackImage("Image/Normal/b.png"));

  QDir::setCurrent(old);
  // QTV_RUNTIME_DIR comes from TestPaths.h. Restoring it, and reloading from it below, lets later
  // tests see the built pack again.
  setenv("QTV_APP_DIR", QTV_RUNTIME_DIR, 1);
  if (oldConfig.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", oldConfig);
  skinctl::StartLibrary(QTV_RUNTIME_DIR, "QarnTovin");  // back to the built skin
}

// Each listed path, including non-ASCII names and a JPEG, must be present in the built pack and
// decode to a non-null image. huakuai-1.png is also checked to be 17×105.
TEST(SkinPackChoice, BuiltPackHoldsTheImagesTheControlsName) {
  SkinApp();
  for (const char* path :
       {"Image/Normal/Dialog/huakuai-1.png", "Image/Normal/Controls/SkinButton/skin_button_up.png",
        "Image/Normal/Controls/SkinComboBox/unable.jpg", "Image/Normal/Kidora/标签页-4.png",
        "Image/Normal/Mirova/列表框-9.png", "Image/Normal/Dialog/子窗底版-5.png"}) {
    auto img = skinctl::LoadPackImage(QString::fromUtf8(path));
    ASSERT_TRUE(img) << path;
    EXPECT_FALSE(img->isNull()) << path;
  }
  EXPECT_EQ(skinctl::LoadPackImage("Image/Normal/Dialog/huakuai-1.png")->size(), QSize(17, 105));
}

// QFontInfo reports the family that was actually matched. The first group must land on the Noto
// serif CJK family and the second on the sans one.
TEST(SkinFonts, FacesTheWindowsNameResolveToNotoCjk) {
  SkinApp();  // points fontconfig at the program's fonts.conf before the application starts
  for (const char* face : {"宋体", "隶书", "楷体"})
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(face))).family(), "Noto Serif CJK SC") << face;
  for (const char* face : {"黑体", "Tahoma", "微软雅黑"})
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(face))).family(), "Noto Sans CJK SC") << face;
}
