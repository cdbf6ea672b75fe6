#include "modules/naming/chinese/gui/TovChnFamilyNameDlg.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "interfaces/db/IDbAccess.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "modules/naming/common/InputChecks.h"
#include "modules/naming/frame/HostAccess.h"
#include "platform/strings/StringHelpers.h"
#include "skinctl/SkinButton.h"
#include "skinctl/SkinStatic.h"

namespace {

constexpr platform::COLORREF kSurnameText = 0x2661;
constexpr platform::COLORREF kGreyText = 0x70797D;

}  // namespace

CTovChnFamilyNameDlg::CTovChnFamilyNameDlg(QWidget* parent) : CDialog(kTemplateId, parent) {
  setObjectName("CTovChnFamilyNameDlg");
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);  // a pop-up over the panel
  resize(382, 270);
}

CTovChnFamilyNameDlg::~CTovChnFamilyNameDlg() = default;

bool CTovChnFamilyNameDlg::OnInitDialog() {
  db_ = GetCtxDbAccess(kDbNameResult);
  if (!db_) return false;
  LoadSkinImages();
  cache_.clear();
  QueryFamilyNames("a", cache_["a"]);

  const auto normal = naming::PointFont(10, 400);
  const auto bold = naming::PointFont(10, 600);
  const auto makeStatic = [&](int id, const char* text, QRect rect) {
    auto* s = new CZirIreStatic(this);
    s->Create(QString::fromUtf8(text), true, rect, this, id);
    s->SetTextColor(kSurnameText);
    s->SetTextFont(bold);
    return s;
  };
  indexLabel_ = makeStatic(kIdIndexLabel, "索引", QRect(9, 9, 36, 16));
  gridLabel_ = makeStatic(kIdGridLabel, "百家姓", QRect(10, 58, 72, 16));
  const auto makeButton = [&](int id, const char* text, QPoint at, bool large,
                              const platform::LOGFONTA& font) {
    auto* b = new CZirIreButton(this);
    b->Create(QString::fromUtf8(text), true, QRect(at, QSize(40, 21)), this, id);
    if (large) {
      b->SetPic("/Dialog/二级按钮-1.png", "/Dialog/二级按钮-2.png", "/Dialog/二级按钮-3.png",
                "/Dialog/二级按钮-2.png");
      b->SetTextPosition(SBP_CENTER);
    } else {
      b->SetPic("/Tovin/百家姓按钮-1.png", "/Tovin/百家姓按钮-2.png", "/Tovin/百家姓按钮-3.png",
                "/Tovin/百家姓按钮-2.png");
    }
    b->QuiteTransparent(true);
    b->SetTextFont(font);
    b->SetTextColor(kSurnameText);
    b->SetAutoSize();
    return b;
  };
  close_ = makeButton(kIdClose, "关闭", {328, 6}, false, normal);
  clear_ = makeButton(kIdClear, "清空", {328, 30}, false, normal);
  next_ = makeButton(kIdNext, "下页", {328, 240}, true, bold);
  prev_ = makeButton(kIdPrev, "上页", {279, 240}, true, bold);

  for (int i = 0; i < kLetterCount; ++i) {
    auto* b = new CZirIreButton(this);
    b->Create(QString(QChar(kLetters[i])), true, QRect(), this, kIdFirstLetter + i);
    b->SetPic("/Tovin/字母按钮-1.png", "/Tovin/字母按钮-2.png", "/Tovin/字母按钮-3.png",
              "/Tovin/字母按钮-2.png");
    b->SetTextFont(normal);
    b->SetTextColor(kSurnameText);
    b->QuiteTransparent(true);
    b->SetAutoSize();
    const bool firstRow = i < 12;
    b->setGeometry(firstRow ? 50 + 22 * i : 58 + 22 * (i - 12), firstRow ? 7 : 28, 16, 16);
    letters_[i] = b;
  }
  for (int i = 0; i < kPageSize; ++i) {
    auto* b = new CZirIreButton(this);
    b->Create(QString(), true, QRect(13 + 40 * (i % 9), 78 + 23 * (i / 9), 36, 18), this, kIdFirstName + i);
    b->SetPic("/Tovin/百家姓按钮-1.png", "/Tovin/百家姓按钮-2.png", "/Tovin/百家姓按钮-3.png",
              "/Tovin/百家姓按钮-1.png");
    b->SetTextFont(normal);
    b->SetTextColor(kSurnameText);
    b->QuiteTransparent(true);
    b->SetAutoSize();
    names_[i] = b;
  }
  current_ = cache_["a"];
  ShowPage(current_, 0);
  return true;
}

