// The log viewer's encryption page and the reading of encrypted logs onto the
// read view. The cipher of both runs off the loop; their own button stays
// hidden until the result is back, so that neither can be started twice.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/file_names.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/loop/event_loop.h"
#include "platform/text/cp932.h"
#include "web_and_logs/log_cipher.h"
#include "web_and_logs/log_viewer1.h"
#include "web_and_logs/log_viewer2.h"

namespace {

const char8_t* const kEncryptedLogFilter = u8"暗号化ログ(*.txt)|*.txt|全てのファイル(*.*)|*.*";

void ShowStatus(forms::Label& label, const std::string& text, gfx::Color colour) {
  label.SetCaption(text);
  label.SetFontColor(colour);
}

std::string Progress(int done, int total) { return std::to_string(done) + "/" + std::to_string(total); }

// Runs work on the worker and hands its result to done on the loop. The
// worker before has posted its result already: its button was hidden until
// that result was taken.
template <typename Work, typename Done>
void RunOffLoop(std::jthread& worker, Work work, Done done) {
  if (worker.joinable()) worker.join();
  evloop::EventLoop& loop = evloop::Current();
  worker = std::jthread([&loop, work = std::move(work), done = std::move(done)]() mutable {
    loop.Post([done = std::move(done), result = work()]() mutable { done(std::move(result)); });
  });
}

}  // namespace

void TFlog_viewer1::Button1Click(forms::Component*) {
  OpenDialog2->DefaultExt = "txt";
  OpenDialog2->FileName = sj(u8"ログ.txt");
  OpenDialog2->Filter = sj(u8"Hanasoのログ(*.txt)|*.txt|全てのファイル(*.*)|*.*");
  if (!OpenDialog2->Execute()) return;
  const std::string file = OpenDialog2->FileName;
  const auto shown = [this, file] {
    Label10->SetCaption(BareName(file));
    ShowStatus(*Label11, sj(u8"未処理"), gfx::kBlack);
  };
  LoadPickedFileOffLoop(*this, file, sj(u8"指定したファイルがありません。"), [this, file, shown](text::Strings&& loaded) {
    if (CheckBox2->Checked()) return AddLinesOffLoop(*RichEdit1, file, std::move(loaded), shown);
    RichEdit1->Lines().Assign(std::move(loaded));
    shown();
  });
}

void TFlog_viewer1::AddLinesOffLoop(forms::CustomMemo& memo, const std::string& fileName, text::Strings&& lines,
                                    std::function<void()> added) {
  ReadPickedFileOffLoop(*this, fileName,
                        [&memo, count = memo.Lines().Count(), lines = std::make_shared<text::Strings>(std::move(lines)),
                         added = std::move(added)] {
                          lines->MakeRoomBefore(count);
                          return evloop::Worker::HandOver([&memo, lines, added] {
                            memo.Lines().AddStrings(std::move(*lines));
                            added();
                          });
                        });
}

void TFlog_viewer1::CheckBox1Click(forms::Component*) { RichEdit1->SetWordWrap(CheckBox1->Checked()); }

void TFlog_viewer1::Button7Click(forms::Component*) {
  ShowStatus(*Label11, sj(u8"暗号化処理中"), gfx::kRed);
  Button7->Hide();
  SaveDialog1->DefaultExt = "txt";
  SaveDialog1->FileName = sj(u8"暗号化ログ.txt");
  SaveDialog1->Filter = sj(kEncryptedLogFilter);
  if (!SaveDialog1->Execute()) {
    ShowStatus(*Label11, sj(u8"暗号化未処理"), gfx::kBlack);
    Button7->Show();
    return;
  }
  const std::string fileName = SaveDialog1->FileName;
  // The text's own lines: wrapping at the right edge is only how the page shows them.
  RunOffLoop(
      EncryptionWorker,
      [plain = RichEdit1->Lines().Lines(), key = Edit2->Text()] { return log_cipher::EncryptLogLines(plain, key); },
      [this, fileName](log_cipher::Lines fileLines) { SaveEncryptedLog(fileName, std::move(fileLines)); });
}

