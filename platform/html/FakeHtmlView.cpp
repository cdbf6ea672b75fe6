/*
 * Implements HtmlView over an in-memory fake DOM for tests. Load only records the URL and drops
 * the document. FinishLoading then parses the registered page under a "#document" root and reports
 * through NotifyLoaded, so writes, reads and presses do nothing until it runs. Element operations
 * find their target with ById, the first element in document order with that id, and change Nodes
 * in place; handlers run before the call returns. Press climbs from the pressed element to the
 * first ancestor with a matching binding and dispatches one Event, while calls, scrolls, PDF paths
 * and counters are recorded for the test.
 */
#include "platform/html/FakeHtmlView.h"

#include <fstream>
#include <sstream>

#include "platform/strings/StringHelpers.h"

namespace platform::html {
namespace {

using fake::Node;

// Uses Target's class test with an empty id, the same matcher Press applies to bindings, so
// Find::className agrees with which bindings fire.
bool HasClass(const Node& n, const std::string& cls) {
  const std::string* c = n.Attribute("class");
  return c && Target::Class(cls).Matches({}, *c);
}

std::string Attr(const Node& n, const char* name) {
  const std::string* v = n.Attribute(name);
  return v ? *v : std::string();
}

std::string Trimmed(const std::string& s) {
  return platform::Trim(s, fake::kSpaces);
}

// Check boxes and radio buttons read "1"/"0" from whether checked is present, and other inputs
// their value attribute ("" when absent). A select reads the first option marked selected, or else
// its first option, by value attribute or text; any other element reads its text content.
std::string FieldValue(const Node& n) {
  if (n.tag == "input") {
    std::string type = Attr(n, "type");
    if (type == "checkbox" || type == "radio") return n.Attribute("checked") ? "1" : "0";
    return Attr(n, "value");
  }
  if (n.tag == "select") {
    const Node* first = nullptr;
    const Node* chosen = nullptr;
    // const_cast only because Walk takes a mutable Node; the visitor changes nothing.
    fake::Walk(const_cast<Node&>(n), [&](Node& o) {
      if (o.tag != "option") return true;
      if (!first) first = &o;
      if (!chosen && o.Attribute("selected")) chosen = &o;
      return true;
    });
    const Node* o = chosen ? chosen : first;
    if (!o) return {};
    return o->Attribute("value") ? Attr(*o, "value") : fake::TextContent(*o);
  }
  return fake::TextContent(n);
}

bool Matches(const Node& n, const FakeHtmlView::Find& where) {
  // The synthetic root never matches, so an empty Find selects the first real element.
  if (n.tag == "#document") return false;
  if (!where.id.empty() && Attr(n, "id") != where.id) return false;
  if (!where.className.empty() && !HasClass(n, where.className)) return false;
  if (where.value && (!n.Attribute("value") || *n.Attribute("value") != *where.value)) return false;
  return where.text.empty() || Trimmed(fake::TextContent(n)) == where.text;
}

}  // namespace

FakeHtmlView::FakeHtmlView() = default;
FakeHtmlView::~FakeHtmlView() = default;

void FakeHtmlView::AddPage(const std::string& url, const std::string& html) {
  pages_[url] = html;
}

bool FakeHtmlView::AddPageFile(const std::string& url, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  AddPage(url, text.str());
  return true;
}

void FakeHtmlView::Load(const std::string& url) {
  url_ = url;
  // A second Load before FinishLoading only replaces the URL, and one load is reported.
  pending_ = true;
  document_.reset();
}

bool FakeHtmlView::FinishLoading() {
  if (!pending_) return false;
  pending_ = false;
  auto page = pages_.find(url_);
  // The load still counts as finished (true is returned), the handler hears false, and the
  // document stays null.
  if (page == pages_.end()) {
    NotifyLoaded(false);
    return true;
  }
  document_ = std::make_unique<Node>();
  // The "#document" tag makes the root an element so Walk descends into it, while Matches and
  // Press's upward walk stop at it.
  document_->tag = "#document";
  fake::SetInnerHtml(*document_, page->second);
  NotifyLoaded(true);
  return true;
}

Node* FakeHtmlView::ById(const std::string& id) const {
  // An empty id returns null here; otherwise every element without an id would match, since Attr
  // gives "".
  if (!document_ || id.empty()) return nullptr;
  return fake::FindFirst(*document_, [&](const Node& n) { return Attr(n, "id") == id; });
}

Node* FakeHtmlView::Locate(const Find& where) const {
  if (!document_) return nullptr;
  return fake::FindFirst(*document_, [&](const Node& n) { return Matches(n, where); });
}

void FakeHtmlView::SetInnerHtml(const std::string& id, const Html& html) {
  if (Node* n = ById(id)) fake::SetInnerHtml(*n, html.str());
}

void FakeHtmlView::SetText(const std::string& id, const std::string& text) {
  if (Node* n = ById(id)) fake::SetTextContent(*n, text);
}

void FakeHtmlView::SetAttribute(const std::string& id, const std::string& name, const std::string& value) {
  // Names or values that AttributeAllowed rejects are dropped before any lookup.
  if (!AttributeAllowed(name, value)) return;
  if (Node* n = ById(id)) n->SetAttribute(name, value);
}

void FakeHtmlView::SetStyle(const std::string& id, const std::string& property, const std::string& value) {
  if (Node* n = ById(id)) fake::SetStyleProperty(*n, property, value);
}

void FakeHtmlView::ScrollIntoView(const std::string& id) {
  if (ById(id)) scrolledTo_.push_back(id);
}

void FakeHtmlView::ScrollToTop() {
  if (document_) ++scrollsToTop_;
}

void FakeHtmlView::ReadValues(const std::vector<std::string>& ids, ValuesHandler done) {
  std::map<std::string, std::string> values;
  for (const auto& id : ids)
    if (const Node* n = ById(id)) values[id] = FieldValue(*n);
  if (done) done(values);
}

void FakeHtmlView::CallFunction(const std::string& name, const std::vector<std::string>& args,
                                ResultHandler done) {
  std::optional<std::string> result;
  if (document_) {
    // Calls are recorded whether or not the function is defined; an undefined or empty function,
    // or one answering nullopt, gives done(false, "").
    calls_.push_back({name, args});
    auto f = functions_.find(name);
    if (f != functions_.end() && f->second) result = f->second(args);
  }
  if (done) done(result.has_value(), result.value_or(std::string()));
}

void FakeHtmlView::ReadBodyHtml(TextHandler done) {
  std::string html;
  if (document_) {
    Node* body = fake::FindFirst(*document_, [](const Node& n) { return n.tag == "body"; });
    // A page with no body element has its top-level content wrapped in a body; with no document
    // the result is "".
    html = body ? fake::OuterHtml(*body) : "<body>" + fake::InnerHtml(*document_) + "</body>";
  }
  if (done) done(html);
}

void FakeHtmlView::PrintToPdf(const std::string& path, DoneHandler done) {
  if (document_) pdfPaths_.push_back(path);
  if (done) done(document_ != nullptr);
}

void FakeHtmlView::FindText(const std::string& text, DoneHandler found) {
  // Case-sensitive substring search over the whole document's text, script and style bodies
  // included.
  bool hit = document_ && !text.empty() && fake::TextContent(*document_).find(text) != std::string::npos;
  if (found) found(hit);
}

bool FakeHtmlView::Press(EventKind kind, const Find& where, int x, int y) {
  Node* n = Locate(where);
  if (!n) return false;
  // The first element on the way up that carries a binding of this kind gets one Event, which
  // describes that element (its id, class, value and text) rather than the one pressed; the walk
  // stops there. True is returned whenever the element exists, even if nothing was bound.
  for (Node* at = n; at && at->tag != "#document"; at = at->parent) {
    const std::string id = Attr(*at, "id"), cls = Attr(*at, "class");
    bool bound = false;
    for (const auto& b : Bindings()) bound = bound || (b.kind == kind && b.target.Matches(id, cls));
    if (!bound) continue;
    Event e;
    e.kind = kind;
    e.id = id;
    e.className = cls;
    if (const std::string* v = at->Attribute("value")) e.value = *v;
    e.text = Trimmed(fake::TextContent(*at));
    e.x = x;
    e.y = y;
    Dispatch(e);
    break;
  }
  return true;
}

bool FakeHtmlView::Click(const Find& where) {
  return Press(EventKind::Click, where, 0, 0);
}

bool FakeHtmlView::ContextMenu(const Find& where, int x, int y) {
  return Press(EventKind::ContextMenu, where, x, y);
}

bool FakeHtmlView::Type(const std::string& id, const std::string& value) {
  Node* n = ById(id);
  if (!n) return false;
  std::string type = Attr(*n, "type");
  if (n->tag == "input" && (type == "checkbox" || type == "radio")) {
    bool on = value == "1";
    // Ticking a named radio button first clears checked on every radio of that name across the
    // document; any value but "1" unticks only this element.
    if (on && type == "radio" && n->Attribute("name")) {
      std::string group = Attr(*n, "name");
      fake::Walk(*document_, [&](Node& o) {
        if (o.tag == "input" && Attr(o, "type") == "radio" && Attr(o, "name") == group)
          o.RemoveAttribute("checked");
        return true;
      });
    }
    if (on)
      n->SetAttribute("checked", "checked");
    else
      n->RemoveAttribute("checked");
  } else if (n->tag == "input") {
    n->SetAttribute("value", value);
  } else if (n->tag == "select") {
    // Every option whose value, or text when it has no value attribute, equals the typed value is
    // selected and all others unselected; with no match none is selected, so FieldValue falls back
    // to the first option.
    fake::Walk(*n, [&](Node& o) {
      if (o.tag != "option") return true;
      std::string v = o.Attribute("value") ? Attr(o, "value") : fake::TextContent(o);
      if (v == value)
        o.SetAttribute("selected", "selected");
      else
        o.RemoveAttribute("selected");
      return true;
    });
  } else {
    fake::SetTextContent(*n, value);
  }
  return true;
}

void FakeHtmlView::DefineFunction(const std::string& name, Function f) {
  functions_[name] = std::move(f);
}

bool FakeHtmlView::Exists(const std::string& id) const {
  return ById(id) != nullptr;
}

std::string FakeHtmlView::InnerHtml(const std::string& id) const {
  const Node* n = ById(id);
  return n ? fake::InnerHtml(*n) : std::string();
}

std::string FakeHtmlView::Text(const std::string& id) const {
  const Node* n = ById(id);
  return n ? fake::TextContent(*n) : std::string();
}

// nullopt tells an absent attribute apart from an empty one.
std::optional<std::string> FakeHtmlView::Attribute(const std::string& id, const std::string& name) const {
  const Node* n = ById(id);
  if (!n || !n->Attribute(name)) return std::nullopt;
  return *n->Attribute(name);
}

std::string FakeHtmlView::Style(const std::string& id, const std::string& property) const {
  const Node* n = ById(id);
  return n ? fake::StyleProperty(*n, property) : std::string();
}

int FakeHtmlView::Count(const Find& where) const {
  return static_cast<int>(Texts(where).size());
}

// Nested matches each give their own entry, so an outer and an inner matching element both appear.
std::vector<std::string> FakeHtmlView::Texts(const Find& where) const {
  std::vector<std::string> out;
  if (!document_) return out;
  fake::Walk(*document_, [&](Node& n) {
    if (Matches(n, where)) out.push_back(Trimmed(fake::TextContent(n)));
    return true;
  });
  return out;
}

}  // namespace platform::html
