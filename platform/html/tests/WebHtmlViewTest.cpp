// The real web view against a page of our own resources: writes through the channel, reads,
// script calls, clicks by the pointer, a screenshot and a PDF; and the engine's own texts in Chinese
// on a machine whose locale is not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QWebEnginePage>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "cmake/TestPaths.h"
#include "platform/gui/Translations.h"
#include "platform/html/WebHtmlView.h"
#include "platform/html/testing/WebTestMain.h"
#include "platform/html/testing/WebViewTesting.h"

using namespace platform::html;

namespace {

const char kPage[] = "qrc:/html-test/sample.html";

class WebView : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    view = new WebHtmlView;
    view->resize(480, 260);
    view->Bind(EventKind::Click, Target::Class("name"), [](const Event& e) { clicks.push_back(e); });
    view->Bind(EventKind::ContextMenu, Target::Class("name"), [](const Event& e) { menus.push_back(e); });
    view->OnLoaded([](bool ok) { loads.push_back(ok); });
    view->show();
    view->Load(kPage);
    ASSERT_TRUE(webtest::WaitForLoaded(*view));
  }
  static void TearDownTestSuite() {
    delete view;
    view = nullptr;
  }

  // A script call's answer, waited for.
  // Answers are waited for; they are kept in shared state, since one may still come after a timeout.
  template <typename T>
  static T Await(const std::function<void(std::shared_ptr<std::optional<T>>)>& ask) {
    auto answer = std::make_shared<std::optional<T>>();
    ask(answer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer->has_value(); }, 30000));
    return answer->value_or(T{});
  }
  static std::pair<bool, std::string> Call(const std::string& name, const std::vector<std::string>& args) {
    return Await<std::pair<bool, std::string>>([&](auto answer) {
      view->CallFunction(name, args, [answer](bool ok, const std::string& r) { answer->emplace(ok, r); });
    });
  }
  static std::map<std::string, std::string> Values(const std::vector<std::string>& ids) {
    return Await<std::map<std::string, std::string>>(
        [&](auto answer) { view->ReadValues(ids, [answer](const auto& v) { *answer = v; }); });
  }
  static QPoint Middle(const std::string& id, const std::string& value = {}) {
    const QStringList xy = QString::fromStdString(Call("middleOf", {id, value}).second).split(',');
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
  }

  static WebHtmlView* view;
  static std::vector<Event> clicks, menus;
  static std::vector<bool> loads;
};

WebHtmlView* WebView::view = nullptr;
std::vector<Event> WebView::clicks, WebView::menus;
std::vector<bool> WebView::loads;

}  // namespace

TEST_F(WebView, WritesReadsAndCallsGoThroughTheChannel) {
  EXPECT_EQ(loads, std::vector<bool>{true});
  Html names;
  for (const char* n : {"王子轩", "王浩然", "<b>王</b>"})
    names += Html::Format("<span class=\"name\" value=\"1_{}\">{}</span>",
                          static_cast<int>(names.str().size() % 7), n);
  view->SetInnerHtml("list", names);
  view->SetText("note", "<i>不是标记</i>");
  view->SetAttribute("title", "title", "提示");
  view->SetAttribute("title", "onclick", "document.title='x'");  // refused
  view->SetStyle("note", "color", "rgb(163, 35, 26)");
  view->SetInnerHtml("missing", Html::Text("没有这个元素"));

  auto v = Values({"list", "note", "surname", "lunar", "missing"});
  EXPECT_EQ(v["list"], "王子轩王浩然<b>王</b>");  // the data stayed text
  EXPECT_EQ(v["note"], "<i>不是标记</i>");
  EXPECT_EQ(v["surname"], "王");
  EXPECT_EQ(v["lunar"], "1");
  EXPECT_EQ(v.count("missing"), 0u);

  EXPECT_EQ(Call("greet", {"王", "李"}), std::make_pair(true, std::string("王+李")));
  EXPECT_FALSE(Call("fails", {}).first);
  EXPECT_FALSE(Call("noSuchFunction", {}).first);
  EXPECT_EQ(Call("eval", {"document.getElementById('title').getAttribute('onclick')"}).second, "");
  EXPECT_EQ(Call("eval", {"getComputedStyle(document.getElementById('note')).color"}).second,
            "rgb(163, 35, 26)");

  const std::string body = Await<std::string>(
      [](auto answer) { view->ReadBodyHtml([answer](const std::string& html) { *answer = html; }); });
  EXPECT_EQ(body.rfind("<body>", 0), 0u);
  EXPECT_NE(body.find("&lt;b&gt;王&lt;/b&gt;"), std::string::npos);
}

