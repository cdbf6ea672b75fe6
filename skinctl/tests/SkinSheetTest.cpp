// Renders every control in its states into one sheet, build/skin_sheet.png, for a reviewer's eye.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QListWidget>
#include <QPainter>

#include "cmake/TestPaths.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/DrawBase.h"
#include "skinctl/ExButtonIndexCtrl.h"
#include "skinctl/ExComboBox.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/ExMessageBoxDlg.h"
#include "skinctl/IndexCtrl.h"
#include "skinctl/MenuEx.h"
#include "skinctl/PopButton.h"
#include "skinctl/ReportList.h"
#include "skinctl/RollBtnCtrl.h"
#include "skinctl/ScrollBars.h"
#include "skinctl/SecureEdit.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinComboBox.h"
#include "skinctl/SkinEdit.h"
#include "skinctl/SkinListCtrl.h"
#include "skinctl/SkinScrollWnd.h"
#include "skinctl/SkinStatic.h"
#include "skinctl/SkinTree.h"
#include "skinctl/SoftKeyBoard.h"
#include "skinctl/SplitterCtrl.h"
#include "skinctl/TabCtrl.h"
#include "skinctl/TabCtrlEx.h"
#include "skinctl/ToolRollCtl.h"
#include "skinctl/ToolTipSlider.h"
#include "skinctl/TreeCtrlEx.h"
#include "skinctl/pickers/CalendarCtrl.h"
#include "skinctl/pickers/CityProCtrl.h"
#include "skinctl/pickers/ExButtonCheckCtrl.h"
#include "skinctl/pickers/ExCheckChildCtrl.h"
#include "skinctl/tests/TestApp.h"

namespace {

// Sends an enter event at (2, 2) straight to the widget, so it takes its hover look without a real
// mouse. No matching leave is ever sent, so the hover lasts through the render.
void Hover(QWidget* w) {
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(w, &enter);
}

// The sheet: a dialog ground with titled panels, one per family of controls.
class Sheet : public QWidget {
public:
  // A panel is only recorded here and paintEvent draws its frame and title later, so panels can be
  // added in any order before the sheet is shown.
  struct Panel {
    QRect rect;
    QString title;
  };
  std::vector<Panel> panels;
  // Both pictures are loaded once, when the sheet is constructed, and every paint reuses them.
  skinctl::NinePieces frame = skinctl::LoadNinePieces("Image/Normal/Dialog/子窗底版");
  skinctl::ImagePtr ground = skinctl::LoadPackImage("Image/Normal/Mirova/背景.png");

  // A row of the pack's own pictures: window keys, seals, plaques.
  QRect samples;
  // Drawn left to right in the order pushed. Entries that failed to load stay in the list and are
  // skipped when drawing.
  std::vector<skinctl::ImagePtr> pictures;
  // Windows of their own (message boxes, menus, pop-ups), rendered and placed on the sheet.
  std::vector<std::pair<QPoint, QImage>> shots;

  // Returns the area left for controls: 14 pixels in from the sides and bottom, and 44 from the
  // top to clear the title. For QRect(10, 10, 560, 150) that is a 532 by 92 area starting at (24,
  // 54).
  QRect AddPanel(QRect r, const QString& title) {
    panels.push_back({r, title});
    return r.adjusted(14, 44, -14, -14);
  }

protected:
  // Paints in layers: the tiled ground, then each panel's frame and title, then the rendered
  // windows in shots, then the sample pictures, so later layers cover earlier ones where they
  // overlap. Qt paints the child controls on top of all of this.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    skinctl::TileImage(p, rect(), ground);
    for (const auto& panel : panels) {
      skinctl::DrawNinePart(p, panel.rect, frame);
      p.setPen(QColor(0xF7, 0xF0, 0xE1));
      p.setFont(platform::ToQFont(platform::MakeLogFont(-15, 700, "宋体")));
      // drawText with a point puts the baseline there: 16 pixels in from the panel's left edge and
      // 22 down from its top.
      p.drawText(panel.rect.adjusted(16, 0, 0, 0).topLeft() + QPoint(0, 22), panel.title);
    }
    for (const auto& [at, shot] : shots) p.drawImage(at, shot);
    int x = samples.left();
    for (const auto& pic : pictures) {
      // A picture that cannot be drawn takes no room, so the next one starts where it would have
      // gone.
      if (!skinctl::Drawable(pic)) continue;
      // Centred vertically. In the 36-pixel-high samples area, a 20-pixel picture sits 8 pixels
      // below the top. Each picture is followed by a 12-pixel gap.
      p.drawImage(x, samples.top() + (samples.height() - pic->height()) / 2, *pic);
      x += pic->width() + 12;
    }
  }
};

