#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "program/program.h"
#ifdef HANASO_DESKTOP
#include "platform/qt/qt_desktop.h"
#endif

namespace {

#ifdef HANASO_DESKTOP
bool AskedHeadless(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--headless") == 0) return true;
  return false;
}

// The desktop unless the run is asked to be headless; when no display
// opens, one line says why and the run goes on headless.
std::unique_ptr<forms::Desktop> OpenFrontEnd(int argc, char** argv) {
  if (AskedHeadless(argc, argv)) return nullptr;
  std::string whyNot;
  std::unique_ptr<forms::Desktop> desktop = qtview::OpenDesktop(argv[0], whyNot);
  if (!desktop) std::fprintf(stderr, "HanasoMain: no display opened (%s); running headless\n", whyNot.c_str());
  return desktop;
}
#else
std::unique_ptr<forms::Desktop> OpenFrontEnd(int, char**) { return nullptr; }
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::unique_ptr<forms::Desktop> desktop = OpenFrontEnd(argc, argv);
  return RunHanasoMain(argc, argv, {}, desktop.get());
}
