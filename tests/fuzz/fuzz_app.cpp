#include "tests/fuzz/fuzz_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "main_window/talk2e.h"
#include "platform/text/cp932.h"

namespace hanaso_fuzz {

namespace {

constexpr int kScreenWidth = 320, kScreenHeight = 240;

}  // namespace

FuzzApp::FuzzApp(std::initializer_list<File> files) {
  // A small screen keeps each run short: the display surfaces are screen-sized and drawn whole.
  forms::Screen() = {kScreenWidth, kScreenHeight};
  for (const File& file : files) WriteFile(file.utf8Name, file.bytes);
  Start();
}

FuzzApp::~FuzzApp() { ExpectNoHandlerException(); }

void FuzzApp::ExpectNoHandlerException() const {
  if (app->ExceptionCount() == 0) return;
  std::fprintf(stderr, "A handler threw; the message boxes shown:\n");
  for (const auto& record : dialogs.Records)
    if (record.Kind == "message") std::fprintf(stderr, "  %s\n", text::ToUtf8(record.Text).c_str());
  std::abort();
}

void FuzzApp::Ticks(int count) { loop.Advance(int64_t{count} * std::max(talk2e->Scroll.TickInterval, 1)); }

uint8_t InputReader::Byte() {
  if (rest_.empty()) return 0;
  const auto byte = static_cast<uint8_t>(rest_.front());
  rest_.remove_prefix(1);
  return byte;
}

std::string InputReader::Piece() {
  const size_t length = Byte() | size_t{Byte()} << 8;
  const std::string piece(rest_.substr(0, length));
  rest_.remove_prefix(piece.size());
  return piece;
}

std::string InputReader::Rest() {
  std::string rest(rest_);
  rest_ = {};
  return rest;
}

}  // namespace hanaso_fuzz
