/*
 * Gives the share flow its screen: four skinned dialogs built by hand at their template sizes in
 * dialog units of 9-point 宋体, and ShareWindowUi, which opens each one modally over the program's
 * window and hands back what was chosen. The type dialog returns Sina or Tencent, the binding
 * dialog closes itself on the success address, the publish dialog drives a PublishCounter from its
 * edit box and returns the trimmed text, and the finish dialog offers the user's and the official
 * page.
 */
#include "share/gui/ShareDialogs.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

#include "account/gui/Explorer1.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Gdi.h"
#include "share/ShareProtocol.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/OpenOrSay.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace share {

namespace {

// The templates' font is 9-point "宋体".
QRect Units(int x, int y, int cx, int cy) {
  // Every rectangle below is given in these units, except the head picture's, which is in pixels.
  return platform::MapDialogRect(QRect(x, y, cx, cy), platform::BaseUnitsOf("宋体", 9));
}

constexpr platform::COLORREF Rgb(int r, int g, int b) {
  // Packed as 0x00BBGGRR: kBrown (97, 38, 0) becomes 0x002661.
  return platform::COLORREF(r | g << 8 | b << 16);
}
constexpr platform::COLORREF kBrown = Rgb(97, 38, 0);
constexpr platform::COLORREF kCaption = Rgb(127, 70, 17);
// The red of the empty-text warning and of a counter past the limit: dark enough to read at 4.5:1 on
// the dialogs' paper, which a brighter red (222 or 233) does not.
constexpr platform::COLORREF kWarningRed = Rgb(204, 0, 0);

// Every share dialog shows only its close button and lays out once its controls exist.
void StartDialog(CBaseDialog& dlg, const char* title) {
  dlg.SetTitle(QString::fromUtf8(title));
  dlg.HideMinimizeButton();
  dlg.HideHelpButton();
}

// The part of a dialog inside its skinned frame and below its title band.
QRect InsideFrame(const CBaseDialog& dlg) {
  // A skin piece that is missing counts as zero width or height.
  auto width = [&dlg](CBaseDialog::Piece p) { return dlg.SkinPiece(p) ? dlg.SkinPiece(p)->width() : 0; };
  auto height = [&dlg](CBaseDialog::Piece p) { return dlg.SkinPiece(p) ? dlg.SkinPiece(p)->height() : 0; };
  // QRect from two points includes the bottom-right one, hence the - 1; example: 300 wide with
  // 5-pixel sides gives x from 5 to 294.
  return QRect(QPoint(width(CBaseDialog::kLeftMiddle), height(CBaseDialog::kTopMiddle)),
               QPoint(dlg.width() - 1 - width(CBaseDialog::kRightMiddle),
                      dlg.height() - 1 - height(CBaseDialog::kBottomMiddle)));
}

CZirIreStatic* Static(QWidget* parent, const char* text, const QRect& rect, int id, platform::COLORREF colour,
                      int points, int weight) {
  auto* s = new CZirIreStatic(parent);
  s->Create(QString::fromUtf8(text), true, rect, parent, id);
  s->SetTextColor(colour);
  s->SetTextFont(platform::PointFont(points, weight, "宋体"));
  return s;
}

CZirIreButton* PictureButton(QWidget* parent, const QString& caption, const QRect& rect, int id,
                             const char* picture) {
  auto* b = new CZirIreButton(parent);
  b->Create(caption, true, rect, parent, id);
  const QString base = QString::fromUtf8(picture);
  // %1 takes 1, 2 and 3, and the third picture serves for the fourth state as well.
  b->SetPic(base.arg(1), base.arg(2), base.arg(3), base.arg(3));
  b->QuiteTransparent(true);
  b->SetAutoSize();
  return b;
}

}  // namespace

// ---- type choice ----

CWbTypeSelect::CWbTypeSelect(QWidget* parent) : CBaseDialog(kTemplateId, parent) {
  // Only the size comes from the template; the controls are placed in OnInitDialog.
  resize(Units(0, 0, 177, 157).size());
}

