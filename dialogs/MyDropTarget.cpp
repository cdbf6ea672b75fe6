/*
 * Works as an event filter on a widget and on all of its widget descendants: it consumes drag
 * enter, drag move and drop events with the ignore action, and ChildAdded events bring widgets
 * created later under the same filter.
 */
#include "dialogs/MyDropTarget.h"

#include <QChildEvent>
#include <QDropEvent>
#include <QWidget>

void CMyDropTarget::Attach(QWidget* view) {
  Watch(view);
}

void CMyDropTarget::Watch(QObject* object) {
  // Only widgets get drag events, so other child objects are skipped.
  if (!object || !object->isWidgetType()) return;
  object->installEventFilter(this);
  for (QObject* child : object->children()) Watch(child);
}

bool CMyDropTarget::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::ChildAdded:
      Watch(static_cast<QChildEvent*>(e)->child());
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(e);
      drop->setDropAction(Qt::IgnoreAction);
      drop->ignore();
      // Returning true stops the event before the widget's own handler sees it.
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, e);
}