// The caption font shared by the buttons, check boxes and radio buttons.
platform::LOGFONTA CaptionFont() {
  return platform::MakeLogFont(-13, 400, "宋体");
}

// State 1 is normal, 2 hovered, 3 pressed and 4 disabled; any other value leaves the button as
// created. Create is given a 10 by 10 placeholder, and SetAutoSize runs after the font is set, so
// the size it picks already takes the caption font into account.
CZirIreButton* Button(QWidget* parent, QPoint at, const QString& text, int state) {
  auto* b = new CZirIreButton(parent);
  b->Create(text, true, QRect(at, QSize(10, 10)), parent, 0);
  b->SetTextFont(CaptionFont());
  b->SetAutoSize();
  if (state == 2) Hover(b);
  if (state == 3) b->setDown(true);
  if (state == 4) b->setEnabled(false);
  return b;
}

// A message box as it opens, rendered instead of run.
QImage MessageBoxShot(int style, const char* text, unsigned type) {
  QImage shot;
  // The hook captures shot and type by reference. The previous hook must therefore be put back
  // before returning, or a later message box would call into this finished frame. If the hook is
  // never called, the returned image stays null.
  auto previous = skinctl::SetMessageBoxHook([&](CExMessageBoxDlg& box) {
    // The box is ticked before rendering, so the all-choice box shows its check box checked.
    if (type == MB_YESNO_ALL) box.Control(CExMessageBoxDlg::kCheckBox)->setProperty("checked", true);
    shot = Render(box);
  });
  ExMessageBox(style, text, "提示", type);
  skinctl::SetMessageBoxHook(previous);
  return shot;
}

// The composite controls: message boxes, menus, the drop-down list, the password edit and its
// keyboard, the date and birthplace pickers.
// Sample people of a household, the second the host.
std::vector<PeopleInfo>& Household() {
  // Built once, on the first call, by the immediately invoked lambda. The controls are handed
  // pointers to its elements, so nothing may add to or remove from this vector afterwards. The ids
  // and Data1 both run from 1 to 5, and index 1 is the host.
  static std::vector<PeopleInfo> people = [] {
    std::vector<PeopleInfo> list;
    const char* names[] = {"王-小明", "王-建国", "李-秀英", "王-思远", "王-嘉禾"};
    for (int i = 0; i < 5; ++i) {
      PeopleInfo p;
      p.ipeopleId = i + 1;
      p.dGuid.Data1 = static_cast<uint32_t>(i + 1);
      p.sPersonName = names[i];
      p.bIsHost = i == 1;
      p.sHeadPor = "001-1.png";
      list.push_back(p);
    }
    return list;
  }();
  return people;
}

