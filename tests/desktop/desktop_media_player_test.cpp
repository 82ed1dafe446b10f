// A media player on the desktop: the file the model opened plays with Qt
// Multimedia inside the view of the player's display, following the
// model's mode, and what Qt cannot play comes back to the model as an error.
// The pipeline plays in real time, so these waits run Qt's events until the
// state looked for comes, for a bounded time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoWidget>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "tests/desktop/desktop_fixture.h"

namespace {

using hanaso_test::DesktopViewTest;

// A small AVI clip is built in memory, written to a temporary folder and given to a media player
// of the model. The tests then drive the model's player and let Settle or WaitFor bring the view
// up to date, before looking at the QMediaPlayer and QVideoWidget that the view keeps under its
// widgets. Failures travel the other way, from Qt through the player's OnError into a counter. The
// clip's size goes into its headers and is also the size expected when the model gives none.
constexpr int kClipWidth = 64, kClipHeight = 48;

// Lowest byte first, as RIFF files store numbers: 1000 (0x3E8) becomes E8 03 00 00. The string is
// made from a list of characters, so zero bytes are kept and don't end it.
std::string Le32(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
          static_cast<char>(v >> 24)};
}
std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
// The id must be four characters. The size field counts the body without the padding byte that
// brings an odd body to an even length: a body of 5 bytes is stored as 14, with 5 in the size
// field.
std::string Chunk(const std::string& id, const std::string& body) {
  return id + Le32(static_cast<uint32_t>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
// The type is part of the body, so the list's size counts its four bytes too.
std::string List(const std::string& type, const std::string& body) { return Chunk("LIST", type + body); }

// A motion-JPEG AVI of frames of one colour each, frameRate a second.
std::string MotionJpegAvi(int frames, int frameRate) {
  std::vector<std::string> pictures;
  for (int i = 0; i < frames; ++i) {
    gfx::Bitmap frame(kClipWidth, kClipHeight);
    const int shade = i * 0x0C1830;
    frame.Canvas().Brush.Color = gfx::RGB(shade >> 16, shade >> 8, shade);
    frame.Canvas().FillRect({0, 0, kClipWidth, kClipHeight});
    pictures.push_back(frame.EncodeJpeg(80));
  }
  // The headers stand before the pictures in the file but state the largest picture's size, so the
  // pictures have to be encoded first.
  size_t largest = 0;
  for (const std::string& p : pictures) largest = std::max(largest, p.size());
  // The time of a frame is in whole microseconds, 100000 at 10 frames a second; frameRate must not
  // be zero. The fields are positional, so their order and widths must stay as they are.
  const std::string mainHeader = Le32(1000000 / frameRate) + Le32(0) + Le32(0) + Le32(0x10) + Le32(frames) +
                                 Le32(0) + Le32(1) + Le32(largest) + Le32(kClipWidth) + Le32(kClipHeight) +
                                 std::string(16, '\0');
  // The rate is given as frameRate over a scale of 1, so 30 frames at 10 a second last three
  // seconds.
  const std::string streamHeader = "vidsMJPG" + Le32(0) + Le16(0) + Le16(0) + Le32(0) + Le32(1) + Le32(frameRate) +
                                   Le32(0) + Le32(frames) + Le32(largest) + Le32(0xFFFFFFFF) + Le32(0) + Le16(0) +
                                   Le16(0) + Le16(kClipWidth) + Le16(kClipHeight);
  // The leading 40 is the length of this header itself, including the 16 zero bytes at its end.
  const std::string format = Le32(40) + Le32(kClipWidth) + Le32(kClipHeight) + Le16(1) + Le16(24) + "MJPG" +
                             Le32(kClipWidth * kClipHeight * 3) + std::string(16, '\0');
  std::string movie, index;
  for (const std::string& picture : pictures) {
    // The offset is counted from the list's type word, so the first picture is at 4. It must be
    // taken before the picture is appended: after a first picture of 701 bytes, stored as 710, the
    // second is at 714.
    index += "00dc" + Le32(0x10) + Le32(static_cast<uint32_t>(4 + movie.size())) +
             Le32(static_cast<uint32_t>(picture.size()));
    movie += Chunk("00dc", picture);
  }
  const std::string body = List("hdrl", Chunk("avih", mainHeader) +
                                            List("strl", Chunk("strh", streamHeader) + Chunk("strf", format))) +
                           List("movi", movie) + Chunk("idx1", index);
  return Chunk("RIFF", "AVI " + body);
}

class DesktopMediaPlayerTest : public DesktopViewTest {
protected:
  // The base constructor has already started the program and attached the view, so the panel
  // exists here and Settle can give the new player its widget.
  DesktopMediaPlayerTest() {
    std::filesystem::create_directories(folder_);
    player->SetParent(talk2e->Panel6);
    player->SetDisplay(talk2e->Panel6);
    player->OnError = [this](forms::Component*) { ++errors; };
    Settle();
  }
  // Runs before the base class detaches the view, so a clip may still be playing when its folder
  // is removed.
  ~DesktopMediaPlayerTest() override { std::filesystem::remove_all(folder_); }

  // The player's file: a file of the test's folder holding bytes.
  void GiveFile(const std::string& name, const std::string& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before a test calls Open.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    player->SetFileName(text::FromUtf8((folder_ / name).string()));
  }

  // Needs the player's widget and its QMediaPlayer to exist already, whereas Picture may return
  // null and is checked by its callers.
  QMediaPlayer& Media() { return *Shown(*player)->findChild<QMediaPlayer*>(); }
  QVideoWidget* Picture() { return Shown(*talk2e->Panel6)->findChild<QVideoWidget*>(); }

  // Runs the model's loop and Qt's events until done holds, or for at most
  // ten seconds; whether it holds.
  bool WaitFor(const std::function<bool()>& done) {
    // The timer tests the condition every 10 ms and ends the inner event loop once it holds. The
    // condition is run many times, so it should just read state.
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      loop.RunPending();
      if (done()) wait.quit();
    });
    poll.start(10);
    // Bound to the inner loop, so the time limit is dropped with it when the wait ends early.
    QTimer::singleShot(10000, &wait, &QEventLoop::quit);
    // A condition that already holds returns at once, without entering the loop.
    if (!done()) wait.exec();
    return done();
  }

  forms::MediaPlayer* player = talk2e->Make<forms::MediaPlayer>("TestPlayer");
  int errors = 0;

private:
  // The process id keeps test programs running at the same time out of each other's folder.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("hanaso-desktop-media-" + std::to_string(getpid()));
};