bool CWbTypeSelect::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  StartDialog(*this, "发布到微博");
  Static(this, "立即分享：", Units(15, 25, 53, 12), kPromptId, kBrown, 10, 600);
  PictureButton(this, {}, Units(38, 44, 90, 24), kSinaId, "/WeiBo/新浪微博带字-%1.png");
  PictureButton(this, {}, Units(38, 73, 89, 24), kTencentId, "/WeiBo/腾讯微博带字-%1.png");
  Relayout();
  return true;
}

bool CWbTypeSelect::OnCommand(unsigned id, unsigned code, QWidget* from) {
  // Besides the two buttons made here, the two alternative ids choose the same types; any other
  // command goes to the base dialog.
  if (id == kSinaId || id == kSinaAltId || id == kTencentId || id == kTencentAltId) {
    type_ = (id == kSinaId || id == kSinaAltId) ? kSina : kTencent;
    // Ending with IDOK is what makes ShareWindowUi::ChooseType take the type; any other close
    // returns false there.
    EndDialog(platform::IDOK);
    return true;
  }
  return CBaseDialog::OnCommand(id, code, from);
}

// ---- binding page ----

COAuthDlg::COAuthDlg(int, std::string url, std::string successUrl, std::string caFile, QWidget* parent)
    : CBaseDialog(kTemplateId, parent),
      url_(std::move(url)),
      successUrl_(std::move(successUrl)),
      caFile_(std::move(caFile)) {
  resize(Units(0, 0, 408, 305).size());
}

bool COAuthDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  StartDialog(*this, "登录您的微博");
  browser_ = new CExplorer1(this);
  // The page fills the dialog as its template places it, but leaves the title and the frame showing.
  browser_->Create(QString(), true, Units(0, 13, 407, 291).intersected(InsideFrame(*this)), this, kBrowserId);
  // The browser gets the configured trust anchor file, the same caFile the service client is built
  // with.
  browser_->SetTrustAnchor(caFile_);
  browser_->SetNavigateComplete([this](const std::string& url) { OnNavigated(url); });
  // Both callbacks test the address, so either event reaching the success address closes the
  // dialog.
  browser_->SetDocumentComplete([this](const std::string& url) { OnNavigated(url); });
  Relayout();
  // Navigation starts only after the callbacks are set, so even a quick first load is seen.
  browser_->Navigate(url_);
  return true;
}

void COAuthDlg::OnNavigated(const std::string& url) {
  // Any other address leaves the dialog open; closing it by its button also returns to the flow,
  // which asks about the binding again either way.
  if (IsOAuthSuccessUrl(url, successUrl_)) EndDialog(platform::IDOK);
}

// ---- publish ----

CWbPublishDlg::CWbPublishDlg(PublishRequest request, QWidget* parent)
    : CBaseDialog(kTemplateId, parent), request_(std::move(request)) {
  resize(Units(0, 0, 270, 352).size());
}

bool CWbPublishDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  StartDialog(*this, "发布到微博");
  auto* frame = new QLabel(this);
  // A plain bordered label frames the screenshot, whose preview sits 6 pixels inside it.
  frame->setGeometry(Units(11, 63, 248, 154));
  frame->setStyleSheet(QStringLiteral("border: 1px solid #a0a0a0; background: transparent;"));
  // Pictures are decoded before use; one that does not decode leaves its place empty.
  auto picture = [this](const std::string& path, const QRect& rect) {
    auto* label = new QLabel(this);
    label->setGeometry(rect);
    label->setScaledContents(true);
    QImage image;
    if (!path.empty() && image.load(QString::fromStdString(path)))
      label->setPixmap(QPixmap::fromImage(image));
    return label;
  };
  // The head picture's place is in pixels, 50 by 50, not dialog units.
  head_ = picture(request_.headPath, QRect(17, 37, 50, 50));
  const QRect preview = Units(11, 63, 248, 154).adjusted(6, 6, -6, -6);
  shot_ = picture(request_.shotPath, preview);
  edit_ = new QPlainTextEdit(this);
  edit_->setGeometry(Units(11, 247, 248, 74));
  edit_->setObjectName(QString::number(kTextId));
  publish_ = new CZirIreButton(this);
  publish_->Create(QStringLiteral("发布>>"), true, Units(206, 327, 50, 17), this, kPublishId);
  label_ = Static(this, PublishCounter::kLeftLabel, Units(137, 226, 61, 14), kLabelId, kBrown, 10, 400);
  // "000" only holds the place until ShowCounter writes the real count.
  count_ = Static(this, "000", Units(206, 225, 19, 14), kCountId, kBrown, 11, 600);
  unit_ = Static(this, "个字", Units(230, 226, 23, 14), kUnitId, kBrown, 10, 400);
  empty_ = Static(this, kEmptyMessage, Units(99, 332, 100, 9), kEmptyId, kWarningRed, 9, 400);
  greeting_ = Static(this, "", Units(52, 33, 91, 21), kGreetingId, kBrown, 11, 400);
  logo_ = new CZirIreButton(this);
  logo_->Create(QString(), true, Units(150, 22, 85, 36), this, kLogoId);
  InitControls();
  // The opening text is set before textChanged is connected, so it goes through Open, not Change:
  // an over-long opening text keeps the normal label and an enabled publish button until the first
  // edit.
  edit_->setPlainText(QString::fromStdString(request_.text));
  edit_->moveCursor(QTextCursor::End);
  edit_->ensureCursorVisible();
  counter_.Open(request_.text);
  ShowCounter();
  connect(edit_, &QPlainTextEdit::textChanged, this, [this] { OnChangeText(); });
  Relayout();
  return true;
}

