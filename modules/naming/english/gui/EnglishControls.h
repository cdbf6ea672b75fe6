#pragma once
// Small helpers shared by the English input panel and the workspace's top bar: their drop-down
// lists are filled from the word tables and read back as texts.
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "skinctl/ExComboBox.h"

namespace naming {

// A drop-down list of the given width, items 15 px high, ten shown at most.
inline CExComboBox* MakeEnglishCombo(QWidget* parent, int id, int width) {
  auto* combo = new CExComboBox(parent);
  combo->Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS,
                QRect(0, 0, width, 10 * CExComboBox::kItemHeight + 20), parent, id);
  combo->SetItmHight(CExComboBox::kItemHeight);
  return combo;
}

// Empties the list, adds the words in table order and selects the first.
template <size_t N>
void FillCombo(CExComboBox* combo, const std::array<std::string_view, N>& words) {
  combo->ResetContent();
  for (std::string_view w : words) combo->AddString(QString::fromUtf8(w.data(), static_cast<int>(w.size())));
  combo->SetCurSel(0);
}

// Selects the item of that text, or the first when none has it.
inline void SelectComboText(CExComboBox* combo, const std::string& text) {
  const int at = combo->findText(QString::fromStdString(text));
  combo->SetCurSel(at < 0 ? 0 : at);
}

inline std::string ComboText(const CExComboBox* combo) {
  const int at = combo->GetCurSel();
  return at < 0 ? std::string() : combo->GetLBText(at).toStdString();
}

}  // namespace naming
