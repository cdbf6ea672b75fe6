#include "platform/html/WebHtmlView.h"

#include <malloc.h>
#include <unistd.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineFindTextResult>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "platform/core/ProgramLanguage.h"
#include "platform/html/BridgeScript.h"
#include "platform/html/HtmlBridge.h"

namespace platform::html {
namespace {

const char kHostObject[] = "qtvHost";

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

QUrl WithoutFragment(QUrl url) {
  url.setFragment(QString());
  return url;
}

// A page that goes only where its view sent it: a qrc: page never navigates away (links, drops,
// scripts); an https page (the web login) may follow its own https links and redirects.
class GuardedPage : public QWebEnginePage {
public:
  GuardedPage(QObject* parent, const QUrl* requested) : QWebEnginePage(parent), requested_(requested) {}

protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    if (WithoutFragment(url) == WithoutFragment(*requested_)) return true;
    return requested_->scheme() == QLatin1String("https") && url.scheme() == QLatin1String("https");
  }

private:
  const QUrl* requested_;
};

QWebEngineScript BridgeInjection() {
  QFile client(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
  client.open(QIODevice::ReadOnly);
  QWebEngineScript script;
  script.setName(QStringLiteral("qtv-bridge"));
  script.setSourceCode(QString::fromUtf8(client.readAll()) + QString::fromUtf8(kBridgeScript));
  script.setInjectionPoint(QWebEngineScript::DocumentReady);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  return script;
}

// How long after a view let its document go the heap is trimmed: the engine frees the page's
// content over the following moments, on its own threads (a few hundred milliseconds seen).
constexpr int kTrimAfterLettingGoMs = 1000;

// Hands the memory a document let go back to the system. A page's drawing surfaces and pictures are
// blocks of megabytes, which the allocator serves from its heap once it has seen one such block
// freed, and the heap keeps the holes they leave: on a desktop drawing in software, every page let go
// left the program 3 to 4 MB larger, though what it used grew by half a megabyte. One trim waits for
// the views let go meanwhile.
void TrimHeapSoon() {
  static bool pending = false;
  if (std::exchange(pending, true)) return;
  QTimer::singleShot(kTrimAfterLettingGoMs, QCoreApplication::instance(), [] {
    pending = false;
    malloc_trim(0);
  });
}

}  // namespace

void PrepareWebEngine() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The engine's switches come from the environment, where one given on purpose stays as given.
  const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
  std::string all = flags ? flags : "";
  const auto add = [&all](const std::string& name, const std::string& value) {
    std::istringstream given(all);
    for (std::string word; given >> word;)
      if (word == name || word.rfind(name + "=", 0) == 0) return;
    all += (all.empty() ? "" : " ") + name + (value.empty() ? "" : "=" + value);
  };
  // The engine words its own texts (a form field's check, its menus and dialogs) in the language of
  // the desktop's locale, English under C.UTF-8; the program's pages are Chinese whatever it is.
  add("--lang", kProgramWebLanguage);
  if (geteuid() == 0) add("--no-sandbox", "");
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", all.c_str(), 1);
}

void ComposeForWebViews(QWidget* window) {
  // Qt settles how a window composes when it makes the native window, from the children it has
  // then. A hidden child of the kind a web view puts inside itself asks for what the web views will
  // ask for on this platform (nothing where they draw in software), and draws nothing.
  auto* marker = new QQuickWidget(window);
  marker->setObjectName(QStringLiteral("ComposeForWebViews"));
  marker->hide();
}

WebHtmlView::WebHtmlView(QWidget* parent)
    : QWebEngineView(parent), channel_(new QWebChannel(this)), bridge_(new HtmlBridge(this)) {
  setPage(new GuardedPage(this, &requested_));
  page()->scripts().insert(BridgeInjection());
  channel_->registerObject(QString::fromLatin1(kHostObject), bridge_);
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(bridge_, &HtmlBridge::documentReady, this, [this](const QString& url) { OnDocumentReady(url); });
  // A page's event is handled once the web engine's own task that carried it has returned: a handler
  // that opens a modal window would otherwise run its loop inside that task, where the engine can
  // deliver nothing, and every page (the new window's too) would stay as it was, or white.
  connect(
      bridge_, &HtmlBridge::eventArrived, this, [this](const QJsonObject& e) { OnEvent(e); },
      Qt::QueuedConnection);
  connect(bridge_, &HtmlBridge::replyArrived, this,
          [this](int request, bool ok, const QString& value) { OnReply(request, ok, value); });
  connect(page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
    // A navigation the page refused also ends as a failed load, of its own URL; a load broken off
    // as the view let its document go is none of the document's.
    if (WithoutFragment(info.url()) != WithoutFragment(requested_)) return;
    if (page()->lifecycleState() == QWebEnginePage::LifecycleState::Discarded) return;
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
      OnLoadFinished(false);
    else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
      OnLoadFinished(true);
  });
  connect(page(), &QWebEnginePage::pdfPrintingFinished, this, [this](const QString& path, bool ok) {
    auto it = printing_.find(path);
    if (it == printing_.end()) return;
    DoneHandler done = std::move(it->second);
    printing_.erase(it);
    if (done) done(ok);
    LetGoLater();  // a view hidden while it printed
  });
  connect(this, &QWebEngineView::printFinished, this, [this](bool ok) {
    printingOnPaper_ = false;
    DoneHandler done = std::move(paperDone_);
    if (done) done(ok);
    LetGoLater();
  });
}

