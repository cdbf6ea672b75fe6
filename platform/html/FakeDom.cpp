/*
 * Parses HTML into a tree of Nodes, writes the tree back as markup, reads text, edits inline style
 * declarations and decodes entity references. The Parser makes one forward pass over the source
 * and keeps a stack of open elements rooted at the caller's node. Text runs pass through
 * DecodeEntities and merge into the previous text node. Serialize reverses this with Escape,
 * except that it writes script and style bodies raw, just as the parser stored them. Walk and
 * FindFirst visit elements only, in document order, and SetStyleProperty rewrites the style
 * attribute through ParseStyle.
 */
#include "platform/html/FakeDom.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/Codepage.h"
#include "platform/html/Html.h"
#include "platform/strings/StringHelpers.h"

namespace platform::html::fake {
namespace {

bool IsVoid(const std::string& tag) {
  // Elements that never take content: the parser never pushes them as open, and Serialize writes
  // neither children nor an end tag for them.
  static const char* const kVoid[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                      "input", "link", "meta", "param", "source", "track", "wbr"};
  return std::any_of(std::begin(kVoid), std::end(kVoid), [&](const char* t) { return tag == t; });
}

// Content is taken verbatim up to the matching end tag, without parsing markup inside it; StartTag
// decodes entities only for textarea and title.
bool IsRawText(const std::string& tag) {
  return tag == "script" || tag == "style" || tag == "textarea" || tag == "title";
}

bool IsSpace(char c) {
  return c != '\0' && kSpaces.find(c) != std::string_view::npos;
}

// NUL, values past U+10FFFF and surrogate halves become U+FFFD, so "&#0;" or an overflowing
// "&#99999999999;" decodes to the replacement character.
void AppendUtf8(std::string& out, unsigned long cp) {
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  out += platform::FromWide(std::wstring(1, static_cast<wchar_t>(cp)), platform::Codepage::Utf8);
}

// Every branch of Run moves pos_ forward by at least one character, so the pass always ends.
class Parser {
public:
  Parser(std::string_view src, Node& root) : s_(src), root_(root) {}

  void Run() {
    // The root sits at index 0 and is never popped, so every text run and element always has a
    // parent.
    std::vector<Node*> open{&root_};
    while (pos_ < s_.size()) {
      if (s_[pos_] != '<') {
        Text(*open.back());
        continue;
      }
      // An unterminated comment swallows the rest of the input; "<!DOCTYPE …>" and "<?…>" are
      // dropped up to the first '>'.
      if (s_.compare(pos_, 4, "<!--") == 0) {
        std::size_t end = s_.find("-->", pos_ + 4);
        pos_ = end == std::string_view::npos ? s_.size() : end + 3;
      } else if (s_.compare(pos_, 2, "<!") == 0 || s_.compare(pos_, 2, "<?") == 0) {
        std::size_t end = s_.find('>', pos_);
        pos_ = end == std::string_view::npos ? s_.size() : end + 1;
      } else if (s_.compare(pos_, 2, "</") == 0) {
        EndTag(open);
      } else if (pos_ + 1 < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_ + 1]))) {
        StartTag(open);
      } else {
        AddText(*open.back(), "<");
        ++pos_;
      }
    }
  }

