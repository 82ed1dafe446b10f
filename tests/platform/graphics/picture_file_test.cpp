/*
 * Exercises LoadPictureFile on files written into a fresh folder per test. The name's extension
 * picks the decoder, and the file's bytes must then match it. Outcomes are read from the returned
 * PictureLoad, which is true on success and reports a refusal by size through TooLarge, and from
 * the bitmap passed in, whose width stays 1 when a load is refused.
 */
#include <gtest/gtest.h>

#include "allocation_meter.h"
#include "graphics_test_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"

namespace gfx {
namespace {

using testing_support::LargestAllocation;
using testing_support::Pattern;
using testing_support::ReadBytes;
using testing_support::SamePicture;
using testing_support::TestFolder;
using testing_support::WriteBytes;

enum class Content { Bmp, Jpeg };

struct ExtensionCase {
  const char* fileName;
  Content content;
  bool loads;
};

TEST(LoadPictureFile, ChoosesTheDecoderByTheExactExtension) {
  // Only all-lower or all-upper extensions load. Refused names still hold valid picture bytes, so
  // the name alone fails them; the last two .jpg and .bmp rows hold the other format, so content
  // is not sniffed.
  const ExtensionCase cases[] = {
      {"p.bmp", Content::Bmp, true},    {"p.BMP", Content::Bmp, true},      {"p.jpg", Content::Jpeg, true},
      {"p.JPG", Content::Jpeg, true},   {"p.Bmp", Content::Bmp, false},     {"p.jPg", Content::Jpeg, false},
      {"p.jpeg", Content::Jpeg, false}, {"p.JPEG", Content::Jpeg, false},   {"p.png", Content::Bmp, false},
      {"p", Content::Bmp, false},       {"p.bmp.txt", Content::Bmp, false}, {"p.jpg", Content::Bmp, false},
      {"p.bmp", Content::Jpeg, false},
  };
  const auto folder = TestFolder();
  const Bitmap picture = Pattern(6, 5);
  ASSERT_TRUE(picture.SaveBmp((folder / "source").string()));
  const std::string bmp = ReadBytes(folder / "source"), jpeg = picture.EncodeJpeg();
  for (const ExtensionCase& c : cases) {
    const auto path = folder / c.fileName;
    // Names recur in the table: opening the stream truncates, so each row replaces the bytes an
    // earlier one left.
    WriteBytes(path, c.content == Content::Bmp ? bmp : jpeg);
    Bitmap loaded(1, 1);
    const PictureLoad load = LoadPictureFile(path.string(), loaded);
    EXPECT_EQ(static_cast<bool>(load), c.loads) << c.fileName;
    EXPECT_FALSE(load.TooLarge()) << c.fileName;
    EXPECT_EQ(loaded.Width(), c.loads ? 6 : 1) << c.fileName;
  }
}

TEST(LoadPictureFile, ReadsJapaneseFileNames) {
  const std::string utf8Path = (TestFolder() / "写真.bmp").string();
  const Bitmap picture = Pattern(3, 3);
  ASSERT_TRUE(picture.SaveBmp(text::FromUtf8(utf8Path)));
  // Checked through the UTF-8 path, since a save and a load sharing one wrong conversion would
  // still agree.
  EXPECT_TRUE(std::filesystem::exists(utf8Path));
  Bitmap loaded;
  ASSERT_TRUE(LoadPictureFile(text::FromUtf8(utf8Path), loaded));
  EXPECT_TRUE(SamePicture(loaded, picture));
}

// A file larger than any picture the decoders accept is refused by its size,
// before a byte of it is read, and told from one that does not decode.
TEST(LoadPictureFile, RefusesAFileLargerThanAnyPictureUnread) {
  const auto folder = TestFolder();
  for (const char* name : {"huge.bmp", "huge.jpg"}) {
    const auto path = folder / name;
    WriteBytes(path, Pattern(6, 5).EncodeJpeg());
    // Growing the file keeps the JPEG at its front, so huge.jpg still starts with a decodable
    // picture.
    std::filesystem::resize_file(path, std::uintmax_t{200} << 20);
    Bitmap loaded(1, 1);
    const LargestAllocation meter;
    const PictureLoad load = LoadPictureFile(path.string(), loaded);
    EXPECT_TRUE(load.TooLarge()) << name;
    EXPECT_EQ(load.bytes, std::uint64_t{200} << 20) << name;
    // Reading the whole file into memory would take 200 MiB, far over this 1 MiB bound.
    EXPECT_LT(meter.Bytes(), 1u << 20) << name;
    EXPECT_EQ(loaded.Width(), 1) << name;
  }
}

}  // namespace
}  // namespace gfx
