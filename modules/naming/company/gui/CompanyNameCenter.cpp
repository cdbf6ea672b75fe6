/*
 * Builds the company workspace's centre panel: six position columns, each with a stroke-count spin
 * box, a label and a character list, plus result controls and a plate drawn over a cached
 * background. Spin-box edits and list picks go into CompanyCentre. When the centre reports every
 * position chosen, AnalyseSelection analyses the name and reveals the result controls. paintEvent
 * then draws whatever naming::LayoutNamePlate lays out. The filling_ flag marks changes the panel
 * makes itself, so its own signal handlers ignore them. OnInitDialog must run first, since it
 * creates every control that styling, layout and painting use.
 */
#include "modules/naming/company/gui/CompanyNameCenter.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>

#include "modules/naming/frame/HostAccess.h"
#include "platform/gui/Gdi.h"
#include "skinctl/CheckRadio.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr platform::COLORREF kCentreLabel = platform::RGB(97, 38, 0);
constexpr platform::COLORREF kPlateInk = platform::RGB(126, 57, 34);
// Indexed by position 0 to 5, in the same order as kListIds and kLabelIds.
const char* const kPositionNames[6] = {"首字", "二字", "三字", "四字", "五字", "六字"};

// Plate() measures with these fonts and paintEvent draws with them, so measured and drawn widths
// agree; any kind other than Name and Table, Notes included, gets the 14-pixel, weight 400 font.
QFont PlateFont(naming::PlateFont f) {
  switch (f) {
    case naming::PlateFont::Name:
      return platform::ToQFont(naming::PixelFont(18, 800));
    case naming::PlateFont::Table:
      return platform::ToQFont(naming::PixelFont(13, 400));
    default:
      return platform::ToQFont(naming::PixelFont(14, 400));
  }
}

}  // namespace

// Only stores the two references, which must outlive the panel; no control exists until
// OnInitDialog.
CCompanyNameCenter::CCompanyNameCenter(CompanyPaneHost& workspace, naming::CompanyCentre& centre,
                                       QWidget* parent)
    : CDialog(kTemplateId, parent), workspace_(workspace), centre_(centre) {
  setObjectName("CCompanyNameCenter");
}

CCompanyNameCenter::~CCompanyNameCenter() = default;

// The steps run in order: controls first, then styles, then the initial state with only the
// placeholder picture and no columns shown, then background and layout, which both need the
// panel's size.
bool CCompanyNameCenter::OnInitDialog() {
  for (int i = 0; i < 6; ++i) {
    auto* list = new QListWidget(this);
    // The lists are not entered in controls_, so their numeric id is kept as the object name.
    list->setObjectName(QString::number(kListIds[i]));
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setFont(platform::ToQFont(naming::PixelFont(16, 400)));
    list->setStyleSheet(
        QStringLiteral("QListWidget{background:#fffaf0;color:#3a2010;}"
                       "QListWidget::item{height:20px;padding-left:6px;}"
                       "QListWidget::item:selected{background:#b0362a;color:#fff8ec;}"));
    // i is captured by value, so each list reports its own position.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, i] { OnListSelChange(i); });
    lists_[i] = list;
    auto* label = new CZirIreStatic(this);
    label->Create(QString::fromUtf8(kPositionNames[i]), true, QRect(), this, kLabelIds[i]);
    labels_[i] = label;
    auto* spin = new QSpinBox(this);
    spin->setRange(0, naming::CompanyCentre::kMaxStrokes);
    // A value of 0 shows as blank, so zero reads as "no count".
    spin->setSpecialValueText(QStringLiteral(" "));
    spin->setAlignment(Qt::AlignCenter);
    spin->setToolTip(QStringLiteral("笔划数"));
    // valueChanged also fires on setValue, which is why OnStrokeEditChange checks filling_.
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this, i] { OnStrokeEditChange(i); });
    spins_[i] = spin;
  }
  // Registering each button in controls_ under its id is what lets Control(id), OnCommand and
  // LayoutControls find it.
  const auto makeButton = [&](int id, const char* caption) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(caption), true, QRect(), this, id);
    controls_[id] = b;
    return b;
  };
  makeButton(kPlaceholderId, "");
  makeButton(kTitlePictureId, "");
  makeButton(kDetailId, "查看详细解释");
  makeButton(kCollectionId, "查看收藏");
  collect_ = new CZirIreCheckButton(this);
  collect_->Create(QStringLiteral("收藏"), true, QRect(), this, kCollectId);
  controls_[kCollectId] = collect_;
  for (int id : {kScoreLabelId, kScoreId, kChartLabelId, kPersonId, kTitleId}) {
    auto* s = new CZirIreStatic(this);
    s->Create(QString(), true, QRect(), this, id);
    controls_[id] = s;
  }
  // create() may return null, and every later use checks for that; parenting the style to the
  // panel makes Qt delete it with the panel.
  spinStyle_ = QStyleFactory::create(QStringLiteral("Fusion"));
  if (spinStyle_) spinStyle_->setParent(this);
  // Either image may fail to load and stay null; BuildBackground skips the tile-less case and
  // draws the texture only when present.
  tile_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Dialog/子窗底版-5.png"));
  texture_ = naming::LoadHostImage(QStringLiteral("Image/Normal/Tovin/取名中间底纹.png"));
  InitStyles();
  ShowResultControls(false);
  ShowPositions(0);
  BuildBackground();
  LayoutControls();
  return true;
}

