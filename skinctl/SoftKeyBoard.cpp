#include "skinctl/SoftKeyBoard.h"

#include <QPainter>
#include <QPainterPath>

#include "skinctl/SecretText.h"
#include "skinctl/SkinButton.h"
#include "skinctl/VhHelpCtrl.h"

namespace {

// Slots of the keys that type no character, and the three groups of character keys.
constexpr int kShiftSlot = 0, kBackspaceSlot = 12, kCapsSlot = 13, kOkSlot = 24;
struct Group {
  int first;  // first slot (and first table entry) of the group
  int size;
};
constexpr Group kRow1{1, 11}, kRow2{14, 10}, kLetters{25, 26};

bool IsLetterSlot(int slot) {
  return slot >= kLetters.first;
}

// The picture name of a character: the character itself, or a word for those a file name cannot hold.
QString PictureName(char c) {
  switch (c) {
    case '*':
      return QStringLiteral("星号");
    case '?':
      return QStringLiteral("问号");
    case '"':
      return QStringLiteral("引号");
    case '<':
      return QStringLiteral("小于号");
    case '>':
      return QStringLiteral("大于号");
    case '|':
      return QStringLiteral("竖杠");
    case ':':
      return QStringLiteral("冒号");
    case '\\':
      return QStringLiteral("反斜杠");
    case '/':
      return QStringLiteral("斜杠");
    case '.':
      return QStringLiteral("点");
    default:
      return QString(QLatin1Char(c));
  }
}

QPoint SlotPosition(int slot) {
  if (slot == kShiftSlot) return {10, 7};
  if (slot < kBackspaceSlot) return {61 + 32 * (slot - 1), 7};
  if (slot == kBackspaceSlot) return {413, 7};
  if (slot == kCapsSlot) return {14, 39};
  if (slot < kOkSlot) return {89 + 32 * (slot - 14), 39};
  if (slot == kOkSlot) return {409, 39};
  const int n = (slot - kLetters.first) % 13;
  return {33 + 32 * n, slot - kLetters.first < 13 ? 71 : 103};
}

int NominalWidth(int slot) {
  switch (slot) {
    case kShiftSlot:
      return 49;
    case kCapsSlot:
      return 73;
    case kBackspaceSlot:
    case kOkSlot:
      return 50;
    default:
      return 30;
  }
}

}  // namespace

const std::array<CSoftKeyBoard::Entry, CSoftKeyBoard::kKeyCount> CSoftKeyBoard::kTable = {{
    {kShift, kShift},
    {'`', '~'},
    {'1', '!'},
    {'2', '@'},
    {'3', '#'},
    {'4', '$'},
    {'5', '%'},
    {'6', '^'},
    {'7', '&'},
    {'8', '*'},
    {'9', '('},
    {'0', ')'},
    {kBackspace, kBackspace},
    {kCapsLock, kCapsLock},
    {'-', '_'},
    {'=', '+'},
    {'[', '{'},
    {']', '}'},
    {';', ':'},
    {'\'', '"'},
    {'\\', '|'},
    {',', '<'},
    {'.', '>'},
    {'/', '?'},
    {kOk, kOk},
    {'q', 'Q'},
    {'w', 'W'},
    {'e', 'E'},
    {'r', 'R'},
    {'t', 'T'},
    {'y', 'Y'},
    {'u', 'U'},
    {'i', 'I'},
    {'o', 'O'},
    {'p', 'P'},
    {'a', 'A'},
    {'s', 'S'},
    {'d', 'D'},
    {'f', 'F'},
    {'g', 'G'},
    {'h', 'H'},
    {'j', 'J'},
    {'k', 'K'},
    {'l', 'L'},
    {'z', 'Z'},
    {'x', 'X'},
    {'c', 'C'},
    {'v', 'V'},
    {'b', 'B'},
    {'n', 'N'},
    {'m', 'M'},
}};

CSoftKeyBoard::CSoftKeyBoard(IKeyboardTarget* target, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), target_(target) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(480, 140);
  for (int slot = 0; slot < kKeyCount; ++slot) entryOfSlot_[static_cast<size_t>(slot)] = slot;
  BuildKeys();
  std::string file = "Image/Normal/Controls/SecureEdit/底板.png";
  VhHelpCtrl::TransExeAbPath(file, 1);
  background_ = skinctl::LoadFileImage(QString::fromStdString(file));
  QPainterPath outline;
  outline.addRoundedRect(QRectF(rect()), 2.5, 2.5);
  setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

CSoftKeyBoard::~CSoftKeyBoard() = default;