TEST_F(WebView, ClicksAndMenusArriveWithTheElementsKey) {
  view->SetInnerHtml("list", Html::Markup("<span class=\"name\" value=\"3_5\">王<b>梓涵</b></span>"
                                          "<span class=\"name\" value=\"3_6\">王一诺</span>"));
  ASSERT_TRUE(webtest::WaitForPaint(*view));
  QWidget* surface = view->focusProxy();
  ASSERT_TRUE(surface);
  clicks.clear();
  menus.clear();
  QTest::mouseClick(surface, Qt::LeftButton, {}, Middle("list", "3_5"));
  QTest::mouseClick(surface, Qt::LeftButton, {}, Middle("note"));  // nothing bound there
  QTest::mouseClick(surface, Qt::RightButton, {}, Middle("list", "3_6"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clicks.empty() && !menus.empty(); }, 30000));
  QTest::qWait(100);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].value, "3_5");
  EXPECT_EQ(clicks[0].text, "王梓涵");
  EXPECT_EQ(clicks[0].className, "name");
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].value, "3_6");
  EXPECT_GT(menus[0].x, 0);
}

TEST_F(WebView, ScreenshotAndPdf) {
  Html names;
  for (const char* n : {"王子轩", "王浩然", "王梓涵", "王一诺", "王思远", "王嘉懿", "王雨泽", "王若汐"})
    names += Html::Format("<span class=\"name\" value=\"1_1\">{}</span>", n);
  view->SetInnerHtml("list", names);
  const QImage shot = webtest::GrabPainted(*view);
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QStringLiteral(QTV_RUNTIME_DIR "/../webview_sample.png")));
  EXPECT_NE(shot.pixel(5, 5), shot.pixel(40, 20));  // background and the heading's ink

  const std::string pdf = QTV_RUNTIME_DIR "/../webview_sample.pdf";
  QFile::remove(QString::fromStdString(pdf));
  EXPECT_TRUE(Await<bool>([&](auto answer) { view->PrintToPdf(pdf, [answer](bool ok) { *answer = ok; }); }));
  QFile file(QString::fromStdString(pdf));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(5), "%PDF-");
}

// A view back on the screen shows, for some frames, the picture it held when it went, whatever its
// page became meanwhile: the view tells of changes made while it was away (once; reads are none),
// and AfterNextShown waits until it shows the page as it is.
TEST_F(WebView, AViewBackOnTheScreenIsShownAsItsPageNowIs) {
  view->SetInnerHtml("list", Html::Text("王子轩"));
  const QImage before = webtest::GrabPainted(*view);
  ASSERT_FALSE(before.isNull());
  EXPECT_FALSE(view->TakeOffScreenChanges()) << "changed on the screen";

  view->hide();
  Values({"list"});
  EXPECT_FALSE(view->TakeOffScreenChanges()) << "a read changes nothing";
  Html names;
  for (const char* n : {"李浩然", "李梓涵", "李一诺", "李思远", "李嘉懿", "李雨泽", "李若汐"})
    names += Html::Format("<span class=\"name\" value=\"1_1\">{}</span>", n);
  view->SetInnerHtml("list", names);
  EXPECT_TRUE(view->TakeOffScreenChanges());
  EXPECT_FALSE(view->TakeOffScreenChanges()) << "told once";
  EXPECT_EQ(Values({"list"})["list"].substr(0, 9), "李浩然") << "the page holds the names while away";

  view->show();
  auto shown = std::make_shared<QImage>();
  // Asked in one turn, each answer comes.
  auto painted = std::make_shared<bool>(false);
  view->AfterNextPaint([painted] { *painted = true; });
  view->AfterNextShown([shown] { *shown = view->grab().toImage(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown->isNull(); }, 30000));
  EXPECT_TRUE(*painted);
  EXPECT_NE(shown->convertToFormat(QImage::Format_RGB32), before.convertToFormat(QImage::Format_RGB32))
      << "the picture from before it went";
  EXPECT_EQ(shown->convertToFormat(QImage::Format_RGB32),
            webtest::GrabPainted(*view).convertToFormat(QImage::Format_RGB32));
}

