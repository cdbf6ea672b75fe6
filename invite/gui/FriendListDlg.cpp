/*
 * Fills the friend list from the invite singleton's contacts each time the page is entered. When
 * the page is left forward, it passes the ticked rows to the singleton as recipients. The
 * select-all button and row clicks change only the tick boxes of column 0, which the leaving check
 * reads back.
 */
#include "invite/gui/FriendListDlg.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "invite/core/Invite.h"
#include "platform/gui/Gdi.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

using namespace invite::gui;

namespace {
constexpr int kSelectAllId = 1017;
}

bool CFriendListDlg::OnInitDialog() {
  promptLabel_ = MakeLabel(this, 1003, "提示", {21, 29, 341, 29}, 14, 700);
  promptLabel_->setWordWrap(true);
  list_ = new QTreeWidget(this);
  list_->setGeometry(platform::MapDialogRect({16, 60, 344, 125}));
  list_->setRootIsDecorated(false);
  list_->setColumnCount(3);
  list_->setHeaderLabels({"选择", "好友名称", "好友Email"});
  list_->setColumnWidth(0, 40);
  list_->setColumnWidth(1, 120);
  list_->setColumnWidth(2, 160);
  list_->header()->setDefaultAlignment(Qt::AlignCenter);
  list_->setStyleSheet(
      "QTreeWidget{border:1px solid #7f9db9;background:white;}"
      "QTreeView::item{border-bottom:1px solid #e3e8ee;}");
  // A click on a row's name or address ticks it as a click on its box does.
  QObject::connect(list_, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* item, int column) {
    // Column 0 is the tick box itself. It is left out so that its own toggling is not undone by a
    // second one.
    if (column == 0) return;
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  });

  constexpr invite::gui::ButtonPictures kListButton{"/inviter/通用按钮1-1.png", "/inviter/通用按钮1-2.png",
                                                    "/inviter/通用按钮1-3.png", "/inviter/通用按钮1-4.png"};
  selectAll_ = invite::gui::MakeButton(this, kSelectAllId, "全选", {20, 194, 29, 14}, kListButton);
  return true;
}

bool CFriendListDlg::OnCommand(unsigned id, unsigned, QWidget*) {
  if (id != kSelectAllId) return false;
  OnBtnSelectAll();
  return true;
}

void CFriendListDlg::OnBtnSelectAll() {
  // The flag flips whatever the present ticks are: after every row is ticked by hand, the first
  // press still ticks all rows and switches the caption to the "select none" text.
  allSelected_ = !allSelected_;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    list_->topLevelItem(i)->setCheckState(0, allSelected_ ? Qt::Checked : Qt::Unchecked);
  }
  selectAll_->setText(allSelected_ ? "全不选" : "全选");
}

bool CFriendListDlg::OnStepChange(bool leaving) {
  invite::CInvite* invite = invite::CInvite::Instance();
  if (!leaving) {
    list_->clear();
    for (const auto& c : invite->Contacts()) {
      auto* row = new QTreeWidgetItem(
          list_, {QString(), QString::fromStdString(c.strName), QString::fromStdString(c.strEmail)});
      row->setCheckState(0, Qt::Unchecked);
      for (int column = 0; column < 3; ++column) row->setTextAlignment(column, Qt::AlignCenter);
    }
    allSelected_ = false;
    selectAll_->setText("全选");
    QString prompt = prompt_;
    // The copy is changed, not prompt_, so prompt_ keeps its "~" for the next entry. With 12
    // contacts, "12" takes the place of "~".
    promptLabel_->setText(prompt.replace("~", QString::number(list_->topLevelItemCount())));
    return true;
  }
  // An empty import stops the wizard here before anything is collected.
  if (list_->topLevelItemCount() == 0) return ShowHint("列表中不存在好友"), false;
  std::vector<invite::InviteContact> chosen;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = list_->topLevelItem(i);
    if (row->checkState(0) == Qt::Checked)
      chosen.push_back({row->text(2).toStdString(), row->text(1).toStdString()});
  }
  if (chosen.empty()) return ShowHint("请先选择好友"), false;
  invite->SetRecipients(std::move(chosen));
  return true;
}
