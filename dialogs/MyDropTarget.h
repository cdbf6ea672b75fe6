#pragma once
// The drop target every HTML page hands its web view: nothing dragged onto the page is accepted
// (the pointer shows no-drop and a dropped file is neither opened nor navigated to).
#include <QObject>

class QWidget;

class CMyDropTarget : public QObject {
public:
  explicit CMyDropTarget(QObject* parent = nullptr) : QObject(parent) {}
  // Refuses drops on the view and on every widget inside it, also those it makes later.
  void Attach(QWidget* view);

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  void Watch(QObject* object);
};
