#pragma once
// The plug-in's way to the host: the context the host handed to CTqPlugIn::Init and small helpers
// that each ask it one thing. Every helper answers null (or does nothing) before Init or when the
// host has no such object. UI thread only.
#include <QString>
#include <memory>

class QEvent;

#include "platform/gui/Gdi.h"

class CPackread;
class IAstroContext;
class IDataProvide;
class IDbAccess;
class IPlayer;
class IPlugInModuleMgr;
class QImage;
class QWidget;

extern IAstroContext* g_pAstroContext;
// The edition skin: selects the "Mirova" and "D…" background images (host commands 1000 / 1001).
extern int g_bMirovaSkin;

IAstroContext* GetAstroContext();
QWidget* GetMainWndHandle();
// Reports a usage event to the host.
void NotifyHostCommand(int eventId);
IPlayer* GetAccountPlayer();
// The accessor of a database type (4 the name database, 8 the user's people store).
IDbAccess* GetCtxDbAccess(int type);
CPackread* GetImagePack();
IPlugInModuleMgr* GetModuleMgr();
IDataProvide* GetDataProvide();

namespace naming {

// An image of the host's skin pack by its full pack path ("Image/Normal/Tovin/…"); null when
// missing.
std::unique_ptr<QImage> LoadHostImage(const QString& packPath);
// Hides a pop-up picker that lost activation (a click elsewhere); call from changeEvent.
void HideOnDeactivation(QWidget* picker, QEvent* e);
// The edition's choice of two pack paths.
inline const char* BySkin(const char* mirova, const char* normal) {
  return g_bMirovaSkin ? mirova : normal;
}
// "宋体" of a point size as a cell height for the screen, as the panels size their fonts.
platform::LOGFONTA PointFont(int points, int weight);
// "宋体" at a pixel cell height.
platform::LOGFONTA PixelFont(int pixels, int weight);

}  // namespace naming