void TFlog_viewer1::SaveEncryptedLog(const std::string& fileName, std::vector<std::string> fileLines) {
  const int count = static_cast<int>(fileLines.size());
  RichEdit2->Lines().Assign(std::move(fileLines));
  ShowStatus(*Label11, Progress(count, count), gfx::kBlue);
  if (!RichEdit2->Lines().SaveToFile(fileName)) {
    talk2e->PostMessageLog(sj(u8"暗号化したログを保存できませんでした。") + fileName);
    ShowStatus(*Label11, sj(u8"暗号化未処理"), gfx::kBlack);
  } else {
    ShowStatus(*Label11, sj(u8"暗号化保存完了"), gfx::kBlack);
    Label9->SetCaption(BareName(fileName));
  }
  Button7->Show();
}

void TFlog_viewer1::EndReading(const char8_t* status) {
  ShowStatus(*Label12, sj(status), gfx::kBlack);
  Button8->Show();
  TrackBar1->SetFocus();
}

void TFlog_viewer1::Button8Click(forms::Component*) {
  ShowStatus(*Label12, sj(u8"暗号解読中"), gfx::kRed);
  Button8->Hide();
  OpenDialog1->DefaultExt = "txt";
  OpenDialog1->FileName = sj(u8"暗号化ログ.txt");
  OpenDialog1->Filter = sj(kEncryptedLogFilter);
  // The file and the view keep what they hold until a file decrypted; the
  // file is read off the loop, then decrypted off it.
  const auto notRead = [this] { EndReading(u8"未処理"); };
  if (!OpenDialog1->Execute()) {
    notRead();
    return;
  }
  const std::string fileName = OpenDialog1->FileName;
  const log_cipher::Generation generation = RadioButton1->Checked()   ? log_cipher::Generation::Lv1
                                            : RadioButton2->Checked() ? log_cipher::Generation::Lv2
                                                                      : log_cipher::Generation::Lv3;
  // The file's lines move to the worker whole: copying them would hold the loop.
  const auto decrypt = [this, fileName, key = Edit1->Text(), generation](text::Strings&& file) {
    RunOffLoop(
        ReadingWorker,
        [fileName, file = std::make_shared<text::Strings>(std::move(file)), key, generation] {
          DecryptedFile read{fileName, std::move(*file), std::nullopt};
          read.FileLines.DropFinalLineBreak();  // the view shows the lines alone
          if (auto plain = log_cipher::DecryptLogLines(read.FileLines.Lines(), key, generation)) {
            read.Plain.emplace().Assign(std::move(*plain));
            read.Plain->IndexLineStarts();
          } else {
            read.FileLines = {};  // freed here: freeing a long file's lines costs the loop more than a tick
          }
          return read;
        },
        [this](DecryptedFile read) { ShowDecryptedLog(std::move(read)); });
  };
  if (!LoadPickedFileOffLoop(*this, fileName, sj(u8"指定したファイルがありません。"), decrypt, notRead)) notRead();
}

void TFlog_viewer1::ShowDecryptedLog(DecryptedFile read) {
  if (!read.Plain) {
    talk2e->PostMessageLog(sj(u8"パスワードが違うか、ファイルに変更が加えられている。"));
    EndReading(u8"解読できません。");
    return;
  }
  RichEdit4->Lines().Assign(std::move(read.FileLines));
  Label8->SetCaption(BareName(read.Name));
  const int count = read.Plain->Count();
  Flog_viewer2->RichEdit3->Lines().Assign(std::move(*read.Plain));
  ShowStatus(*Label12, Progress(count, count), gfx::kBlue);
  LayoutReadView();
  ShowFromRow(0);
  EndReading(u8"解読完了");
}
