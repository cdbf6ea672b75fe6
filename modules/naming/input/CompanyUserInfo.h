#pragma once
// The company-name section's input panel. For now the guide shows the panel's skin only; the
// company naming pages build their input on this class.
#include "modules/naming/frame/TqBaseDialog.h"

class CCompanyUserInfo : public CTqBaseDialog {
public:
  static constexpr int kTemplateId = 3407;
  explicit CCompanyUserInfo(QWidget* parent = nullptr) : CTqBaseDialog(kTemplateId, parent, kCompany) {
    setObjectName("CCompanyUserInfo");
  }
};
