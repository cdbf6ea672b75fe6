#include "invite/gui/SendDlg.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStringList>

#include "invite/core/Invite.h"
#include "invite/core/SendRun.h"
#include "invite/gui/SendingBox.h"
#include "platform/gui/Gdi.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"

using namespace invite::gui;

namespace {
// A sending that ends this soon shows no box: the family sees only its result.
constexpr int kQuietSendMs = 300;
}  // namespace

invite::SendReport CSendDlg::Send(invite::CInvite& invite, const std::string& subject,
                                  const std::string& postscript) {
  // The sending runs on a worker of its own behind a modal box, so the window keeps painting and
  // the family can cancel; the worker is joined before the page reads its report or lets the
  // invite client be used again.
  invite::SendRun run(invite);
  CSendingBox box([&run] { run.Cancel(); }, window());
  if (run.Start(subject, postscript, [&box] { box.Finish(); }) && !run.WaitFor(kQuietSendMs)) box.DoModal();
  run.Join();
  return run.Report();
}

bool CSendDlg::OnInitDialog() {
  title_ = MakeLabel(this, 1003, "E-Mail邀请好友", {26, 32, 197, 15}, 14, 700);
  MakeLabel(this, 1022, "朋友的E-Mail", {13, 53, 49, 10}, 12, 400);
  recipients_ = MakeTextBox(this, {70, 49, 290, 52});
  // Two lines of the label's width, broken where the words allow: "英文,号" (the comma) is one word.
  auto* hint = MakeLabel(this, 1024, "(多个邮箱用\n英文,号隔开)", {7, 66, 59, 24}, 12, 400);
  hint->setAlignment(Qt::AlignHCenter);
  hint->setWordWrap(true);
  MakeLabel(this, 1030, "好友类型", {26, 111, 32, 9}, 12, 400);
  friendType_ = new QComboBox(this);
  friendType_->setGeometry(platform::MapDialogRect({70, 108, 65, 13}));
  friendType_->addItems({"朋友", "以前同事", "现在同事", "高中同学", "大学同学", "秘密朋友"});
  friendType_->setCurrentIndex(0);
  MakeLabel(this, 1015, "邮件标题", {25, 130, 38, 10}, 12, 400);
  subject_ = MakeEdit(this, 1011, {70, 127, 248, 14});
  MakeLabel(this, 1028, "*不能为空", {321, 129, 40, 8}, 12, 400);
  MakeLabel(this, 1016, "附言", {39, 149, 20, 8}, 12, 400);
  postscript_ = MakeTextBox(this, {70, 147, 290, 65});
  return true;
}

void CSendDlg::SetTitleText(const char* title) {
  title_->setText(QString::fromUtf8(title));
}

void CSendDlg::SetRecipientsEditable(bool editable) {
  recipients_->setEnabled(editable);
}

bool CSendDlg::PreTranslateMessage(QKeyEvent* key) {
  // Return starts a new line in the two boxes for several lines, which take it (the dialog hands it
  // to them, and the frame never sees it); elsewhere Return and Escape do nothing.
  const bool box = focusWidget() == recipients_ || focusWidget() == postscript_;
  if (platform::IsReturn(key) && box) return CDialog::PreTranslateMessage(key);
  if (platform::IsEscapeOrReturn(key)) return true;
  return CDialog::PreTranslateMessage(key);
}

bool CSendDlg::OnStepChange(bool leaving) {
  invite::CInvite* invite = invite::CInvite::Instance();
  if (!invite) return false;
  if (!leaving) {
    QStringList addresses;
    for (const auto& r : invite->Recipients()) addresses << QString::fromStdString(r.strEmail);
    if (!addresses.isEmpty()) recipients_->setPlainText(addresses.join(","));
    subject_->setText("体验一下Qarn算命吧");
    return true;
  }
  const QString recipients = recipients_->toPlainText();
  if (recipients.isEmpty()) {
    ShowHint("收件人不能为空");
    return false;
  }
  std::vector<invite::InviteContact> list;
  for (const QString& piece : recipients.split(',')) list.push_back({piece.toStdString(), {}});
  invite->SetRecipients(std::move(list));
  if (subject_->text().isEmpty()) {
    ShowHint("邮件主题不能为空");
    return false;
  }
  const invite::SendReport report =
      Send(*invite, subject_->text().toStdString(), postscript_->toPlainText().toStdString());
  std::string text;
  if (!report.sent) {
    // The page stays as it is, for another try.
    text = "邀请邮件没有发出：" + report.error;
    ExMessageBox(1, text.c_str(), report.cancelled ? "提示" : "错误", platform::MB_OK);
    return false;
  }
  text = "邀请邮件已发给：";
  for (size_t i = 0; i < report.delivered.size(); ++i) text += (i ? "，" : "") + report.delivered[i];
  if (!report.refused.empty()) {
    text += "\n以下地址没有收到：";
    for (size_t i = 0; i < report.refused.size(); ++i) text += (i ? "，" : "") + report.refused[i];
  }
  ExMessageBox(1, text.c_str(), "提示", platform::MB_OK);
  return true;
}
