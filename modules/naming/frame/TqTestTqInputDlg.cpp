/*
 * Builds the name-test panel's labels, two name edits, a test button and an icon, and lays them
 * out as a block centred in the panel. Pressing the test button checks the name and gets the
 * name-test plug-in's page for it, then hands that page to the page host as the name-test page.
 * The plug-in is found by title through the module manager. It opens one page per full name, each
 * with a new GUID, and pages_ caches those pages by name, so testing the same name again reuses
 * its page without reopening. A failed lookup or open shows a box captioned "失败" and leaves the
 * shown page unchanged.
 */
#include "modules/naming/frame/TqTestTqInputDlg.h"

#include <QKeyEvent>

#include "dialogs/NameTestMessages.h"
#include "interfaces/records/PeopleInfo.h"
#include "interfaces/shell/IAugurModule.h"
#include "interfaces/shell/IPlugInModuleMgr.h"
#include "modules/naming/common/InputChecks.h"
#include "modules/naming/frame/HostAccess.h"
#include "modules/naming/frame/PageHost.h"
#include "modules/naming/frame/PanelControls.h"
#include "platform/core/Guid.h"
#include "platform/gui/Message.h"
#include "platform/gui/TabFocus.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr platform::COLORREF kLabelColour = platform::RGB(97, 39, 2);
constexpr platform::COLORREF kPromptColour = platform::RGB(95, 40, 1);
constexpr platform::COLORREF kButtonTextColour = platform::RGB(255, 232, 157);

// Shows an OK-only box captioned "失败". The first argument is passed through unchanged.
void Fail(const char* text) {
  ExMessageBox(6, text, "失败", platform::MB_OK, nullptr);
}

}  // namespace

CTqTestTqInputDlg::CTqTestTqInputDlg(QWidget* parent) : CTqBaseDialog(kTemplateId, parent, kNameTest) {
  setObjectName("CTqTestTqInputDlg");
}

CTqTestTqInputDlg::~CTqTestTqInputDlg() = default;

bool CTqTestTqInputDlg::OnInitDialog() {
  // The base dialog is initialised before any controls are added.
  CTqBaseDialog::OnInitDialog();
  const auto labelFont = naming::PointFont(10, 400);
  const auto promptFont = naming::PointFont(12, 600);
  const auto buttonFont = naming::PixelFont(14, 700);

  // Each label is shrunk to fit its text, so Layout can place the next control just past the
  // label's right edge.
  const auto makeStatic = [&](int id, const char* text, platform::COLORREF colour,
                              const platform::LOGFONTA& font) {
    auto* s = new CZirIreStatic(this);
    s->Create(QString::fromUtf8(text), true, QRect(), this, id);
    s->SetTextColor(colour);
    s->SetTextFont(font);
    s->adjustSize();
    return s;
  };
  prompt_ = makeStatic(kIdPrompt, "请输入您的姓名", kPromptColour, promptFont);
  surnameLabel_ = makeStatic(kIdSurnameLabel, "尊姓", kLabelColour, labelFont);
  givenLabel_ = makeStatic(kIdGivenLabel, "大名", kLabelColour, labelFont);

  // The edits start at a fixed 50 by 20 pixels, the same size Layout later gives them.
  const auto makeEdit = [&](int id) {
    auto* e = new CZirIreEdit(this);
    e->Create(true, QRect(0, 0, 50, 20), this, id);
    e->SetTextFont(labelFont);
    e->SetBKColor(platform::RGB(255, 255, 255));
    e->SetTextColor(platform::RGB(0, 0, 0));
    e->SetBorderColor(naming::kPanelEditBorder);
    return e;
  };
  surname_ = makeEdit(kIdSurname);
  given_ = makeEdit(kIdGiven);

  test_ = new CZirIreButton(this);
  test_->Create(QStringLiteral("测试取名"), true, QRect(), this, kIdTest);
  test_->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png",
                "/Dialog/长按钮-2.png");
  test_->QuiteTransparent(true);
  test_->SetTextFont(buttonFont);
  test_->SetTextColor(kButtonTextColour);
  test_->SetAutoSize();

  icon_ = new CZirIreButton(this);
  icon_->Create(QString(), true, QRect(), this, kIdIcon);
  icon_->SetPic("/Dialog/分栏图标.png", "/Dialog/分栏图标.png", "/Dialog/分栏图标.png",
                "/Dialog/分栏图标.png");
  icon_->QuiteTransparent(true);
  icon_->SetAutoSize();
  // Disabled, the icon takes no clicks or focus and only decorates the prompt.
  icon_->setEnabled(false);
  // The Tab chain runs surname, then given name, then the test button. Return follows this same
  // chain through PressTab.
  setTabOrder(surname_, given_);
  setTabOrder(given_, test_);
  Layout();
  return true;
}

