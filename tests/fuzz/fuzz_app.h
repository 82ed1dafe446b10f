#pragma once
// The whole main program on the manual loop, as the window tests build it,
// for one fuzz input. A handler that throws is a crash here: the program's
// guard would only have shown it in a message box.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/support/app_fixture.h"

namespace hanaso_fuzz {

class FuzzApp : public hanaso_test::AppFixture {
public:
  // The program folder holds these files before the windows are created.
  struct File {
    std::string utf8Name, bytes;
  };
  explicit FuzzApp(std::initializer_list<File> files = {});
  // Every handler ran without an exception.
  ~FuzzApp() override;
  void TestBody() override {}

  // Aborts, naming the exception, when a handler threw since the start.
  void ExpectNoHandlerException() const;
  // Runs the scroll timer for a number of its ticks.
  void Ticks(int count);

  using AppFixture::FolderSj;
  using AppFixture::dialogs;
  using AppFixture::kOwnIP;
  using AppFixture::lan;
  using AppFixture::loop;
};

// Reads a fuzz input front to back; past the end every read gives zeros and
// empty pieces, so that any input is a valid script.
class InputReader {
public:
  InputReader(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  bool Done() const { return rest_.empty(); }
  uint8_t Byte();
  // A piece of length given by the next two bytes (little-endian), cut at the end of the input.
  std::string Piece();
  std::string Rest();

private:
  std::string_view rest_;
};

}  // namespace hanaso_fuzz
