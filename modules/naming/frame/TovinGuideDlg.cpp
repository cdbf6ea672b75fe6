/*
 * Holds the section index and the four input panels as members and switches between them.
 * OnInitDialog creates each one and adds it to the split layout, with only the index and the
 * Chinese panel visible. It also installs the index's callback so that a button press there calls
 * SelectSection. `shown_` records the visible section, and HideAllInputs sets it to kNoSection so
 * that any later SelectSection shows its panel again.
 */
#include "modules/naming/frame/TovinGuideDlg.h"

#include <initializer_list>

#include "modules/naming/frame/HostAccess.h"
#include "platform/gui/DialogUnits.h"

CTovinGuideDlg::CTovinGuideDlg(QWidget* parent) : CSplitDialog(kTemplateId, parent) {
  setObjectName("CTovinGuideDlg");
  // The size is given in dialog units (441 × 247) and converted to pixels by the font's base
  // units.
  resize(platform::MapDialogSize({441, 247}, platform::BaseUnitsOf("MS Shell Dlg", 8)));
}

CTovinGuideDlg::~CTovinGuideDlg() = default;

void CTovinGuideDlg::SetPageHost(naming::PageHost* host) {
  for (CTqBaseDialog* panel : std::initializer_list<CTqBaseDialog*>{&chinese_, &english_, &company_, &test_})
    panel->SetPageHost(host);
}

bool CTovinGuideDlg::OnInitDialog() {
  CSplitDialog::OnInitDialog();
  // This callback is the only path from a press in the index to the panel switch here.
  index_.SetSectionHandler([this](int section) { SelectSection(section); });
  index_.Create(this, true);
  index_.show();
  AddLeftWnd(&index_);
  // Only the index and the Chinese panel show at first: section 0.
  english_.Create(this, true);
  english_.hide();
  AddCenterWnd(&english_);
  test_.Create(this, true);
  test_.hide();
  AddCenterWnd(&test_);
  chinese_.Create(this, true);
  chinese_.show();
  AddCenterWnd(&chinese_);
  company_.Create(this, true);
  company_.hide();
  AddCenterWnd(&company_);
  return true;
}

void CTovinGuideDlg::LoadSkinImages() {
  CSplitDialog::LoadSkinImages();
  tile_ = naming::LoadHostImage(
      naming::BySkin("Image/Normal/Mirova/主窗底版-5.png", "Image/Normal/Dialog/主窗底版-5.png"));
}

bool CTovinGuideDlg::PreTranslateMessage(QKeyEvent* key) {
  // Escape and Return are consumed before the base dialog sees them.
  return platform::IsEscapeOrReturn(key) || CSplitDialog::PreTranslateMessage(key);
}

void CTovinGuideDlg::SelectSection(int section) {
  // `shown_` starts at 0, which matches the Chinese panel being the only one shown after
  // OnInitDialog.
  if (section == shown_) return;
  shown_ = section;
  EnableBkgndPaint(false);
  // The index is shown again here because HideAllInputs hides it too.
  index_.show();
  english_.setVisible(section == 1);
  company_.setVisible(section == 2);
  test_.setVisible(section == 3);
  chinese_.setVisible(section == 0);
  EnableBkgndPaint(true);
}

void CTovinGuideDlg::SwitchSection(int section) {
  // The index's SelectSection does not call the section handler, so this method switches the panel
  // itself. No usage event is reported on this path.
  index_.SelectSection(section);
  SelectSection(section);
}

void CTovinGuideDlg::HideAllInputs() {
  // No panel has section 5, so the next SelectSection passes its equality check, even for section
  // 0.
  shown_ = kNoSection;
  EnableBkgndPaint(false);
  index_.hide();
  english_.hide();
  company_.hide();
  test_.hide();
  chinese_.hide();
  EnableBkgndPaint(true);
}
