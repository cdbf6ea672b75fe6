/*
 * Checks at compile time that Html::Markup accepts only string literals and that Html::Format
 * refuses doubles, then tests escaping, placeholder substitution, fixed-point numbers and line
 * breaks.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/html/Html.h"

using platform::html::Escape;
using platform::html::Html;

// Markup can only come from the source: runtime strings and writable buffers do not compile.
template <typename T>
concept MarkupFrom = requires(T t) {
  Html::Markup(t);
};
// Only a reference to a const char array, which is what a literal is, passes.
static_assert(MarkupFrom<const char (&)[4]>);
static_assert(!MarkupFrom<std::string>);
static_assert(!MarkupFrom<const char*>);
static_assert(!MarkupFrom<char (&)[4]>);
template <typename T>
concept FormatArg = requires(T t) {
  Html::Format("{}", t);
};
static_assert(!FormatArg<double>);  // numbers with decimals go through Html::Fixed
static_assert(FormatArg<int>);

// Both quote kinds are escaped, so a result is safe inside either kind of quoted attribute. An
// existing entity is escaped again.
TEST(Html, EscapeCoversContentAndQuotedAttributes) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"王小明", "王小明"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"a & b", "a &amp; b"},
      {"\"x\" 'y'", "&quot;x&quot; &#39;y&#39;"},
      {"&amp;", "&amp;amp;"},
  };
  for (const auto& c : cases) EXPECT_EQ(Escape(c.in), c.out) << c.in;
}

TEST(Html, FormatEscapesTextAndKeepsMarkup) {
  const std::string name = "<img src=x onerror=alert(1)>";
  Html cell = Html::Format("<td title=\"{}\">{}</td>", name, Html::Markup("<b>王</b>"));
  EXPECT_EQ(cell.str(), "<td title=\"&lt;img src=x onerror=alert(1)&gt;\"><b>王</b></td>");

  EXPECT_EQ(Html::Format("<span id=\"sel_{}\">{}-{}</span>", 37, -3L, "欧阳").str(),
            "<span id=\"sel_37\">-3-欧阳</span>");
}

// A placeholder with no argument becomes empty and extra arguments are dropped. Braces with
// anything between them stay literal.
TEST(Html, FormatPlaceholdersAndArgumentsNeedNotMatch) {
  EXPECT_EQ(Html::Format("{}|{}|{}", 1).str(), "1||");
  EXPECT_EQ(Html::Format("{}", 1, 2, 3).str(), "1");
  EXPECT_EQ(Html::Format("{ }{x}").str(), "{ }{x}");
}

TEST(Html, FixedAndBreaks) {
  EXPECT_EQ(Html::Fixed(88.5, 1).str(), "88.5");
  // Rounds to the given number of digits: 87.26 at one digit gives 87.3. NaN gives an empty
  // string.
  EXPECT_EQ(Html::Fixed(87.26, 1).str(), "87.3");
  EXPECT_EQ(Html::Fixed(100, 1).str(), "100.0");
  EXPECT_EQ(Html::Fixed(0.0 / 0.0, 1).str(), "");
  // Each of the line endings, the trailing one included, becomes one break, while the text between
  // them is escaped.
  EXPECT_EQ(Html::TextWithBreaks("上吉<大>\r\n次行\n").str(), "上吉&lt;大&gt;<br />次行<br />");
  Html joined = Html::Text("a<") + Html::Markup("<br />");
  joined += Html::Text("b");
  EXPECT_EQ(joined.str(), "a&lt;<br />b");
}
