/*
 * Builds the login dialog's web view on one browser profile that is shared and kept in memory. Its
 * page follows only http and https addresses and opens no new windows. The constructor connects
 * the page's signals to the owner's handlers. A certificate error is settled against the anchor
 * file. Load start and finish set the loaded flag and report the document's address. A load that
 * fails without an HTTP status reports its address. Each address change is reported as a
 * navigation. Navigate and RunScript are what the owner calls.
 */
#include "account/gui/Explorer1.h"

#include <QSslCertificate>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include "platform/gui/Message.h"
#include "platform/http/CertificateCheck.h"

namespace {

// Exact scheme match on the two web schemes; Navigate and acceptNavigationRequest both go through
// it.
bool IsWebAddress(const QUrl& url) {
  return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
}

// The process's browser profile: in memory only, so nothing a page sets outlives the program.
QWebEngineProfile* MemoryProfile() {
  // A function-local static built on the first call and never deleted, so every ExplorerPage in
  // the process uses this same profile.
  static QWebEngineProfile* profile = [] {
    auto* p = new QWebEngineProfile();  // no storage name: off the record
    p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    return p;
  }();
  return profile;
}

class ExplorerPage : public QWebEnginePage {
public:
  explicit ExplorerPage(QObject* parent) : QWebEnginePage(MemoryProfile(), parent) {}

protected:
  // A navigation the page starts itself is refused here as well when its scheme is not http or
  // https.
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return IsWebAddress(url); }
  // Returning null makes the engine drop any request for a new window or tab.
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }  // no pop-ups
};

}  // namespace

CExplorer1::CExplorer1(QWidget* parent) : QWebEngineView(parent) {
  auto* page = new ExplorerPage(this);
  page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  setPage(page);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The chain is passed as DER byte strings. It is accepted only when the engine allows an
  // override and ChainTrustedBy passes for the URL's host against caFile_; otherwise it is
  // rejected and the load fails.
  connect(page, &QWebEnginePage::certificateError, this, [this](QWebEngineCertificateError error) {
    std::vector<std::string> chain;
    for (const QSslCertificate& cert : error.certificateChain()) chain.push_back(cert.toDer().toStdString());
    if (error.isOverridable() &&
        platform::http::ChainTrustedBy(chain, caFile_, error.url().host().toStdString()))
      error.acceptCertificate();
    else
      error.rejectCertificate();
  });
  // Cleared at each load start, so IsLoaded speaks only of the document that finished last.
  connect(page, &QWebEnginePage::loadStarted, this, [this] { loaded_ = false; });
  // The success flag is ignored, so loaded_ becomes true and onDocument_ is told whether or not
  // the load succeeded.
  connect(page, &QWebEnginePage::loadFinished, this, [this](bool) {
    loaded_ = true;
    if (onDocument_) onDocument_(LocationUrl());
  });
  connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
    // An answer with an error status still brings its page (a form saying what was wrong with
    // it); only a load that brought none failed.
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
        info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain && onFailed_)
      onFailed_(info.url().toString(QUrl::FullyEncoded).toStdString());
  });
  connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl& address) {
    // Reported fully encoded, whereas LocationUrl uses QUrl's default form, so handlers comparing
    // the two can see different spellings of one address.
    if (onNavigate_) onNavigate_(address.toString(QUrl::FullyEncoded).toStdString());
  });
}

CExplorer1::~CExplorer1() = default;

// Always returns true; the id is attached through platform::SetControlId.
bool CExplorer1::Create(const QString& name, bool visible, const QRect& rect, QWidget* parent, int id) {
  setParent(parent);
  setObjectName(name);
  platform::SetControlId(this, id);
  setGeometry(rect);
  setVisible(visible);
  return true;
}

bool CExplorer1::Navigate(const std::string& url) {
  const QUrl address(QString::fromStdString(url));
  // True only means the load was started, not that the page will arrive.
  if (!address.isValid() || !IsWebAddress(address)) return false;
  load(address);
  return true;
}

void CExplorer1::RunScript(const QString& script, ScriptDone done) {
  // The lambda keeps its own copy of done and checks it when the result comes, so an empty
  // callback simply drops the result.
  page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [done](const QVariant& result) {
    if (done) done(result);
  });
}
