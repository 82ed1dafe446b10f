#pragma once
// A recording test plug-in of the folder HANASO_TEST_PLUGINS, as the program
// loads it from there: the test holds a handle of its own on the same file,
// so that it reads what the plug-in recorded and makes it call back, also
// after the program freed it.
#include <dlfcn.h>

#include <string>
#include <vector>

#include "test_folders.h"

namespace hanaso_test {

class TestPlugin {
public:
  // name: the file without ".so"; the record starts empty.
  explicit TestPlugin(const std::string& name)
      : handle_(dlopen((std::string(HANASO_TEST_PLUGINS) + name + ".so").c_str(), RTLD_NOW)) {
    if (handle_) Reset();
  }
  ~TestPlugin() {
    if (handle_) dlclose(handle_);
  }
  TestPlugin(const TestPlugin&) = delete;
  TestPlugin& operator=(const TestPlugin&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  // Every call made to the plug-in, "export(text)", in order.
  std::vector<std::string> Calls() const {
    std::vector<std::string> lines;
    const std::string all = Find<const char* (*)()>("test_calls")();
    for (size_t start = 0; start < all.size();) {
      const size_t end = all.find('\n', start);
      lines.push_back(all.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }
  // The texts handed to one export, in order.
  std::vector<std::string> TextsOf(const std::string& exportName) const {
    std::vector<std::string> texts;
    const std::string head = exportName + "(";
    for (const std::string& call : Calls())
      if (call.starts_with(head)) texts.push_back(call.substr(head.size(), call.size() - head.size() - 1));
    return texts;
  }
  void Reset() const { Find<void (*)()>("test_reset")(); }
  // Makes the plug-in call the callback it was handed at that position.
  void CallBack(int which, const std::string& text) const {
    Find<void (*)(int, const char*)>("test_call_back")(which, text.c_str());
  }
  void CallBackFromThread(int which, const std::string& text) const {
    Find<void (*)(int, const char*)>("test_call_back_from_thread")(which, text.c_str());
  }

private:
  template <class F>
  F Find(const char* name) const {
    return reinterpret_cast<F>(dlsym(handle_, name));
  }
  void* handle_;
};

}  // namespace hanaso_test