WebHtmlView::~WebHtmlView() {
  pending_.clear();
  paints_.clear();
}

void WebHtmlView::Load(const std::string& url) {
  requested_ = QUrl(Q(url));
  loaded_ = false;
  failed_ = false;
  place_.reset();  // a new document stands at its top
  queued_ = QJsonArray();
  FailPending();
  bridged_ = requested_.scheme() == QLatin1String("qrc");
  if (!bridged_) RunAfterDocument();  // no page of ours tells its paints
  awaitingDocument_ = bridged_;
  page()->setWebChannel(bridged_ ? channel_ : nullptr);
  QWebEngineView::load(requested_);
}

void WebHtmlView::OnDocumentReady(const QString& url) {
  // A late word from a document the view has since left is not this load's.
  if (!bridged_ || WithoutFragment(QUrl(url)) != WithoutFragment(requested_) || loaded_) return;
  loaded_ = true;
  QJsonArray clickIds, clickClasses, menuIds, menuClasses;
  for (const auto& b : Bindings()) {
    const bool click = b.kind == EventKind::Click;
    QJsonArray& list =
        b.target.by == Target::By::Id ? (click ? clickIds : menuIds) : (click ? clickClasses : menuClasses);
    list.append(Q(b.target.name));
  }
  Send({QStringLiteral("bind"), clickIds, clickClasses, menuIds, menuClasses});
  NotifyLoaded(true);
  // A document that comes back after the view let it go stands where it stood then, with what its
  // load handler wrote, in the same paint; the load handler may have placed it itself.
  if (place_) Change({QStringLiteral("scrollto"), place_->x(), place_->y()});
  RunAfterDocument();
  LetGoLater();  // a document that came while the view was away goes again
}

void WebHtmlView::RunAfterDocument() {
  awaitingDocument_ = false;
  auto waiting = std::move(afterDocument_);
  afterDocument_.clear();
  for (auto& done : waiting) AfterNextPaint(std::move(done));
}

void WebHtmlView::OnLoadFinished(bool ok) {
  if (!ok) {
    loaded_ = false;
    failed_ = true;
    NotifyLoaded(false);
    RunAfterDocument();
    LetGoLater();  // the engine keeps a renderer for a failed page too
  } else if (!bridged_ && !loaded_) {
    loaded_ = true;
    NotifyLoaded(true);
    LetGoLater();
  }
}

void WebHtmlView::Send(QJsonArray operation) {
  if (!loaded_ || !bridged_) return;
  queued_.append(operation);
  if (flushQueued_) return;
  flushQueued_ = true;
  QTimer::singleShot(0, this, [this] { Flush(); });
}

void WebHtmlView::Change(QJsonArray operation) {
  if (loaded_ && bridged_ && !isVisible()) changedOffScreen_ = true;
  ++changes_;
  placeRead_ = false;
  Send(std::move(operation));
}

void WebHtmlView::Place(QJsonArray operation) {
  place_.reset();
  Change(std::move(operation));
}

bool WebHtmlView::TakeOffScreenChanges() {
  return std::exchange(changedOffScreen_, false);
}

void WebHtmlView::Flush() {
  flushQueued_ = false;
  if (queued_.isEmpty()) return;
  QJsonArray batch;
  batch.swap(queued_);
  emit bridge_->apply(batch);
}

int WebHtmlView::Request(Reply reply, bool paint) {
  const int id = nextRequest_++;
  (paint ? paints_ : pending_)[id] = std::move(reply);
  return id;
}