// The people lists, the tree, the tab control with pages, the splitter and the two strips.
void AddPeopleAndTreePanels(Sheet& sheet, int top) {
  // AddPanel returns the inner area, and its top-left corner anchors every control in the panel.
  QRect r = sheet.AddPanel(QRect(10, top, 560, 330), "人员选择");
  auto* box = new CExButtonCheckCtrl(&sheet);
  box->Create(true, QRect(r.topLeft(), QSize(200, 64)), &sheet, 0);
  box->move(r.topLeft());
  // Created without a parent and never shown on the sheet. After it is filled and MoveRect runs,
  // it is rendered into a picture placed 74 pixels down: below the 64-pixel-high box plus a
  // 10-pixel gap.
  auto* shown = new CExCheckChildCtrl;
  shown->Create(QRect(0, 0, 200, 0), &sheet);
  // The loop takes each person by reference, so the addresses passed belong to the static vector's
  // elements and not to a loop copy.
  for (PeopleInfo& p : Household()) {
    box->AddStringItem(&p);
    shown->AddStringItem(&p);
  }
  // SetHostItem is called on both controls only after every person has been added.
  box->SetHostItem();
  shown->SetHostItem();
  shown->MoveRect();
  sheet.shots.emplace_back(r.topLeft() + QPoint(0, 74), Render(*shown));
  auto* index = new CExButtonIndexCtrl(&sheet);
  index->setGeometry(QRect(r.topLeft() + QPoint(240, 0), QSize(150, 262)));
  index->SetItemPicPath("Image/Normal/PeopleList/左侧菜单栏-常态.png",
                        "Image/Normal/PeopleList/左侧菜单栏-经过态.png",
                        "Image/Normal/PeopleList/左侧菜单栏-选中.png");
  for (const char* n : {"全部", "家人", "亲戚", "朋友", "同学", "同事", "客户", "其他"})
    index->AddItemButton(QString::fromUtf8(n));
  // Selects the second of the eight categories.
  index->SetIndexItem(1);

  r = sheet.AddPanel(QRect(580, top, 590, 330), "树、分页与分隔条");
  auto* pane = new QWidget(&sheet);
  pane->setGeometry(QRect(r.topLeft() + QPoint(0, 76), QSize(220, 196)));
  auto* tree = new CTreeCtrlEx(pane);
  tree->setGeometry(0, 0, 220, 196);
  tree->LoadItems();
  // Static so that the item data outlive this function, since the tree is given their addresses.
  static TreeItemData family{0, 1}, mum{0, 11}, dad{0, 12}, friends{0, 2};
  HTREEITEM f = tree->InsertItem("家人", nullptr, &family);
  tree->InsertItem("妈妈", f, &mum);
  HTREEITEM d = tree->InsertItem("爸爸", f, &dad);
  tree->AddBtnGroup(f);
  tree->InsertItem("朋友", nullptr, &friends);
  tree->AddBtnGroup(nullptr);
  // Expanded so that both children show; the current item is the second child.
  f->setExpanded(true);
  tree->setCurrentItem(d);
  auto* bar = new CSplitterCtrl(&sheet);
  // Sits 6 pixels to the right of the 220-wide tree pane and is as tall as the pane.
  bar->Create(true, QRect(r.topLeft() + QPoint(226, 76), QSize(6, 196)), &sheet, 0);
  auto* tabs = new CTabCtrlEx(&sheet);
  tabs->Create(1, QRect(r.topLeft(), QSize(560, 70)), &sheet, 0);
  for (const char* t : {"五行", "三才", "五格"}) {
    // Pages are created without a parent; AddPage places them in the tab control.
    auto* page = new CZirIreStatic;
    page->setText(QStringLiteral("%1分析").arg(QString::fromUtf8(t)));
    page->SetTextColor(0x202830);
    page->setAlignment(Qt::AlignCenter);
    tabs->AddPage(page, t, "");
  }
  tabs->SetActivePage(1);

  // A full-width panel 340 pixels below the previous row: 330 for the panel plus a 10-pixel gap.
  r = sheet.AddPanel(QRect(10, top + 340, 1160, 110), "按钮行与工具条");
  auto* row = new CRollBtnCtrl(&sheet);
  row->Create(true, QRect(r.topLeft(), QSize(520, 34)), &sheet, 0);
  for (const char* t : {"八字", "五行", "三才", "五格", "生肖", "星座", "周易", "测名"})
    row->AddStringItem(QString::fromUtf8(t));
  // Selects the second of the eight buttons.
  row->SetSelectItem(1);
  auto* strip = new CToolRollCtl(&sheet);
  strip->Create(true, QRect(r.topLeft() + QPoint(560, 0), QSize(400, 40)), &sheet, 0);
}

