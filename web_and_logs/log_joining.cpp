// The record log page: loading display logs and joining them, the backquote
// and line-break processings, saving and clearing the joined text.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/file_names.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/loop/worker.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "web_and_logs/log_join.h"
#include "web_and_logs/log_viewer1.h"

namespace {

bool Confirmed(const std::string& question) {
  return forms::MessageDlg(question, forms::MsgDlgType::Confirmation, forms::mbYes | forms::mbNo) == forms::mrYes;
}

void PostNotices(const logjoin::Lines& notices) {
  for (const std::string& notice : notices) talk2e->PostMessageLog(notice);
}

// Asks the questions the join needs, in order; nothing when one is answered
// No. Each is answered once: a question asked again ends the load too, so
// that the asking ends after the two answers there are.
std::optional<logjoin::JoinPlan> JoinAsConfirmed(const logjoin::Lines& joined, logjoin::LogKind kind,
                                                 std::span<const std::string> loaded) {
  logjoin::JoinAnswers answers;
  for (;;) {
    logjoin::JoinPlan plan = logjoin::PlanJoin(joined, kind, loaded, answers);
    if (plan.question == logjoin::JoinQuestion::None) return plan;
    bool& answer =
        plan.question == logjoin::JoinQuestion::AppendMismatch ? answers.mismatchConfirmed : answers.kindConfirmed;
    if (answer || !Confirmed(logjoin::QuestionText(plan.question))) return std::nullopt;
    answer = true;
  }
}

// The joined text's line count and its length in bytes, each line with its CR LF.
void ShowJoinedCounts(TFlog_viewer1& viewer) {
  const text::Strings& joined = viewer.RichEdit3->Lines();
  viewer.Label20->SetCaption(std::to_string(joined.Count()));
  viewer.Label22->SetCaption(std::to_string(joined.Bytes() + 2 * static_cast<size_t>(joined.Count())));
}

}  // namespace

void TFlog_viewer1::Button6Click(forms::Component*) {
  OpenDialog2->DefaultExt = "txt";
  OpenDialog2->FileName = sj(u8"ログ.txt");
  OpenDialog2->Filter = sj(u8"Hanasoのログ(*.txt)|*.txt|全てのファイル(*.*)|*.*");
  if (JoinHelpShown && Confirmed(sj(u8"説明文を消しますか？"))) RichEdit3->Lines().Clear();
  JoinHelpShown = false;
  if (!OpenDialog2->Execute()) return;
  const std::string fileName = OpenDialog2->FileName;
  LoadPickedFileOffLoop(*this, fileName, sj(u8"ログを読み込めませんでした：") + fileName,
                        [this, fileName](text::Strings&& file) { PrepareLogToJoin(fileName, std::move(file)); });
}

void TFlog_viewer1::PrepareLogToJoin(const std::string& fileName, text::Strings&& file) {
  ReadPickedFileOffLoop(
      *this, fileName,
      [this, fileName, room = RichEdit3->Lines().Count(), file = std::make_shared<text::Strings>(std::move(file))] {
        auto log = std::make_shared<LogToJoin>(LogToJoin{fileName, logjoin::LoadLog(file->Lines()), {}, room});
        file->Clear();
        log->Lines.Assign(std::exchange(log->Log.lines, {}));
        log->Lines.IndexLineStarts();
        log->Lines.MakeRoomBefore(room);
        return evloop::Worker::HandOver([this, log] { JoinLog(std::move(*log)); });
      });
}

void TFlog_viewer1::JoinLog(LogToJoin log) {
  PostNotices(log.Log.notices);
  const auto loaded = std::span(log.Lines.Lines()).subspan(static_cast<size_t>(log.Room));
  const std::optional<logjoin::JoinPlan> plan = JoinAsConfirmed(RichEdit3->Lines().Lines(), log.Log.kind, loaded);
  if (!plan) return;
  PostNotices(plan->notices);
  if (plan->dropLastLine) log.Lines.Delete(log.Lines.Count() - 1);
  text::Strings& joined = RichEdit3->Lines();
  joined.BeginUpdate();
  while (static_cast<size_t>(joined.Count()) > plan->kept) joined.Delete(joined.Count() - 1);
  joined.AddStrings(std::move(log.Lines));
  joined.EndUpdate();
  Label6->SetCaption(BareName(log.Name));
  ShowJoinedCounts(*this);
}

// The processings run to their end without running the loop (milliseconds
// for a day's logs), so a line number between lines would never reach the
// screen: their progress labels say when each is done.
void TFlog_viewer1::Button9Click(forms::Component*) {
  logjoin::Lines lines = RichEdit3->Lines().Lines();
  for (std::string& line : lines) line = logjoin::ReplaceBackquoteCodes(line);
  RichEdit3->Lines().Assign(std::move(lines));
  Label19->SetCaption(sj(u8"処理終了"));
  ShowJoinedCounts(*this);
}

void TFlog_viewer1::Button13Click(forms::Component*) {
  RichEdit3->Lines().Assign(logjoin::JoinLinesIntoSentences(RichEdit3->Lines().Lines()));
  Label23->SetCaption(sj(u8"処理終了"));
  ShowJoinedCounts(*this);
}

void TFlog_viewer1::Button10Click(forms::Component*) {
  SaveLinesAsText(*SaveDialog1, sj(u8"記録ログ.txt"), *RichEdit3, *Label18);
}

void TFlog_viewer1::Button11Click(forms::Component*) {
  RichEdit3->Lines().Clear();
  JoinHelpShown = false;
  ShowJoinedCounts(*this);
}