void CWbPublishDlg::InitControls() {
  publish_->SetPic("/Mirova/按钮_中-1.png", "/Mirova/按钮_中-2.png", "/Mirova/按钮_中-3.png",
                   "/Mirova/按钮_中-4.png");
  publish_->QuiteTransparent(true);
  publish_->SetTextFont(platform::PointFont(11, 600, "宋体"));
  publish_->SetTextColor(kCaption);
  const QFont font = platform::ToQFont(platform::PointFont(10, 400, "宋体"));
  edit_->setFont(font);
  edit_->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background: rgb(255,255,255); color: rgb(130,68,11);"
                     " border: 1px solid rgb(169,121,81); }"));
  // The empty-text warning shows only after a publish attempt with nothing but blanks.
  empty_->hide();
  greeting_->SetWindowText(QString::fromStdString(request_.nick) + QStringLiteral("，您好！"));
  // Any type other than Tencent shows the Sina logo.
  const char* logo = request_.shareType == kTencent ? "/WeiBo/腾讯微博LOGO.png" : "/WeiBo/新浪微博LOGO.png";
  logo_->SetPic(logo, logo, logo, logo);
  logo_->QuiteTransparent(true);
  logo_->SetAutoSize();
  logo_->setEnabled(false);
}

void CWbPublishDlg::ShowCounter() {
  label_->SetWindowText(QString::fromUtf8(counter_.Label()));
  count_->SetWindowText(QString::fromStdString(counter_.Count()));
  // Red marks a text over the limit, and the button is enabled exactly when the counter is not
  // over.
  count_->SetTextColor(counter_.Over() ? kWarningRed : kBrown);
  publish_->setEnabled(counter_.PublishEnabled());
}

void CWbPublishDlg::OnChangeText() {
  // Any edit hides the empty-text warning, even one that leaves the text blank.
  empty_->hide();
  counter_.Change(edit_->toPlainText().toStdString());
  ShowCounter();
}

void CWbPublishDlg::OnBtnPublish() {
  // Publishing trims again, so a text of blanks alone counts as empty and keeps the dialog open
  // with the warning.
  text_ = TrimBlanks(edit_->toPlainText().toStdString());
  if (text_.empty()) {
    empty_->show();
    return;
  }
  EndDialog(platform::IDOK);
}

bool CWbPublishDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  if (id == kPublishId) {
    OnBtnPublish();
    return true;
  }
  return CBaseDialog::OnCommand(id, code, from);
}

// ---- finish ----

CWbFinishDlg::CWbFinishDlg(int shareType, std::string userPage, std::string officialPage, QWidget* parent)
    : CBaseDialog(kTemplateId, parent),
      type_(shareType),
      userPage_(std::move(userPage)),
      officialPage_(std::move(officialPage)) {
  resize(Units(0, 0, 180, 121).size());
}