// Panels start at top, top + 260 (twice, side by side) and top + 510, and the people and tree
// panels follow at top + 670. With top = 860 from the test, the last strip ends at 1980, just
// above the samples panel at 1990.
void AddCompositePanels(Sheet& sheet, int top) {
  QRect r = sheet.AddPanel(QRect(10, top, 1160, 250), "提示框");
  QPoint at = r.topLeft();
  // Lays the three shots out left to right, each starting 20 pixels after the previous one's right
  // edge.
  for (const QImage& shot :
       {MessageBoxShot(6, "请输入宝宝的姓氏。", platform::MB_OK),
        MessageBoxShot(6, "确定要删除“王小明”的资料吗？删除后不能恢复。", platform::MB_YESNO),
        MessageBoxShot(1, "共有 3 个名字已存在，是否全部覆盖？", MB_YESNO_ALL)}) {
    sheet.shots.emplace_back(at, shot);
    at.rx() += shot.width() + 20;
  }

  r = sheet.AddPanel(QRect(10, top + 260, 560, 240), "菜单与下拉列表");
  // Registered first by name, then looked up by that name and registered again under 9901, the id
  // LoadMenu takes. The lookup is dereferenced without a check, so the name must match the one
  // just registered.
  skinctl::RegisterMenuResource(
      "sheet", {skinctl::MenuItemResource::Popup(
                   "托盘", {skinctl::MenuItemResource::Command("打开主界面", 1),
                            skinctl::MenuItemResource::Command("开机自动启动", 2, skinctl::MF_CHECKED),
                            skinctl::MenuItemResource::Separator(),
                            skinctl::MenuItemResource::Popup("更换皮肤",
                                                             {skinctl::MenuItemResource::Command("经典", 3)}),
                            skinctl::MenuItemResource::Command("检查更新", 4, skinctl::MF_GRAYED),
                            skinctl::MenuItemResource::Command("退出", 5)})});
  auto* menu = new CMenuEx(&sheet);
  skinctl::RegisterMenuResource(9901, *skinctl::FindMenuResource(std::string("sheet")));
  menu->LoadMenu(9901);
  // Sub-menu 0 is the single top-level popup. It is never popped up, so it is sized to its hint by
  // hand. Its first entry is then made active, so the render shows a highlighted row.
  CMenuEx* tray = menu->GetSubMenu(0);
  tray->resize(tray->sizeHint());
  tray->setActiveAction(tray->actions()[0]);
  sheet.shots.emplace_back(r.topLeft(), Render(*tray));
  const QPoint comboAt = r.topLeft() + QPoint(200, 0);
  const char* hours[] = {"子时", "丑时", "寅时"};
  // Three combo boxes, 34 pixels apart, selecting the first, second and third hour; the third one
  // is also disabled.
  for (int state = 0; state < 3; ++state) {
    auto* combo = new CExComboBox(&sheet);
    combo->Create(CBS_DROPDOWNLIST, QRect(comboAt + QPoint(0, state * 34), QSize(150, 200)), &sheet, 0);
    for (const char* h : hours) combo->AddString(QString::fromUtf8(h));
    combo->SetCurSel(state);
    if (state == 2) combo->EnableWindow(0);
  }

  r = sheet.AddPanel(QRect(580, top + 260, 590, 240), "密码与软键盘");
  auto* secure = new CZirIreSecureEdit(&sheet);
  secure->Create(true, QRect(r.topLeft(), QSize(200, 22)), &sheet, 0, 0);
  secure->SetPwd("qarn2024");
  // The keyboard belongs to the edit's keyboard button. It is shown just long enough to be
  // rendered into a shot and then hidden, so the sheet carries its picture and not the live
  // window.
  CSoftKeyBoard* keyboard = secure->KeyboardButton()->Keyboard();
  keyboard->show();
  sheet.shots.emplace_back(r.topLeft() + QPoint(0, 36), Render(*keyboard));
  keyboard->hide();

  r = sheet.AddPanel(QRect(10, top + 510, 1160, 150), "出生日期与出生地");
  auto* date = new CalendarCtrl(&sheet);
  date->Create(true, QRect(r.topLeft(), QSize(520, 30)), &sheet, 20300);
  // The range is set before the date, so the year 2020 already lies inside 1800 to 2100 when the
  // date is applied.
  date->SetDateRange(1800, 2100);
  date->SetBackColor(platform::RGB(240, 230, 203));
  date->IsGongliOrNongliChange(1);
  date->SetGongliDate(DateInfo(2020, 6, 1, 8, 30));
  auto* company = new CalendarCtrl(&sheet);
  company->Create(true, QRect(r.topLeft() + QPoint(0, 40), QSize(420, 30)), &sheet, 3483);
  company->IsShowHourCtrl(true);
  company->SetBackColor(platform::RGB(240, 230, 203));
  auto* place = new CityProCtrl(&sheet);
  place->Create(true, QRect(r.topLeft() + QPoint(560, 0), QSize(560, 30)), &sheet, 20302);
  place->SetTextSize(11);
  place->SetBackColor(platform::RGB(240, 230, 203));
  // Growing by one pixel and shrinking back leaves the width as Create set it, while putting the
  // control through a size change.
  place->resize(place->width() + 1, place->height());
  place->resize(place->width() - 1, place->height());

  // The people and tree panels go 670 below this function's top, under the birth-date panel, which
  // ends at top + 660.
  AddPeopleAndTreePanels(sheet, top + 670);
}
}  // namespace

