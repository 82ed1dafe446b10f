/*
 * Loads the tests' plug-in through the program's own loader, then opens the same file a second
 * time to reach its recording and call-back exports. Reading is layered: Sent fetches the raw
 * texts, Wire and Commands part them by their first character, Packets decodes what Wire gives,
 * and Joined formats Packets. Decoding follows the program's check boxes as they stand when a test
 * reads, so they must still be set as they were when the texts were sent.
 */
#include "tests/support/relay_tap.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "external/dll_main.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "test_folders.h"

namespace hanaso_test {
namespace {

template <class F>
F Export(void* library, const char* name) {
  // Nothing checks F against the export's real signature, so each caller must spell it exactly.
  return reinterpret_cast<F>(dlsym(library, name));
}

// What the program registers at its start, which the tap skips.
void ControlCallback(const char* text) { TF_DLL_main::CallOnUiThread(text, &TF_DLL_main::OnRelayControl); }
// Goes through CallOnUiThread because the plug-in can also call back from a thread of its own.
void DataCallback(const char* text) { TF_DLL_main::CallOnUiThread(text, &TF_DLL_main::OnRelayData); }

// kind, port and the encoded payload of one packet text.
RelayPacket SplitPacket(const std::string& text) {
  const bool header = F_DLL_main->CheckBox1->Checked();
  // The payload follows the kind character and the padded port, and also two address fields when
  // CheckBox1 is ticked.
  const size_t payloadAt = 1 + kRelayPortWidth + (header ? 2 * kRelayAddressWidth : 0);
  std::string port = text.substr(1, kRelayPortWidth);
  // For a port of spaces alone, npos + 1 wraps to 0 and the whole field is erased.
  port.erase(port.find_last_not_of(' ') + 1);
  return {text.substr(0, 1), port, text.size() > payloadAt ? text.substr(payloadAt) : ""};
}

}  // namespace

std::string RelayPluginFolder() { return HANASO_TEST_PLUGINS; }

RelayTap::RelayTap() {
  const std::string folder = talk2e->ProgramFolder;
  talk2e->ProgramFolder = RelayPluginFolder();
  const bool loaded = F_DLL_main->LoadPlugin(Plugin::kRelay);
  // Put back before the expectation, so a failed load still leaves the program its own folder.
  talk2e->ProgramFolder = folder;
  EXPECT_TRUE(loaded) << "the tests' relay plug-in";
  F_DLL_main->Slot(Plugin::kRelay).Open = loaded;
  // Never unloaded: what the plug-in recorded outlives the program's frees,
  // and a fuzzer's coverage counters in it stay mapped.
  library_ = dlopen((RelayPluginFolder() + "dll_tarvik.so").c_str(), RTLD_NOW | RTLD_NODELETE);
  EXPECT_NE(library_, nullptr) << dlerror();
  if (!library_) return;
  Export<void (*)(void (*)(const char*), void (*)(const char*))>(library_, "dll_telecom_SetFuncMainApp")(
      ControlCallback, DataCallback);
  Reset();
}

RelayTap::~RelayTap() {
  F_DLL_main->CloseRelayDll();
  if (library_) dlclose(library_);
}

std::vector<std::string> RelayTap::Sent() const {
  std::vector<std::string> sent;
  if (!library_) return sent;
  const int count = Export<int (*)()>(library_, "test_sent_count")();
  const auto at = Export<const char* (*)(int)>(library_, "test_sent");
  for (int i = 0; i < count; ++i) {
    const std::string text = at(i);
    // Turned back from UTF-8 when CheckBox22 is ticked, so callers compare one encoding either
    // way.
    sent.push_back(F_DLL_main->CheckBox22->Checked() ? text::FromUtf8(text) : text);
  }
  return sent;
}

std::vector<RelayPacket> RelayTap::Wire() const {
  std::vector<RelayPacket> packets;
  for (const std::string& text : Sent())
    if (!text.empty() && text[0] != '1') packets.push_back(SplitPacket(text));
  return packets;
}

std::vector<RelayPacket> RelayTap::Packets() const {
  std::vector<RelayPacket> packets = Wire();
  for (RelayPacket& packet : packets) {
    if (!talk2e->CheckBox42->Checked()) {
      const std::optional<std::string> decoded = TF_DLL_main::DecodeRelayPayload(packet.Payload);
      EXPECT_TRUE(decoded) << "not Base64: " << packet.Payload;
      packet.Payload = decoded.value_or("");
    }
    // Tested after decoding, since the marker travels encoded like any other payload.
    if (packet.Payload == "$null$") packet.Payload.clear();
  }
  return packets;
}

std::vector<std::string> RelayTap::Joined(const std::string& separator) const {
  std::vector<std::string> joined;
  // With the default separator, kind 2, port 6711 and payload abc give "2,6711,abc".
  for (const RelayPacket& packet : Packets())
    joined.push_back(packet.Kind + separator + packet.Port + separator + packet.Payload);
  return joined;
}

std::vector<std::string> RelayTap::Commands() const {
  std::vector<std::string> commands;
  for (const std::string& text : Sent())
    if (!text.empty() && text[0] == '1') commands.push_back(text.substr(1));
  return commands;
}

std::string RelayTap::Shown() const {
  return library_ ? Export<const char* (*)()>(library_, "test_shown")() : "";
}

void RelayTap::Reset() const {
  if (library_) Export<void (*)()>(library_, "test_reset")();
}

// Unlike the reading methods, the three call-back methods need the constructor to have opened the
// library.
void RelayTap::Control(const std::string& text) const {
  Export<void (*)(const char*)>(library_, "test_control")(text.c_str());
}

void RelayTap::Data(const std::string& text) const {
  Export<void (*)(const char*)>(library_, "test_data")(text.c_str());
}

void RelayTap::DataFromThread(const std::string& text) const {
  Export<void (*)(const char*)>(library_, "test_data_from_thread")(text.c_str());
}

}  // namespace hanaso_test
