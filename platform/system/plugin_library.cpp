/*
 * Loads a shared library at run time and unloads it with the object; pointers from Symbol must not
 * be used after Free.
 */
#include "platform/system/plugin_library.h"

#include <dlfcn.h>

#include "platform/text/cp932.h"

namespace sys {

PluginLibrary::~PluginLibrary() { Free(); }

bool PluginLibrary::Load(const std::string& fileName) {
  // While a library is loaded, another Load keeps it and ignores fileName.
  if (!handle_) handle_ = dlopen(text::ToUtf8(fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
  return handle_ != nullptr;
}

void PluginLibrary::Free() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
}

void* PluginLibrary::Symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace sys
