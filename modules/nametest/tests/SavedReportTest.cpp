// The saved report: the file name rules and the whole document around the body.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modules/nametest/SavedReport.h"
#include "testing/TempDir.h"

namespace {

TEST(SavedReport, HtmlIsAppendedOnlyWhenTheNameHasNoDotAnywhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/u/out", "/home/u/out.html"},
      {"/home/u/a.b/out", "/home/u/a.b/out"},
      {"/home/u/姓名测试.htm", "/home/u/姓名测试.htm"},
      {"报告", "报告.html"},
  };
  for (const auto& [chosen, saved] : cases) EXPECT_EQ(nametest::SavePathFor(chosen), saved) << chosen;
}

// The family saves into their documents (or home) folder, never the program's, under the tested name.
TEST(SavedReport, TheProposedFileIsTheTestedNameInTheDocumentsElseTheHomeFolder) {
  qtv::testing::TempDir home;
  const std::string documents = home.File("文档");
  const std::string missing = home.File("Documents");
  std::filesystem::create_directory(documents);
  struct Case {
    std::string documents, name, proposed;
  } cases[] = {
      {documents, "王思远", documents + "/王思远 姓名测试.html"},
      {missing, "王思远", home.Path() + "/王思远 姓名测试.html"},
      {"", "王思远", home.Path() + "/王思远 姓名测试.html"},
      {documents, "", documents + "/姓名测试.html"},
      {documents, "../王/思远", documents + "/..王思远 姓名测试.html"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nametest::ProposedSavePath(c.documents, home.Path(), c.name), c.proposed)
        << c.documents << " " << c.name;
}

TEST(SavedReport, IsAWholeUtf8DocumentWithItsStyleAndPicturesInside) {
  const std::string doc = nametest::SavedDocument(
      "<body class=\"bg2\"><img src=\"peach.png\" /><img src=\"qrc:/x.png\" /><p>张三 & 李四</p></body>",
      "body { background: url(bg.jpg); } .x { background: url(none.png); }", "function ShowOrHide() {}",
      "姓名测试：<张三>", [](const std::string& name) -> std::optional<std::string> {
        if (name == "none.png") return std::nullopt;
        return "data:image/png;base64,AAAA" + name;
      });
  EXPECT_EQ(doc.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(doc.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(doc.find("<title>姓名测试：&lt;张三&gt;</title>"), std::string::npos);
  EXPECT_NE(doc.find("url(data:image/png;base64,AAAAbg.jpg)"), std::string::npos);
  EXPECT_NE(doc.find("url(none.png)"), std::string::npos) << "an unknown picture keeps its name";
  EXPECT_NE(doc.find("src=\"data:image/png;base64,AAAApeach.png\""), std::string::npos);
  EXPECT_NE(doc.find("src=\"qrc:/x.png\""), std::string::npos)
      << "only bare file names are pictures of the page";
  EXPECT_NE(doc.find("<p>张三 & 李四</p></body>\n</html>"), std::string::npos);
  EXPECT_LT(doc.find("<script>\nfunction ShowOrHide() {}"), doc.find("</head>"));
  EXPECT_LT(doc.find("</head>"), doc.find("<body"));
}

}  // namespace
