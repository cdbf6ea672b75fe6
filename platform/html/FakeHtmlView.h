#pragma once
// An HtmlView for tests of page logic, without a browser. The test registers the documents its URLs
// stand for, finishes loads when it wants, plays the user (clicks, context-menu presses, typing) and
// reads back what the logic wrote. Answers arrive before the call returns.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/FakeDom.h"
#include "platform/html/HtmlView.h"

namespace platform::html {

class FakeHtmlView : public HtmlView {
public:
  // Which element a simulated press lands on: every field given must match.
  struct Find {
    std::string id;
    std::string className;             // one class of the element's list
    std::optional<std::string> value;  // its "value" attribute
    std::string text;                  // its trimmed text content
    static Find Id(std::string id) { return {std::move(id), {}, {}, {}}; }
    static Find Class(std::string cls) { return {{}, std::move(cls), {}, {}}; }
    Find& Value(std::string v) {
      value = std::move(v);
      return *this;
    }
    Find& Text(std::string t) {
      text = std::move(t);
      return *this;
    }
  };
  using Function = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

  FakeHtmlView();
  ~FakeHtmlView() override;

  // The documents loads find; a URL without one fails to load.
  void AddPage(const std::string& url, const std::string& html);
  // Reads the file from disk; false when it cannot be read.
  bool AddPageFile(const std::string& url, const std::string& path);
  // Completes the pending load (runs the load handler); false when nothing was pending.
  bool FinishLoading();
  const std::string& Url() const { return url_; }

  // HtmlView
  void Load(const std::string& url) override;
  bool IsLoaded() const override { return document_ != nullptr; }
  void SetInnerHtml(const std::string& id, const Html& html) override;
  void SetText(const std::string& id, const std::string& text) override;
  void SetAttribute(const std::string& id, const std::string& name, const std::string& value) override;
  void SetStyle(const std::string& id, const std::string& property, const std::string& value) override;
  void ScrollIntoView(const std::string& id) override;
  void ScrollToTop() override;
  void ReadValues(const std::vector<std::string>& ids, ValuesHandler done) override;
  void CallFunction(const std::string& name, const std::vector<std::string>& args,
                    ResultHandler done = {}) override;
  void ReadBodyHtml(TextHandler done) override;
  void PrintToPdf(const std::string& path, DoneHandler done) override;
  void SelectAll() override { ++selectAlls_; }
  void Copy() override { ++copies_; }
  void FindText(const std::string& text, DoneHandler found) override;

  // The user. Each answers whether such an element exists; handlers run as the view would run them.
  bool Click(const Find& where);
  bool ContextMenu(const Find& where, int x = 0, int y = 0);
  // Types into a form field ("1"/"0" ticks a check box or radio button).
  bool Type(const std::string& id, const std::string& value);

  // The page's script: a function the page file defines, answering a result or nothing (a throw).
  void DefineFunction(const std::string& name, Function f);
  struct Call {
    std::string name;
    std::vector<std::string> args;
  };
  const std::vector<Call>& Calls() const { return calls_; }

  // What the document holds now.
  bool Exists(const std::string& id) const;
  std::string InnerHtml(const std::string& id) const;
  std::string Text(const std::string& id) const;  // text content, entities decoded
  std::optional<std::string> Attribute(const std::string& id, const std::string& name) const;
  std::string Style(const std::string& id, const std::string& property) const;
  int Count(const Find& where) const;
  // Texts of the matching elements, in document order.
  std::vector<std::string> Texts(const Find& where) const;

  // What the logic asked of the document as a whole.
  const std::vector<std::string>& ScrolledTo() const { return scrolledTo_; }
  int ScrollsToTop() const { return scrollsToTop_; }
  const std::vector<std::string>& PdfPaths() const { return pdfPaths_; }
  int SelectAlls() const { return selectAlls_; }
  int Copies() const { return copies_; }

private:
  fake::Node* ById(const std::string& id) const;
  fake::Node* Locate(const Find& where) const;
  bool Press(EventKind kind, const Find& where, int x, int y);

  std::map<std::string, std::string> pages_;
  std::map<std::string, Function> functions_;
  std::string url_;
  bool pending_ = false;
  std::unique_ptr<fake::Node> document_;
  std::vector<Call> calls_;
  std::vector<std::string> scrolledTo_;
  std::vector<std::string> pdfPaths_;
  int scrollsToTop_ = 0, selectAlls_ = 0, copies_ = 0;
};

}  // namespace platform::html