private:
  void Text(Node& parent) {
    std::size_t end = s_.find('<', pos_);
    if (end == std::string_view::npos) end = s_.size();
    AddText(parent, DecodeEntities(s_.substr(pos_, end - pos_)));
    pos_ = end;
  }

  static void AddText(Node& parent, const std::string& text) {
    if (text.empty()) return;
    // Merging keeps a single text node even when a comment or stray '<' splits the source, e.g.
    // "a<!--x-->b" gives one node "ab".
    if (!parent.children.empty() && !parent.children.back()->IsElement()) {
      parent.children.back()->text += text;
      return;
    }
    auto node = std::make_unique<Node>();
    node->text = text;
    node->parent = &parent;
    parent.children.push_back(std::move(node));
  }

  void EndTag(std::vector<Node*>& open) {
    std::size_t i = pos_ + 2, start = i;
    while (i < s_.size() && !IsSpace(s_[i]) && s_[i] != '>') ++i;
    std::string tag = platform::AsciiLower(s_.substr(start, i - start));
    std::size_t end = s_.find('>', i);
    pos_ = end == std::string_view::npos ? s_.size() : end + 1;
    // k counts from the top of the stack down to 1, so the root is never closed; resize(k) pops
    // the named element together with everything still open inside it, e.g. "<b><i>x</b>" closes
    // both. An end tag with no open match is ignored.
    for (std::size_t k = open.size(); k-- > 1;) {
      if (open[k]->tag == tag) {
        open.resize(k);
        return;
      }
    }
  }

  void StartTag(std::vector<Node*>& open) {
    std::size_t i = pos_ + 1, start = i;
    while (i < s_.size() && !IsSpace(s_[i]) && s_[i] != '>' && s_[i] != '/') ++i;
    auto node = std::make_unique<Node>();
    node->tag = platform::AsciiLower(s_.substr(start, i - start));
    bool selfClosed = false;
    while (i < s_.size() && s_[i] != '>') {
      if (IsSpace(s_[i])) {
        ++i;
        continue;
      }
      // A '/' only self-closes when nothing but '>' follows it, because any later attribute resets
      // the flag; an unquoted value runs up to white space or '>', so "<a href=x/>" has value "x/"
      // and stays open.
      if (s_[i] == '/') {
        selfClosed = true;
        ++i;
        continue;
      }
      std::size_t ns = i;
      while (i < s_.size() && !IsSpace(s_[i]) && s_[i] != '=' && s_[i] != '>' && s_[i] != '/') ++i;
      std::string name = platform::AsciiLower(s_.substr(ns, i - ns));
      std::string value;
      std::size_t j = i;
      while (j < s_.size() && IsSpace(s_[j])) ++j;
      if (j < s_.size() && s_[j] == '=') {
        ++j;
        while (j < s_.size() && IsSpace(s_[j])) ++j;
        if (j < s_.size() && (s_[j] == '"' || s_[j] == '\'')) {
          char q = s_[j];
          // An unclosed quote makes the value run to the end of the input.
          std::size_t close = s_.find(q, j + 1);
          if (close == std::string_view::npos) close = s_.size();
          value = DecodeEntities(s_.substr(j + 1, close - j - 1));
          i = close < s_.size() ? close + 1 : close;
        } else {
          std::size_t vs = j;
          while (j < s_.size() && !IsSpace(s_[j]) && s_[j] != '>') ++j;
          value = DecodeEntities(s_.substr(vs, j - vs));
          i = j;
        }
      }
      // For a repeated attribute the first occurrence wins; a bare name gets an empty value.
      if (!name.empty() && !node->Attribute(name)) node->attributes.emplace_back(name, value);
      selfClosed = false;
    }
    pos_ = i < s_.size() ? i + 1 : i;
    Node* parent = open.back();
    node->parent = parent;
    Node* raw = node.get();
    // The element joins its parent before its content is read, so void, self-closed and raw-text
    // elements sit in the tree like any other.
    parent->children.push_back(std::move(node));
    if (IsVoid(raw->tag) || selfClosed) return;
    if (IsRawText(raw->tag)) {
      std::string close = "</" + raw->tag;
      std::size_t end = pos_;
      // The end tag is searched in a lower-cased copy, so "</SCRIPT>" closes script; without one,
      // the rest of the input becomes the body.
      std::string lower = platform::AsciiLower(s_.substr(pos_));
      std::size_t at = lower.find(close);
      end = at == std::string::npos ? s_.size() : pos_ + at;
      std::string_view body = s_.substr(pos_, end - pos_);
      AddText(*raw, raw->tag == "textarea" || raw->tag == "title" ? DecodeEntities(body) : std::string(body));
      std::size_t gt = s_.find('>', end);
      pos_ = gt == std::string_view::npos ? s_.size() : gt + 1;
      return;
    }
    // Only elements that can hold parsed children are pushed; each becomes the parent of what
    // follows until EndTag pops it.
    open.push_back(raw);
  }

  std::string_view s_;
  Node& root_;
  std::size_t pos_ = 0;
};

// Attribute values are always written double-quoted and escaped; a self-closed non-void element
// such as "<div/>" comes back as "<div></div>".
void Serialize(const Node& node, std::string& out) {
  if (!node.IsElement()) {
    bool raw = node.parent && (node.parent->tag == "script" || node.parent->tag == "style");
    out += raw ? node.text : Escape(node.text);
    return;
  }
  out += '<';
  out += node.tag;
  for (const auto& [name, value] : node.attributes) {
    out += ' ';
    out += name;
    out += "=\"";
    out += Escape(value);
    out += '"';
  }
  out += '>';
  if (IsVoid(node.tag)) return;
  for (const auto& c : node.children) Serialize(*c, out);
  out += "</";
  out += node.tag;
  out += '>';
}

// Splits on ';' and then at the first ':'; names are trimmed and lower-cased, values trimmed, and
// pieces with no colon or an empty name are dropped, e.g. "Color: Red ;; x" gives the one pair
// ("color", "Red").
std::vector<std::pair<std::string, std::string>> ParseStyle(const std::string& style) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t i = 0;
  while (i < style.size()) {
    std::size_t semi = style.find(';', i);
    if (semi == std::string::npos) semi = style.size();
    std::string decl = style.substr(i, semi - i);
    std::size_t colon = decl.find(':');
    if (colon != std::string::npos) {
      std::string name = platform::AsciiLower(platform::TrimView(decl.substr(0, colon), kSpaces));
      if (!name.empty()) out.emplace_back(name, platform::Trim(decl.substr(colon + 1), kSpaces));
    }
    i = semi + 1;
  }
  return out;
}

}  // namespace