void CTqTestTqInputDlg::Layout() {
  // Layout can run from a resize before OnInitDialog has built the controls. prompt_ stands in as
  // the check for all of them.
  if (!prompt_) return;
  // Centres a nominal 280 by 200 block. For a 600 by 400 panel, left is 160 and top is 100.
  const int left = (width() - 280) / 2;
  const int top = (height() - 200) / 2;
  icon_->move(left, top);
  // QRect::right() is inclusive, so right() + 1 is the first pixel past the icon.
  prompt_->move(icon_->geometry().right() + 1, top);
  const int lineX = icon_->geometry().right() + 1 + 40;
  const int lineY = prompt_->geometry().bottom() + 1 + 28;
  surnameLabel_->move(lineX, lineY);
  // Each edit is raised 3 pixels above the label line and sits 5 pixels after its label.
  surname_->setGeometry(surnameLabel_->geometry().right() + 1 + 5, lineY - 3, 50, 20);
  givenLabel_->move(surname_->geometry().right() + 1 + 10, lineY);
  given_->setGeometry(givenLabel_->geometry().right() + 1 + 5, lineY - 3, 50, 20);
  // The button goes 100 pixels left of the given-name edit and 30 pixels below its bottom edge.
  test_->move(given_->x() - 100, given_->geometry().bottom() + 1 + 30);
}

void CTqTestTqInputDlg::resizeEvent(QResizeEvent* e) {
  CTqBaseDialog::resizeEvent(e);
  Layout();
}

// Every command other than the test button falls through unhandled.
bool CTqTestTqInputDlg::OnCommand(unsigned id, unsigned, QWidget*) {
  if (id != kIdTest) return false;
  OnBtnTest();
  return true;
}

bool CTqTestTqInputDlg::PreTranslateMessage(QKeyEvent* key) {
  // Both the main Return key and the keypad Enter key are caught.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    platform::PressTab(this);  // Return moves on as Tab does
    return true;
  }
  // Escape is consumed, and every other key goes on to the control.
  return key->key() == Qt::Key_Escape;
}

QWidget* CTqTestTqInputDlg::PageFor(const std::string& fullName) {
  // A cached page that has been destroyed converts to null here. It is returned without a message,
  // and OnBtnTest then reports the failure.
  if (const auto it = pages_.find(fullName); it != pages_.end()) return it->second;
  IPlugInModuleMgr* mgr = GetModuleMgr();
  IAugurModule* module = nullptr;
  // The name-test plug-in is found by its title. A missing manager, a failed lookup or a null
  // module all count as not loaded.
  if (!mgr || !mgr->GetAugurModule(kNameTestTitle, &module) || !module) {
    Fail("没有加载姓名测试业务插件");
    return nullptr;
  }
  PeopleInfo person;
  person.sPersonName = fullName;
  // Every opened page gets a new GUID.
  person.dGuid = platform::NewGuid();
  QWidget* page = nullptr;
  // A failed open is not cached, so the next test of the same name tries again.
  if (!module->OpenWindow(&person, &page, 1)) {
    Fail("姓名测试失败");
    return nullptr;
  }
  pages_[fullName] = page;
  return page;
}

void CTqTestTqInputDlg::OnBtnTest() {
  std::string fullName;
  // On success the trimmed surname and given name are joined with a hyphen, so " 欧阳" and "明 " give
  // "欧阳-明". On a fault, fullName is left untouched.
  const auto fault =
      naming::CheckTestName(surname_->text().toStdString(), given_->text().toStdString(), fullName);
  if (fault) {
    ExMessageBox(6, fault->message.c_str(), "提示", platform::MB_OK, nullptr);
    (fault->controlId == kIdSurname ? surname_ : given_)->setFocus();
    return;
  }
  // The name is recorded before the page lookup, so a lookup that fails still leaves it in place.
  fullName_ = fullName;
  QWidget* page = PageFor(fullName);
  if (!page) {
    // A page the name-test plug-in has since destroyed, or none at all.
    if (pages_.count(fullName)) Fail("姓名测试失败");
    return;
  }
  // The page is told to show its retest state before it is handed to the host.
  platform::SendMessage(page, dialogs::WM_NT_SHOWRETEST);
  // SetPage ignores this when the name-test page is already shown.
  if (naming::PageHost* host = GetPageHost()) host->SetPage(kPageNameTest, page);
}
