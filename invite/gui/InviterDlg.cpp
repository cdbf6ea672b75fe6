/*
 * Runs the invite wizard's frame: it builds the Previous, Cancel, Next and Finish buttons and the
 * chooser page, and moves through the chosen way's StepList. Next and Finish ask the current
 * page's OnStepChange(true) and stay put when it refuses. Each page is told OnStepChange(false)
 * before it is shown, so it can refill itself, and Previous steps back without asking. The chooser
 * calls OnBtnNext after a choice.
 */
#include "invite/gui/InviterDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "invite/gui/ChooseDlg.h"
#include "invite/gui/StepPage.h"
#include "platform/gui/Gdi.h"
#include "platform/html/WebHtmlView.h"
#include "skinctl/SkinButton.h"

namespace {
// Presses above this line drag the window (the base's own band is narrower).
constexpr int kFrameDragBand = 30;
}  // namespace

CInviterDlg::CInviterDlg(QWidget* parent) : CBaseDialog(parent) {
  setObjectName("CInviterDlg");
  resize(platform::MapDialogRect({0, 0, 392, 278}).size());
  platform::html::ComposeForWebViews(this);  // the QQ page's browser joins the frame later
}

CInviterDlg::~CInviterDlg() = default;

CZirIreButton* CInviterDlg::Button(int id) const {
  switch (id) {
    case kIdPrev:
      return prev_;
    case kIdCancel:
      return cancel_;
    case kIdNext:
      return next_;
    case kIdFinish:
      return finish_;
    default:
      return nullptr;
  }
}

bool CInviterDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  // The title is set before the OnSize at the end of this method, since it is drawn only when the
  // image is composed.
  SetTitle(QString::fromUtf8(kTitle));
  setWindowTitle(QString::fromUtf8(kTitle));

  const auto makeButton = [this](int id, const char* caption, const QRect& units) {
    return invite::gui::MakeButton(this, id, caption, units, invite::gui::kDialogButton);
  };
  cancel_ = makeButton(kIdCancel, "取消", {330, 254, 50, 14});
  next_ = makeButton(kIdNext, "下一步", {263, 254, 50, 14});
  // Finish takes Next's place, and ShowLastButtons keeps exactly one of the two visible.
  finish_ = makeButton(kIdFinish, "完成", {263, 254, 50, 14});
  prev_ = makeButton(kIdPrev, "上一步", {207, 254, 50, 14});

  // The step area: the template's hidden marker, 7 pixels in on both sides.
  const QRect area = platform::MapDialogRect({0, 27, 392, 217}).adjusted(7, 0, -7, 0);
  chooser_ = new CInviteChooseDlg([this] { OnBtnNext(); });
  chooser_->setParent(this);
  chooser_->CreateStep(area, this);
  chooser_->show();

  prev_->setEnabled(false);
  finish_->hide();
  next_->show();
  // The constructor's resize came before the title buttons existed, so this call composes the
  // first image.
  OnSize();  // lays out the title buttons and composes the window image
  return true;
}

void CInviterDlg::ShowLastButtons(bool last) {
  finish_->setVisible(last);
  next_->setVisible(!last);
}

void CInviterDlg::OnBtnNext() {
  StepList& list = chooser_->CurrentList();
  CBaseStepDlg* page = list.Current();
  if (!page) return;
  // A visible chooser means a way was just chosen. Its current page is shown without a leaving
  // check, and a one-page list such as the direct way's shows Finish at once.
  if (chooser_->isVisible()) {
    chooser_->hide();
    page->OnStepChange(false);
    page->show();
    prev_->setEnabled(true);
    ShowLastButtons(!list.HasNext());
    return;
  }
  if (!list.HasNext()) return;
  CBaseStepDlg* next = list.pages[list.current + 1];
  // The page's own check decides. For a three-page import way, the index goes from 0 to 1 with
  // Next showing, then from 1 to 2 with Finish showing.
  if (!page->OnStepChange(true)) return;
  next->OnStepChange(false);
  page->hide();
  next->show();
  ++list.current;
  ShowLastButtons(!list.HasNext());
}

void CInviterDlg::OnBtnPrev() {
  StepList& list = chooser_->CurrentList();
  CBaseStepDlg* page = list.Current();
  if (!page) return;
  page->hide();
  ShowLastButtons(false);
  if (list.current > 0) {
    --list.current;
    // Going back re-enters the earlier page, so a friend list is rebuilt from the contacts and its
    // ticks start cleared.
    list.Current()->OnStepChange(false);
    list.Current()->show();
    return;
  }
  // From a way's first page back to the chooser; the way starts at its first page again.
  chooser_->show();
  prev_->setEnabled(false);
}

void CInviterDlg::OnBtnFinish() {
  CBaseStepDlg* page = chooser_->CurrentList().Current();
  if (page && page->OnStepChange(true)) EndDialog(platform::IDOK);
}

bool CInviterDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  switch (id) {
    case kIdNext:
      OnBtnNext();
      return true;
    case kIdPrev:
      OnBtnPrev();
      return true;
    case kIdFinish:
      OnBtnFinish();
      return true;
    case kIdCancel:
      EndDialog(platform::IDCANCEL);
      return true;
    default:
      return CBaseDialog::OnCommand(id, code, from);
  }
}

bool CInviterDlg::PreTranslateMessage(QKeyEvent* key) {
  // Return presses whichever of the frame's own buttons has the focus; Escape never closes.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // Only a focused button that is a direct child of the frame is pressed. Return and Enter are
    // swallowed in every case.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->parentWidget() == this) {
      for (int id : {kIdPrev, kIdCancel, kIdNext, kIdFinish}) {
        if (Button(id) == focus) OnCommand(id, 0, focus);
      }
    }
    return true;
  }
  return key->key() == Qt::Key_Escape || CBaseDialog::PreTranslateMessage(key);
}

void CInviterDlg::mousePressEvent(QMouseEvent* e) {
  // The band is 30 instead of the base's 20, so presses at y from 20 to 29 also drag, and lower
  // ones go to the base.
  if (e->button() == Qt::LeftButton && e->position().y() < kFrameDragBand) {
    BeginWindowDrag(e->position().toPoint());
    e->accept();
    return;
  }
  CBaseDialog::mousePressEvent(e);
}
