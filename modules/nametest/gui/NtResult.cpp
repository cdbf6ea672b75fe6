#include "modules/nametest/gui/NtResult.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "modules/nametest/SavedReport.h"
#include "platform/core/FileText.h"
#include "platform/gui/FileDialogs.h"
#include "platform/html/WebHtmlView.h"
#include "skinctl/ExMessageBox.h"
#include "skinctl/MenuEx.h"

namespace {

void Tell(const std::string& text) {
  ExMessageBox(6, text.c_str(), "提示", platform::MB_OK, nullptr);
}

// A picture of the report's pages as a data: URL, from the module's resources.
std::optional<std::string> PictureUrl(const std::string& name) {
  QFile file(QStringLiteral(":/nametest/") + QString::fromStdString(name));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const char* type = name.ends_with(".png") ? "image/png" : "image/jpeg";
  return std::string("data:") + type + ";base64," + file.readAll().toBase64().toStdString();
}

// A text file of the report's pages.
std::string PageFile(const char* name) {
  QFile file(QStringLiteral(":/nametest/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

}  // namespace

const std::vector<std::pair<unsigned, const char*>>& CNtResult::MenuEntries() {
  static const std::vector<std::pair<unsigned, const char*>> entries{
      {kFind, "查找"}, {kSave, "保存"}, {kSelectAll, "全选"}, {kCopy, "复制"}, {kPrint, "打印"}};
  return entries;
}

CNtResult::CNtResult(QWidget* parent) : CHtmlPageDlg(kTemplateId, parent) {
  setObjectName("CNtResult");
  SetBackdrop(QColor(0xFE, 0xFB, 0xF0));  // the report's paper (pages/style.css)
  // A page is kept for every name tested in a run and one is shown at a time: a hidden one keeps
  // its records and what its report shows, and draws the report again from them when it is shown.
  LetViewGoWhileHidden();
}

CNtResult::~CNtResult() = default;

void CNtResult::CreateLogic(platform::html::HtmlView& view) {
  report_ = std::make_unique<nametest::ReportPage>(view);
  view.Bind(platform::html::EventKind::ContextMenu, platform::html::Target::Id("page"),
            [this](const platform::html::Event& e) { OnContextMenu(e.x, e.y); });
  report_->LoadBlank();
}

void CNtResult::OnContextMenu(int x, int y) {
  CMenuEx menu;
  for (const auto& [id, text] : MenuEntries()) menu.AppendMenu(0, id, text);
  QWidget* at = ViewWidget() ? ViewWidget() : this;
  const QPoint global = at->mapToGlobal(QPoint(x, y));
  if (const int chosen = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, global.x(), global.y(), at))
    RunCommand(static_cast<unsigned>(chosen));
}

void CNtResult::RunCommand(unsigned id) {
  platform::html::HtmlView* view = View();
  if (!view || !view->IsLoaded()) return;  // no document: nothing to work on
  switch (id) {
    case kFind:
      return OnFind();
    case kSave:
      return OnSaveAs();
    case kPrint:
      return OnPrint();
    case kSelectAll:
      return view->SelectAll();
    case kCopy:
      return view->Copy();
    default:
      return;
  }
}

void CNtResult::OnFind() {
  bool ok = false;
  const QString text = QInputDialog::getText(nullptr, QStringLiteral("查找"), QStringLiteral("查找内容："),
                                             QLineEdit::Normal, QString(), &ok);
  if (!ok || text.isEmpty()) return;
  View()->FindText(text.toStdString(), [text](bool found) {
    if (!found) Tell("找不到“" + text.toStdString() + "”");
  });
}

void CNtResult::OnSaveAs() {
  // In the user's documents (or home) folder: a folder that is not there would leave the dialog in
  // the current one, the program's.
  const std::string proposed = nametest::ProposedSavePath(
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
      QDir::homePath().toStdString(), testedName_);
  const QString chosen =
      platform::GetSaveFileName(nullptr, QStringLiteral("保存"), QString::fromStdString(proposed),
                                QStringLiteral("HTML(*.html *.htm)"));
  if (!chosen.isEmpty()) SaveTo(chosen.toStdString());
}

void CNtResult::SaveTo(const std::string& chosen, std::function<void(bool)> done) {
  if (!View()) {
    if (done) done(false);
    return;
  }
  const std::string path = nametest::SavePathFor(chosen);
  const std::string title = testedName_.empty() ? "姓名测试" : "姓名测试：" + testedName_;
  View()->ReadBodyHtml([path, title, done](const std::string& body) {
    const bool ok =
        !body.empty() && platform::WriteFileAtomically(
                             path, nametest::SavedDocument(body, PageFile("style.css"), PageFile("report.js"),
                                                           title, PictureUrl));
    if (!ok) Tell("保存失败：无法写入 " + path + "\n请检查文件夹是否存在、能否写入。");
    if (done) done(ok);
  });
}

void CNtResult::PrintToPdf(const std::string& path, std::function<void(bool)> done) {
  if (!View()) {
    if (done) done(false);
    return;
  }
  View()->PrintToPdf(path, [path, done](bool ok) {
    if (!ok) Tell("打印失败：无法写入 " + path);
    if (done) done(ok);
  });
}

void CNtResult::OnPrint() {
  auto* web = dynamic_cast<platform::html::WebHtmlView*>(ViewWidget());
  if (!web) return;
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), nullptr);  // no owner: the page keeps Return from its children
  dialog.setWindowTitle(QStringLiteral("打印"));
  if (dialog.exec() != QDialog::Accepted) return;
  if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
    return PrintToPdf(printer->outputFileName().toStdString());
  // The printer stays alive until the page is printed.
  web->PrintOn(printer.get(), [printer](bool ok) {
    if (!ok) Tell("打印失败：打印机没有接受这份报告");
  });
}