void CCompanyNameCenter::InitStyles() {
  const auto f1 = naming::PixelFont(25, 400), f2 = naming::PixelFont(40, 700),
             f3 = naming::PixelFont(14, 700), f4 = naming::PixelFont(14, 500),
             f5 = naming::PixelFont(13, 400);
  // 隶书 where the plate's score is written; the fonts file maps it onto an installed face.
  auto f1l = f1, f2l = f2;
  f1l.lfFaceName = f2l.lfFaceName = "隶书";
  // Decorative pictures: the same image serves all four states, they are disabled so they never
  // act as buttons, and SetAutoSize sizes them to the picture that LayoutControls then centres.
  const auto picture = [&](int id, const char* path, bool shown) {
    auto* b = Control<CZirIreButton>(id);
    b->SetPic(path, path, path, path);
    b->QuiteTransparent(true);
    b->SetAutoSize();
    b->setEnabled(false);
    b->setVisible(shown);
  };
  picture(kPlaceholderId, "/Tovin/请先选择.png", true);
  picture(kTitlePictureId, "/Tovin/公司名称.png", false);
  for (int id : {kDetailId, kCollectionId}) {
    auto* b = Control<CZirIreButton>(id);
    b->SetPic("/Dialog/长按钮-1.png", "/Dialog/长按钮-2.png", "/Dialog/长按钮-3.png", "/Dialog/长按钮-2.png");
    b->QuiteTransparent(true);
    b->SetTextFont(f5);
    b->SetTextColor(platform::RGB(255, 232, 157));
    b->SetAutoSize();
  }
  collect_->SetPic("/Dialog/通用复选框-3.png", "/Dialog/通用复选框-1.png", "/Dialog/通用复选框-2.png",
                   "/Dialog/通用复选框-1.png");
  collect_->QuiteTransparent(true);
  collect_->SetTextFont(f5);
  collect_->SetTextColor(platform::RGB(127, 70, 17));
  collect_->SetAutoSize();
  // The box's picture alone is too narrow for its caption.
  collect_->resize(std::max(collect_->width(), 56), std::max(collect_->height(), 20));
  const auto text = [&](int id, platform::COLORREF colour, const platform::LOGFONTA& font, const char* t) {
    auto* s = Control<CZirIreStatic>(id);
    s->SetTextColor(colour);
    s->SetTextFont(font);
    if (t) s->SetWindowText(QString::fromUtf8(t));
  };
  // The score text is left unset here; AnalyseSelection writes it.
  text(kScoreLabelId, 0x000000, f1l, "评 分:");
  text(kScoreId, platform::RGB(255, 0, 0), f2l, nullptr);
  text(kChartLabelId, kCentreLabel, f3, "负责人八字");
  text(kPersonId, kCentreLabel, f5, "");
  text(kTitleId, kCentreLabel, f3, "请选择您满意的字");
  for (int i = 0; i < 6; ++i) {
    labels_[i]->SetTextColor(kCentreLabel);
    labels_[i]->SetTextFont(f5);
    spins_[i]->setFont(platform::ToQFont(f4));
    // A style that draws small arrows of their own, so the narrow edit keeps room for its number.
    if (spinStyle_) spins_[i]->setStyle(spinStyle_);
    QPalette palette = spins_[i]->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    spins_[i]->setPalette(palette);
  }
}

