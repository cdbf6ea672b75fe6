/*
 * Builds the skinned panel controls from rows of ControlSpec and finds them again by id.
 * CreatePanelControl picks the skin class from the row's kind and creates the control at an empty
 * rectangle. The table keeps the result under the row's id for later lookups.
 */
#include "modules/naming/frame/PanelControls.h"

#include <QRect>
#include <QString>

#include "skinctl/CheckRadio.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"

namespace naming {

// An unknown id gives null. The template overload then casts the result, so a control of the wrong
// type also comes back null.
QWidget* ControlTable::Control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

QWidget* CreatePanelControl(QWidget* parent, const ControlSpec& c) {
  // The caption is converted once for every kind, but the edit and combo rows never use it.
  const QString text = QString::fromUtf8(c.text);
  switch (c.kind) {
    case ControlKind::Static: {
      auto* s = new CZirIreStatic(parent);
      s->Create(text, true, QRect(), parent, c.id);
      return s;
    }
    case ControlKind::Edit: {
      auto* e = new CZirIreEdit(parent);
      e->Create(true, QRect(), parent, c.id);
      return e;
    }
    case ControlKind::Button: {
      auto* b = new CZirIreButton(parent);
      b->Create(text, true, QRect(), parent, c.id);
      return b;
    }
    case ControlKind::Radio: {
      auto* r = new CZirIreRadioButton(parent);
      r->Create(text, true, QRect(), parent, c.id);
      return r;
    }
    case ControlKind::Check: {
      auto* b = new CZirIreCheckButton(parent);
      b->Create(text, true, QRect(), parent, c.id);
      return b;
    }
    case ControlKind::Combo: {
      auto* box = new CExComboBox(parent);
      box->Create(0, QRect(), parent, c.id);
      return box;
    }
  }
  // Reached only for a kind outside the enumerators. CreatePanelControls would then record null
  // under that id.
  return nullptr;
}

}  // namespace naming
