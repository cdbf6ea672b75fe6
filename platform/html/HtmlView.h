#pragma once
// The seam between a page's logic and the document it shows. Page logic loads one of its page files
// (a qrc: URL), writes into elements found by id, reads form values, calls the page's own script
// functions and reacts to clicks on elements bound by id or class. The real view is a web view; tests
// drive the same logic with FakeHtmlView. Everything runs on the UI thread.
//
// Rules every view keeps:
// - Until the document has loaded (the load handler ran with true) there are no elements: writes are
//   dropped, reads answer empty. Page logic writes its content from the load handler.
// - An id that names no element makes a write do nothing; with several elements of one id the first
//   in document order is meant.
// - Answers (values, script results, the body's HTML) may arrive after the call returns.
// - A click or context-menu press goes to the nearest element, from the one under the pointer up
//   through its ancestors, that matches a binding; every binding it matches runs, in binding order.
//   The page never shows the browser's own context menu, and it swallows Backspace, F5, Escape,
//   Return and double clicks.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/Html.h"

namespace platform::html {

enum class EventKind { Click, ContextMenu };

// The element an event reached.
struct Event {
  EventKind kind = EventKind::Click;
  std::string id;                    // "" when it has none
  std::string className;             // its class attribute as written
  std::optional<std::string> value;  // its "value" attribute: the key links and rows carry
  std::string text;                  // its text content, trimmed
  int x = 0, y = 0;                  // the pointer, in view coordinates
};

// Which elements a handler listens to.
struct Target {
  enum class By { Id, Class };
  By by = By::Id;
  std::string name;

  static Target Id(std::string id) { return {By::Id, std::move(id)}; }
  static Target Class(std::string cls) { return {By::Class, std::move(cls)}; }
  bool Matches(const std::string& id, const std::string& className) const;
};

class HtmlView {
public:
  using LoadHandler = std::function<void(bool ok)>;
  using EventHandler = std::function<void(const Event&)>;
  using ValuesHandler = std::function<void(const std::map<std::string, std::string>&)>;
  using ResultHandler = std::function<void(bool ok, const std::string& result)>;
  using TextHandler = std::function<void(const std::string&)>;
  using DoneHandler = std::function<void(bool ok)>;

  virtual ~HtmlView() = default;

  // Starts loading a document; the previous one stops answering at once.
  virtual void Load(const std::string& url) = 0;
  virtual bool IsLoaded() const = 0;
  // Runs after every load: true once the document is ready for writes, false when it failed.
  void OnLoaded(LoadHandler handler) { loaded_ = std::move(handler); }

  // Writes, by element id.
  virtual void SetInnerHtml(const std::string& id, const Html& html) = 0;
  virtual void SetText(const std::string& id, const std::string& text) = 0;
  // Event-handler attributes ("on...") and "javascript:" values are refused: script comes from the
  // page files only.
  virtual void SetAttribute(const std::string& id, const std::string& name, const std::string& value) = 0;
  // One CSS property of the element's own style ("display", "none"); an empty value removes it.
  virtual void SetStyle(const std::string& id, const std::string& property, const std::string& value) = 0;
  virtual void ScrollIntoView(const std::string& id) = 0;
  virtual void ScrollToTop() = 0;

  // Reads: form fields answer their value ("1"/"0" for check boxes and radio buttons), other
  // elements their text. Ids without an element are left out of the answer.
  virtual void ReadValues(const std::vector<std::string>& ids, ValuesHandler done) = 0;
  // Calls a global function of the page's script with text arguments; its result comes back as
  // text. false when there is no document, no such function, or it threw.
  virtual void CallFunction(const std::string& name, const std::vector<std::string>& args,
                            ResultHandler done = {}) = 0;

  // The whole document.
  virtual void ReadBodyHtml(TextHandler done) = 0;  // the body element's outer HTML
  virtual void PrintToPdf(const std::string& path, DoneHandler done) = 0;
  virtual void SelectAll() = 0;
  virtual void Copy() = 0;  // the selection to the clipboard
  virtual void FindText(const std::string& text, DoneHandler found) = 0;

  // Handlers stay bound across loads.
  void Bind(EventKind kind, Target target, EventHandler handler);

protected:
  struct Binding {
    EventKind kind;
    Target target;
    EventHandler handler;
  };
  const std::vector<Binding>& Bindings() const { return bindings_; }
  // Runs the handlers the element of the event matches; true when any ran.
  bool Dispatch(const Event& event) const;
  void NotifyLoaded(bool ok) const;
  // Whether an element may be given this attribute value.
  static bool AttributeAllowed(const std::string& name, const std::string& value);

private:
  LoadHandler loaded_;
  std::vector<Binding> bindings_;
};

}  // namespace platform::html
