#pragma once
// A plug-in library loaded from a file; it is unloaded with the object or by
// Free, after which it can be loaded again.
#include <string>

namespace sys {

class PluginLibrary {
public:
  PluginLibrary() = default;
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  // Loads the library at a CP932 path (a bare name is searched as the system
  // searches libraries); false when it cannot be loaded. Loading again once
  // loaded keeps the one handle.
  bool Load(const std::string& fileName);
  bool Loaded() const { return handle_ != nullptr; }
  // Unloads it; nothing when it is not loaded.
  void Free();
  // The exported function of that name, or null.
  template <class Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(Symbol(name));
  }

private:
  void* Symbol(const char* name) const;
  void* handle_ = nullptr;
};

}  // namespace sys
