// The record lines of this PC's own actions on the explanation page.
#include "base/notice_text.h"
#include "base/time_text.h"
#include "main_window/talk2e.h"
#include "platform/forms/application.h"
#include "platform/text/cp932.h"

void Ttalk2e::AddInputRecord(const std::string& text) {
  RichEdit3->Lines().Add(PlainClockText(forms::App()->Loop().LocalTime()) + sj(u8",[自分],") + text);
}

// Every writer of the page (own input, received lines, search records) ends
// here, so the bound holds whichever adds the line.
void Ttalk2e::RichEdit3Change(forms::Component*) {
  if (!TrimmedInputRecord.KeepWithin(RichEdit3->Lines(), kMaxInputRecordLines))
    PostMessageLog(TrimmedLinesLostNotice(sj(u8"説明ページ")));
}

// A file that cannot take a line is reported once: the notice would
// otherwise come with every caption.
void Ttalk2e::KeepShownCaption(const std::string& line) {
  ++UnsavedCaptions;
  if (ShownCaptions.Add(line) || ShownCaptionsFailed) return;
  ShownCaptionsFailed = true;
  PostMessageLog(sj(u8"表示した字幕を作業ファイルに書けませんでした。異常終了した時は、それらの行は残りません。"));
}

void Ttalk2e::KeepShownCaptionsForNextStart(const std::string& why) {
  const text::WorkFile& journal = ShownCaptions.File();
  if (journal.LineCount() == 0) return;
  PostMessageLogAndStderr(why + sj(u8"表示した字幕 ") + std::to_string(journal.LineCount()) +
                          sj(u8" 行は作業ファイル「") + journal.Path() +
                          sj(u8"」に残しました。次の起動時に「表示した字幕（前回終了時の未保存分）」のファイルにします。"));
}