// The placeholder is always the inverse of the result controls; kTitleId and the position columns
// are not touched.
void CCompanyNameCenter::ShowResultControls(bool show) {
  for (int id : {kTitlePictureId, kChartLabelId, kPersonId, kDetailId, kCollectionId, kCollectId,
                 kScoreLabelId, kScoreId})
    if (QWidget* w = Control(id)) w->setVisible(show);
  if (QWidget* w = Control(kPlaceholderId)) w->setVisible(!show);
}

// filling_ is held while clearing because clear() emits itemSelectionChanged, which would
// otherwise push empty picks into the centre before the centre is cleared itself.
void CCompanyNameCenter::ClearLists() {
  filling_ = true;
  for (QListWidget* list : lists_)
    if (list) list->clear();
  filling_ = false;
  centre_.ClearLists();
  update();
}

// The count is clamped, so 8 shows all six columns and -1 shows none; columns with an index below
// the count are shown.
void CCompanyNameCenter::ShowPositions(int count) {
  shownPositions_ = std::clamp(count, 0, 6);
  for (int i = 0; i < 6; ++i) {
    const bool shown = i < shownPositions_;
    if (lists_[i]) lists_[i]->setVisible(shown);
    if (labels_[i]) labels_[i]->setVisible(shown);
    if (spins_[i]) spins_[i]->setVisible(shown);
  }
}

// Disables the spin boxes of positions the centre marks fixed. LayoutControls ends with this, so
// it is reapplied on every resize.
void CCompanyNameCenter::LockFixedPositions() {
  for (int i = 0; i < 6; ++i)
    if (spins_[i]) spins_[i]->setEnabled(!centre_.IsFixed(i));
}

// Rebuilds the list from the centre's characters and reselects the centre's pick by exact text
// match. A pick missing from the list leaves nothing selected. filling_ stops setCurrentItem from
// feeding back into Select and triggering an analysis.
void CCompanyNameCenter::FillList(int position) {
  QListWidget* list = lists_[position];
  if (!list) return;
  filling_ = true;
  list->clear();
  for (const std::string& ch : centre_.Characters(position)) list->addItem(QString::fromStdString(ch));
  const std::string& pick = centre_.Selected(position);
  if (!pick.empty()) {
    const auto items = list->findItems(QString::fromStdString(pick), Qt::MatchExactly);
    if (!items.isEmpty()) list->setCurrentItem(items.first());
  }
  filling_ = false;
}

// Counts and readiness are taken before the centre changes. The new numbers go into the spin boxes
// under filling_, so they are not sent back. A list is refilled only when the centre was not
// ready, its count changed, or its position is fixed. For example, with the centre ready, before
// {3,5,…} and numbers {3,7,…}, list 1 is refilled and list 0 keeps its pick.
void CCompanyNameCenter::SetStrokeCombination(const std::string& combination) {
  std::array<int, 6> before{};
  for (int i = 0; i < 6; ++i) before[i] = centre_.Strokes(i);
  const bool wasReady = centre_.Ready();
  const auto numbers = centre_.SetStrokeCombination(combination);
  filling_ = true;
  for (int i = 0; i < 6; ++i)
    if (spins_[i]) spins_[i]->setValue(numbers[i]);
  filling_ = false;
  for (int i = 0; i < 6; ++i)
    if (!wasReady || before[i] != numbers[i] || centre_.IsFixed(i)) FillList(i);
}

// Edits are ignored until the centre reports Ready, and also while the panel sets the values
// itself.
void CCompanyNameCenter::OnStrokeEditChange(int position) {
  if (filling_ || !centre_.Ready()) return;
  centre_.SetPositionStrokes(position, spins_[position]->value());
  FillList(position);
}

// With no current item an empty string is selected, which clears that position's pick in the
// centre.
void CCompanyNameCenter::OnListSelChange(int position) {
  if (filling_) return;
  QListWidgetItem* item = lists_[position]->currentItem();
  centre_.Select(position, item ? item->text().toStdString() : std::string());
  if (centre_.AllPositionsChosen()) AnalyseSelection();
}