void WebHtmlView::OnReply(int request, bool ok, const QString& value) {
  for (auto* awaited : {&pending_, &paints_}) {
    auto it = awaited->find(request);
    if (it == awaited->end()) continue;
    Reply reply = std::move(it->second);
    awaited->erase(it);
    if (reply) reply(ok, value);
    if (awaited == &pending_) LetGoLater();  // a view hidden while it awaited the answer
    return;
  }
}

void WebHtmlView::FailPending() {
  std::map<int, Reply> failing;
  failing.swap(pending_);
  failing.merge(paints_);  // every number is in one of them: it takes them all
  for (auto& [id, reply] : failing)
    if (reply) reply(false, QString());
}

void WebHtmlView::OnEvent(const QJsonObject& e) {
  Event event;
  const QString kind = e.value(QStringLiteral("kind")).toString();
  if (kind == QLatin1String("click"))
    event.kind = EventKind::Click;
  else if (kind == QLatin1String("menu"))
    event.kind = EventKind::ContextMenu;
  else
    return;
  event.id = e.value(QStringLiteral("id")).toString().toStdString();
  event.className = e.value(QStringLiteral("className")).toString().toStdString();
  if (e.value(QStringLiteral("hasValue")).toBool())
    event.value = e.value(QStringLiteral("value")).toString().toStdString();
  event.text = e.value(QStringLiteral("text")).toString().toStdString();
  event.x = e.value(QStringLiteral("x")).toInt();
  event.y = e.value(QStringLiteral("y")).toInt();
  Dispatch(event);
}

void WebHtmlView::SetInnerHtml(const std::string& id, const Html& html) {
  Change({QStringLiteral("html"), Q(id), Q(html.str())});
}

void WebHtmlView::SetText(const std::string& id, const std::string& text) {
  Change({QStringLiteral("text"), Q(id), Q(text)});
}

void WebHtmlView::SetAttribute(const std::string& id, const std::string& name, const std::string& value) {
  if (AttributeAllowed(name, value)) Change({QStringLiteral("attr"), Q(id), Q(name), Q(value)});
}

void WebHtmlView::SetStyle(const std::string& id, const std::string& property, const std::string& value) {
  Change({QStringLiteral("style"), Q(id), Q(property), Q(value)});
}

void WebHtmlView::ScrollIntoView(const std::string& id) {
  Place({QStringLiteral("scroll"), Q(id)});
}

void WebHtmlView::ScrollToTop() {
  Place({QStringLiteral("top")});
}

void WebHtmlView::ReadValues(const std::vector<std::string>& ids, ValuesHandler done) {
  if (!loaded_ || !bridged_) {
    if (done) done({});
    return;
  }
  QJsonArray list;
  for (const auto& id : ids) list.append(Q(id));
  const int request = Request([done](bool, const QString& json) {
    std::map<std::string, std::string> values;
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    for (auto it = o.begin(); it != o.end(); ++it)
      values[it.key().toStdString()] = it.value().toString().toStdString();
    if (done) done(values);
  });
  Send({QStringLiteral("values"), request, list});
}

void WebHtmlView::CallFunction(const std::string& name, const std::vector<std::string>& args,
                               ResultHandler done) {
  if (!loaded_ || !bridged_) {
    if (done) done(false, {});
    return;
  }
  QJsonArray list;
  for (const auto& a : args) list.append(Q(a));
  const int request = Request([done](bool ok, const QString& value) {
    if (done) done(ok, value.toStdString());
  });
  Change({QStringLiteral("call"), request, Q(name), list});
}

void WebHtmlView::ReadBodyHtml(TextHandler done) {
  if (!loaded_ || !bridged_) {
    if (done) done({});
    return;
  }
  const int request = Request([done](bool, const QString& html) {
    if (done) done(html.toStdString());
  });
  Send({QStringLiteral("body"), request});
}

void WebHtmlView::SetBackdrop(const QColor& colour) {
  page()->setBackgroundColor(colour);
}

void WebHtmlView::AfterNextPaint(std::function<void()> done) {
  if (awaitingDocument_) {
    afterDocument_.push_back(std::move(done));
    return;
  }
  if (!loaded_ || !bridged_) {
    if (done) done();
    return;
  }
  const int request = Request(
      [done](bool, const QString&) {
        if (done) done();
      },
      true);
  Send({QStringLiteral("frame"), request});
}