bool CWbFinishDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  StartDialog(*this, "发布微博成功");
  // Types other than Sina and Tencent get an empty message here and, below, no icon.
  const char* text = type_ == kSina ? "新浪微博发布成功！" : type_ == kTencent ? "腾讯微博发布成功！" : "";
  Static(this, text, Units(55, 28, 105, 13), kTextId, kBrown, 11, 600);
  const auto caption = platform::PointFont(10, 400, "宋体");
  for (auto [id, label, rect] : {std::tuple{kOkId, "确定", Units(55, 47, 79, 18)},
                                 std::tuple{kMyWeiboId, "打开我的微博", Units(55, 69, 79, 18)}}) {
    auto* b = PictureButton(this, QString::fromUtf8(label), rect, id, "/Mirova/按钮_长-%1.png");
    b->SetTextFont(caption);
    b->SetTextColor(kCaption);
    // Without an openable user page the button is disabled; OnCommand also checks the page before
    // opening it.
    if (id == kMyWeiboId) b->setEnabled(!userPage_.empty());
  }
  auto* official = new CZirIreButton(this);
  official->Create(QStringLiteral("去“Qarn算命软件”官方微博看看"), true, Units(8, 94, 140, 14), this,
                   kOfficialId);
  // The official link is text only: no background picture, underlined like a web link.
  official->SetBKPicNull();
  official->QuiteTransparent(true);
  official->SetTextFont(caption);
  official->SetTextColor(kCaption);
  official->SetUnderLine(true);
  auto* icon = new CZirIreButton(this);
  icon->Create(QString(), true, Units(22, 22, 28, 23), this, kIconId);
  const char* picture = type_ == kSina      ? "/WeiBo/新浪图标32.png"
                        : type_ == kTencent ? "/WeiBo/腾讯图标32.png"
                                            : "";
  // An empty picture name leaves the icon's pictures unset.
  if (*picture) icon->SetPic(picture, picture, picture, picture);
  icon->QuiteTransparent(true);
  icon->setEnabled(false);
  Relayout();
  return true;
}

bool CWbFinishDlg::OnCommand(unsigned id, unsigned code, QWidget* from) {
  // Each of the three buttons closes the dialog with IDOK after opening its page, if any; the flow
  // does not read the result.
  if (id == kOkId || id == kMyWeiboId || id == kOfficialId) {
    if (id == kMyWeiboId && !userPage_.empty()) skinctl::OpenWebPageOrSay(userPage_, this);
    if (id == kOfficialId) skinctl::OpenWebPageOrSay(officialPage_, this);
    EndDialog(platform::IDOK);
    return true;
  }
  return CBaseDialog::OnCommand(id, code, from);
}

// ---- the flow's screen ----

ShareWindowUi::ShareWindowUi(QWidget* window, std::string successUrl, std::string caFile)
    : window_(window), successUrl_(std::move(successUrl)), caFile_(std::move(caFile)) {}

bool ShareWindowUi::CaptureWindow(const std::string& path) {
  // Without a window there is nothing to capture, and the share stops with its capture message.
  if (!window_) return false;
  const QPixmap shot = window_->grab();
  // Saved as JPG at quality 100; a null grab or a failed save reports failure.
  return !shot.isNull() && shot.save(QString::fromStdString(path), "JPG", 100);
}

bool ShareWindowUi::ChooseType(int& shareType) {
  CWbTypeSelect dlg(window_);
  if (dlg.DoModal() != platform::IDOK) return false;
  shareType = dlg.ChosenType();
  return true;
}

void ShareWindowUi::ShowOAuth(int shareType, const std::string& url) {
  COAuthDlg dlg(shareType, url, successUrl_, caFile_, window_);
  // The binding page's result is not used, since the flow asks the service whether binding
  // happened.
  dlg.DoModal();
}

bool ShareWindowUi::Publish(const PublishRequest& request, std::string& text) {
  CWbPublishDlg dlg(request, window_);
  // Only IDOK, which OnBtnPublish gives for a non-blank text, hands the text back.
  if (dlg.DoModal() != platform::IDOK) return false;
  text = dlg.GetShareText();
  return true;
}

void ShareWindowUi::Finish(int shareType, const std::string& userPage, const std::string& officialPage) {
  CWbFinishDlg dlg(shareType, userPage, officialPage, window_);
  dlg.DoModal();
}

void ShareWindowUi::Message(const std::string& text) {
  ExMessageBox(6, text.c_str(), "提示", 0);
}

}  // namespace share