TEST(SkinSheet, RendersEveryControlInItsStates) {
  SkinApp();
  Sheet sheet;
  // 2100 pixels high, enough for the samples panel, which runs from 1990 to 2084 and is the lowest
  // on the sheet.
  sheet.resize(1180, 2100);
  // Captions for states 1 to 4, read at index state - 1.
  const char* names[] = {"常态", "悬停", "按下", "禁用"};

  // Push buttons in their four states, two sizes.
  QRect r = sheet.AddPanel(QRect(10, 10, 560, 150), "按钮");
  // Four buttons 128 pixels apart, one for each state.
  for (int s = 1; s <= 4; ++s)
    Button(&sheet, r.topLeft() + QPoint((s - 1) * 128, 0), QString::fromUtf8(names[s - 1]), s);
  for (int s = 1; s <= 4; ++s) {
    auto* b = Button(&sheet, r.topLeft() + QPoint((s - 1) * 128, 42), "开始起名", s);
    b->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png", "/Dialog/长按钮-4.png");
    // Called again after SetPic, so the size follows the long-button pictures rather than the ones
    // Button sized it for.
    b->SetAutoSize();
  }
  auto* drop = new CEngDownButton(&sheet);
  drop->move(r.topLeft() + QPoint(0, 84));
  drop->SetPic(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  drop->SetTextColor(0x202830);
  auto* link = Button(&sheet, r.topLeft() + QPoint(140, 84), "查看详解", 1);
  link->SetBKPicNull();
  link->resize(80, 26);
  link->SetTextColor(0x2A36B0);
  link->SetUnderLine(true);
  // Hovered last, after the colour, the underline and the resize are set.
  Hover(link);

  // Check boxes and radio buttons.
  r = sheet.AddPanel(QRect(580, 10, 590, 150), "复选与单选");
  // For both rows, i = 0 is unchecked, 1 hovered, 2 checked and 3 disabled. The radio row sits 40
  // pixels lower and swaps in its own captions for 0 and 2.
  const char* checkNames[] = {"未选", "悬停", "已选", "禁用"};
  for (int i = 0; i < 4; ++i) {
    auto* c = new CZirIreCheckButton(&sheet);
    c->Create(QString::fromUtf8(checkNames[i]), true, QRect(r.topLeft() + QPoint(i * 130, 0), QSize(120, 24)),
              &sheet, 0);
    c->SetTextColor(0x202830);
    c->SetTextFont(CaptionFont());
    c->SetTextPosition(SBP_LEFT);
    if (i == 1) Hover(c);
    if (i == 2) c->SetCheck(1);
    if (i == 3) c->setEnabled(false);
    auto* radio = new CZirIreRadioButton(&sheet);
    radio->Create(QString::fromUtf8(i == 2   ? "男"
                                    : i == 0 ? "女"
                                             : checkNames[i]),
                  true, QRect(r.topLeft() + QPoint(i * 130, 40), QSize(120, 24)), &sheet, 0);
    radio->SetTextColor(0x202830);
    radio->SetTextFont(CaptionFont());
    if (i == 1) Hover(radio);
    // The radio is checked through the BM_SETCHECK message, while the check box is checked through
    // SetCheck.
    if (i == 2) platform::SendMessage(radio, platform::BM_SETCHECK, platform::BST_CHECKED);
    if (i == 3) radio->setEnabled(false);
  }

  // Statics, edits, combo box and progress bars.
  r = sheet.AddPanel(QRect(10, 170, 560, 230), "文字、输入与进度");
  auto* label = new CZirIreStatic(&sheet);
  label->Create("姓氏：", true, QRect(r.topLeft(), QSize(60, 24)), &sheet, 0);
  label->SetTextColor(0x202830);
  label->SetTextFont(platform::MakeLogFont(-14, 700, "宋体"));
  auto* edit = new CZirIreEdit(&sheet);
  edit->Create(true, QRect(r.topLeft() + QPoint(60, 0), QSize(140, 24)), &sheet, 0);
  edit->SetBKColor(0xF7FBFD);
  edit->SetTextColor(0x202830);
  edit->SetBorderColor(0x4B9AC2);
  edit->setText("欧阳");
  auto* ul = new CZirIreULEdit(&sheet);
  ul->Create(true, QRect(r.topLeft() + QPoint(220, 0), QSize(180, 24)), &sheet, 0);
  ul->SetBKColor(0xE1F0F7);
  ul->SetTextColor(0x202830);
  ul->SetLineColor(0x2A36B0);
  ul->SetSentenceMode("龙", "望子成龙");
  auto* combo = new CZirIreComboBox(&sheet);
  combo->Create(QRect(r.topLeft() + QPoint(0, 40), QSize(200, 24)), &sheet, 0);
  for (const char* s : {"子时 (23-1点)", "丑时 (1-3点)", "寅时 (3-5点)"}) combo->AddString(s);
  combo->SetCurSel(2);
  auto* combo2 = new CZirIreComboBox(&sheet);
  combo2->Create(QRect(r.topLeft() + QPoint(220, 40), QSize(180, 24)), &sheet, 0);
  combo2->AddString("北京");
  combo2->SetCurSel(0);
  // Only the drop button is disabled; the rest of the combo box stays enabled.
  combo2->DropButton()->setEnabled(false);
  for (int i = 0; i < 3; ++i) {
    auto* bar = new CZirIreProgress(&sheet);
    bar->setGeometry(QRect(r.topLeft() + QPoint(0, 84 + i * 24), QSize(400, 14)));
    // On the default range of 0 to 10, positions 0, 3 and 10 give an empty bar, a three-tenths bar
    // and a full bar.
    bar->SetPos(i == 0 ? 0 : i == 1 ? 3 : 10);
  }
  auto* pic = new CZirIrePicStatic(&sheet);
  pic->setGeometry(QRect(r.topLeft() + QPoint(420, 84), QSize(100, 30)));

  // Scroll bars.
  r = sheet.AddPanel(QRect(580, 170, 590, 230), "滚动条");
  auto* host = new QWidget(&sheet);
  host->setGeometry(QRect(r.topLeft(), QSize(60, 170)));
  auto* vbar = new CSkinVerticleScrollbar(host);
  // The owner is set before LoadResourceImg and before the range and position calls.
  vbar->owner = host;
  vbar->LoadResourceImg();
  vbar->SetScrollRange(0, 60, false);
  vbar->VerticleScrollbarAutoSize(60);
  vbar->SetScrollPos(20, true);
  auto* sbar = new CSkinScrollBar(Qt::Vertical, &sheet);
  sbar->setGeometry(QRect(r.topLeft() + QPoint(80, 0), QSize(16, 170)));
  sbar->SetScrollInfo({0, 99, 20, 30, -1}, true);
  auto* hbar = new CSkinScrollBar(Qt::Horizontal, &sheet);
  hbar->setGeometry(QRect(r.topLeft() + QPoint(120, 0), QSize(260, 16)));
  hbar->SetScrollInfo({0, 99, 25, 10, -1}, true);
  auto* wrapped = new QListWidget(&sheet);
  wrapped->setGeometry(QRect(r.topLeft() + QPoint(120, 30), QSize(260, 140)));
  // Thirty rows overflow the 140-pixel-high list, so the skinned bar that SkinWndScroll puts on it
  // has a range to show. Synchronise runs only after the rows are in.
  for (int i = 1; i <= 30; ++i) wrapped->addItem(QString("候选名字 第%1组").arg(i));
  SkinWndScroll(wrapped)->Synchronise();
  auto* slider = new CZirIreSliderControl(&sheet);
  slider->setGeometry(QRect(r.topLeft() + QPoint(400, 0), QSize(150, 40)));
  slider->setRange(0, 10);
  slider->setTickInterval(1);
  slider->setValue(6);

  // Lists.
  r = sheet.AddPanel(QRect(10, 410, 560, 440), "列表");
  auto* list = new CZirIreListBox(&sheet);
  list->setGeometry(QRect(r.topLeft(), QSize(150, 130)));
  list->SetSelColor(0xFFFFFF, 0x2A36B0);
  list->SetTextColor(0x202830);
  list->SetBkColor(0xF2F7FA);
  list->Init(false, true, true);
  for (const char* s : {"甲子", "乙丑", "丙寅", "丁卯", "戊辰", "己巳", "庚午", "辛未", "壬申", "癸酉"})
    list->AddString(s);
  list->SetCurSel(2);
  auto* report = new CSkinListCtrl(&sheet);
  report->setGeometry(QRect(r.topLeft() + QPoint(200, 0), QSize(320, 130)));
  report->SetBkColor(0xF2F7FA);
  report->SetTextColor(0x202830);
  report->SetSelColor(0xFFFFFF, 0x2A36B0);
  report->Init(true, false);
  report->InsertColumn(0, "名字", 110);
  report->InsertColumn(1, "五格", 100);
  report->InsertColumn(2, "评分", 110);
  const char* rows[][3] = {{"李沐阳", "吉", "96"}, {"李思远", "吉", "94"}, {"李嘉禾", "半吉", "88"}};
  for (auto& row : rows) {
    // AddString returns the new row's index, which the two SetItemText calls use for columns 1 and
    // 2.
    int i = report->AddString(row[0]);
    report->SetItemText(i, 1, row[1]);
    report->SetItemText(i, 2, row[2]);
  }
  report->SetCurSel(0);
  auto* people = new CZirIreListCtrl(&sheet);
  people->Create(QRect(r.topLeft() + QPoint(0, 150), QSize(520, 220)), &sheet, 0);
  people->SetDrawHeadBk();
  people->EnableCheck(true);
  people->InsertColumn(0, "姓名", LVCFMT_LEFT, 120);
  people->InsertColumn(1, "出生日期（农历）", LVCFMT_CENTER, 250);
  people->InsertColumn(2, "操作", LVCFMT_CENTER, 150);
  const char* persons[][2] = {{"王小明", "一九九〇年 庚午年 正月初一 子时"},
                              {"张丽华", "一九八八年 戊辰年 八月十五"},
                              {"欧阳修远", "二〇二〇年 庚子年 腊月初八"}};
  for (auto& pr : persons) {
    // Inserting at GetItemCount appends, so the rows keep the order of persons.
    int i = people->InsertItem(people->GetItemCount(), pr[0]);
    people->SetItemText(i, 1, pr[1]);
  }
  people->SetCheck(0, true);
  people->AddCommand("Image/Normal/PeopleList/修改-1.png", "修改");
  people->AddCommand("Image/Normal/PeopleList/删除-1.png", "删除");
  people->SetOperationColumn(3);
  people->SetSelectedRow(1);

  // Tabs, index, tree and tooltip.
  r = sheet.AddPanel(QRect(580, 410, 590, 440), "标签、索引与树");
  auto* tab = new CZirIreTabCtrl(&sheet);
  tab->Create(1, QRect(r.topLeft(), QSize(560, 150)), &sheet, 0);
  for (const char* t : {"李沐阳", "李思远", "李嘉禾"}) {
    auto* page = new QWidget;
    // autoFillBackground is needed for the palette's Window colour to be painted; without it the
    // page would show whatever lies behind it.
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, QColor(0xF7, 0xF0, 0xE1));
    page->setPalette(pal);
    tab->AddPage(page, t, "");
  }
  tab->SetActivePage(1);
  auto* index = new CZirIreIndexCtrl(&sheet);
  index->setGeometry(QRect(r.topLeft() + QPoint(0, 170), QSize(170, 200)));
  index->SetBkColor(0xE1F0F7);
  index->SetTitleText("人员分类");
  index->SetTitlePath("Image/Normal/PeopleList/标题栏-1.png", "Image/Normal/PeopleList/标题栏-2.png",
                      "Image/Normal/PeopleList/标题栏-3.png");
  index->SetItemPicPath("Image/Normal/PeopleList/左侧菜单栏-常态.png",
                        "Image/Normal/PeopleList/左侧菜单栏-经过态.png",
                        "Image/Normal/PeopleList/左侧菜单栏-选中.png");
  for (const char* s : {"全部", "家人", "朋友", "同事"}) index->AddItemButton(s);
  auto* tree = new CZirIreTree(&sheet);
  tree->setGeometry(QRect(r.topLeft() + QPoint(190, 170), QSize(200, 200)));
  auto* root = new QTreeWidgetItem(tree, QStringList("五行"));
  for (const char* s : {"金", "木", "水", "火", "土"})
    new QTreeWidgetItem(root, QStringList(QString::fromUtf8(s)));
  tree->expandAll();
  auto* tip = new CSkinToolTip(&sheet);
  // Qt::Widget turns the tip into an ordinary child of the sheet. It is therefore drawn inside the
  // sheet's render and counted by the check at the end.
  tip->setWindowFlags(Qt::Widget);
  tip->SetText("五行缺木，宜用木字旁");
  tip->setGeometry(tip->Placement(r.topLeft() + QPoint(400, 150), 20, 2000));
  tip->show();

  // The pack's pictures that the later windows use.
  AddCompositePanels(sheet, 860);

  // samples takes the inner area of the last panel, and paintEvent centres the pictures inside it.
  sheet.samples = sheet.AddPanel(QRect(10, 1990, 1160, 94), "皮肤图片");
  for (const char* path : {"Image/Normal/MainFrm/最小化-1.png", "Image/Normal/MainFrm/最大化-1.png",
                           "Image/Normal/MainFrm/关闭-1.png", "Image/Normal/MainFrm/关闭-2.png",
                           "Image/Normal/MainFrm/帮助-1.png", "Image/Normal/Tovin/中文取名图标.png",
                           "Image/Normal/Tovin/公司取名图标.png", "Image/Normal/Tovin/英文取名图标.png",
                           "Image/Normal/Tovin/测试中文名图标.png", "Image/Normal/HeadImg/001-1.png",
                           "Image/Normal/Tovin/取名_中文取名.png", "Image/Normal/WeiBo/新浪微博带字-1.png",
                           "Image/Normal/inviter/邀请好友按钮-1.png", "Image/Normal/Tovin/五行按钮-2.png"})
    sheet.pictures.push_back(skinctl::LoadPackImage(QString::fromUtf8(path)));

  sheet.show();
  // The image is filled white first, so transparent parts of the render come out white.
  QImage img(sheet.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  sheet.render(&img);
  // QTV_RUNTIME_DIR is joined by literal concatenation, so it must be a string literal. The file
  // lands one folder above that directory.
  const QString file = QStringLiteral(QTV_RUNTIME_DIR "/../skin_sheet.png");
  ASSERT_TRUE(img.save(file)) << file.toStdString();
  // Every control draws something of its own: one painted in a single colour has lost its pictures
  // or its text.
  for (QWidget* control : sheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Hidden controls are skipped. Only direct children are checked, so the windows drawn into
    // shots and the panel frames painted by the sheet itself are not tested.
    if (!control->isVisible()) continue;
    const QImage shot = Render(*control);
    bool drawn = false;
    // A control passes at the first pixel that differs from its top-left pixel, and both loops
    // stop there.
    for (int y = 0; y < shot.height() && !drawn; ++y)
      for (int x = 0; x < shot.width() && !drawn; ++x) drawn = shot.pixel(x, y) != shot.pixel(0, 0);
    EXPECT_TRUE(drawn) << control->metaObject()->className() << " at " << control->x() << "," << control->y();
  }
}
