#pragma once
// A menu bar as a row of skinned drop buttons: one button per top-level item of a registered menu
// resource. A button of a pop-up item drops that pop-up under itself; the others are plain buttons.
#include <QMenu>
#include <QPointer>
#include <memory>
#include <vector>

#include "skinctl/MenuResource.h"
#include "skinctl/PopButton.h"

class CMenuGroup : public skinctl::IMenuGroup {
public:
  CMenuGroup();
  ~CMenuGroup() override;
  CMenuGroup(const CMenuGroup&) = delete;
  CMenuGroup& operator=(const CMenuGroup&) = delete;

  // Load the menu by name (buttons 100 pixels wide) or by id (10 pixels per GBK byte of the
  // caption, plus 10), from rect's top-left corner to the right, rect's height high, as children
  // of `parent`. A second Create replaces the buttons of the first; a missing menu changes nothing.
  void Create(const char* menuName, const QRect& rect, QWidget* parent);
  void Create(unsigned menuId, const QRect& rect, QWidget* parent);

  // The pop-up of the top-level item at a position, or null.
  QMenu* GetSubMenu(int position) override;

  size_t ButtonCount() const { return buttons_.size(); }
  CEngPopButton* Button(size_t i) const { return i < buttons_.size() ? buttons_[i].data() : nullptr; }

private:
  void Build(const skinctl::MenuResource& resource, bool byName, const QRect& rect, QWidget* parent);
  void DeleteButtons();

  std::unique_ptr<QMenu> menu_;
  QPointer<QWidget> parent_;
  std::vector<QPointer<CEngPopButton>> buttons_;
};
