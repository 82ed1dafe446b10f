/*
 * Keeps one folder override in a function-local static and falls back to the executable's folder
 * while it is empty.
 */
#include "base/program_folder.h"

#include <utility>

#include "platform/system/system.h"

namespace {

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string ProgramFileFolder() {
  return FolderOverride().empty() ? sys::ExecutableFolder() : FolderOverride();
}

void SetProgramFileFolder(std::string utf8Folder) {
  // An empty folder gets no slash, because it has to stay empty to remove the override.
  if (!utf8Folder.empty() && utf8Folder.back() != '/') utf8Folder += '/';
  FolderOverride() = std::move(utf8Folder);
}