TEST_F(DesktopMediaPlayerTest, AnOpenedVideoPlaysInItsDisplayAtTheRectangleAndFollowsTheModelsMode) {
  GiveFile("clip.avi", MotionJpegAvi(30, 10));
  player->SetDisplayRect({10, 20, 330, 260});
  ASSERT_TRUE(player->Open());
  player->Play();
  Settle();
  // The position is asked for as well as the state, since it shows that the clip is really
  // advancing.
  ASSERT_TRUE(WaitFor([&] { return Media().playbackState() == QMediaPlayer::PlayingState && Media().position() > 0; }))
      << Media().errorString().toStdString();
  EXPECT_EQ(errors, 0);
  ASSERT_NE(Picture(), nullptr);
  // The model's rectangle is given by its edges and Qt's by its size: 330 - 10 is 320 wide and 260
  // - 20 is 240 high.
  EXPECT_EQ(Picture()->geometry(), QRect(10, 20, 320, 240));
  EXPECT_TRUE(Picture()->isVisible());

  player->Pause();
  Settle();
  EXPECT_EQ(Media().playbackState(), QMediaPlayer::PausedState);
  player->Previous();
  Settle();
  EXPECT_TRUE(WaitFor([&] { return Media().position() == 0; })) << "rewound to the start";

  player->Close();
  Settle();
  EXPECT_EQ(Media().playbackState(), QMediaPlayer::StoppedState);
  EXPECT_TRUE(Media().source().isEmpty());
  EXPECT_FALSE(Picture()->isVisible());
}

TEST_F(DesktopMediaPlayerTest, ARectangleWithoutWidthAndHeightShowsTheVideoAtItsOwnSize) {
  GiveFile("clip.avi", MotionJpegAvi(30, 10));
  // Right equals left and bottom equals top, so just the corner 8,6 is taken from the rectangle.
  player->SetDisplayRect({8, 6, 8, 6});
  ASSERT_TRUE(player->Open());
  player->Play();
  Settle();
  // Waits because the video widget may not exist yet, or not yet have the clip's size.
  EXPECT_TRUE(WaitFor([&] { return Picture() && Picture()->geometry() == QRect(8, 6, kClipWidth, kClipHeight); }))
      << (Picture() ? Picture()->width() : -1) << "x" << (Picture() ? Picture()->height() : -1);
}

TEST_F(DesktopMediaPlayerTest, AFileThatIsNoVideoIsRefusedAndOneQtCannotPlayComesBackAsAnError) {
  GiveFile("notes.avi", "1,2,3\r\n");
  EXPECT_FALSE(player->Open());
  Settle();
  EXPECT_EQ(player->Mode(), forms::MediaMode::Closed);
  EXPECT_TRUE(Media().source().isEmpty()) << "Qt is never given a refused file";

  // Gone between the model's check and the screen's opening.
  GiveFile("gone.avi", MotionJpegAvi(3, 10));
  ASSERT_TRUE(player->Open()) << "its first bytes are an AVI's";
  // Nothing may run Qt's events between Open and this removal, or the view could open the file
  // while it is still there.
  std::filesystem::remove(text::ToSystemPath(player->FileName()));
  player->Play();
  Settle();
  EXPECT_TRUE(WaitFor([&] { return errors > 0; }));
  // The counter isn't reset within the test, so this also shows that the refused file raised no
  // OnError.
  EXPECT_EQ(errors, 1) << "one report for the file, however many errors the pipeline gives";
  EXPECT_NE(player->ErrorMessage(), "");
  EXPECT_EQ(player->Mode(), forms::MediaMode::Playing) << "the mode stays the model's";
}

}  // namespace
