// The main of a window test program that needs nothing set up beside its application.
#include "dialogs/tests/WindowTestApp.h"

int main(int argc, char** argv) {
  return RunWindowTests(argc, argv);
}
