/*
 * Drives the fake HTML view through RecentList, a page logic written only against the HtmlView
 * interface, and through direct calls on the fake. A page is served only after AddPage registers
 * it under its address, and each Load stays pending until FinishLoading, so a test decides when
 * load handlers run. Until a document has loaded no element exists and script calls answer with
 * failure; once loaded, Find selectors pick elements to click, open menus on or read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/html/FakeHtmlView.h"

using platform::html::Event;
using platform::html::EventKind;
using platform::html::FakeHtmlView;
using platform::html::Html;
using platform::html::HtmlView;
using platform::html::Target;
using Find = FakeHtmlView::Find;

namespace {

// The fake serves kPage at this address only once AddPage has registered it; an unregistered
// address loads with false.
const char kUrl[] = "qrc:/test/recent.html";
// One of each control ReadValues handles: a text input, two radios sharing a name, a checkbox, a
// select whose second option is selected, a textarea holding an entity, and a hidden paragraph
// with an inline style. The style and script in the head let the tests check that the body HTML
// leaves the style out and that FindText sees script text.
const char kPage[] = R"(<!DOCTYPE html>
<html><head><style>li.on { color: red }</style>
<script>function pick(a) { return "<b>" + a; }</script></head>
<body>
  <div class="title">最近记录 <span id="clear" value="allclear">全清空</span></div>
  <ul id="rows"><li>(placeholder)</li></ul>
  <input id="surname" type="text" value="张">
  <input id="boy" type="radio" name="sex" checked><input id="girl" type="radio" name="sex">
  <input id="lunar" type="checkbox">
  <select id="hour"><option value="0">子时</option><option value="2" selected>丑时</option></select>
  <textarea id="note">a &amp; b</textarea>
  <p id="status" style="color: red; display: none">x</p>
</body></html>)";

// A page logic of the kind the program's pages are: it renders rows it is given when the document
// has loaded and reports clicks back by row key.
class RecentList {
public:
  // code becomes the value of both the row and its delete box, and the click handlers read it back
  // with std::stoi.
  struct Row {
    int code;
    std::string surname;
    std::string place;
  };

  // Bindings name a class or an id rather than elements, so rows written later answer without
  // binding again.
  explicit RecentList(HtmlView& view) : view_(view) {
    // Every outcome is recorded, but Render runs only on success, so rows given before the load
    // are written once the document is ready.
    view_.OnLoaded([this](bool ok) {
      loads.push_back(ok);
      if (ok) Render();
    });
    // A clicked element without a value attribute gives no value and records nothing.
    view_.Bind(EventKind::Click, Target::Class("row"), [this](const Event& e) {
      if (e.value) picked.push_back(std::stoi(*e.value));
    });
    view_.Bind(EventKind::Click, Target::Class("del"), [this](const Event& e) {
      if (e.value) deleted.push_back(std::stoi(*e.value));
    });
    view_.Bind(EventKind::Click, Target::Id("clear"), [this](const Event& e) {
      // An absent value compares unequal to the string, so it is not counted.
      if (e.value == "allclear") ++clears;
    });
    view_.Bind(EventKind::ContextMenu, Target::Class("row"), [this](const Event& e) { menus.push_back(e); });
  }

  void SetRows(std::vector<Row> rows) {
    rows_ = std::move(rows);
    Render();
  }

  // Html::Format escapes surname and place, so data can never become markup, whether in the title
  // attribute or the content. SetInnerHtml replaces the whole of #rows, placeholder included, so
  // each render shows exactly rows_.
  void Render() {
    Html list;
    for (const auto& r : rows_)
      list += Html::Format(
          "<li class=\"row\" value=\"{}\"><span class=\"name\">{}</span> <span title=\"{}\">{}</span>"
          "<div class=\"del\" value=\"{}\"></div></li>",
          r.code, r.surname, r.place, r.place, r.code);
    view_.SetInnerHtml("rows", list);
  }

  std::vector<bool> loads;
  std::vector<int> picked, deleted;
  std::vector<Event> menus;
  int clears = 0;

private:
  HtmlView& view_;
  std::vector<Row> rows_;
};

// Each test starts with kPage already loaded, so anything the test sets up afterwards writes
// straight into the document.
struct LoadedPage : ::testing::Test {
  LoadedPage() {
    view.AddPage(kUrl, kPage);
    view.Load(kUrl);
    view.FinishLoading();
  }
  FakeHtmlView view;
};

}  // namespace

// The load is started but not finished, so the rows Render writes here have no element to go to.
TEST(FakeHtmlView, NothingIsWrittenBeforeTheDocumentLoads) {
  FakeHtmlView view;
  view.AddPage(kUrl, kPage);
  RecentList page(view);
  view.Load(kUrl);
  page.SetRows({{1, "王", "福建福州"}});
  EXPECT_FALSE(view.IsLoaded());
  EXPECT_FALSE(view.Exists("rows"));
  bool called = true;
  // called starts true and ends false, so the callback did run, with failure, rather than never
  // being called.
  view.CallFunction("pick", {}, [&](bool ok, const std::string&) { called = ok; });
  EXPECT_FALSE(called);

  ASSERT_TRUE(view.FinishLoading());
  EXPECT_EQ(page.loads, std::vector<bool>{true});
  // The load handler wrote the rows it had been given.
  EXPECT_EQ(view.Texts(Find::Class("name")), std::vector<std::string>{"王"});
  // FinishLoading tells whether a load was pending.
  EXPECT_FALSE(view.FinishLoading());  // nothing pending any more
}

TEST(FakeHtmlView, FailedLoadsAndReloads) {
  FakeHtmlView view;
  RecentList page(view);
  view.Load("qrc:/test/missing.html");
  view.FinishLoading();
  EXPECT_EQ(page.loads, std::vector<bool>{false});
  EXPECT_FALSE(view.IsLoaded());

  view.AddPage(kUrl, kPage);
  view.Load(kUrl);
  view.FinishLoading();
  page.SetRows({{1, "王", "福州"}});
  // After the reload finishes, the load handler renders the stored rows again, which is why
  // exactly one row is back.
  view.Load(kUrl);  // the old document stops answering at once
  EXPECT_FALSE(view.Exists("rows"));
  view.FinishLoading();
  EXPECT_EQ(view.Count(Find::Class("row")), 1);
}

TEST_F(LoadedPage, DataIsShownAsTextNeverAsMarkup) {
  RecentList page(view);
  // The first surname looks like markup. Reading it back gives exactly what was set, and InnerHtml
  // contains no tag for it.
  page.SetRows({{7, "<img src=x onerror=alert(1)>", "北京\"海淀'"}, {9, "欧阳", "A&B"}});
  EXPECT_EQ(view.Count(Find::Class("row")), 2);
  EXPECT_EQ(view.Texts(Find::Class("name")),
            (std::vector<std::string>{"<img src=x onerror=alert(1)>", "欧阳"}));
  EXPECT_EQ(view.InnerHtml("rows").find("<img"), std::string::npos);
  // The row's text joins the name, the space and the place, with the entity decoded.
  ASSERT_TRUE(view.Click(Find::Class("row").Text("欧阳 A&B")));
  EXPECT_EQ(page.picked, std::vector<int>{9});
}

TEST_F(LoadedPage, ClicksReachTheNearestBoundElement) {
  RecentList page(view);
  page.SetRows({{37, "王", "福州"}, {38, "李", "厦门"}});

  // Only the nearest bound element runs its handler: the delete box of row 37 does not also count
  // as a pick of 37. Click returns true whenever an element matches, even if no handler runs, and
  // false only when none does.
  EXPECT_TRUE(view.Click(Find::Class("name").Text("李")));  // a child of row 38: the row answers
  EXPECT_TRUE(view.Click(Find::Class("del").Value("37")));  // the delete box is bound itself
  EXPECT_TRUE(view.Click(Find::Id("clear")));
  EXPECT_TRUE(view.Click(Find::Class("title")));  // nothing bound on the way up: nothing runs
  EXPECT_FALSE(view.Click(Find::Class("row").Value("99")));
  EXPECT_EQ(page.picked, std::vector<int>{38});
  EXPECT_EQ(page.deleted, std::vector<int>{37});
  EXPECT_EQ(page.clears, 1);

  // The menu event carries the row's value, its whole text and the x and y passed in.
  EXPECT_TRUE(view.ContextMenu(Find::Class("row").Value("37"), 40, 12));
  ASSERT_EQ(page.menus.size(), 1u);
  EXPECT_EQ(page.menus[0].value, "37");
  EXPECT_EQ(page.menus[0].text, "王 福州");
  EXPECT_EQ(page.menus[0].x, 40);
  // The element is found, so the call returns true, but only a click handler is bound there, so
  // the clear count stays at 1.
  EXPECT_TRUE(view.ContextMenu(Find::Id("clear")));  // only clicks are bound there
  EXPECT_EQ(page.menus.size(), 1u);
  EXPECT_EQ(page.clears, 1);
}

// Radios and checkboxes read as 1 or 0, the select as its selected option's value, the textarea as
// its decoded text and the paragraph as its text. Of the eight ids asked for, the unknown one is
// left out of the map.
TEST_F(LoadedPage, FormValuesAndTyping) {
  std::map<std::string, std::string> got;
  auto read = [&] {
    view.ReadValues({"surname", "boy", "girl", "lunar", "hour", "note", "status", "nothing"},
                    [&](const auto& v) { got = v; });
  };
  read();
  EXPECT_EQ(got, (std::map<std::string, std::string>{{"surname", "张"},
                                                     {"boy", "1"},
                                                     {"girl", "0"},
                                                     {"lunar", "0"},
                                                     {"hour", "2"},
                                                     {"note", "a & b"},
                                                     {"status", "x"}}));
  EXPECT_TRUE(view.Type("surname", "欧阳"));
  // Checking a radio unchecks the other one of the same name, which is why boy reads 0 afterwards.
  EXPECT_TRUE(view.Type("girl", "1"));
  EXPECT_TRUE(view.Type("lunar", "1"));
  EXPECT_TRUE(view.Type("hour", "0"));
  EXPECT_FALSE(view.Type("nothing", "1"));
  read();
  EXPECT_EQ(got["surname"], "欧阳");
  EXPECT_EQ(got["boy"], "0");
  EXPECT_EQ(got["girl"], "1");
  EXPECT_EQ(got["lunar"], "1");
  EXPECT_EQ(got["hour"], "0");
}

// Event handler attributes are refused whatever their case, and so is an href that becomes a
// javascript address once the blanks before it and the line break inside it are ignored. A missing
// id is ignored without complaint.
TEST_F(LoadedPage, AttributesStylesAndText) {
  view.SetAttribute("status", "title", "福建省福州市");
  view.SetAttribute("status", "onclick", "alert(1)");
  view.SetAttribute("status", "ONMOUSEOVER", "alert(1)");
  view.SetAttribute("clear", "href", " \tjava\nscript:alert(1)");
  view.SetAttribute("nothing", "title", "x");
  EXPECT_EQ(view.Attribute("status", "title"), "福建省福州市");
  EXPECT_FALSE(view.Attribute("status", "onclick"));
  EXPECT_FALSE(view.Attribute("status", "onmouseover"));
  EXPECT_FALSE(view.Attribute("clear", "href"));

  EXPECT_EQ(view.Style("status", "display"), "none");
  view.SetStyle("status", "display", "block");
  EXPECT_EQ(view.Style("status", "display"), "block");
  EXPECT_EQ(view.Style("status", "color"), "red");
  // Setting a style to an empty value clears it, and the style then reads as empty.
  view.SetStyle("status", "color", "");
  EXPECT_EQ(view.Style("status", "color"), "");

  // SetText stores the string as text; InnerHtml shows the same text escaped.
  view.SetText("status", "<b>不是标记</b>");
  EXPECT_EQ(view.Text("status"), "<b>不是标记</b>");
  EXPECT_EQ(view.InnerHtml("status"), "&lt;b&gt;不是标记&lt;/b&gt;");
}

TEST_F(LoadedPage, ScriptCallsAndDocumentCommands) {
  // A defined function that returns nullopt counts as a script that throws: the call answers false
  // with an empty result.
  view.DefineFunction("pick", [](const std::vector<std::string>& a) -> std::optional<std::string> {
    return a.empty() ? std::nullopt : std::optional<std::string>("<b>" + a[0]);
  });
  std::vector<std::pair<bool, std::string>> results;
  auto keep = [&](bool ok, const std::string& r) { results.emplace_back(ok, r); };
  view.CallFunction("pick", {"王"}, keep);
  view.CallFunction("pick", {}, keep);       // the function throws
  view.CallFunction("absent", {"1"}, keep);  // no such function
  EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, "<b>王"}, {false, ""}, {false, ""}}));
  // Calls() records every call, including the one that failed and the one to an undefined name.
  ASSERT_EQ(view.Calls().size(), 3u);
  EXPECT_EQ(view.Calls()[0].args, std::vector<std::string>{"王"});

  view.ScrollIntoView("status");
  // A missing id is not recorded.
  view.ScrollIntoView("nothing");
  EXPECT_EQ(view.ScrolledTo(), std::vector<std::string>{"status"});

  std::string body;
  view.ReadBodyHtml([&](const std::string& html) { body = html; });
  EXPECT_EQ(body.rfind("<body>", 0), 0u);
  EXPECT_NE(body.find("<textarea id=\"note\">a &amp; b</textarea>"), std::string::npos);
  EXPECT_EQ(body.find("<style>"), std::string::npos);

  bool found = false;
  view.FindText("全清空", [&](bool hit) { found = hit; });
  EXPECT_TRUE(found);
  view.FindText("function pick", [&](bool hit) { found = hit; });
  EXPECT_TRUE(found);  // script text is text content too, as in a browser's document
}

// Attribute values may be unquoted, or quoted with spaces around the equals sign. The span and i
// left open are closed by the end tag of the div. The p is never closed, so the script after it is
// its child, and its text joins the text of c.
TEST(FakeDom, ForgivingParse) {
  FakeHtmlView view;
  view.AddPage(
      kUrl,
      "<div id=a>one<span id=b>two<i>three</div><p id=c value = 'x y'>&lt;&#x738B;&#29579;&nbsp;&bogus;"
      "<script id=s>if (a<b) {}</script><br><img id=i src=\"p.png\"/>");
  view.Load(kUrl);
  view.FinishLoading();
  EXPECT_EQ(view.Text("a"), "onetwothree");  // an end tag closes what it names and everything in it
  // Named, hex and decimal references are decoded, the nbsp reference to its UTF-8 bytes, and an
  // unknown reference stays as written.
  EXPECT_EQ(view.Text("c"), "<王王\xC2\xA0&bogus;if (a<b) {}");
  EXPECT_EQ(view.Attribute("c", "value"), "x y");
  EXPECT_EQ(view.Text("s"), "if (a<b) {}");
  EXPECT_EQ(view.Attribute("i", "src"), "p.png");
}
