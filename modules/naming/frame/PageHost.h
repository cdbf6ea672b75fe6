#pragma once
// Where a section of the guide shows its work page: the plug-in window in the product, a stand-in
// in tests. A section's input panel and its workspace reach the window only through this, so a new
// section needs no include of the window. UI thread only.
class QWidget;

// Page numbers are the guide's section numbers.
enum TqPage {
  kPageChinese = 0,
  kPageEnglish = 1,
  kPageCompany = 2,
  kPageNameTest = 3,
  kPageNone = 4,
};

namespace naming {

class PageHost {
public:
  // Shows a work page over the guide; nothing when that page number is already shown. The window
  // becomes the host's child but stays its owner's.
  virtual void SetPage(int page, QWidget* window) = 0;
  // Hides the shown page and returns to the guide at that section's input panel.
  virtual void CloseCurrentPage(int section) = 0;

protected:
  ~PageHost() = default;
};

}  // namespace naming
