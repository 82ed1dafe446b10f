#include "tests/partner/partner_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "base/program_folder.h"
#include "partner/partner_program.h"
#include "platform/text/cp932.h"

namespace partner_test {

std::string Sj(const std::u8string& utf8) { return text::FromUtf8(std::string(utf8.begin(), utf8.end())); }

std::string Utf8(const std::string& cp932) { return text::ToUtf8(cp932); }

MainProgramPeer::MainProgramPeer(const std::string& service) : server_(service, "DdeServerConv2") {
  server_.OnPoke = [this](const std::string& item, const std::string& data) {
    if (item == "DdeServerItem2") Received.push_back(data);
  };
}

namespace {

// Short: the DDE sockets live below it, and a socket's path is at most 107 bytes.
std::filesystem::path FreshFolder() {
  static int count = 0;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("hp-" + std::to_string(getpid()) + "-" + std::to_string(++count));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "dde");
  setenv("HANASO_DDE_DIR", (folder / "dde").c_str(), 1);
  return folder;
}

}  // namespace

PartnerFixture::PartnerFixture() : folder_(FreshFolder()) {
  SetProgramFileFolder(folder_.string());
  app = std::make_unique<forms::Application>(loop);
  app->SetDialogs(&dialogs);
  EXPECT_TRUE(peer.Open());
}

PartnerFixture::~PartnerFixture() {
  app.reset();
  Fpartner = nullptr;
  SetProgramFileFolder("");
  unsetenv("HANASO_DDE_DIR");
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void PartnerFixture::Create(std::vector<std::string> arguments) { CreatePartnerWindow(*app, std::move(arguments)); }

void PartnerFixture::Start(std::vector<std::string> arguments) {
  Create(std::move(arguments));
  loop.Advance(1100);
  loop.RunPending();
  ASSERT_TRUE(peer.Link());
}

void PartnerFixture::CreateReady() {
  Create();
  loop.Advance(1100);
  loop.RunPending();
  Window().StartupPending = false;
  forms::Edit* box = Window().Edit302;
  box->OnChange = [this, box, send = box->OnChange](forms::Component* sender) {
    if (box->Text().empty()) return;
    Sent.push_back(box->Text());
    if (send) send(sender);
    box->SetText("");  // as sending does, so that the same text can go again
  };
}

void PartnerFixture::PokeAndRun(const std::string& message) {
  EXPECT_TRUE(peer.Poke(message)) << Utf8(message);
  loop.RunPending();
}

const std::vector<std::string>& PartnerFixture::ReceivedAtLeast(size_t count) {
  EXPECT_TRUE(loop.RunUntil([&] { return peer.Received.size() >= count; })) << "waited for " << count;
  return peer.Received;
}

const std::vector<std::string>& PartnerFixture::SettledReceived() {
  loop.RunPending();
  return peer.Received;
}

void PartnerFixture::WriteFile(const std::string& utf8Name, const std::string& bytes) const {
  std::ofstream(folder_ / utf8Name, std::ios::binary) << bytes;
}

std::string PartnerFixture::ReadFile(const std::string& utf8Name) const {
  std::ifstream in(folder_ / utf8Name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> PartnerFixture::LinesOf(const forms::CustomMemo& memo) {
  std::vector<std::string> lines;
  for (int i = 0; i < memo.Lines().Count(); ++i) lines.push_back(memo.Lines()[i]);
  return lines;
}

}  // namespace partner_test
