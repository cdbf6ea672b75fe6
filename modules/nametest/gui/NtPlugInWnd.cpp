#include "modules/nametest/gui/NtPlugInWnd.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/NameTestMessages.h"
#include "interfaces/shell/IAstroContext.h"
#include "modules/nametest/RecentPages.h"
#include "modules/nametest/ReportPage.h"
#include "modules/nametest/gui/NtHost.h"
#include "modules/nametest/gui/NtPlateView.h"
#include "modules/nametest/gui/NtResult.h"
#include "modules/nametest/gui/PageGround.h"
#include "skinctl/ExMessageBox.h"

namespace {

constexpr int kTreeWidth = 150;
constexpr int kPlateHeight = 250;
constexpr int kGap = 5;

// The section tree: each section with its sub-sections; every caption is an id of the report.
const std::pair<const char*, std::vector<const char*>> kSections[] = {
    {"姓名五格", {"天格", "人格", "地格", "外格", "总格"}},
    {"三才数理", {"三才数理的影响", "对基础运的影响", "对成功运的影响", "对人际关系的影响"}},
    {"数理暗示", {"人格的数理暗示", "地格的数理暗示", "外格的数理暗示", "总格的数理暗示"}},
    {"五格五行", {"人格与天格", "人格与地格", "人格与外格", "人格与总格", "地格与总格"}},
    {"总评建议", {}},
};

// A page pushed out of the few that keep their documents lets its own go a moment later: the web
// engine ending its renderer would otherwise share the machine with the report being shown, which
// came 0.1 to 0.2 s later on a desktop.
constexpr int kLetGoAfterMs = 1000;

// The pages whose report keeps its web document while hidden: the few shown last, of every page the
// module has open (one per name tested).
nametest::RecentPages<CNtPlugInWnd*>& PagesKeepingDocuments() {
  static nametest::RecentPages<CNtPlugInWnd*> pages;
  return pages;
}

}  // namespace

CNtPlugInWnd::CNtPlugInWnd(QWidget* parent) : CDialog(kTemplateId, parent) {
  setObjectName("CNtPlugInWnd");
}

CNtPlugInWnd::~CNtPlugInWnd() {
  PagesKeepingDocuments().Forget(this);
}

bool CNtPlugInWnd::OnInitDialog() {
  CreateChildren();
  LayoutChildren();
  return true;
}

void CNtPlugInWnd::CreateChildren() {
  result_ = new CNtResult(this);
  result_->Create(this, true);
  result_->show();
  plateView_ = new CNtPlateView(this);
  plateView_->Create(this, true);
  plateView_->SetPlateInfo(&plate_);
  toolBar_ = new CNtToolBar(*this, this);
  toolBar_->Create(this, true);
  toolBar_->show();
  tree_ = new QTreeWidget(this);
  platform::SetControlId(tree_, kTreeId);
  BuildSectionTree();
}

void CNtPlugInWnd::BuildSectionTree() {
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setStyleSheet(
      QStringLiteral("QTreeWidget { background: #fefbf0; color: #2e2620; border: 1px solid #d5a76c; }"
                     "QTreeWidget::item:selected { background: #b0362a; color: #fff; }"));
  for (const auto& [section, items] : kSections) {
    auto* top = new QTreeWidgetItem(tree_, QStringList(QString::fromUtf8(section)));
    for (const char* item : items) new QTreeWidgetItem(top, QStringList(QString::fromUtf8(item)));
    top->setExpanded(true);
  }
  const auto scrollTo = [this](QTreeWidgetItem* item) {
    if (item) ScrollToSection(item->text(0).toStdString());
  };
  connect(tree_, &QTreeWidget::currentItemChanged, this,
          [scrollTo](QTreeWidgetItem* now, QTreeWidgetItem*) { scrollTo(now); });
  connect(tree_, &QTreeWidget::itemClicked, this, [scrollTo](QTreeWidgetItem* item, int) { scrollTo(item); });
  tree_->hide();
}

