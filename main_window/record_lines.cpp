// The record lines of this PC's own actions on the explanation page, and the
// bounds of what peers add to it.
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/time_text.h"
#include "main_window/message_log.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"

void Ttalk2e::AddInputRecord(const std::string& text) {
  RichEdit3->Lines().Add(PlainClockText(forms::App()->Loop().LocalTime()) + sj(u8",[自分],") + text);
}

namespace {

// A record line without the time in front of it: "h:m:s:ms," or a date and
// time, as the writers put them.
std::string_view WithoutTime(std::string_view line) {
  const size_t text = line.find_first_not_of("0123456789:/-_ ");
  return text == std::string_view::npos ? std::string_view() : line.substr(text);
}

int64_t LineBytes(const std::string& line) { return static_cast<int64_t>(line.size()) + 2; }

}  // namespace

// Every writer of the page (own input, received lines, search records) ends
// here, so the bounds hold whichever adds the line. A line added while a
// peer's datagram is handled is that peer's.
void Ttalk2e::RichEdit3Change(forms::Component*) {
  if (AdjustingInputRecord) return;
  const text::Strings& record = RichEdit3->Lines();
  const text::LineChange change = record.LastChange();
  if (!NoticeSenderScope::Current().empty() && change.Removed == 0 && change.Added > 0 &&
      change.First + change.Added == record.Count())
    AdmitPeerRecordLines(change.First);
  KeepInputRecordWithin();
}

void Ttalk2e::EditInputRecord(const std::function<void(text::Strings& record)>& edit) {
  AdjustingInputRecord = true;
  edit(RichEdit3->Lines());
  AdjustingInputRecord = false;
}

void Ttalk2e::AdmitPeerRecordLines(int first) {
  const std::string& sender = NoticeSenderScope::Current();
  const std::vector<std::string>& lines = RichEdit3->Lines().Lines();
  if (first == static_cast<int>(lines.size()) - 1) return AdmitLastPeerLine(sender);
  std::vector<std::string> appended(lines.begin() + first, lines.end());
  EditInputRecord([first](text::Strings& record) {
    while (record.Count() > first) record.Delete(record.Count() - 1);
  });
  for (std::string& line : appended) {
    EditInputRecord([&line](text::Strings& record) { record.Add(std::move(line)); });
    AdmitLastPeerLine(sender);
  }
}

// A repeat of the kept line just before it becomes the count line of the
// repeats, which later repeats update while it stays the page's last line.
void Ttalk2e::AdmitLastPeerLine(const std::string& sender) {
  const text::Strings& record = RichEdit3->Lines();
  const int last = record.Count() - 1;
  const std::string line = record[last];
  const std::string key(WithoutTime(line));
  const bool repeat = sender == PeerRecord.Sender && key == PeerRecord.Key && last > 0 &&
                      record[last - 1] == PeerRecord.LastLine;
  if (repeat) {
    const std::string count = PlainClockText(forms::App()->Loop().LocalTime()) + ",[" + sender +
                              sj(u8"],（上と同じ受信の繰り返し ") + std::to_string(++PeerRecord.Repeats) +
                              sj(u8" 回）");
    if (PeerRecord.Repeats == 1) PeerRecord.Bytes += LineBytes(count);
    EditInputRecord([&](text::Strings& edited) {
      if (PeerRecord.Repeats > 1) edited.Delete(last);
      edited.Put(edited.Count() - 1, count);
    });
    PeerRecord.LastLine = count;
    return;
  }
  if (PeerRecord.Bytes + LineBytes(line) > kMaxPeerRecordSessionBytes) return LeaveOutLastPeerLine();
  PeerRecord.Bytes += LineBytes(line);
  PeerRecord.Sender = sender;
  PeerRecord.Key = key;
  PeerRecord.LastLine = line;
  PeerRecord.Repeats = 0;
}

// The count of the lines left out stands in the page's first line.
void Ttalk2e::LeaveOutLastPeerLine() {
  EditInputRecord([](text::Strings& record) { record.Delete(record.Count() - 1); });
  const bool noticeShown = HasLeftOutNotice();
  PeerRecord.Notice = sj(u8"【入力の記録の上限】他のパソコンから受信した行が ") +
                      std::to_string(kMaxPeerRecordSessionBytes >> 20) + sj(u8"MB を超えたので、その後の ") +
                      std::to_string(++PeerRecord.LeftOut) + sj(u8" 行は残していません（このパソコンの入力はすべて残します）。");
  EditInputRecord([&](text::Strings& record) {
    if (noticeShown)
      record.Put(0, PeerRecord.Notice);
    else
      record.Insert(0, PeerRecord.Notice);
  });
}

bool Ttalk2e::HasLeftOutNotice() const {
  return PeerRecord.LeftOut > 0 && RichEdit3->Lines().Count() > 0 && RichEdit3->Lines()[0] == PeerRecord.Notice;
}

// The oldest lines move to the work file; the notice of what was left out
// stays first on the page.
void Ttalk2e::KeepInputRecordWithin() {
  text::Strings& record = RichEdit3->Lines();
  if (record.Count() <= kMaxInputRecordLines && record.Bytes() <= kMaxInputRecordBytes) return;
  const std::vector<std::string>& lines = record.Lines();
  const size_t first = HasLeftOutNotice() ? 1 : 0;
  const size_t from = FirstLineWithinBounds(lines, first, kMaxInputRecordLines, kMaxInputRecordBytes);
  if (from <= first) return;
  TrimmedInputRecord.Append(std::span<const std::string>(lines.data() + first, from - first));
  std::vector<std::string> rest(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(first));
  rest.insert(rest.end(), lines.begin() + static_cast<ptrdiff_t>(from), lines.end());
  EditInputRecord([&rest](text::Strings& edited) { edited.Assign(std::move(rest)); });
}

void Ttalk2e::KeepShownCaption(const std::string& line) {
  ++UnsavedCaptions;
  ShownCaptions.Add(line);
}

// Reported once: the notice would otherwise come with every loop turn that
// shows a caption.
void Ttalk2e::ReportShownCaptionsUnwritten() {
  if (std::exchange(ShownCaptionsFailed, true)) return;
  PostMessageLog(sj(u8"表示した字幕を作業ファイルに書けませんでした。異常終了した時は、それらの行は残りません。"));
}

void Ttalk2e::KeepShownCaptionsForNextStart(const std::string& why) {
  ShownCaptions.Flush();  // the lines of the turn that closes, too
  const text::WorkFile& journal = ShownCaptions.File();
  if (journal.LineCount() == 0) return;
  PostMessageLogAndStderr(why + sj(u8"表示した字幕 ") + std::to_string(journal.LineCount()) +
                          sj(u8" 行は作業ファイル「") + journal.Path() +
                          sj(u8"」に残しました。次の起動時に「表示した字幕（前回終了時の未保存分）」のファイルにします。"));
}
