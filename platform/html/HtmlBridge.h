#pragma once
// The object a page's script talks to over the web channel: it carries the view's writes into the
// page as batches of operations and brings back the page's readiness, events and answers.
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace platform::html {

class HtmlBridge : public QObject {
  Q_OBJECT

public:
  using QObject::QObject;

signals:
  // To the page: a batch of operations, applied in order.
  void apply(const QJsonArray& operations);
  // From the page, to the view.
  void documentReady(const QString& url);
  void eventArrived(const QJsonObject& event);
  void replyArrived(int request, bool ok, const QString& value);

public slots:
  // Called by the page's script.
  void ready(const QString& url) { emit documentReady(url); }
  void event(const QJsonObject& e) { emit eventArrived(e); }
  void reply(int request, bool ok, const QString& value) { emit replyArrived(request, ok, value); }
};

}  // namespace platform::html