// When Analyse fails, the user is told and the panel stays as it was. Otherwise the score is
// truncated to a whole number, so 87.6 shows as "87", and the owner line is the name, two spaces
// and the sex.
void CCompanyNameCenter::AnalyseSelection() {
  if (!centre_.Analyse()) {
    ExMessageBox(6, "请选取您想查看的正名", "提示", platform::MB_OK, nullptr);
    return;
  }
  ShowResultControls(true);
  const COMPANY_TOVIN_INFO& a = centre_.Analysis();
  if (auto* score = Control<CZirIreStatic>(kScoreId))
    score->SetWindowText(QString::number(static_cast<long long>(a.dScore)));
  if (auto* person = Control<CZirIreStatic>(kPersonId))
    person->SetWindowText(QString::fromStdString(centre_.Owner().sName + "  " + centre_.Owner().sSex));
  MirrorCollected();
  update();
}

// 1 when the centre reports the shown name as collected, 0 otherwise.
void CCompanyNameCenter::MirrorCollected() {
  if (collect_) collect_->SetCheck(centre_.IsCollected() ? 1 : 0);
}

// Reads the box after the user has toggled it. Unticking uncollects. Ticking asks the centre to
// collect, and the box is unticked again when the centre refuses, with a message only for
// TooFewLines.
void CCompanyNameCenter::OnCheckCollect() {
  if (!collect_) return;
  if (collect_->GetCheck() == 0) {
    centre_.Uncollect();
    return;
  }
  switch (centre_.Collect()) {
    case naming::CompanyCentre::Collected::Added:
      break;
    case naming::CompanyCentre::Collected::TooFewLines:
      ExMessageBox(6, "这个名称的分析不完整，暂时不能收藏。", "提示", platform::MB_OK, nullptr);
      collect_->SetCheck(0);
      break;
    case naming::CompanyCentre::Collected::NothingShown:
      collect_->SetCheck(0);
      break;
  }
}

// An empty company name means no analysis to show, so no detail page opens.
void CCompanyNameCenter::OnBtnViewDetail() {
  if (centre_.Analysis().sCompanyName.empty()) return;
  workspace_.ShowDetailPage(centre_.Analysis(), centre_.IsCollected());
}

void CCompanyNameCenter::OnBtnViewCollection() {
  workspace_.ShowComparePage();
}

// Only the three result buttons are handled; returning false leaves every other id to the caller.
bool CCompanyNameCenter::OnCommand(unsigned id, unsigned, QWidget*) {
  switch (static_cast<int>(id)) {
    case kDetailId:
      OnBtnViewDetail();
      return true;
    case kCollectionId:
      OnBtnViewCollection();
      return true;
    case kCollectId:
      OnCheckCollect();
      return true;
    default:
      return false;
  }
}

