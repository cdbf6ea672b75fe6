#pragma once
// The name-test page: one per tested person, made by the module object and embedded by whoever
// asked for it. It runs the test of a name through the host and shows it in four panes: the tool
// bar along the top, the section tree on the left (when asked for), the name plate band (when asked
// for) and the report. It owns the two records the panes show.
#include <string>

#include "interfaces/records/NameRecords.h"
#include "modules/nametest/NameTestRun.h"
#include "modules/nametest/gui/NtToolBar.h"
#include "platform/gui/Dialog.h"

class CNtPlateView;
class CNtResult;
class QTreeWidget;

class CNtPlugInWnd : public CDialog, public NtToolBarOwner {
public:
  static constexpr int kTemplateId = 1000;
  static constexpr int kTreeId = 1003;
  // From a people list under the page: test the host's current person.
  static constexpr platform::UINT WM_PERSON_SELECTED = platform::WM_USER + 201;

  explicit CNtPlugInWnd(QWidget* parent = nullptr);
  ~CNtPlugInWnd() override;

  // Tests the name and shows it; a name equal to the one shown does nothing.
  void ShowName(const PEP_NAME& name);
  void ScrollToSection(const std::string& caption) override;
  void ShowIndexPane() override;
  void ShowPlatePane() override;

  const PEP_NAME& CurrentName() const { return name_; }
  nametest::Outcome LastOutcome() const { return outcome_; }
  const NT_PLATE_INFO& Plate() const { return plate_; }
  const NT_EXPLAIN_INFO& Explain() const { return explain_; }
  CNtToolBar* ToolBar() const { return toolBar_; }
  CNtResult* Result() const { return result_; }
  CNtPlateView* PlateView() const { return plateView_; }
  QTreeWidget* Tree() const { return tree_; }

protected:
  bool OnInitDialog() override;
  bool OnMessage(platform::MessageEvent& m) override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  void CreateChildren();
  void BuildSectionTree();
  void LayoutChildren();
  platform::LRESULT OnPersonSelected();

  PEP_NAME name_;
  NT_PLATE_INFO plate_;
  NT_EXPLAIN_INFO explain_;
  nametest::Outcome outcome_ = nametest::Outcome::kNoAnswer;
  std::string unknown_;  // the character the dictionary lacks, when that is the outcome
  CNtToolBar* toolBar_ = nullptr;
  CNtResult* result_ = nullptr;
  CNtPlateView* plateView_ = nullptr;
  QTreeWidget* tree_ = nullptr;
};
