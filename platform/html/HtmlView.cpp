#include "platform/html/HtmlView.h"

#include <cctype>

#include "platform/strings/StringHelpers.h"

namespace platform::html {

bool Target::Matches(const std::string& id, const std::string& className) const {
  if (by == By::Id) return !name.empty() && id == name;
  // Class lists are separated by white space.
  std::size_t i = 0;
  while (i < className.size()) {
    while (i < className.size() && std::isspace(static_cast<unsigned char>(className[i]))) ++i;
    std::size_t start = i;
    while (i < className.size() && !std::isspace(static_cast<unsigned char>(className[i]))) ++i;
    if (i > start && className.compare(start, i - start, name) == 0 && i - start == name.size()) return true;
  }
  return false;
}

void HtmlView::Bind(EventKind kind, Target target, EventHandler handler) {
  bindings_.push_back({kind, std::move(target), std::move(handler)});
}

bool HtmlView::Dispatch(const Event& event) const {
  // A handler may bind more; run over a copy of the matching ones.
  std::vector<EventHandler> run;
  for (const auto& b : bindings_)
    if (b.kind == event.kind && b.target.Matches(event.id, event.className)) run.push_back(b.handler);
  for (const auto& h : run)
    if (h) h(event);
  return !run.empty();
}

void HtmlView::NotifyLoaded(bool ok) const {
  if (loaded_) loaded_(ok);
}

bool HtmlView::AttributeAllowed(const std::string& name, const std::string& value) {
  if (name.empty()) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  if (platform::AsciiLower(name).rfind("on", 0) == 0) return false;
  // URL parsers skip leading spaces and control characters and drop tabs and line breaks anywhere.
  std::string scheme;
  for (char c : value) {
    if (c == '\t' || c == '\n' || c == '\r' || (scheme.empty() && static_cast<unsigned char>(c) <= ' '))
      continue;
    scheme += c;
    if (scheme.size() == 11) break;
  }
  return platform::AsciiLower(scheme) != "javascript:";
}

}  // namespace platform::html