// Escape, Return and Enter are reported as handled here; every other key returns false.
bool CCompanyNameCenter::PreTranslateMessage(QKeyEvent* key) {
  return key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Returns early before OnInitDialog has filled controls_, since resizes can come first. place
// takes exclusive right and bottom edges and turns them into QRect's inclusive corners, so
// place(id, 10, 20, 110, 40) gives a 100×20 rect.
void CCompanyNameCenter::LayoutControls() {
  if (controls_.empty()) return;
  const int W = width(), H = height();
  const auto sizeOf = [&](int id) { return Control(id) ? Control(id)->size() : QSize(); };
  const auto place = [&](int id, int l, int t, int r, int b) {
    if (QWidget* w = Control(id)) w->setGeometry(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
  };
  // The bottom row hangs off X. With W = 500 and an 80-pixel detail button, X = 210 + 110 = 320,
  // the "收藏" box sits at 440 and "查看收藏" at 510.
  const int X = (W - sizeOf(kDetailId).width()) / 2 + 110;
  QSize s = sizeOf(kPlaceholderId);
  // Centred 80 pixels right of middle, the same offset BuildBackground gives the texture.
  place(kPlaceholderId, (W - s.width()) / 2 + 80, (H - s.height()) / 2, (W - s.width()) / 2 + 80 + s.width(),
        (H - s.height()) / 2 + s.height());
  s = sizeOf(kTitlePictureId);
  place(kTitlePictureId, (W - s.width()) / 2 - 50, 5, (W - s.width()) / 2 - 50 + s.width(), 5 + s.height());
  s = sizeOf(kDetailId);
  place(kDetailId, X, H - 15 - s.height(), X + s.width(), H - 15);
  s = sizeOf(kCollectId);
  place(kCollectId, X + 120, H - 22 - s.height(), X + 120 + s.width(), H - 22);
  s = sizeOf(kCollectionId);
  place(kCollectionId, X + 190, H - 15 - s.height(), X + 190 + s.width(), H - 15);
  place(kScoreLabelId, X + 70, H - 85, X + 170, H - 35);
  place(kScoreId, X + 165, H - 95, X + 265, H - 45);
  place(kChartLabelId, X + 150, H / 20, X + 230, H / 20 + 20);
  place(kPersonId, X + 150, H / 20 + 20, X + 270, H / 20 + 40);
  place(kTitleId, 15, 6, 135, 26);
  // Columns are 45 pixels apart. Column i has its label at x 16+45i (30 wide, y 30 to 45), its
  // spin box at 8+45i (42 wide, y 46 to 68) and its list at 9+45i (41 wide, y 70 down to 9 above
  // the bottom).
  for (int i = 0; i < 6; ++i) {
    labels_[i]->setGeometry(QRect(QPoint(16 + 45 * i, 30), QPoint(46 + 45 * i - 1, 45 - 1)));
    lists_[i]->setGeometry(QRect(QPoint(9 + 45 * i, 70), QPoint(50 + 45 * i - 1, H - 9 - 1)));
    spins_[i]->setGeometry(QRect(QPoint(8 + 45 * i, 46), QPoint(50 + 45 * i - 1, 68 - 1)));
  }
  LockFixedPositions();
}

// The tiled backdrop and centre texture are rendered once into background_, so paintEvent only
// copies the image. A zero size or missing tile leaves the previous image in place.
void CCompanyNameCenter::BuildBackground() {
  if (!tile_ || width() <= 0 || height() <= 0) return;
  background_ = QImage(size(), QImage::Format_RGB32);
  QPainter p(&background_);
  p.drawTiledPixmap(rect(), QPixmap::fromImage(*tile_));
  if (texture_)
    p.drawImage((width() - texture_->width()) / 2 + 80, (height() - texture_->height()) / 2, *texture_);
}

// The centre's analysis, the panel size and the owner label's position are handed to
// LayoutNamePlate, with metrics taken from the fonts paintEvent uses. The notes lambda copies the
// QFontMetrics, so it stays valid after this returns.
naming::PlateDrawing CCompanyNameCenter::Plate() const {
  naming::PlateInput in;
  in.info = &centre_.Analysis();
  in.useChart = centre_.UsesOwnerChart();
  in.relation = centre_.Relation();
  in.width = width();
  in.height = height();
  if (QWidget* person = Control(kPersonId)) in.person = {person->x(), person->y()};
  naming::PlateMetrics m;
  m.nameLineHeight = QFontMetrics(PlateFont(naming::PlateFont::Name)).height();
  const QFontMetrics notes(PlateFont(naming::PlateFont::Notes));
  m.notesWidth = [notes](const std::string& text) {
    return notes.horizontalAdvance(QString::fromStdString(text));
  };
  return naming::LayoutNamePlate(in, m);
}

void CCompanyNameCenter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) p.drawImage(0, 0, background_);
  const naming::PlateDrawing plate = Plate();
  p.setPen(QPen(platform::ToQColor(platform::RGB(161, 100, 36)), 1));
  for (const auto& line : plate.lines) {
    QPolygon poly;
    for (const naming::PlatePoint& pt : line) poly << QPoint(pt.x, pt.y);
    p.drawPolyline(poly);
  }
  for (const naming::PlateText& t : plate.texts) {
    const QFont font = PlateFont(t.font);
    p.setFont(font);
    p.setPen(platform::ToQColor(t.font == naming::PlateFont::Name ? platform::RGB(255, 0, 0) : kPlateInk));
    const QFontMetrics fm(font);
    const QString text = QString::fromStdString(t.text);
    // Each text's y is its top, so the ascent is added to reach the baseline. For right-aligned
    // text, at.x is the right edge: at.x = 300 and an advance of 48 start the text at 252.
    const int x = t.rightAligned ? t.at.x - fm.horizontalAdvance(text) : t.at.x;
    p.drawText(x, t.at.y + fm.ascent(), text);
  }
}

// The background is rebuilt before layout so both follow the new size.
void CCompanyNameCenter::resizeEvent(QResizeEvent* e) {
  CDialog::resizeEvent(e);
  BuildBackground();
  LayoutControls();
}
