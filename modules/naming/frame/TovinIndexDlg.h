#pragma once
// The section index in the guide's left bar: the program title, a picture of the chosen section
// (its icon and title on a highlight) and one button per section. The chosen section's button is
// disabled; pressing another switches the guide and reports the section's usage event.
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <array>
#include <functional>
#include <memory>

#include "platform/gui/Dialog.h"

class CZirIreButton;

class CTovinIndexDlg : public CDialog {
public:
  static constexpr int kTemplateId = 2036;
  static constexpr int kSections = 4;
  static constexpr std::array<int, kSections> kButtonIds{2036, 2037, 3402, 2038};
  static constexpr std::array<int, kSections> kEventIds{0x4000002, 0x4000003, 0x4000004, 0x3000001};

  explicit CTovinIndexDlg(QWidget* parent = nullptr);
  ~CTovinIndexDlg() override;

  // Moves the highlight to the section (nothing when it is already shown).
  void SelectSection(int section);
  // Every section button enabled but the shown section's.
  void EnableOtherButtons();
  // Told the section a button press chose (the guide shows its panel).
  void SetSectionHandler(std::function<void(int section)> handler) { onSection_ = std::move(handler); }

  int ShownSection() const { return shown_; }
  CZirIreButton* Button(int section) const { return buttons_[section]; }
  const QRect& SelectionRect() const { return selectionRect_; }

protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  void OnSectionButton(int section);
  void BuildBackground();
  void DrawSelection();
  void LayoutButtons();

  QPixmap background_;
  std::unique_ptr<QImage> titleLeft_, titleRight_, titleMiddle_, backdrop_;
  std::array<std::unique_ptr<QImage>, kSections> icons_;
  QRect titleRect_;
  QRect selectionRect_;
  int shown_ = 0;
  std::array<CZirIreButton*, kSections> buttons_{};
  std::function<void(int)> onSection_;
};
