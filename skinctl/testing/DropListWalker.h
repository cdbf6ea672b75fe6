#pragma once
// Opens every drop list a window shows, one click each, as a user would, and tells what each one
// showed: whether it opened on that click, whether it lies under its field (above it only where
// the screen leaves too little room below), and how many rows it showed against the entries it
// holds and the room it had. On an X display the click is a real one, sent through the X server,
// and both places are read back from the server, so a list that Qt believes is under its field
// but lands elsewhere on the screen is caught; elsewhere the click and the places are Qt's.
//
// Drop lists are the combo boxes (skinned or not) and the people selector. Lists that are hidden,
// disabled, covered or empty are not walked.
#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace skinctl::testing {

// The fewest rows a drop list may show when it has that many entries and the screen has room.
inline constexpr int kFewestRows = 10;

struct DropListLook {
  QString name;       // the list's class, control id and first entry, for messages
  int entries = 0;    // what it holds
  int rowsShown = 0;  // whole rows in sight once open
  QRect field;        // on screen
  QRect popup;        // on screen; empty when it did not open
  QString fault;      // empty when the list opened as it should
};

// Opens and closes, one after another, every drop list shown in `window`.
std::vector<DropListLook> WalkDropLists(QWidget* window);

// The walk as a test outcome: success when exactly `expected` lists were walked and none had a
// fault; the message names each list with what it showed.
::testing::AssertionResult EveryDropListOpensWhole(QWidget* window, int expected);

}  // namespace skinctl::testing
