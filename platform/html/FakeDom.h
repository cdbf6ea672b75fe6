#pragma once
// A small, forgiving HTML tree for FakeHtmlView: enough of a parser to find elements by id, class
// and attribute in pages and in the fragments page logic writes, and to give their text and markup
// back. Not a browser: no implied end tags beyond closing what an end tag names.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::html::fake {

// HTML's white space.
inline constexpr std::string_view kSpaces = " \t\n\r\f";

struct Node {
  std::string tag;                                              // lower case; empty for a text node
  std::string text;                                             // text nodes: the decoded text
  std::vector<std::pair<std::string, std::string>> attributes;  // names lower case, values decoded
  std::vector<std::unique_ptr<Node>> children;
  Node* parent = nullptr;

  bool IsElement() const { return !tag.empty(); }
  const std::string* Attribute(std::string_view name) const;
  void SetAttribute(const std::string& name, const std::string& value);
  void RemoveAttribute(std::string_view name);
};

// Parses markup into the children of `parent`, replacing what it held.
void SetInnerHtml(Node& parent, std::string_view markup);
std::string InnerHtml(const Node& node);
std::string OuterHtml(const Node& node);
std::string TextContent(const Node& node);
void SetTextContent(Node& node, const std::string& text);

// Every element of the tree under root (root included), in document order.
void Walk(Node& root, const std::function<bool(Node&)>& visit);
Node* FindFirst(Node& root, const std::function<bool(const Node&)>& match);

// One property of an element's style attribute ("" when unset); an empty value removes it.
std::string StyleProperty(const Node& node, const std::string& property);
void SetStyleProperty(Node& node, const std::string& property, const std::string& value);

// Entity references of text and attribute values decoded to UTF-8.
std::string DecodeEntities(std::string_view text);

}  // namespace platform::html::fake