TEST_F(WebView, PagesStayWhereTheViewSentThem) {
  const QUrl before = view->url();
  Call("eval", {"location.href = 'https://example.invalid/'"});
  QTest::qWait(300);
  EXPECT_EQ(view->url(), before);
  EXPECT_TRUE(view->IsLoaded());

  // A document that does not exist fails its load; the next one works again.
  loads.clear();
  view->Load("qrc:/html-test/none.html");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !loads.empty(); }, 30000));
  EXPECT_EQ(loads, std::vector<bool>{false});
  EXPECT_FALSE(view->IsLoaded());
  view->Load(kPage);
  ASSERT_TRUE(webtest::WaitForLoaded(*view));
  EXPECT_EQ(Values({"list"})["list"], "（等待填写）");
}

// The engine's own texts are in the program's language whatever the locale: a form field's check
// (the registration page's e-mail field shows it in a bubble), the language pages are told, and the
// items of the engine's menus.
TEST_F(WebView, TheEnginesOwnTextsAreChinese) {
  const struct {
    const char* address;
    const char* check;
  } checks[] = {
      {"abc", "请在电子邮件地址中包括“@”。“abc”中缺少“@”。"},
      {"a\\u0001@example.cn",
       "“@”前面的内容不应包含符号“\x01"
       "”。"},
  };
  for (const auto& c : checks) {
    const auto [ok, message] =
        Call("eval", {std::string("var f=document.createElement('input');f.type='email';f.value='") +
                      c.address + "';f.validationMessage"});
    EXPECT_TRUE(ok);
    EXPECT_EQ(message, c.check) << c.address;
  }
  EXPECT_EQ(Call("eval", {"navigator.language"}).second, "zh-CN");
  EXPECT_EQ(view->pageAction(QWebEnginePage::Copy)->text(), QStringLiteral("复制"));
}

namespace {

// The view's picture once it shows what was written to it.
QImage ShownPicture(WebHtmlView& view) {
  auto shown = std::make_shared<QImage>();  // shared: the picture may come after the wait
  view.AfterNextShown(
      [shown, &view] { *shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32); });
  webtest::WaitUntil([&] { return !shown->isNull(); });
  return *shown;
}

// Shows `view`, which lets its document go while hidden, with the sample page loaded.
bool ShownWithThePage(WebHtmlView& view) {
  view.resize(480, 260);
  view.LetGoWhileHidden();
  view.show();
  view.Load(kPage);
  return webtest::WaitForLoaded(view);
}

bool LetGo(WebHtmlView& view) {
  return webtest::WaitUntil(
      [&] { return view.page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded; });
}

// What a script says, once it has answered.
std::string Evaluate(WebHtmlView& view, const std::string& script) {
  auto answer = std::make_shared<std::optional<std::string>>();  // shared: it may come after the wait
  view.CallFunction("eval", {script}, [answer](bool, const std::string& result) { *answer = result; });
  webtest::WaitUntil([&] { return answer->has_value(); });
  return answer->value_or("");
}

}  // namespace

