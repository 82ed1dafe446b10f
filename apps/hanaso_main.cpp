/*
 * Passes the arguments to RunHanasoMain with a desktop that main keeps owning, null in builds
 * without HANASO_DESKTOP.
 */
#include <memory>

#include "program/program.h"
#ifdef HANASO_DESKTOP
#include "platform/qt/qt_desktop.h"
#endif

int main(int argc, char** argv) {
#ifdef HANASO_DESKTOP
  const std::unique_ptr<forms::Desktop> desktop = qtview::OpenDesktopUnlessHeadless(argc, argv);
#else
  const std::unique_ptr<forms::Desktop> desktop;
#endif
  return RunHanasoMain(argc, argv, {}, desktop.get());
}
