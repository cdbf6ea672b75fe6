/*
 * Keeps the host context that CTqPlugIn::Init stores in one global, and asks it for single host
 * objects on request. Each accessor passes an out-pointer to the context and returns the object
 * only when the context is set and the query reports success; otherwise it returns null or does
 * nothing. The naming helpers wrap skin-image loading, hiding a pop-up picker and building the
 * "宋体" fonts.
 */
#include "modules/naming/frame/HostAccess.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

#include "dialogs/HostContext.h"
#include "interfaces/db/IDbAccessMgr.h"
#include "interfaces/shell/IAstroContext.h"
#include "skinctl/Packread.h"

IAstroContext* g_pAstroContext = nullptr;
int g_bMirovaSkin = 1;

IAstroContext* GetAstroContext() {
  return g_pAstroContext;
}

QWidget* GetMainWndHandle() {
  return g_pAstroContext ? g_pAstroContext->GetMainWnd() : nullptr;
}

void NotifyHostCommand(int eventId) {
  if (g_pAstroContext) g_pAstroContext->ReportEvent(eventId);
}

IPlayer* GetAccountPlayer() {
  IPlayer* player = nullptr;
  // A failed GetPlayer gives null, even if it wrote into `player`.
  return g_pAstroContext && g_pAstroContext->GetPlayer(&player) ? player : nullptr;
}

IDbAccess* GetCtxDbAccess(int type) {
  IDbAccessMgr* mgr = nullptr;
  // There are two lookups, first the manager and then the database. A null manager stops the call
  // just as a failed query does.
  if (!g_pAstroContext || !g_pAstroContext->GetDbAccessMgr(&mgr) || !mgr) return nullptr;
  IDbAccess* db = nullptr;
  return mgr->GetDbAccess(type, &db) ? db : nullptr;
}

CPackread* GetImagePack() {
  CPackread* pack = nullptr;
  return g_pAstroContext && g_pAstroContext->GetImagePack(&pack) ? pack : nullptr;
}

IPlugInModuleMgr* GetModuleMgr() {
  IPlugInModuleMgr* mgr = nullptr;
  return g_pAstroContext && g_pAstroContext->GetPlugInModuleMgr(&mgr) ? mgr : nullptr;
}

IDataProvide* GetDataProvide() {
  IDataProvide* provide = nullptr;
  return g_pAstroContext && g_pAstroContext->GetDataProvide(&provide) ? provide : nullptr;
}

namespace naming {

std::unique_ptr<QImage> LoadHostImage(const QString& packPath) {
  // The loader takes a narrow string. The temporary UTF-8 buffer lives until the end of the full
  // expression, so the pointer stays valid for the whole call.
  return dialogs::LoadSkinImage(packPath.toUtf8().constData());
}

void HideOnDeactivation(QWidget* picker, QEvent* e) {
  // The picker is hidden only when it is showing and has just lost activation. A picker that
  // gained activation, or is already hidden, is left as it is.
  if (e->type() == QEvent::ActivationChange && picker->isVisible() && !picker->isActiveWindow())
    picker->hide();
}

// Adding 36, half of 72, rounds to the nearest pixel. For example, 11 points gives (1056 + 36) /
// 72 = 15, where the exact 14.67 would truncate to 14.
platform::LOGFONTA PointFont(int points, int weight) {
  // A cell height at 96 pixels per inch, the resolution the panels were laid out for.
  return platform::MakeLogFont((points * 96 + 36) / 72, weight, "宋体");
}

platform::LOGFONTA PixelFont(int pixels, int weight) {
  return platform::MakeLogFont(pixels, weight, "宋体");
}

}  // namespace naming
