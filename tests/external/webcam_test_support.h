#pragma once
// The whole program with the camera plug-ins of the tests in its folder: the
// test reads what each plug-in was handed and makes it call the program back
// through the same library the program loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "test_folders.h"
#include "tests/support/app_fixture.h"

namespace hanaso_test {

class ExternalToolsWebcamTest : public AppFixture {
protected:
  static constexpr const char* kOnSite = "dll_webcam";
  static constexpr const char* kDisplayPc = "dll_webcam_LAN";
  static constexpr const char* kHomeReceiver = "dll_webcam_rcv";

  void SetUp() override { Start(); }
  ~ExternalToolsWebcamTest() override {
    for (const auto& [name, handle] : libraries_) dlclose(handle);
  }

  // The test library built as `built` put into the program folder as `name`.
  void Install(const char* name, const char* built = nullptr) {
    const std::filesystem::path target = FolderPath() / (std::string(name) + ".so");
    std::filesystem::copy_file(std::string(HANASO_TEST_PLUGINS) + (built ? built : name) + ".so", target);
    void* handle = dlopen(target.c_str(), RTLD_NOW);
    ASSERT_NE(handle, nullptr) << dlerror();
    libraries_[name] = handle;
  }
  // Every text the plug-in was handed, "<export>:<text>" a line; then forgotten.
  std::string TakeHanded(const char* name) {
    const auto handed = Export<const char* (*)()>(name, "test_handed");
    const auto forget = Export<void (*)()>(name, "test_forget");
    if (!handed || !forget) return "";
    const std::string text = handed();
    forget();
    return text;
  }
  // The plug-in calls the program back with a CP932 text.
  void CallBack(const char* name, const std::string& text) {
    if (const auto callBack = Export<void (*)(const char*)>(name, "test_call_back")) callBack(text.c_str());
  }

  // The on-site camera opened by its button with the access code.
  void OpenOnSiteCamera() {
    F_DLL_main->Edit1->SetText(Sj(u8"雪月虎"));
    F_DLL_main->Button2Click(nullptr);
    ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kWebcam));
    TakeHanded(kOnSite);
  }

  static std::vector<forms::Button*> CameraButtons() {
    return {F_DLL_main->Button2, F_DLL_main->Button6, F_DLL_main->Button3};
  }
  static std::vector<bool> ButtonsShown() {
    std::vector<bool> shown;
    for (const forms::Button* button : CameraButtons()) shown.push_back(button->Visible());
    return shown;
  }

  static const MemberSlot& Slot(int k) { return talk2e->Members[static_cast<size_t>(k - 1)]; }
  static void Fill(int k, const std::string& name, const std::string& address, bool bridged) {
    Slot(k).Name->SetText(name);
    Slot(k).Address->SetText(address);
    Slot(k).Bridge->SetChecked(bridged);
    Slot(k).Enable->SetChecked(true);
  }
  // The member list the on-site camera gets when it asks for it.
  std::string AskedMemberList() {
    TakeHanded(kOnSite);
    CallBack(kOnSite, Sj(u8"アドレス要求"));
    return TakeHanded(kOnSite);
  }

private:
  template <class Function>
  Function Export(const char* name, const char* symbol) {
    void* address = dlsym(libraries_.at(name), symbol);
    EXPECT_NE(address, nullptr) << symbol;
    return reinterpret_cast<Function>(address);
  }
  std::map<std::string, void*> libraries_;
};

}  // namespace hanaso_test
