#pragma once
// The left pane of a naming workspace: two tab buttons across a strip at the top and a page under
// each. The shown tab's button is the disabled one, in the darker caption colour.
#include <QImage>
#include <memory>

#include "platform/gui/Dialog.h"
#include "platform/gui/Gdi.h"

class CZirIreButton;

class CTwoTabPanel : public CDialog {
public:
  static constexpr platform::COLORREF kCurrent = platform::RGB(95, 48, 0);
  static constexpr platform::COLORREF kOther = platform::RGB(148, 97, 39);

  struct Tab {
    int id;
    const char* caption;
    int captionX;  // the caption's left offset on the button
    QWidget* page;
  };

  explicit CTwoTabPanel(int templateId, QWidget* parent = nullptr);
  ~CTwoTabPanel() override;

  // 1 the left tab, 2 the right one; other values do nothing.
  void SelectTab(int tab);
  CZirIreButton* TabButton(int tab) const { return tab == 1 ? left_ : tab == 2 ? right_ : nullptr; }

protected:
  // Loads the strip, makes both buttons over the made pages and shows the left tab.
  void CreateTabs(const Tab& left, const Tab& right);
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void BuildBackground();

  CZirIreButton* left_ = nullptr;
  CZirIreButton* right_ = nullptr;
  QWidget* leftPage_ = nullptr;
  QWidget* rightPage_ = nullptr;
  std::unique_ptr<QImage> head_, band_;
  QImage background_;
};
