#pragma once
// The skinned controls of the input panels, made from a table: one row per control, in the order
// the form is made (the order Tab follows).
#include <cstddef>
#include <map>

#include "platform/gui/Gdi.h"

class QWidget;

namespace naming {

// The tan border of the edit boxes on the company, English and name-test panels.
constexpr platform::COLORREF kPanelEditBorder = platform::RGB(0xA0, 0x8C, 0x74);

enum class ControlKind { Static, Edit, Button, Radio, Check, Combo };

struct ControlSpec {
  int id;
  ControlKind kind;
  const char* text;  // the caption of statics, buttons, radio buttons and check boxes
};

// A window's controls by id (the panels' base has one, and so do the windows that make their own
// controls), and the one way to reach a control as the type it was made as: an id the window does
// not have, or a control of another type, gives null.
class ControlTable {
public:
  QWidget* Control(int id) const;
  template <typename T>
  T* Control(int id) const {
    return dynamic_cast<T*>(Control(id));
  }

protected:
  ~ControlTable() = default;
  std::map<int, QWidget*> controls_;  // filled by the window as it makes its controls (its children)
};

// Makes the control as a visible child of `parent`; the panel's layout places it later.
QWidget* CreatePanelControl(QWidget* parent, const ControlSpec& spec);

// Makes each control of the table and records it by id.
template <std::size_t N>
void CreatePanelControls(QWidget* parent, const ControlSpec (&specs)[N], std::map<int, QWidget*>& out) {
  for (const ControlSpec& spec : specs) out[spec.id] = CreatePanelControl(parent, spec);
}

}  // namespace naming
