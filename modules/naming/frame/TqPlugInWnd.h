#pragma once
// The naming plug-in's one window, placed by the host in its main view: the section guide (index
// and the chosen section's input panel) and, over it, at most one work page at a time.
#include <QPointer>
#include <map>
#include <memory>

#include "modules/naming/frame/PageHost.h"
#include "platform/gui/Dialog.h"

class CTovinGuideDlg;

class CTqPlugInWnd : public CDialog, public naming::PageHost {
public:
  static constexpr int kTemplateId = 2000;

  explicit CTqPlugInWnd(QWidget* parent = nullptr);
  ~CTqPlugInWnd() override;

  // The page host of the guide's sections: a page becomes this window's child but stays its owner's.
  void SetPage(int page, QWidget* window) override;
  void CloseCurrentPage(int section) override;
  // Closes any page and switches the guide (index highlight and panel) to the section.
  void ShowSection(int section);

  int CurrentPage() const { return currentPage_; }
  QWidget* PageWindow(int page) const;
  CTovinGuideDlg* Guide() const { return guide_.get(); }

protected:
  // Builds the guide (section 0 shown).
  bool OnInitDialog() override;
  bool PreTranslateMessage(QKeyEvent* key) override;
  bool OnMessage(platform::MessageEvent& m) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void PlacePage(int page, QWidget* window, bool repaint);

  std::unique_ptr<CTovinGuideDlg> guide_;
  std::map<int, QPointer<QWidget>> pages_;
  int currentPage_ = kPageNone;
};
