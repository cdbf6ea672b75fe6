#pragma once
// Test support for window tests that look at the screen: a window's picture as the family sees it (on a
// real X display the screen's pixels, offscreen the window drawn with its children), whether a picture
// shows content, and waits that look at every picture a window sends to the screen.
#include <QImage>
#include <QRect>
#include <functional>

class QWidget;

// Renders a window (and its children) into an image.
QImage Render(QWidget& w);
// True on a real X display (the tests' own Xvfb with a window manager), false offscreen.
bool OnRealDisplay();
// A window as the family sees it: on a real display the screen's pixels where it stands (what the
// web pages' compositor really delivered), offscreen the window drawn with its children.
QImage ScreenPicture(QWidget& window);
// False when `area` of the picture is (nearly) one flat colour: a window that painted nothing. With
// `percent`, false unless more than that share of the area is away from its most common colour: a
// page of text, where its paper's faint pattern alone is not.
bool ShowsContent(const QImage& picture, const QRect& area, int percent = 1);
// Hands `look` the window's picture (ScreenPicture) until it answers true; false after `timeoutMs`.
// It looks at once, then right after every picture the window sends to the screen (as it answers an
// update request), so that no picture goes unseen, and between them again after a pause as long as
// the last look took (kQuietLookMs at least), as the screen may take a picture a moment after it was
// sent. A look takes a few milliseconds on a quiet machine but several hundred under the sanitizers
// on two busy cores, and the pictures waited for come through the web engine's tasks on this same
// thread: looked at back to back there, a page that paints in one to six seconds took over ten.
inline constexpr int kQuietLookMs = 20;
bool WatchScreen(QWidget& window, const std::function<bool(const QImage&)>& look, int timeoutMs = 30000);
// Whether a page window's sheet of its colour still lies over its view, waiting for the view to show
// what was written (dialogs' CHtmlPageDlg). The page takes the view's next picture for that one, and
// a view asked for its picture (QWidget::grab) draws a new one at once, whatever it holds: a test
// that asked then would lift the sheet itself.
bool UnderCover(QWidget& view);
// Waits until the view holds a picture (more than one flat colour) and the window's picture
// (ScreenPicture) shows it where the view stands: a web view's frame reaches the view a moment
// after its page painted it, and the screen a moment after that. The view is not asked for its
// picture while its page's sheet lies over it. False on timeout.
bool ScreenShows(QWidget& window, QWidget& view, int timeoutMs = 30000);