void WebHtmlView::AfterNextShown(std::function<void()> done) {
  // The page tells its paint as the engine's frame is made, and a busy machine may deliver that frame
  // to the view after the view drew a picture from the frame before (the last content a moment, on
  // the screen): the picture waited for is one after the page's next paint, by which the engine had
  // handed the view that frame in every run seen, on two cores kept busy.
  AfterNextPaint([this, done = std::move(done)]() mutable {
    AfterNextPaint([this, done = std::move(done)] {
      // The web engine's frames reach a scene the view's inner widget renders: its next render after
      // the paint holds the painted frame, or one after it.
      auto* picture = findChild<QQuickWidget*>(QString(), Qt::FindDirectChildrenOnly);
      if (!picture || !picture->quickWindow()) {
        if (done) done();
        return;
      }
      auto* wait = new QObject(this);
      auto fired = std::make_shared<bool>(false);
      auto finish = [wait, fired, done] {
        if (std::exchange(*fired, true)) return;
        wait->deleteLater();
        if (done) done();
      };
      // Queued: the render has ended and its picture is the view's when this runs.
      connect(picture->quickWindow(), &QQuickWindow::afterRendering, wait, finish, Qt::QueuedConnection);
      QTimer::singleShot(kShownWaitMs, wait, finish);
    });
  });
}

void WebHtmlView::PrintToPdf(const std::string& path, DoneHandler done) {
  if (!loaded_) {
    if (done) done(false);
    return;
  }
  // The engine refuses paths with "." or ".." steps.
  const QString file = QDir::cleanPath(QDir::current().absoluteFilePath(Q(path)));
  if (printing_.count(file)) {
    if (done) done(false);  // that file is being written already
    return;
  }
  printing_[file] = std::move(done);
  page()->printToPdf(file);
}

void WebHtmlView::PrintOn(QPrinter* printer, DoneHandler done) {
  if (!loaded_ || printingOnPaper_) {
    if (done) done(false);
    return;
  }
  printingOnPaper_ = true;
  paperDone_ = std::move(done);
  print(printer);
}

void WebHtmlView::SelectAll() {
  if (loaded_) triggerPageAction(QWebEnginePage::SelectAll);
}

void WebHtmlView::Copy() {
  if (loaded_) triggerPageAction(QWebEnginePage::Copy);
}

void WebHtmlView::FindText(const std::string& text, DoneHandler found) {
  if (!loaded_ || text.empty()) {
    if (found) found(false);
    return;
  }
  ++finding_;
  // A view gone meanwhile answers nothing, as with its other answers.
  page()->findText(Q(text), {},
                   [view = QPointer<WebHtmlView>(this), found](const QWebEngineFindTextResult& r) {
                     if (!view) return;
                     --view->finding_;
                     if (found) found(r.numberOfMatches() > 0);
                     view->LetGoLater();
                   });
}

void WebHtmlView::hideEvent(QHideEvent* e) {
  QWebEngineView::hideEvent(e);
  placeRead_ = false;  // the family may have scrolled it since
  LetGoLater();
}

void WebHtmlView::KeepDocumentForNow(bool keep) {
  keepForNow_ = keep;
  if (!keep) LetGoLater();
}

void WebHtmlView::LetGoLater() {
  // Once this turn is over: a view moved to another parent is hidden and shown again at once.
  if (letGoWhileHidden_) QTimer::singleShot(0, this, [this] { LetGo(); });
}

void WebHtmlView::LetGo() {
  using State = QWebEnginePage::LifecycleState;
  // A document still on its way goes once it is ready: broken off, it would never come back.
  if (keepForNow_ || isVisible() || !(loaded_ || failed_) || !printing_.empty() || printingOnPaper_ ||
      page()->lifecycleState() == State::Discarded)
    return;
  // The answers awaited come from this document (a save's, a find's): each one tries again.
  if (!pending_.empty() || finding_ > 0) return;
  if (loaded_ && bridged_ && !placeRead_) return ReadPlace();
  loaded_ = false;
  failed_ = false;
  queued_ = QJsonArray();
  FailPending();
  changedOffScreen_ = true;
  awaitingDocument_ = bridged_;  // shown again, the view loads the same document
  page()->setLifecycleState(State::Discarded);
  TrimHeapSoon();
}

void WebHtmlView::ReadPlace() {
  const int changes = changes_;
  const int request = Request([this, changes](bool ok, const QString& xy) {
    // A change sent after the read may have moved the page: it is read again.
    if (!ok || changes != changes_) return;
    placeRead_ = true;
    const QStringList at = xy.split(QLatin1Char(','));
    place_ = at.size() == 2 ? std::optional(QPointF(at[0].toDouble(), at[1].toDouble())) : std::nullopt;
  });
  Send({QStringLiteral("place"), request});
}

void WebHtmlView::contextMenuEvent(QContextMenuEvent* e) {
  e->accept();  // pages offer their own menus through their handlers
}

}  // namespace platform::html
