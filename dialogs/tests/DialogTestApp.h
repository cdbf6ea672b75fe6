#pragma once
// The test program's QApplication with the built skin pack, and a host context that hands out the
// pack and a main window recording the messages it gets.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <vector>

#include "interfaces/shell/testing/StubAstroContext.h"
#include "platform/gui/Message.h"

class RecordingWindow : public QWidget {
public:
  struct Seen {
    platform::UINT message;
    platform::WPARAM wParam;
    platform::LPARAM lParam;
  };
  std::vector<Seen> seen;

protected:
  bool event(QEvent* e) override;
};

class TestHost : public shell::testing::StubAstroContext {
public:
  QWidget* GetMainWnd() override { return &mainWindow; }
  bool GetImagePack(CPackread** out) override;
  RecordingWindow mainWindow;
};

// The application the program's main made, with Host() installed as the dialog bases' context.
QApplication& DialogApp();
TestHost& Host();

// Renders a window (and its children) into an image.
QImage Render(QWidget& w);
// Writes an image to the build folder; answers the file written.
QString SaveToBuild(const QImage& img, const QString& name);