// A view that lets its document go while hidden: hidden, it is no longer loaded and the web engine
// holds no renderer for it; shown again, it loads the same document and its load handler writes it
// again, and a paint asked for meanwhile waits for that. A document asked for while it is away is
// let go once loaded, and is the one it shows when it comes back.
TEST(WebViewLettingGo, AHiddenViewLetsItsDocumentGoAndDrawsItAgainWhenShown) {
  WebHtmlView view;
  view.resize(480, 260);
  view.LetGoWhileHidden();
  int loads = 0;
  view.OnLoaded([&](bool ok) {
    if (!ok) return;
    ++loads;
    view.SetInnerHtml("list", Html::Text("王子轩"));
  });
  view.show();
  view.Load(kPage);
  ASSERT_TRUE(webtest::WaitForLoaded(view));
  const QImage drawn = ShownPicture(view);
  ASSERT_FALSE(drawn.isNull());

  view.hide();
  ASSERT_TRUE(LetGo(view));
  EXPECT_FALSE(view.IsLoaded());
  EXPECT_EQ(view.page()->renderProcessPid(), 0) << "no renderer holds the page";
  EXPECT_TRUE(view.TakeOffScreenChanges()) << "shown again, it is not what it was";

  view.show();
  auto paintedLoaded = std::make_shared<std::optional<bool>>();  // shared: it may come after the wait
  view.AfterNextPaint([paintedLoaded, &view] { *paintedLoaded = view.IsLoaded(); });
  ASSERT_TRUE(webtest::WaitUntil([&] { return paintedLoaded->has_value(); }));
  EXPECT_TRUE(**paintedLoaded) << "the paint waited for the document";
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(ShownPicture(view), drawn);

  // Asked for a document while away, the view loads it and lets it go again.
  view.hide();
  ASSERT_TRUE(LetGo(view));
  view.Load(std::string(kPage) + "?again");
  ASSERT_TRUE(webtest::WaitUntil([&] { return loads == 3; }));
  EXPECT_TRUE(LetGo(view));
  view.show();
  ASSERT_TRUE(webtest::WaitForLoaded(view));
  EXPECT_EQ(view.url().query().toStdString(), "again");
  EXPECT_EQ(loads, 4);
}

// A view kept for now holds its document while hidden and comes back with it, at once and without a
// load, showing what it showed; told to stop keeping it while hidden, it lets it go then.
TEST(WebViewLettingGo, AViewKeptForNowHoldsItsDocumentUntilToldOtherwise) {
  WebHtmlView view;
  int loads = 0;
  view.OnLoaded([&](bool ok) { loads += ok ? 1 : 0; });
  ASSERT_TRUE(ShownWithThePage(view));
  const QImage drawn = ShownPicture(view);
  view.KeepDocumentForNow(true);

  view.hide();
  webtest::RunEventsFor(300);
  EXPECT_TRUE(view.IsLoaded());
  EXPECT_NE(view.page()->lifecycleState(), QWebEnginePage::LifecycleState::Discarded);
  EXPECT_FALSE(view.TakeOffScreenChanges()) << "shown again, it is what it was";
  view.show();
  EXPECT_EQ(ShownPicture(view), drawn);
  EXPECT_EQ(loads, 1) << "no load";

  view.hide();
  webtest::RunEventsFor(100);
  view.KeepDocumentForNow(false);
  EXPECT_TRUE(LetGo(view));
  view.show();
  ASSERT_TRUE(webtest::WaitForLoaded(view));
  EXPECT_EQ(loads, 2);
}

// Hidden while its document is still loading, the view lets it go once it is ready, and shows it
// again when it comes back.
TEST(WebViewLettingGo, AViewHiddenWhileItLoadsLetsGoOnceReady) {
  WebHtmlView view;
  view.resize(480, 260);
  view.LetGoWhileHidden();
  int loads = 0;
  view.OnLoaded([&](bool ok) { loads += ok ? 1 : 0; });
  view.show();
  view.Load(kPage);
  view.hide();
  ASSERT_TRUE(webtest::WaitUntil([&] { return loads == 1; }));
  EXPECT_TRUE(LetGo(view));
  view.show();
  ASSERT_TRUE(webtest::WaitForLoaded(view));
  EXPECT_EQ(loads, 2);
}

