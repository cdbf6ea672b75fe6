/*
 * Builds the English workspace window and ties its panes to the session. OnInitDialog creates the
 * five child panes, registers them with the split layout, connects "重新取名" to the page host and
 * hands each pane's page to the session. It also sets the mode and voice of the shared
 * text-to-speech instance, and the destructor releases that instance. ShowRun passes a run to the
 * top bar before the session. ShowView switches panes with background painting held off.
 */
#include "modules/naming/english/gui/EngTovinDlg.h"

#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/PageHost.h"
#include "platform/core/Codepage.h"
#include "platform/gui/DialogUnits.h"
#include "platform/speech/Text2Speech.h"
#include "skinctl/ExMessageBox.h"

namespace {

// The voice the English names are read in: an American man's.
constexpr wchar_t kVoice[] = L"Microsoft Mike";

}  // namespace

CEngTovinDlg::CEngTovinDlg(QWidget* parent) : CSplitDialog(kTemplateId, parent) {
  setObjectName("CEngTovinDlg");
  resize(platform::MapDialogSize({680, 398}, platform::BaseUnitsOf("MS Shell Dlg", 8)));
}

CEngTovinDlg::~CEngTovinDlg() {
  // A destructor must not let an exception escape, so any failure while releasing the speech
  // instance is swallowed here.
  try {
    CText2Speech::ReleaseInstance();
  } catch (...) {
  }
}

bool CEngTovinDlg::OnInitDialog() {
  CSplitDialog::OnInitDialog();
  // Detail and compare start hidden and list and collected start shown, which matches the initial
  // view_ of List.
  detail_.Create(this, true);
  detail_.hide();
  compare_.Create(this, true);
  compare_.hide();
  list_.Create(this, true);
  list_.show();
  collected_.Create(this, true);
  collected_.show();
  top_.Create(this, true);
  top_.show();
  SetTopBarHeight(kTopBarHeight);
  AddLeftWnd(&collected_);
  AddCenterWnd(&list_);
  AddCenterWnd(&detail_);
  AddTopWnd(&top_);
  AddOverlayWnd(&compare_, false);
  // pageHost_ is read when the button is pressed, not now, because SetPageHost may run after this;
  // while it is null, renaming does nothing.
  top_.SetRenameHandler([this] {
    if (pageHost_) pageHost_->CloseCurrentPage(kPageEnglish);
  });
  // The panes must be created above, so their pages exist before the session takes them.
  session_.AttachPages(list_.Page(), detail_.Page(), collected_.Page(), compare_.Page());

  CText2Speech* speech = CText2Speech::GetInstance();
  speech->SetSpeechMode(1);
  const std::wstring voice(kVoice);
  speech->SetVoice(&voice);
  return true;
}

void CEngTovinDlg::LoadSkinImages() {
  CSplitDialog::LoadSkinImages();
  tile_ = naming::LoadHostImage(QString::fromUtf8(
      naming::BySkin("Image/Normal/Mirova/主窗底版-5.png", "Image/Normal/Dialog/主窗底版-5.png")));
}

void CEngTovinDlg::ShowRun(const naming::EngNameRequest& request, const std::vector<EngNameInfo>& names) {
  top_.SetRequest(request, names);
  session_.SetRun(request, names);
}

void CEngTovinDlg::ShowView(View view) {
  view_ = view;
  // Background painting is held off while four panes change visibility, then one update repaints
  // once. The collected pane hides only in Compare, because the comparison overlays the left bar
  // too.
  EnableBkgndPaint(false);
  compare_.setVisible(view == View::Compare);
  list_.setVisible(view == View::List);
  detail_.setVisible(view == View::Detail);
  collected_.setVisible(view != View::Compare);
  top_.show();
  EnableBkgndPaint(true);
  update();
}

void CEngTovinDlg::Notify(const std::string& text) {
  ExMessageBox(6, text.c_str(), "提示", platform::MB_OK, nullptr);
}

void CEngTovinDlg::Speak(const std::string& word) {
  CText2Speech::GetInstance()->Speak(platform::ToWide(word, platform::Codepage::Utf8));
}
