#pragma once
// The real HtmlView: a web view whose qrc: pages get a small script of ours over the web channel.
// Writes are batched and applied in order without reloading the page; the page reports clicks on
// bound elements, answers reads and script calls, and keeps the program's page rules (no browser
// context menu, no reload or navigation keys, no double-click selection, no drops). Pages never
// navigate away on their own; https pages (the web login) load and navigate without the channel.
#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QUrl>
#include <QWebEngineView>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/html/HtmlView.h"

class QPrinter;
class QWebChannel;

namespace platform::html {

class HtmlBridge;

// Before the QApplication exists: the web views of the program share one GL context, the web
// engine's own texts are in the program's language whatever the locale (platform/core/ProgramLanguage.h),
// and a program run as root (a container, a fresh test machine) runs them without the web engine's
// sandbox, which refuses to start as root and would end the program with it.
void PrepareWebEngine();

// Before a top-level window is first shown, when web views will join it later: the window composes
// its children as web views need (through OpenGL where they draw with it) from the start. A web view
// draws into a texture that only such a window shows, and a window made without it is destroyed and
// made again, under a new id, when the first web view joins: on the screen it vanishes a moment.
void ComposeForWebViews(QWidget* window);

class WebHtmlView : public QWebEngineView, public HtmlView {
public:
  explicit WebHtmlView(QWidget* parent = nullptr);
  ~WebHtmlView() override;

  void Load(const std::string& url) override;
  bool IsLoaded() const override { return loaded_; }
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
  void SelectAll() override;
  void Copy() override;
  void FindText(const std::string& text, DoneHandler found) override;

  // Prints the document on a printer the caller keeps alive until `done` has run; false at once
  // without a document or while another print is under way.
  void PrintOn(QPrinter* printer, DoneHandler done);

  // The colour of the page wherever it paints nothing (white unless set).
  void SetBackdrop(const QColor& colour);
  // Runs once the page has painted what was written before this call, the pictures written with it
  // included, each loaded or failed (screenshots, tests); while a document of ours is on its way,
  // once it has loaded and painted what its load handler wrote.
  void AfterNextPaint(std::function<void()> done);
  // Runs once the view shows what was written before this call: at its first picture after the page
  // painted it and then painted once more (the frame that holds the writes has reached the view by
  // then, however busy the machine). A view back on the screen shows the picture it held when it went, and
  // takes its page's frames some tens of milliseconds after the page painted them. Frames the page drew
  // before the writes reached it may come first: a page that must not show its old content empties it while
  // off the screen. When no picture comes within kShownWaitMs of the paint, the view took the frame before
  // the paint was told, and it runs then.
  void AfterNextShown(std::function<void()> done);
  // Frames reach the view within a few frames of their paint on a working machine (40 ms seen).
  static constexpr int kShownWaitMs = 150;
  // Whether the page was changed while the view was off the screen, since the last call. Shown
  // again, such a view shows for some frames what it showed when it went: the last picture it
  // holds, then the page as it was until the changes reach it.
  bool TakeOffScreenChanges();
  // From now on the view holds no document while hidden: once hidden (a document still on its way,
  // or loaded while hidden, once it is ready; a load that failed too) it lets the document go, and
  // the web engine drops the page's content and the renderer process with the last page it served;
  // shown again, it loads the document again and its load handler runs again, so page logic that
  // writes its content from the load handler draws it again. The document comes back scrolled where
  // it stood when it went, unless the page was placed (ScrollToTop, ScrollIntoView) meanwhile or by
  // the load handler, as for new content shown from its top. What only the engine kept goes (a
  // selection, a find's highlight). Meanwhile the view is not loaded (writes are dropped, reads
  // answer empty, paints awaited run) and counts as changed off the screen. A view keeps its
  // document until the reads, script calls and finds it awaits have answered, and while it prints
  // (the web engine cannot let a page go while it prints), and lets it go then.
  void LetGoWhileHidden() { letGoWhileHidden_ = true; }
  // For a view that lets its document go while hidden: whether it keeps it for now, as one of the few
  // pages shown last, so that it comes back at once. Told to stop while hidden, it lets it go then.
  void KeepDocumentForNow(bool keep);

protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
  void hideEvent(QHideEvent* e) override;

private:
  using Reply = std::function<void(bool ok, const QString& value)>;
  void Send(QJsonArray operation);
  // Sends an operation that changes the page.
  void Change(QJsonArray operation);
  // Sends an operation that scrolls the page: the place kept for a document let go no longer holds.
  void Place(QJsonArray operation);
  void Flush();
  // A number for an answer the view awaits; the document is kept until it has come (a paint's
  // answer excepted: a hidden page paints nothing).
  int Request(Reply reply, bool paint = false);
  void OnDocumentReady(const QString& url);
  void OnLoadFinished(bool ok);
  void OnEvent(const QJsonObject& e);
  void OnReply(int request, bool ok, const QString& value);
  void FailPending();
  void LetGo();
  void LetGoLater();
  void ReadPlace();
  void RunAfterDocument();

  QWebChannel* channel_;
  HtmlBridge* bridge_;
  QUrl requested_;
  bool loaded_ = false;
  bool failed_ = false;   // the last load failed
  bool bridged_ = false;  // the current document speaks over the channel
  QJsonArray queued_;
  bool flushQueued_ = false;
  bool changedOffScreen_ = false;
  bool letGoWhileHidden_ = false;
  bool keepForNow_ = false;
  // A bridged document is on its way (loading, or let go until the view is shown again); paints
  // asked for meanwhile wait for it.
  bool awaitingDocument_ = false;
  std::vector<std::function<void()>> afterDocument_;
  int nextRequest_ = 1;
  std::map<int, Reply> pending_;  // reads and script calls
  std::map<int, Reply> paints_;
  int finding_ = 0;
  // Where a document let go stood (read from it while hidden, after the changes made so far),
  // to stand there again when it comes back.
  std::optional<QPointF> place_;
  bool placeRead_ = false;
  int changes_ = 0;
  std::map<QString, DoneHandler> printing_;
  bool printingOnPaper_ = false;
  DoneHandler paperDone_;
};

}  // namespace platform::html