// Hidden while it prints, into a file or on a printer, the view keeps its document until the print
// is done (the web engine stops the program when a page it prints goes), then lets it go.
TEST(WebViewLettingGo, AViewHiddenWhileItPrintsFinishesFirst) {
  const std::string file = QTV_RUNTIME_DIR "/../webview_let_go.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QStringLiteral(QTV_RUNTIME_DIR "/../webview_let_go_printer.pdf"));
  const std::vector<std::pair<QString, std::function<void(WebHtmlView&, WebHtmlView::DoneHandler)>>> ways{
      {printer.outputFileName(), [&](WebHtmlView& view, auto done) { view.PrintOn(&printer, done); }},
      {QString::fromStdString(file), [&](WebHtmlView& view, auto done) { view.PrintToPdf(file, done); }},
  };
  for (const auto& [path, print] : ways) {
    SCOPED_TRACE(path.toStdString());
    WebHtmlView view;
    ASSERT_TRUE(ShownWithThePage(view));
    QFile::remove(path);
    auto printed = std::make_shared<std::optional<bool>>();  // shared: it may come after the wait
    print(view, [printed](bool ok) { *printed = ok; });
    view.hide();
    // A page printed at the printer's resolution takes long on a busy machine.
    ASSERT_TRUE(webtest::WaitUntil([&] { return printed->has_value(); }, 120000));
    EXPECT_TRUE(**printed);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(LetGo(view)) << "and then lets it go";
  }
}

// A document that comes back after the view let it go stands where it stood when it went, from its
// first frame with what the load handler wrote (never a frame of it at the top first); but a page
// placed meanwhile, by its logic while it was away (placed before or after the view let go) or by its
// load handler, and another document asked for, stand where that puts them.
TEST(WebViewLettingGo, ADocumentComesBackWhereItStoodUnlessPlacedMeanwhile) {
  const std::string kPlacePage = "qrc:/html-test/place.html";
  constexpr int kStood = 1000, kRow30 = 30 * 40;  // rows are 40 pixels high
  enum When { kOnceHidden, kOnceLetGo };
  int loads = 0;
  const struct {
    const char* what;
    When when;
    std::function<void(WebHtmlView&)> meanwhile;
    const char* placedOnLoad;  // the element the load handler scrolls to when it draws the page again
    int comesBackAt;
  } cases[] = {
      {"left alone", kOnceLetGo, [](WebHtmlView&) {}, nullptr, kStood},
      {"placed at the top while away", kOnceLetGo, [](WebHtmlView& v) { v.ScrollToTop(); }, nullptr, 0},
      {"placed at the top as it went", kOnceHidden, [](WebHtmlView& v) { v.ScrollToTop(); }, nullptr, 0},
      {"placed by its load handler", kOnceLetGo, [](WebHtmlView&) {}, "row30", kRow30},
      {"another document asked for", kOnceLetGo,
       [&](WebHtmlView& v) {
         v.Load(kPlacePage + "?other");  // which loads while away, and goes again
         ASSERT_TRUE(webtest::WaitUntil([&] { return loads == 2; }));
       },
       nullptr, 0},
  };
  Html rows;
  for (int i = 0; i < 60; ++i) rows += Html::Format("<p id=\"row{}\">第{}行</p>", i, i + 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WebHtmlView view;
    view.resize(480, 260);
    view.LetGoWhileHidden();
    loads = 0;
    view.OnLoaded([&](bool ok) {
      if (!ok) return;
      view.SetInnerHtml("rows", rows);
      if (++loads > 1 && c.placedOnLoad) view.ScrollIntoView(c.placedOnLoad);
    });
    view.show();
    view.Load(kPlacePage);
    ASSERT_TRUE(webtest::WaitForLoaded(view));
    ASSERT_EQ(Evaluate(view, "scrollTo(0, " + std::to_string(kStood) + "); scrollY"), std::to_string(kStood));

    view.hide();
    if (c.when == kOnceHidden) c.meanwhile(view);
    ASSERT_TRUE(LetGo(view));
    if (c.when == kOnceLetGo) c.meanwhile(view);
    ASSERT_TRUE(LetGo(view));

    view.show();
    ASSERT_TRUE(webtest::WaitForPaint(view));
    EXPECT_EQ(Evaluate(view, "scrollY"), std::to_string(c.comesBackAt));
    const QStringList frames = QString::fromStdString(Evaluate(view, "frames.join()")).split(',');
    const QStringList written = frames.filter(QRegularExpression("^\\d+$"));
    EXPECT_FALSE(written.isEmpty()) << "no frame with the rows";
    for (const QString& frame : written)
      EXPECT_EQ(frame.toInt(), c.comesBackAt) << frames.join(' ').toStdString();
  }
}

