// Opening a page or a file through the desktop, and what the family is told when nothing opens it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/gui/testing/OpenedUrls.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/OpenOrSay.h"
#include "skinctl/tests/TestApp.h"

namespace {

using platform::testing::OpenedUrls;

TEST(OpenOrSay, WhatNothingOpensIsSaidWithItsAddress) {
  SkinApp();
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("Zell取名版本更新记录.txt")).toStdString();
  QFile(QString::fromStdString(file)).open(QIODevice::WriteOnly);
  const std::string missing = dir.filePath(QStringLiteral("help/index.html")).toStdString();
  const std::string page = "https://127.0.0.1:18443/Default.aspx?zukc=abc%3D";

  struct Case {
    OpenedUrls::Desktop desktop;
    bool web;
    std::string address;
    bool opens;
    const char* said;  // the box's text up to the address; null: no box
  };
  const Case cases[] = {
      {OpenedUrls::kOpens, true, page, true, nullptr},
      {OpenedUrls::kOpens, false, file, true, nullptr},
      {OpenedUrls::kNothingOpens, true, page, false,
       "没能打开网页：这台电脑上没有找到可以打开它的浏览器。\n您可以在浏览器中打开这个地址：\n"},
      {OpenedUrls::kNothingOpens, false, file, false,
       "没能打开文件：这台电脑上没有找到可以打开它的程序。\n文件在：\n"},
      {OpenedUrls::kOpens, false, missing, false, "找不到文件：\n"},
      // Refused before the desktop is asked: nothing to tell the family about.
      {OpenedUrls::kNothingOpens, true, "javascript:alert(1)", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    OpenedUrls desktop(c.desktop);
    skinctl::ScopedMessageBoxAnswer boxes(platform::IDOK);
    EXPECT_EQ(c.web ? skinctl::OpenWebPageOrSay(c.address) : skinctl::OpenLocalFileOrSay(c.address), c.opens);
    EXPECT_EQ(desktop.urls.size(), c.opens ? 1u : 0u);
    ASSERT_EQ(boxes.asked.size(), c.said ? 1u : 0u);
    if (c.said) {
      EXPECT_EQ(boxes.asked[0].text, c.said + c.address);
      EXPECT_EQ(boxes.asked[0].caption, "提示");
    }
  }
}

}  // namespace
