#pragma once
// The login dialog's browser: a web view that shows the account platform's pages, tells its owner
// of every navigation it completes, and runs small scripts on the page's document in a script world
// of their own (the page's scripts cannot see or replace them). It goes only to http and https
// addresses, keeps no cookies or cache on disk, and takes a certificate the system does not know
// only when it chains to the program's own trust anchor and names the host.
#include <QVariant>
#include <QWebEngineView>
#include <functional>
#include <string>

class CExplorer1 : public QWebEngineView {
public:
  using NavigateHandler = std::function<void(const std::string& url)>;
  using ScriptDone = std::function<void(const QVariant& result)>;

  explicit CExplorer1(QWidget* parent = nullptr);
  ~CExplorer1() override;

  // Creates the window: name, visibility, geometry, parent and control id.
  bool Create(const QString& name, bool visible, const QRect& rect, QWidget* parent, int id);
  // Loads the address; an address that is not http or https is not loaded (false).
  bool Navigate(const std::string& url);
  // Told the address of each navigation the browser completes (redirects included).
  void SetNavigateComplete(NavigateHandler handler) { onNavigate_ = std::move(handler); }
  // Told the address of each document that has finished loading.
  void SetDocumentComplete(NavigateHandler handler) { onDocument_ = std::move(handler); }
  // Told the address of each load that ended without its page (no connection, a certificate
  // refused); a page that comes with an error status is shown, not failed.
  void SetLoadFailed(NavigateHandler handler) { onFailed_ = std::move(handler); }
  // The PEM file of extra trust anchors (the program's servers).
  void SetTrustAnchor(const std::string& caFile) { caFile_ = caFile; }
  // Runs the script on the current document; `done` gets its result.
  void RunScript(const QString& script, ScriptDone done = {});
  // The address of the document shown now.
  std::string LocationUrl() const { return url().toString().toStdString(); }
  // True once the current document has finished loading.
  bool IsLoaded() const { return loaded_; }

private:
  NavigateHandler onNavigate_;
  NavigateHandler onDocument_;
  NavigateHandler onFailed_;
  std::string caFile_;
  bool loaded_ = false;
};
