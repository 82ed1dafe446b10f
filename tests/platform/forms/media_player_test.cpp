/*
 * Checks a media player component that judges a file by its first bytes, keeps a mode and a
 * pending move of the position, logs its calls and passes changes on to a front end. The fixture
 * writes small files into a folder of its own; the tests then drive the player by direct calls or
 * simulated button presses and read its state back. Where a front end takes part, the loop has to
 * run between steps, because syncs are gathered until then.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "tests/platform/forms/forms_fixture.h"
#include "tests/platform/forms/recording_front_end.h"

namespace forms::test {
namespace {

using namespace std::string_literals;

class MediaPlayerTest : public FormsTest {
protected:
  // The folder must exist before FileWith runs, since an output stream creates files but no
  // directories.
  MediaPlayerTest() {
    std::filesystem::create_directories(folder_);
    player->SetParent(form);
  }
  ~MediaPlayerTest() override { std::filesystem::remove_all(folder_); }

  // A file of the folder holding bytes; its CP932 name.
  std::string FileWith(const char8_t* name, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // test opens the file. A file of the same name is overwritten.
    std::ofstream(folder_ / std::filesystem::path(name), std::ios::binary) << bytes;
    return Cp932Name(name);
  }
  // Folder and name are converted separately and joined as CP932 bytes. An empty name yields the
  // folder itself, which the refusal test relies on.
  std::string Cp932Name(const char8_t* name) const { return text::FromUtf8(folder_.string() + "/") + sj(name); }
  // A player holding an opened video.
  void OpenVideo() {
    // The s suffix keeps the zero bytes: the literal is 16 bytes long, where a plain C string
    // would end after the fifth.
    player->SetFileName(FileWith(u8"clip.avi", "RIFF\x10\0\0\0AVI LIST"s));
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(player->Open());
    // Dropping the two setup calls lets a test read the log as its own.
    player->Calls.clear();
  }

  // The process id keeps test processes running side by side out of each other's folder.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("hanaso-media-player-" + std::to_string(getpid()));
  MediaPlayer* player = form->Make<MediaPlayer>("MediaPlayer1");
};

// "RIFF" is any RIFF file (a WAVE sound too); the form type at offset 8
// makes it a video.
TEST_F(MediaPlayerTest, OpensOnlyFilesWhoseFirstBytesAreAVideoContainers) {
  const struct {
    const char* what;
    // Rows with zero bytes need the s suffix. The MP4 literal is split because f is a hex digit
    // and would otherwise be read as part of the escape before it.
    std::string bytes;
    // The refused rows include near misses: "another GUID" differs from the ASF row only in its
    // sixteenth byte, 6D against 6C, and the cut RIFF row has 10 bytes where the form type would
    // need 12.
    bool video;
  } cases[] = {
      {"AVI", "RIFF\x24\x10\0\0AVI LIST"s, true},
      {"WMV/ASF", "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C\x70"s, true},
      {"MPEG program stream", "\x00\x00\x01\xBA\x44"s, true},
      {"MPEG video stream", "\x00\x00\x01\xB3\x14"s, true},
      {"MP4", "\x00\x00\x00\x20" "ftypisom"s, true},
      {"MOV", "\x00\x00\x00\x14" "ftypqt  "s, true},
      {"Matroska/WebM", "\x1A\x45\xDF\xA3\x9F"s, true},
      {"Ogg", "OggS\x00\x02"s, true},
      {"JPEG", "\xFF\xD8\xFF\xE0\x00\x10JFIF"s, false},
      {"text", "1,2,3\r\n", false},
      {"WAVE sound", "RIFF\x24\x10\0\0WAVEfmt "s, false},
      {"RIFF cut before its form type", "RIFF\x24\x10\0\0AV"s, false},
      {"ASF header GUID cut short", "\x30\x26\xB2\x75\x8E\x66\xCF\x11"s, false},
      {"another GUID", "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6D"s, false},
      {"MPEG start code of a slice", "\x00\x00\x01\x01"s, false},
      {"'ftyp' not at offset 4", "ftyp\x00\x00\x00\x20"s, false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The name stays the same for every row, so neither it nor its extension can decide the
    // result.
    player->SetFileName(FileWith(u8"video.dat", c.bytes));
    EXPECT_EQ(player->Open(), c.video);
    EXPECT_EQ(player->Mode(), c.video ? MediaMode::Stopped : MediaMode::Closed);
    player->Close();
  }
}

TEST_F(MediaPlayerTest, RefusesWhatIsNoReadableFileWithoutWaitingOnIt) {
  const std::string pipe = Cp932Name(u8"pipe.avi");
  // Opening a pipe for reading normally blocks until a writer comes, so a player that simply
  // opened it would hang here rather than fail. Mode 0600 lets the owner read it, so permissions
  // are not the reason for the refusal.
  ASSERT_EQ(mkfifo(text::ToSystemPath(pipe).c_str(), 0600), 0);
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"no name", ""},
      {"missing", Cp932Name(u8"missing.avi")},
      {"a folder", Cp932Name(u8"")},
      {"a pipe no one writes to", pipe},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player->SetFileName(c.name);
    EXPECT_FALSE(player->Open());
    EXPECT_EQ(player->Mode(), MediaMode::Closed);
  }
}

TEST_F(MediaPlayerTest, TheFileNameIsCp932AndOpensTheFileOfItsUtf8Name) {
  // The file is created under its UTF-8 name while the player gets the CP932 bytes, so Open
  // succeeds only if the name is converted back.
  player->SetFileName(FileWith(u8"ページ動画.avi", "RIFF\x24\x10\0\0AVI LIST"s));
  EXPECT_TRUE(player->Open());
}

TEST_F(MediaPlayerTest, AFailedOpenLeavesThePlayerClosedEvenWhenAVideoWasOpen) {
  OpenVideo();
  // Playing first makes the later Closed a real change of mode.
  player->Play();
  player->SetFileName(FileWith(u8"picture.jpg", "\xFF\xD8\xFF\xE0"s));
  EXPECT_FALSE(player->Open());
  EXPECT_EQ(player->Mode(), MediaMode::Closed);
  player->Play();
  EXPECT_EQ(player->Mode(), MediaMode::Closed) << "nothing plays until a video opens";
}

TEST_F(MediaPlayerTest, TheModeAndThePositionFollowTheCallsAndNothingMovesWhileClosed) {
  using Origin = MediaSeek::Origin;
  const struct {
    std::vector<void (MediaPlayer::*)()> calls;
    MediaMode mode;
    // An empty value means no move is pending. Previous and Next replace what was pending, and
    // steps then count from the new origin: Step, Previous, Step goes from Here 1 to Start 0 to
    // Start 1.
    MediaSeek seek;
  } cases[] = {
      {{&MediaPlayer::Play}, MediaMode::Playing, {}},
      {{&MediaPlayer::Play, &MediaPlayer::Pause}, MediaMode::Paused, {}},
      {{&MediaPlayer::Play, &MediaPlayer::Pause, &MediaPlayer::Play}, MediaMode::Playing, {}},
      {{&MediaPlayer::Play, &MediaPlayer::Stop}, MediaMode::Stopped, {}},
      {{&MediaPlayer::Play, &MediaPlayer::Previous}, MediaMode::Stopped, {Origin::Start, 0}},
      {{&MediaPlayer::Play, &MediaPlayer::Next}, MediaMode::Stopped, {Origin::End, 0}},
      {{&MediaPlayer::Step, &MediaPlayer::Step}, MediaMode::Paused, {Origin::Here, 2}},
      {{&MediaPlayer::Next, &MediaPlayer::Back}, MediaMode::Paused, {Origin::End, -1}},
      {{&MediaPlayer::Step, &MediaPlayer::Previous, &MediaPlayer::Step}, MediaMode::Paused, {Origin::Start, 1}},
      {{&MediaPlayer::Play, &MediaPlayer::Close}, MediaMode::Closed, {}},
      {{&MediaPlayer::Close, &MediaPlayer::Play, &MediaPlayer::Previous, &MediaPlayer::Step}, MediaMode::Closed, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    // Opening again must also drop the last case's move: the case of two steps follows one that
    // ended at End 0, yet expects Here 2.
    OpenVideo();
    for (auto call : cases[i].calls) (player->*call)();
    EXPECT_EQ(player->Mode(), cases[i].mode);
    EXPECT_EQ(player->PendingSeek(), cases[i].seek);
  }
}

TEST_F(MediaPlayerTest, RecordsEveryCallWithItsArgumentAndKeepsOnlyTheLatest) {
  Panel* panel = form->Make<Panel>("Panel2");
  const std::string name = FileWith(u8"clip.avi", "RIFF\x10\0\0\0AVI LIST"s);
  player->SetFileName(name);
  player->SetDisplay(panel);
  player->SetDisplayRect({10, 20, 330, 260});
  player->Close();
  player->Open();
  player->Play();
  // A null display is logged with an empty name, hence the trailing space expected below.
  player->SetDisplay(nullptr);
  EXPECT_EQ(player->Calls, (std::deque<std::string>{"SetFileName " + name, "SetDisplay Panel2",
                                                    "SetDisplayRect 10,20,330,260", "Close", "Open", "Play",
                                                    "SetDisplay "}));
  EXPECT_EQ(player->DisplayRect().Width(), 320);

  // Stops are logged even when the player is already stopped. This many push out the seven earlier
  // calls, and Pause then drops the oldest Stop.
  for (size_t i = 0; i < MediaPlayer::kMaxCalls; ++i) player->Stop();
  player->Pause();
  EXPECT_EQ(player->Calls.size(), MediaPlayer::kMaxCalls);
  EXPECT_EQ(player->Calls.back(), "Pause");
  EXPECT_EQ(player->Calls.front(), "Stop");
}

TEST_F(MediaPlayerTest, TheScreensErrorIsKeptUntilTheNextOpenAndRunsOnErrorUnlessThePlayerIsClosed) {
  int errors = 0;
  player->OnError = Counter(errors);
  OpenVideo();
  player->Play();
  player->ReportError("Could not demultiplex stream.");
  EXPECT_EQ(player->ErrorMessage(), "Could not demultiplex stream.");
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(player->Mode(), MediaMode::Playing) << "the program's calls decide the mode";

  ASSERT_TRUE(player->Open());
  EXPECT_EQ(player->ErrorMessage(), "");
  player->Close();
  player->ReportError("late");
  EXPECT_EQ(player->ErrorMessage(), "");
  EXPECT_EQ(errors, 1) << "a report about a file already closed";

  // The player was closed above, and a closed one would ignore the report before reaching the
  // handler.
  OpenVideo();
  player->OnError = [](Component*) { throw std::runtime_error("handler failed"); };
  player->ReportError("again");
  EXPECT_EQ(app.ExceptionCount(), 1) << "what the handler throws goes to the application";
}

TEST_F(MediaPlayerTest, AButtonPressedDoesItsCallThenOnClickAndADisabledPlayerTakesNone) {
  OpenVideo();
  std::vector<std::string> clicks;
  // The handler copies the newest log entry, so the names match only if the button's call ran
  // before OnClick.
  player->OnClick = [&](Component*) { clicks.push_back(player->Calls.back()); };
  AsUser(*player).PressMediaButton(MediaButton::Play);
  AsUser(*player).PressMediaButton(MediaButton::Prev);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Previous"}));
  EXPECT_EQ(player->PendingSeek().From, MediaSeek::Origin::Start);

  player->SetEnabled(false);
  AsUser(*player).PressMediaButton(MediaButton::Play);
  EXPECT_EQ(player->Mode(), MediaMode::Stopped);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(MediaPlayerTest, TheScreenLearnsEachChangeAndAMoveOfThePositionOnce) {
  RecordingFrontEnd view;
  app.SetFrontEnd(&view);
  form->Show();
  loop.RunPending();
  OpenVideo();
  loop.RunPending();
  // These three calls reach the screen as one sync. Mode is in it although the player goes from
  // Stopped through Playing back to Stopped.
  player->SetDisplayRect({0, 0, 320, 240});
  player->Play();
  player->Previous();
  EXPECT_TRUE(player->PendingSeek().Any());
  loop.RunPending();
  EXPECT_FALSE(player->PendingSeek().Any()) << "the screen has made the move";
  // The player is already stopped and the rectangle is the same, so this run of the loop adds no
  // sync.
  player->Stop();
  player->SetDisplayRect({0, 0, 320, 240});
  loop.RunPending();
  const std::vector<PropertySet> syncs = view.SyncsOf("MediaPlayer1");
  ASSERT_EQ(syncs.size(), 2u) << "calls that change nothing are not reported";
  EXPECT_EQ(syncs[0], (PropertySet{Property::Media, Property::Mode}));
  EXPECT_EQ(syncs[1], (PropertySet{Property::Display, Property::Mode, Property::Position}));
  // The view is local to the test, so the application must let go of it before it is destroyed.
  app.SetFrontEnd(nullptr);
}

// The page video plays on the main window while the window holding the
// player may never be shown.
TEST_F(MediaPlayerTest, APlayerOnAHiddenFormGetsItsViewOnceTheFormOfItsDisplayIsShown) {
  Form* hidden = app.Make<Form>("Form2");
  auto* other = hidden->Make<MediaPlayer>("MediaPlayer2");
  other->SetParent(hidden);
  Panel* panel = form->Make<Panel>("Panel2");
  panel->SetParent(form);
  // The display sits on another form than the player, and showing that form is what gives the
  // player its view.
  other->SetDisplay(panel);
  RecordingFrontEnd view;
  app.SetFrontEnd(&view);
  loop.RunPending();
  other->SetFileName(FileWith(u8"clip.avi", "RIFF\x10\0\0\0AVI LIST"s));
  ASSERT_TRUE(other->Open());
  loop.RunPending();
  EXPECT_EQ(std::count(view.made.begin(), view.made.end(), "MediaPlayer2"), 0) << "no form of it shown yet";

  form->Show();
  loop.RunPending();
  other->Play();
  loop.RunPending();
  EXPECT_EQ(std::count(view.made.begin(), view.made.end(), "MediaPlayer2"), 1);
  // The player gets its view without its own form being given one.
  EXPECT_EQ(std::count(view.made.begin(), view.made.end(), "Form2"), 0);
  app.SetFrontEnd(nullptr);
}

}  // namespace
}  // namespace forms::test
