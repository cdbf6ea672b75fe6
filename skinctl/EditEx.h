#pragma once
// The inline editor the extended tree places over an "add" row: a skinned edit that tells its
// parent when it gains the focus (WM_USER + 500) and when typing ends, by the focus leaving it or by
// Return (WM_USER + 501), so the parent can take or drop the text.
#include "platform/gui/Message.h"
#include "skinctl/SkinEdit.h"

constexpr platform::UINT WM_EDIT_BEGIN = platform::WM_USER + 500;
constexpr platform::UINT WM_EDIT_END = platform::WM_USER + 501;

class CEditEx : public CZirIreEdit {
public:
  explicit CEditEx(QWidget* parent = nullptr) : CZirIreEdit(parent) {}

protected:
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
};