void CNtPlugInWnd::ShowName(const PEP_NAME& name) {
  if (name.sFamilyName == name_.sFamilyName && name.sSecondName == name_.sSecondName) return;
  name_ = name;
  outcome_ = nametest::RunNameTest(nametest::GetAstroContext(), name_, plate_, explain_, unknown_);
  if (plateView_) plateView_->SetPlateInfo(&plate_);
  // The section buttons keep the one pressed last, and a new result opens at that section (at its
  // top for the first), whether the page is shown or not; the tree's choice was in the old result.
  const int marked = toolBar_ ? toolBar_->MarkedSection() : 0;
  if (tree_) {
    tree_->setCurrentItem(nullptr);
    tree_->clearSelection();
  }
  if (!result_) return;
  result_->SetTestedName(name_.sFamilyName + name_.sSecondName);
  if (nametest::ReportPage* report = result_->Report()) {
    if (outcome_ == nametest::Outcome::kReport)
      report->ShowExplain(explain_, name_.sFamilyName + name_.sSecondName,
                          marked > 0 ? nametest::ReportPage::SectionCaptions()[marked] : std::string());
    else
      report->ShowUnavailable(outcome_, unknown_);
  }
}

void CNtPlugInWnd::ScrollToSection(const std::string& caption) {
  if (result_ && result_->Report()) result_->Report()->ScrollToSection(caption);
}

void CNtPlugInWnd::ShowIndexPane() {
  tree_->show();
  LayoutChildren();
}

void CNtPlugInWnd::ShowPlatePane() {
  plateView_->show();
  LayoutChildren();
}

void CNtPlugInWnd::LayoutChildren() {
  if (!toolBar_) return;
  toolBar_->setGeometry(0, 0, width(), CNtToolBar::kHeight);
  const QRect content(1, CNtToolBar::kHeight, width() - 3, height() - CNtToolBar::kHeight - 1);
  const bool index = toolBar_->IsShowIndex(), plate = toolBar_->IsShowPlate();
  const int treeWidth = index ? kTreeWidth : 0;
  const int rightWidth = index ? content.width() - kTreeWidth - kGap : content.width();
  const int plateHeight = plate ? kPlateHeight : 0;
  const int reportHeight = plate ? content.height() - kPlateHeight - kGap : content.height();
  const int rightLeft = content.x() + content.width() - rightWidth;
  tree_->setGeometry(content.x(), content.y(), treeWidth, content.height());
  tree_->setVisible(index);
  plateView_->setGeometry(rightLeft, content.y(), rightWidth, plateHeight);
  plateView_->setVisible(plate);
  result_->setGeometry(rightLeft, content.y() + content.height() - reportHeight, rightWidth,
                       std::max(0, reportHeight));
  update();
}

void CNtPlugInWnd::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  LayoutChildren();
}

void CNtPlugInWnd::showEvent(QShowEvent* e) {
  CDialog::showEvent(e);
  if (!result_) return;
  // Shown, the report keeps its document when the page is left, until pages shown later take its
  // place; then it lets it go and draws it again when shown.
  result_->KeepDocumentForNow(true);
  if (const auto older = PagesKeepingDocuments().Shown(this)) {
    QTimer::singleShot(kLetGoAfterMs, *older, [page = *older] {
      if (!PagesKeepingDocuments().Keeps(page))
        page->result_->KeepDocumentForNow(false);  // not back meanwhile
    });
  }
}

void CNtPlugInWnd::paintEvent(QPaintEvent*) {
  nametest::PaintPageGround(*this);
}

bool CNtPlugInWnd::OnMessage(platform::MessageEvent& m) {
  if (m.message == dialogs::WM_NT_SHOWRETEST) {
    if (toolBar_) toolBar_->ShowRetestButton();
    m.result = 1;
    return true;
  }
  if (m.message == WM_PERSON_SELECTED) {
    m.result = OnPersonSelected();
    return true;
  }
  return false;
}

platform::LRESULT CNtPlugInWnd::OnPersonSelected() {
  IAstroContext* host = nametest::GetAstroContext();
  if (!host) return 1;
  PeopleInfo person;
  host->GetCurPerson(person);
  if (person.sPersonName.empty()) return 1;
  PEP_NAME name;
  if (!nametest::SplitPersonName(person.sPersonName, name)) {
    ExMessageBox(6, "姓名格式不对，请修改姓名，可能是版本升级导致！", "提示", platform::MB_OK, nullptr);
    return 1;
  }
  ShowName(name);
  return 0;
}

bool CNtPlugInWnd::PreTranslateMessage(QKeyEvent* key) {
  return platform::IsEscapeOrReturn(key);
}