// Exact, case-sensitive comparison that returns the first match; parsed names are lower case, so
// callers must pass lower case.
const std::string* Node::Attribute(std::string_view name) const {
  for (const auto& [n, v] : attributes)
    if (n == name) return &v;
  return nullptr;
}

// Replacing in place keeps the attribute's position in serialized output; a new name is appended.
void Node::SetAttribute(const std::string& name, const std::string& value) {
  for (auto& [n, v] : attributes)
    if (n == name) {
      v = value;
      return;
    }
  attributes.emplace_back(name, value);
}

// Removes every attribute of that name.
void Node::RemoveAttribute(std::string_view name) {
  std::erase_if(attributes, [&](const auto& a) { return a.first == name; });
}

// The old children are destroyed first, so Node pointers into the replaced subtree dangle
// afterwards.
void SetInnerHtml(Node& parent, std::string_view markup) {
  parent.children.clear();
  Parser(markup, parent).Run();
}

std::string InnerHtml(const Node& node) {
  std::string out;
  for (const auto& c : node.children) Serialize(*c, out);
  return out;
}

std::string OuterHtml(const Node& node) {
  std::string out;
  Serialize(node, out);
  return out;
}

// Includes script and style bodies, since the parser keeps them as ordinary text nodes.
std::string TextContent(const Node& node) {
  if (!node.IsElement()) return node.text;
  std::string out;
  for (const auto& c : node.children) out += TextContent(*c);
  return out;
}

// An empty text leaves the element with no children rather than an empty text node.
void SetTextContent(Node& node, const std::string& text) {
  node.children.clear();
  if (text.empty()) return;
  auto t = std::make_unique<Node>();
  t->text = text;
  t->parent = &node;
  node.children.push_back(std::move(t));
}

// Pre-order over elements only; visit returning false skips that element's descendants, but the
// caller's loop still goes on to its later siblings.
void Walk(Node& root, const std::function<bool(Node&)>& visit) {
  if (root.IsElement() && !visit(root)) return;
  for (auto& c : root.children)
    if (c->IsElement()) Walk(*c, visit);
}

// After a hit, every later visit returns false at once, so no further subtree is entered and match
// is not called again.
Node* FindFirst(Node& root, const std::function<bool(const Node&)>& match) {
  Node* found = nullptr;
  Walk(root, [&](Node& n) {
    if (found) return false;
    if (match(n)) found = &n;
    return !found;
  });
  return found;
}

// Returns the value of the first declaration with that name, compared in lower case.
std::string StyleProperty(const Node& node, const std::string& property) {
  const std::string* style = node.Attribute("style");
  if (!style) return {};
  std::string want = platform::AsciiLower(property);
  for (const auto& [name, value] : ParseStyle(*style))
    if (name == want) return value;
  return {};
}

// Every declaration of the name is removed and the new one is appended at the end, with the
// attribute rewritten as "name: value;" pieces: "color:red;width:1px" set to color blue becomes
// "width: 1px; color: blue;". Emptying it removes the attribute.
void SetStyleProperty(Node& node, const std::string& property, const std::string& value) {
  const std::string* style = node.Attribute("style");
  auto decls = ParseStyle(style ? *style : std::string());
  std::string want = platform::AsciiLower(property);
  std::erase_if(decls, [&](const auto& d) { return d.first == want; });
  if (!value.empty()) decls.emplace_back(want, value);
  std::string out;
  for (const auto& [name, v] : decls) out += (out.empty() ? "" : " ") + name + ": " + v + ";";
  if (out.empty())
    node.RemoveAttribute("style");
  else
    node.SetAttribute("style", out);
}

std::string DecodeEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    std::size_t semi = text.find(';', i);
    // An '&' with no ';' within the next 10 characters stays literal, as does any unrecognised
    // reference; only the '&' is emitted here and the rest is copied as plain characters.
    if (semi == std::string_view::npos || semi - i > 10) {
      out += '&';
      continue;
    }
    std::string_view name = text.substr(i + 1, semi - i - 1);
    unsigned long cp = 0;
    // Decimal, or hex after "#x"/"#X"; any non-digit makes the whole reference literal, so
    // "&#x41;" gives "A" but "&#x4G;" stays as written.
    if (!name.empty() && name[0] == '#') {
      bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      std::string digits(name.substr(hex ? 2 : 1));
      char* end = nullptr;
      cp = digits.empty() ? 0 : std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
      if (digits.empty() || *end) {
        out += '&';
        continue;
      }
    } else if (name == "amp") {
      cp = '&';
    } else if (name == "lt") {
      cp = '<';
    } else if (name == "gt") {
      cp = '>';
    } else if (name == "quot") {
      cp = '"';
    } else if (name == "apos") {
      cp = '\'';
    } else if (name == "nbsp") {
      cp = 0xA0;
    } else {
      out += '&';
      continue;
    }
    AppendUtf8(out, cp);
    // Jumping to ';' lets the loop's ++i resume just after the reference.
    i = semi;
  }
  return out;
}

}  // namespace platform::html::fake
