#pragma once
// The 32-pixel strip along the top of a name-test page: two check boxes that open the section tree
// and the name plate, five section buttons that scroll the report (the one pressed last stays
// disabled), and "重新测试", shown once the naming plug-in embeds the page, which asks the window
// holding the page to take the user back to the name input.
#include <QImage>
#include <memory>
#include <string>

#include "platform/gui/Dialog.h"

class CZirIreButton;
class CZirIreCheckButton;

// What the tool bar asks of the page it sits on.
class NtToolBarOwner {
public:
  virtual void ShowIndexPane() = 0;
  virtual void ShowPlatePane() = 0;
  virtual void ScrollToSection(const std::string& caption) = 0;

protected:
  ~NtToolBarOwner() = default;
};

class CNtToolBar : public CDialog {
public:
  static constexpr int kTemplateId = 1009;
  static constexpr int kHeight = 32;
  enum ControlId { kIdIndex = 1009, kIdPlate = 1010, kIdFirstSection = 1011, kIdRetest = 1016 };

  CNtToolBar(NtToolBarOwner& owner, QWidget* parent);
  ~CNtToolBar() override;

  bool IsShowIndex() const;
  bool IsShowPlate() const;
  // Shows and enables "重新测试" for the rest of the page's life.
  void ShowRetestButton();
  // Marks the section the report shows (its button disabled), as its button does when pressed.
  void MarkSection(int index);
  // The section marked: the one whose button was pressed last (the first until one is).
  int MarkedSection() const { return marked_; }

  CZirIreCheckButton* IndexBox() const { return index_; }
  CZirIreCheckButton* PlateBox() const { return plate_; }
  CZirIreButton* SectionButton(int i) const { return sections_[i]; }
  CZirIreButton* RetestButton() const { return retest_; }

protected:
  bool OnInitDialog() override;
  bool OnCommand(unsigned id, unsigned code, QWidget* from) override;
  // Escape and Return never close the page.
  bool PreTranslateMessage(QKeyEvent* key) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  void LayoutButtons();
  void OnShowIndex();
  void OnSectionButton(int index);
  void OnRetest();

  NtToolBarOwner& owner_;
  std::unique_ptr<QImage> left_, middle_, right_;
  CZirIreCheckButton* index_ = nullptr;
  CZirIreCheckButton* plate_ = nullptr;
  CZirIreButton* sections_[5] = {};
  CZirIreButton* retest_ = nullptr;
  bool showRetest_ = false;
  int marked_ = 0;
};
