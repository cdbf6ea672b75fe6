#pragma once
// The English-name section's input panel. For now the guide shows the panel's skin only; the
// English naming pages build their input on this class.
#include "modules/naming/frame/TqBaseDialog.h"

class CEngTqInputDlg : public CTqBaseDialog {
public:
  static constexpr int kTemplateId = 3100;
  explicit CEngTqInputDlg(QWidget* parent = nullptr) : CTqBaseDialog(kTemplateId, parent, kEnglish) {
    setObjectName("CEngTqInputDlg");
  }
};
