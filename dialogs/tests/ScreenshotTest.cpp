// Samples of the three bases as a user sees them, written to the build folder for a look by eye.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>

#include "dialogs/BaseDialog.h"
#include "dialogs/HostContext.h"
#include "dialogs/MyDropTarget.h"
#include "dialogs/SplitDialog.h"
#include "dialogs/tests/DialogTestApp.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebViewTesting.h"
#include "skinctl/SkinButton.h"

namespace {

// The window as the screen shows it: what lies outside its outline is not part of it.
QImage Shot(QWidget& w) {
  // Only a masked window is reshaped. The render is painted through the mask onto a transparent
  // image, so whatever lies outside the outline comes out transparent instead of as rendered.
  QImage img = Render(w);
  if (!w.mask().isEmpty()) {
    QImage shaped(img.size(), QImage::Format_ARGB32_Premultiplied);
    shaped.fill(Qt::transparent);
    QPainter p(&shaped);
    p.setClipRegion(w.mask());
    p.drawImage(0, 0, img);
    return shaped;
  }
  return img;
}

// The label is parented, so its parent owns and deletes it. The colour string is inserted into the
// style sheet as given.
QLabel* Text(QWidget* parent, const QString& text, const QRect& r, const char* colour = "#5b2d07") {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r);
  l->setWordWrap(true);
  l->setStyleSheet(QStringLiteral("color: %1; font-family: '宋体'; font-size: 13px;").arg(colour));
  return l;
}

class SettingsSample : public CBaseDialog {
public:
  SettingsSample() : CBaseDialog(1000) {
    resize(420, 260);
    // The icon image comes from the skin pack that the test program started.
    setWindowIcon(QIcon(QPixmap::fromImage(*dialogs::LoadSkinImage("Image/Normal/PeopleList/icon.png"))));
  }

protected:
  bool OnInitDialog() override {
    CBaseDialog::OnInitDialog();
    SetTitle(QStringLiteral("算命软件设置"));
    DisableMinimizeButton();
    ShowBottomBand();
    ShowCaptionIcon();
    Text(this, QStringLiteral("开机时自动启动本软件，并在启动后检查是否有新版本。"), QRect(40, 70, 340, 40));
    auto* ok = new CZirIreButton(this);
    ok->Create(QStringLiteral("确定"), true, QRect(222, 184, 80, 26), this, 1);
    ok->SetAutoSize();
    auto* cancel = new CZirIreButton(this);
    cancel->Create(QStringLiteral("取消"), true, QRect(312, 184, 80, 26), this, 2);
    cancel->SetAutoSize();
    // Relayout runs once the bottom band, caption icon and both buttons exist, so it sees the
    // dialog's final set of children.
    Relayout();
    return true;
  }
};

class PanelSample : public CJiuGongBaseDlg {
public:
  PanelSample() : CJiuGongBaseDlg(2133) {
    // A value of 1 selects the nine-piece frame, as Panel(true) does in the panel tests.
    ninePart_ = 1;
    resize(320, 180);
  }

protected:
  bool OnInitDialog() override {
    CJiuGongBaseDlg::OnInitDialog();
    Text(this, QStringLiteral("第 1/3 页　　首页　上一页　下一页　末页"), QRect(20, 20, 280, 24));
    Text(this, QStringLiteral("王子轩　王浩然　王梓涵　王一诺\n王思远　王嘉懿　王雨泽　王若汐"),
         QRect(20, 60, 280, 60));
    return true;
  }
};

class WorkspaceSample : public CSplitDialog {
public:
  WorkspaceSample() : CSplitDialog(6057) { resize(760, 480); }
  platform::html::WebHtmlView* page = nullptr;
  CMyDropTarget dropTarget;

protected:
  bool OnInitDialog() override {
    CSplitDialog::OnInitDialog();
    SetTopBarHeight(80);
    auto pane = [this](const QString& text) {
      // Each pane is its own nine-piece panel, created as a child of the workspace and shown
      // before the split layout takes it.
      auto* p = new PanelSample;
      p->Create(this, true);
      Text(p, text, QRect(16, 130, 260, 24), "#80430c");
      p->show();
      return p;
    };
    AddTopWnd(pane(QStringLiteral("顶边栏")));
    AddLeftWnd(pane(QStringLiteral("左边栏")));
    page = new platform::html::WebHtmlView(this);
    // The target is attached before the view loads, so surfaces the web view creates later refuse
    // drops too; SplitDialogTest checks this with a child made after attaching.
    dropTarget.Attach(page);
    // The page is filled only after a successful load, when its groups and count elements exist.
    page->OnLoaded([this](bool ok) {
      if (!ok) return;
      using platform::html::Html;
      const char* names[] = {"王子轩", "王浩然", "王梓涵", "王一诺", "王思远", "王嘉懿", "王雨泽"};
      Html groups;
      for (int g = 1; g <= 3; ++g) {
        Html cells;
        for (int n = 1; n <= 7; ++n)
          cells += Html::Format("<span class=\"name\" value=\"{}_{}\">{}</span>", g, n, names[(g + n) % 7]);
        groups +=
            Html::Format("<li><span class=\"score\">{}</span>{}</li>", Html::Fixed(96.5 - g * 1.5, 1), cells);
      }
      page->SetInnerHtml("groups", groups);
      page->SetText("count", "共 3 组");
    });
    // The load starts only after OnLoaded is registered, so the callback cannot miss the load
    // finishing.
    page->Load("qrc:/dialogs-test/names.html");
    AddCenterWnd(page);
    return true;
  }
};

}  // namespace

TEST(Screenshots, SampleDialogsOfTheThreeBases) {
  DialogApp();
  SettingsSample settings;
  settings.show();
  PanelSample panel;
  panel.show();
  WorkspaceSample workspace;
  workspace.show();

  // The page is filled asynchronously through the web engine, so the test waits for the load, and
  // then for painted content, before grabbing.
  ASSERT_TRUE(platform::html::webtest::WaitForLoaded(*workspace.page));
  const QImage html = platform::html::webtest::GrabPainted(*workspace.page);
  ASSERT_FALSE(html.isNull());

  const QImage a = Shot(settings), b = Shot(panel);
  QImage c = Shot(workspace);
  {
    // The web view draws through the engine's compositor, which rendering the parent does not reach.
    QPainter over(&c);
    over.drawImage(workspace.page->geometry().topLeft(), html);
  }
  // Settings and panel sit side by side on top, with the workspace below. The width adds 20-pixel
  // margins to the workspace; the height adds a, c and three 20-pixel gaps.
  QImage sheet(c.width() + 40, a.height() + c.height() + 60, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor("#6b6b6b"));
  QPainter p(&sheet);
  p.drawImage(20, 20, a);
  p.drawImage(40 + a.width(), 20, b);
  p.drawImage(20, 40 + a.height(), c);
  // The painter is ended before saving, so all drawing has reached sheet.
  p.end();
  EXPECT_FALSE(SaveToBuild(sheet, QStringLiteral("dialog_bases.png")).isEmpty());
  // Drawn, not blank: the title band differs from the dialog's middle.
  EXPECT_NE(a.pixel(60, 10), a.pixel(60, 120));
}
