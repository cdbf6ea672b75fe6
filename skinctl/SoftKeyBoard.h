#pragma once
// The on-screen keyboard of the secure password edit: a borderless pop-up of picture keys, a window
// of its owner's (the edit's keyboard button), so a modal dialog holding the edit lets its clicks
// through. A
// character key types the character it shows into the edit, Backspace deletes before the caret,
// Shift and Caps Lock switch the keys' characters and pictures, OK and the close key hide it.
// Every time it is shown, each group of character keys (row 1, row 2, the letters) starts at a
// fresh position drawn from the cryptographic random source, so where a click lands does not give
// the character away.
#include <QWidget>
#include <array>
#include <memory>

#include "skinctl/SkinPack.h"

class CZirIreButton;

// Where the keyboard types (the secure edit).
class IKeyboardTarget {
public:
  // Types at the caret when nothing is selected.
  virtual void InsertOneChar(const QString& character) = 0;
  // Deletes the character before the caret.
  virtual void DeleteOneChar() = 0;

protected:
  ~IKeyboardTarget() = default;
};

class CSoftKeyBoard : public QWidget {
public:
  static constexpr int kKeyCount = 51;
  static constexpr int kFirstKeyId = 16;  // a key's control id is 16 + its slot
  static constexpr int kCloseId = 4096;
  // Control codes standing in the table for the non-character keys.
  static constexpr char kOk = 1, kBackspace = 8, kShift = 16, kCapsLock = 20;

  // `owner` (may be null) keeps the keyboard with its window and deletes it.
  explicit CSoftKeyBoard(IKeyboardTarget* target, QWidget* owner = nullptr);
  ~CSoftKeyBoard() override;

  // The character a slot shows now (0 for Shift, Caps Lock, Backspace and OK).
  QChar ShownCharacter(int slot) const;
  // Presses the key of a slot, as a click on it does.
  void PressKey(int slot);
  CZirIreButton* Key(int slot) const { return keys_[static_cast<size_t>(slot)]; }
  bool ShiftOn() const { return shift_; }
  bool CapsOn() const { return caps_; }

protected:
  void showEvent(QShowEvent*) override;
  void paintEvent(QPaintEvent*) override;

private:
  struct Entry {
    char normal;
    char shifted;
  };
  static const std::array<Entry, kKeyCount> kTable;

  void BuildKeys();
  void Shuffle();
  void SetKeyPictures();
  char EntryCharacter(int entry) const;  // as the current Shift and Caps Lock states give it

  IKeyboardTarget* target_;
  std::array<CZirIreButton*, kKeyCount> keys_{};
  std::array<int, kKeyCount> entryOfSlot_{};  // which table entry each key shows
  CZirIreButton* close_ = nullptr;
  bool shift_ = false;
  bool caps_ = false;
  skinctl::ImagePtr background_;
};