void CTovChnFamilyNameDlg::LoadSkinImages() {
  background_ = naming::LoadHostImage("Image/Normal/Tovin/悬浮框-1.png");
}

void CTovChnFamilyNameDlg::QueryFamilyNames(const std::string& letter, std::vector<Surname>& list) {
  if (!db_) return;
  ++queries_;
  DbRowList rows;
  if (!db_->Query(
          "select sFamilyName,sPinYin from ChinaFamilyName where sBeginLetter = ? order by iUseFreq ASC",
          {letter}, rows))
    return;
  list.clear();
  for (const DbRow& row : rows) list.push_back({row[0], row[1]});
  db_->FreeList(rows);
}

void CTovChnFamilyNameDlg::ShowPage(const std::vector<Surname>& list, int page) {
  if (list.empty()) return;
  int shown = static_cast<int>(list.size()) - kPageSize * page;
  if (shown <= 0) return;
  shown = std::min(shown, kPageSize);
  for (int i = 0; i < kPageSize; ++i) {
    CZirIreButton* b = names_[i];
    if (!b) continue;
    const bool used = i < shown;
    b->setText(used ? QString::fromStdString(list[kPageSize * page + i].sFamilyName) : QString());
    b->setEnabled(used);
  }
  const int pages = (static_cast<int>(list.size()) + kPageSize - 1) / kPageSize;
  const bool hasNext = page + 1 < pages;
  next_->setEnabled(hasNext);
  next_->SetTextColor(hasNext ? kSurnameText : kGreyText);
  prev_->setEnabled(page > 0);
  prev_->SetTextColor(page > 0 ? kSurnameText : kGreyText);
}

void CTovChnFamilyNameDlg::OnLetter(int index) {
  if (index < 0 || index >= kLetterCount || !letters_[index]) return;
  const std::string letter = letters_[index]->text().toLower().toStdString();
  currentLetter_ = letter;
  page_ = 0;
  if (letter != shownLetter_) {
    shownLetter_ = letter;
    current_.clear();
    if (const auto it = cache_.find(letter); it != cache_.end()) {
      current_ = it->second;
    } else {
      QueryFamilyNames(letter, current_);
      cache_[letter] = current_;
    }
  }
  ShowPage(current_, page_);
}

void CTovChnFamilyNameDlg::OnNextPage() {
  ++page_;
  ShowPage(current_, page_);
}

void CTovChnFamilyNameDlg::OnPrevPage() {
  if (page_ - 1 < 0) return;
  --page_;
  ShowPage(current_, page_);
}

void CTovChnFamilyNameDlg::OnNameButton(int index) {
  if (index < 0 || index >= kPageSize || !names_[index]) return;
  const std::string surname = platform::Trim(names_[index]->text().toStdString());
  if (!surname.empty() && owner_) owner_->SetFamilyName(surname);
}

void CTovChnFamilyNameDlg::changeEvent(QEvent* e) {
  naming::HideOnDeactivation(this, e);
  CDialog::changeEvent(e);
}

bool CTovChnFamilyNameDlg::OnCommand(unsigned command, unsigned, QWidget*) {
  const int id = static_cast<int>(command);
  if (id == kIdClose) {
    EndDialog(platform::IDOK);
  } else if (id == kIdClear) {
    if (owner_) owner_->ClearFamilyName();
  } else if (id == kIdNext) {
    OnNextPage();
  } else if (id == kIdPrev) {
    OnPrevPage();
  } else if (id >= kIdFirstLetter && id < kIdFirstLetter + kLetterCount) {
    OnLetter(id - kIdFirstLetter);
  } else if (id >= kIdFirstName && id < kIdFirstName + kPageSize) {
    OnNameButton(id - kIdFirstName);
  } else {
    return false;
  }
  return true;
}

void CTovChnFamilyNameDlg::paintEvent(QPaintEvent*) {
  if (!background_ || background_->isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, *background_);
}
