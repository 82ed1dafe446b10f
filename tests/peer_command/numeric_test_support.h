#pragma once
// A PC that takes numbered remote commands on its inquiry port: the operator
// who sends them, the answers that come back and the on-site camera plug-in.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "external/dll_main.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "test_folders.h"
#include "tests/lan/lan_test_support.h"
#include "tests/peer_command/peer_constants.h"

namespace hanaso_test {

class NumericCommandFixture : public LanFixture {
public:
  using AppFixture::kOwnIP;
  using DisplayFixture::kMember1;
  using DisplayFixture::kMember2;
  static constexpr uint16_t kPartnerPort = 6719;
  // The operator's PC, named in field 3, and the PC a datagram arrives from.
  static constexpr const char* kOperator = "203.0.113.50";
  static constexpr const char* kSource = "192.168.1.60";
  static constexpr const char* kOwnName = "OWN";
  static constexpr const char* kGlobal = "203.0.113.9";

  // What SendAnswer makes of an answer text, with the own LAN address given
  // or as it stands now.
  static std::string AnswerLine(const std::string& answer, const std::string& lan) {
    return "Ans," + answer + kOwnName + "(L)" + lan + "(I)" + kGlobal + Sj(u8"：,");
  }
  static std::string AnswerLine(const std::string& answer) { return AnswerLine(answer, talk2e->Edit35->Text()); }
  static std::string AnswerLine(const std::u8string& answer) { return AnswerLine(Sj(answer)); }

protected:

  // The team's members: slot k holds kMemberAddresses[k - 1], named "PC-k".
  static constexpr const char* kMemberAddresses[8] = {"192.168.1.21", "192.168.1.22", "192.168.1.23",
                                                      "192.168.1.24", "192.168.1.25", "192.168.1.26",
                                                      "192.168.1.27", "192.168.1.28"};
  void EnableAllMembers() {
    for (int k = 1; k <= 8; ++k) {
      talk2e->Members[static_cast<size_t>(k - 1)].Name->SetText("PC-" + std::to_string(k));
      EnableMember(k, kMemberAddresses[k - 1]);
    }
    lan.ClearSent();
  }

  void SetUp() override {
    LanFixture::SetUp();
    lan.AddHost(kOperator);
    lan.AddHost(kSource);
    talk2e->Edit30->SetText(kOwnName);
    Fip_list->Edit1->SetText(kGlobal);
    // The operator, over the internet, stands in the bridge list: answers may go to it.
    Fip_list->BridgeRowAddresses[7]->SetText(kOperator);
    Fip_list->BridgeRowEnables[7]->SetChecked(true);
    lan.ClearSent();
  }

  ~NumericCommandFixture() override {
    for (void* handle : {webcam_, webcamLan_})
      if (handle) dlclose(handle);
  }

  // A command as a sender page writes it: the code, fields 1 and 2, the
  // operator's address and what follows it.
  static std::string Command(int code, const std::string& fields12 = ",", const std::string& after = "") {
    return std::to_string(code) + "," + fields12 + "," + kOperator + after;
  }
  // To the inquiry port of the channel in use; the answers go to kInquiryPort.
  void Send(const std::string& text) { Deliver(kSource, static_cast<uint16_t>(Fip_list->InquiryPort), text); }
  // The source as member 4: the codes taken only from a PC this program
  // knows come from it (which others they are refused from: KnownSenderTest).
  void KnowSource() { EnableMember(4, kSource); }

  std::vector<std::string> AnswersToOperator() const { return SentTo(kOperator, kInquiryPort); }

  // The test camera plug-in in the program folder, its window open.
  void OpenOnSiteCamera() {
    OpenCamera(webcam_, "dll_webcam.so");
    F_DLL_main->Edit1->SetText(Sj(u8"雪月虎"));
    F_DLL_main->Button2Click(nullptr);
    ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kWebcam));
    ForgetHandedToCamera();
  }
  // Likewise the display PC's camera plug-in.
  void OpenDisplayPcCamera() {
    OpenCamera(webcamLan_, "dll_webcam_LAN.so");
    F_DLL_main->Button6Click(nullptr);
    ASSERT_TRUE(F_DLL_main->PluginOpen(Plugin::kWebcamLan));
    TakeHanded(webcamLan_);
  }
  // Every text handed to the camera plug-in, "<export>:<text>" a line.
  std::string HandedToCamera() const { return Handed(webcam_); }
  void ForgetHandedToCamera() const { Forget(webcam_); }
  // What the display PC's camera was handed since the last call.
  std::string TakeHandedToDisplayPcCamera() const { return TakeHanded(webcamLan_); }

  bool Asked(const std::u8string& text) const {
    for (const auto& record : dialogs.Records)
      if (record.Text == Sj(text)) return true;
    return false;
  }

private:
  void OpenCamera(void*& handle, const char* file) {
    const std::filesystem::path plugIn = FolderPath() / file;
    std::filesystem::copy_file(std::filesystem::path(HANASO_TEST_PLUGINS) / file, plugIn);
    handle = dlopen(plugIn.c_str(), RTLD_NOW);
    ASSERT_NE(handle, nullptr) << dlerror();
  }
  static std::string Handed(void* handle) {
    return reinterpret_cast<const char* (*)()>(dlsym(handle, "test_handed"))();
  }
  static void Forget(void* handle) { reinterpret_cast<void (*)()>(dlsym(handle, "test_forget"))(); }
  static std::string TakeHanded(void* handle) {
    std::string handed = Handed(handle);
    Forget(handle);
    return handed;
  }
  void* webcam_ = nullptr;
  void* webcamLan_ = nullptr;
};

}  // namespace hanaso_test