// Hidden while it awaits an answer from its document (a save reads the body, a find looks for a
// text, page logic reads values or calls the page's script), or asked as it begins to let the
// document go, the view keeps the document until the answer has come, and it is the document's, then
// lets it go.
TEST(WebViewLettingGo, AViewHiddenWhileItAwaitsAnAnswerKeepsItsDocumentUntilThen) {
  using Ask = std::function<void(WebHtmlView&, std::function<void(std::string)>)>;
  const std::vector<std::tuple<const char*, Ask, std::string>> asks{
      {"the body",
       [](WebHtmlView& v, auto answer) {
         v.ReadBodyHtml([answer](const std::string& body) { answer(body.substr(0, 6)); });
       },
       "<body>"},
      {"a find",
       [](WebHtmlView& v, auto answer) {
         v.FindText("右击加入收藏", [answer](bool found) { answer(found ? "found" : "none"); });
       },
       "found"},
      {"values",
       [](WebHtmlView& v, auto answer) {
         v.ReadValues({"surname"}, [answer](const auto& values) {
           answer(values.count("surname") ? values.at("surname") : "none");
         });
       },
       "王"},
      {"a call",
       [](WebHtmlView& v, auto answer) {
         v.CallFunction("greet", {"王", "李"}, [answer](bool, const std::string& r) { answer(r); });
       },
       "王+李"},
  };
  for (const auto& [what, ask, expected] : asks)
    for (const bool askedFirst : {true, false}) {
      SCOPED_TRACE(std::string(what) + (askedFirst ? ", asked, then hidden" : ", hidden, then asked"));
      WebHtmlView view;
      ASSERT_TRUE(ShownWithThePage(view));
      ASSERT_TRUE(webtest::WaitForPaint(view));
      auto answer = std::make_shared<std::optional<std::string>>();  // shared: it may come after the wait
      const auto asking = [&] { ask(view, [answer](std::string a) { *answer = std::move(a); }); };
      if (askedFirst) asking();
      view.hide();
      if (!askedFirst) {
        QCoreApplication::processEvents();  // the view's turn that begins to let the document go
        asking();
      }
      ASSERT_TRUE(webtest::WaitUntil([&] { return answer->has_value(); }));
      EXPECT_EQ(**answer, expected);
      EXPECT_TRUE(LetGo(view)) << "and then lets it go";
    }
}

// A load that failed leaves a page of the engine's in the view, served by a renderer as any other:
// hidden, the view lets it go too; shown again, it tries the document again.
TEST(WebViewLettingGo, AViewWhoseLoadFailedLetsItGoAndTriesAgainWhenShown) {
  WebHtmlView view;
  view.resize(480, 260);
  view.LetGoWhileHidden();
  std::vector<bool> loads;
  view.OnLoaded([&](bool ok) { loads.push_back(ok); });
  view.show();
  view.Load("qrc:/html-test/none.html");
  ASSERT_TRUE(webtest::WaitUntil([&] { return loads.size() == 1; }));
  view.hide();
  ASSERT_TRUE(LetGo(view));
  EXPECT_EQ(view.page()->renderProcessPid(), 0) << "no renderer holds the page";
  view.show();
  ASSERT_TRUE(webtest::WaitUntil([&] { return loads.size() == 2; }));
  EXPECT_EQ(loads, (std::vector<bool>{false, false}));
  view.Load(kPage);
  ASSERT_TRUE(webtest::WaitForLoaded(view));
}

int main(int argc, char** argv) {
  // Every case runs as on a fresh machine, whose locale is C.UTF-8.
  setenv("LANG", "C.UTF-8", 1);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
  return webtest::RunTests(argc, argv, [] {
    platform::InstallQtTranslations();  // as every program does
    return RUN_ALL_TESTS();
  });
}