void CSoftKeyBoard::BuildKeys() {
  const platform::LOGFONTA font = platform::MakeLogFont(14, 400, "宋体");
  for (int slot = 0; slot < kKeyCount; ++slot) {
    auto* key = new CZirIreButton(this);
    key->Create(QString(), true, QRect(SlotPosition(slot), QSize(NominalWidth(slot), 30)), this,
                kFirstKeyId + slot);
    key->SetTextFont(font);
    key->QuiteTransparent(true);
    key->setFocusPolicy(Qt::NoFocus);  // the edit keeps the focus while the keys type into it
    connect(key, &QAbstractButton::clicked, this, [this, slot] { PressKey(slot); });
    keys_[static_cast<size_t>(slot)] = key;
  }
  close_ = new CZirIreButton(this);
  close_->Create(QString(), true, QRect(468, 2, 10, 8), this, kCloseId);
  close_->SetPic("/Controls/SecureEdit/关闭-1.png", "/Controls/SecureEdit/关闭-2.png",
                 "/Controls/SecureEdit/关闭-3.png", nullptr);
  close_->SetAutoSize();
  close_->QuiteTransparent(true);
  close_->setFocusPolicy(Qt::NoFocus);
  connect(close_, &QAbstractButton::clicked, this, &QWidget::hide);
  SetKeyPictures();
}

char CSoftKeyBoard::EntryCharacter(int entry) const {
  const Entry& e = kTable[static_cast<size_t>(entry)];
  const bool upper = entry >= kLetters.first ? shift_ != caps_ : shift_;
  return upper ? e.shifted : e.normal;
}

QChar CSoftKeyBoard::ShownCharacter(int slot) const {
  if (slot < 0 || slot >= kKeyCount) return QChar();
  const char c = EntryCharacter(entryOfSlot_[static_cast<size_t>(slot)]);
  return c == kShift || c == kCapsLock || c == kBackspace || c == kOk ? QChar() : QChar(QLatin1Char(c));
}

void CSoftKeyBoard::SetKeyPictures() {
  auto set = [](CZirIreButton* key, const QString& stem) {
    const QString base = QStringLiteral("/Controls/SecureEdit/") + stem;
    key->SetPic(base + QStringLiteral("-1.png"), base + QStringLiteral("-2.png"),
                base + QStringLiteral("-3.png"), base + QStringLiteral("-3.png"));
    key->SetAutoSize();
  };
  for (int slot = 0; slot < kKeyCount; ++slot) {
    CZirIreButton* key = keys_[static_cast<size_t>(slot)];
    if (slot == kShiftSlot || slot == kCapsSlot) {
      const QString path = QStringLiteral("/Controls/SecureEdit/%1-%2.png")
                               .arg(slot == kShiftSlot ? QStringLiteral("shift") : QStringLiteral("capslock"))
                               .arg((slot == kShiftSlot ? shift_ : caps_) ? 3 : 1);
      key->SetPic(path, path, path, path);
      key->SetAutoSize();
    } else if (slot == kBackspaceSlot) {
      set(key, QStringLiteral("backspace"));
    } else if (slot == kOkSlot) {
      set(key, QStringLiteral("确定"));
    } else if (IsLetterSlot(slot)) {
      const char c = EntryCharacter(entryOfSlot_[static_cast<size_t>(slot)]);
      const bool upper = c >= 'A' && c <= 'Z';
      set(key, QStringLiteral("%1-%2").arg(QLatin1Char(c)).arg(upper ? 2 : 1));
    } else {
      set(key, PictureName(EntryCharacter(entryOfSlot_[static_cast<size_t>(slot)])));
    }
  }
}

void CSoftKeyBoard::Shuffle() {
  for (const Group& g : {kRow1, kRow2, kLetters}) {
    const int start = static_cast<int>(skinctl::CryptoRandomBelow(static_cast<std::uint32_t>(g.size)));
    for (int k = 0; k < g.size; ++k)
      entryOfSlot_[static_cast<size_t>(g.first + k)] = g.first + (start + k) % g.size;
  }
}

void CSoftKeyBoard::PressKey(int slot) {
  if (slot < 0 || slot >= kKeyCount) return;
  const char c = EntryCharacter(entryOfSlot_[static_cast<size_t>(slot)]);
  switch (c) {
    case kOk:
      hide();
      return;
    case kShift:
      shift_ = !shift_;
      SetKeyPictures();
      return;
    case kCapsLock:
      caps_ = !caps_;
      SetKeyPictures();
      return;
    case kBackspace:
      if (target_) target_->DeleteOneChar();
      return;
    default:
      if (target_) target_->InsertOneChar(QString(QLatin1Char(c)));
  }
}

void CSoftKeyBoard::showEvent(QShowEvent* e) {
  Shuffle();
  SetKeyPictures();
  QWidget::showEvent(e);
}

void CSoftKeyBoard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (skinctl::Drawable(background_))
    p.drawImage(QRect(0, 0, background_->width() - 1, background_->height() - 1), *background_);
  else
    p.fillRect(rect(), palette().window());
}
