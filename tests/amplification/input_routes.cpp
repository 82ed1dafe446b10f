#include "tests/amplification/input_routes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/settings_text.h"
#include "correction/teisei.h"
#include "external/dll_main.h"
#include "external/renshu.h"
#include "fixed_slides/tabletennis1.h"
#include "fixed_slides/tabletennis2.h"
#include "input/fkey_memo_9i.h"
#include "input/sub_input_9i.h"
#include "internet/ip_list.h"
#include "main_window/talk2e.h"
#include "main_window/text_file.h"
#include "platform/forms/as_user.h"
#include "platform/text/cp932.h"
#include "platform/text/rtf.h"
#include "preroll/genkou_mae.h"
#include "preroll/temp_mae_9i.h"
#include "side_channels/karaoke.h"
#include "side_channels/pad_input.h"
#include "slide_editor/slide_editer.h"
#include "slide_player/slide_mae_9s.h"
#include "tests/support/bridge_on.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/partner_practice.h"
#include "web_and_logs/log_viewer1.h"

namespace amplification {

namespace {

constexpr const char* kMember = "192.168.1.21";
constexpr const char* kOwnIP = "192.168.1.10";
constexpr size_t kMegabyte = size_t{1} << 20;

// === Datagrams ===

void MemberSends(Program& program, int port, const std::string& datagram) {
  const auto to = static_cast<uint16_t>(port);
  program.lan.Inject(kMember, to, kOwnIP, to, datagram);
  program.loop.RunPending();
}

void MemberOne(Program&) {
  talk2e->Members[0].Address->SetText(kMember);
  talk2e->Members[0].Enable->SetChecked(true);
}

// The display's surfaces are made when first drawn on, at the screen's size:
// a caption line shown and scrolled in first makes them, so that what is
// measured is the datagram's own cost.
void MemberOneWithTheDisplayDrawn(Program& program) {
  MemberOne(program);
  MemberSends(program, talk2e->DisplayPort, "warm-up");
  program.loop.Advance(3000);
}

void Receiving(Program& program) {
  MemberOne(program);
  talk2e->CheckBox46->SetChecked(true);       // ruby
  Fpad_input->CheckBox1->SetChecked(true);    // pad strokes
  Fkaraoke->CheckBox60->SetChecked(true);     // picture karaoke
  Fkaraoke->CheckBox4->SetChecked(true);      // character karaoke
  Ftemp_mae_9i->CheckBox9->SetChecked(true);  // roll monitors
  Ftemp_mae_9i->CheckBox10->SetChecked(true);
  Ftemp_mae_9i->Show();
  talk2e->RebindAllEndpoints();               // the echo server listens from the first channel change
}

// The most an IPv4 datagram carries: the size of one to a port that sets no limit.
constexpr size_t kLargestDatagram = 65507;

// The main window's eight-person monitor on: its bridge server takes datagrams only then.
void EightMonitorOn(Program& program) {
  MemberOne(program);
  talk2e->CheckBox12->SetChecked(true);
}

void BridgedMemberSends(Program& program, const std::string& datagram) {
  constexpr uint16_t kDisplayPort = 6711;
  program.lan.Inject("203.0.113.7", kDisplayPort, hanaso_test::kBridgeInternetAddress, kDisplayPort, datagram);
  program.loop.RunPending();
}

// The bridge on, the input going to the LAN: the bridge display server,
// bound then to the internet side at the display port, shows a bridged
// member's lines. A first line makes the display's surfaces.
void Bridging(Program& program) {
  MemberOne(program);
  talk2e->CheckBox22->SetChecked(true);
  hanaso_test::TurnBridgeOn();
  BridgedMemberSends(program, "warm-up");
  program.loop.Advance(3000);
}

// This PC's partner is member one, so that its settings blocks are applied.
void PartnerOne(Program& program) {
  MemberOne(program);
  talk2e->PartnerSlot = 1;
  talk2e->PartnerAddress = kMember;
  talk2e->PartnerLinkFlag = true;
}

// A telop block goes a line a datagram, from its header to the end marker that applies it.
void SendTelopBlock(Program& program, const std::string& block) {
  constexpr int kTelopPort = 6731;
  MemberSends(program, kTelopPort, sj(u8"999:＜番号付き表示設定ファイル２＞"));
  for (size_t start = 0; start <= block.size();) {
    const size_t end = std::min(block.find("\r\n", start), block.size());
    MemberSends(program, kTelopPort, block.substr(start, end - start));
    start = end + 2;
  }
  MemberSends(program, kTelopPort, "$end$");
}

// The ticker window's height and width at the most their keys take.
std::string TelopNumbers() { return "500:32767\r\n501:32767\r\n"; }

// === Files ===

std::string FolderSj(const Program& program) { return text::FromUtf8(program.folder.string() + "/"); }

void Pick(Program& program, const char* utf8Name) {
  program.dialogs.Answers = {"ok:" + FolderSj(program) + text::FromUtf8(utf8Name)};
}

// Settings lines as a start-up pass applies them.
void ApplySettingsKey(const char* line) {
  talk2e->Memo5->Lines().Assign({SettingsHeader(), line});
  talk2e->StartupComplete = false;
  talk2e->ApplySettingsLines();
  talk2e->StartupComplete = true;
}

// === Pictures ===

constexpr const char* kPicture = "picture.jpg";

// Roll 2 sends the background picture it names, shown here as well.
void BackgroundRoll(Program& program) {
  PartnerOne(program);
  Ftemp_mae_9i->RadioButton5->SetChecked(true);
  Ftemp_mae_9i->CheckBox14->SetChecked(true);
  Ftemp_mae_9i->CheckBox26->SetChecked(true);
}

void SendRollTwoLine(Program&) {
  forms::RichEdit& roll = *Ftemp_mae_9i->RichEdit2;
  roll.SetText(kPicture);
  roll.SetSelStart(0);
  forms::AsUser(roll).Press(forms::vk::F1);
}

void PartnerSendsBackground(Program& program) {
  MemberSends(program, talk2e->MonitorPort, sj(u8"$set$999:＜番号付き表示設定ファイル２＞"));
  MemberSends(program, talk2e->MonitorPort, std::string("$set$602:") + kPicture + sj(u8":ビットマップ送信"));
  MemberSends(program, talk2e->MonitorPort, "$end$");
}

// A slide page as it comes from a member: its header, its lines, and the draw command.
void SlideSends(Program& program, const std::vector<std::string>& page) {
  for (const std::string& datagram : page) MemberSends(program, F_slide_mae_9s->SlidePort, datagram);
  MemberSends(program, F_slide_mae_9s->SlidePort, "$set$");
}

#define PICTURE_ROUTE(name, prepare, ...) \
  {name, 0, kPicture, prepare, +[](Program& p, const std::string&) { __VA_ARGS__; }, nullptr, nullptr, nullptr, true}

// === Files of the practice tools ===

// A practice log loaded in the partner program while the LAN recording
// runs: the main program reads the member names beside it.
void PartnerRecording(Program&) {
  hanaso_test::MarkPartnerProgramRunning();
  hanaso_test::MarkPartnerLanRecording();
}

// A correction target ticked, roll 2 kept: the back side box asks for a file.
void BackSideTarget(Program& program) {
  program.dialogs.Answers = {"no"};
  Ftemp_mae_9i->CheckBox42->SetChecked(true);
}

// Every settings key at the largest number its field takes.
std::string SettingsNumbers() {
  std::string lines = SettingsHeader() + "\r\n";
  char line[32];
  for (int key = 1; key < 1000; ++key) {
    std::snprintf(line, sizeof line, "%05d:2147483647:c\r\n", key);
    lines += line;
  }
  return lines;
}

// Setting lines of a caret format file, each field at the largest number it takes.
std::string CaretFormatNumbers() { return sj(u8"$設定$,2147483647,2147483647,c\r\n"); }

#define DATAGRAM(name, largest, port, prepare) \
  {name, largest, nullptr, prepare, +[](Program& p, const std::string& in) { MemberSends(p, port, in); }}
#define FILE_ROUTE(name, largest, file, ...) \
  {name, largest, file, nullptr, +[](Program& p, const std::string&) { Pick(p, file); __VA_ARGS__; }}
#define FILE_ROUTE_OFF_LOOP(name, largest, file, reading, ...)                                         \
  {name, largest, file, nullptr, +[](Program& p, const std::string&) { Pick(p, file); __VA_ARGS__; }, \
   nullptr, reading}

// Rich text as large as a file is read as such: the head, the unit as often
// as it fits, the tail.
std::string LargestRichText(const std::string& head, const std::string& unit, const std::string& tail) {
  std::string text = head;
  text.reserve(rtf::kMaxRtfBytes);
  while (text.size() + unit.size() + tail.size() <= rtf::kMaxRtfBytes) text += unit;
  return text + tail;
}

// A note saved with colours and sizes, as large as a note is read as rich
// text: its characters alternate between a large red one and the base font.
std::string FormattedNote() {
  return LargestRichText(
      "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fcharset128 Gothic;}}"
      "{\\colortbl;\\red255\\green0\\blue0;}\\pard\\ql\\f0\\fs24 ",
      "\\cf1\\fs48 a\\cf0\\fs24 a", "\\par}");
}

std::string EmptyParagraphs() { return LargestRichText("{\\rtf1\\ansi ", "\\par", "}"); }

// A file of the slide editor, read off the loop, of up to 4 MB.
#define SLIDE_EDITOR_FILE(name, file, handler) \
  FILE_ROUTE_OFF_LOOP(name, 4 * kMegabyte, file, SlideEditorReading, F_slide_editer->handler(nullptr))

bool DisplayLogReading() { return PickedFileInFlight(*talk2e); }
bool KaraokeRollReading() { return PickedFileInFlight(*Fkaraoke); }
bool LogViewerReading() { return PickedFileInFlight(*Flog_viewer1); }
bool NoteReading() { return Flog_viewer1->NoteReading.Busy(); }
bool ManuscriptReading() { return PickedFileInFlight(*Fgenkou_mae); }
bool FixedFormRollReading() { return PickedFileInFlight(*Ftabletennis1); }
bool TemplateRollReading() { return PickedFileInFlight(*Ftemp_mae_9i); }
bool SlidePlayerReading() { return PickedFileInFlight(*F_slide_mae_9s); }
bool SlideEditorReading() { return PickedFileInFlight(*F_slide_editer); }
bool StartupRuleFileReading() {
  return PickedFileInFlight(*Ftemp_mae_9i->RichEdit2) || PickedFileInFlight(*Ftemp_mae_9i->Memo2);
}
bool WordListReading() { return PickedFileInFlight(*Ftemp_mae_9i->RichEdit3); }
// Its button stays hidden until the decrypted log is back.
bool ScrambledLogReading() { return !Flog_viewer1->Button8->Visible(); }

// The encryption page adding to a text as large as a picked file may make:
// its most lines, each as long as the largest file allows them.
void LogViewerFull(Program&) {
  Flog_viewer1->CheckBox2->SetChecked(true);
  const std::string line(kMaxPickedFileBytes / kMaxPickedFileLines - 2, 'a');
  Flog_viewer1->RichEdit1->Lines().Assign(std::vector<std::string>(kMaxPickedFileLines, line));
}

// The explanation cleared, the file picked, and the question about a log
// that is no display log answered: the input is joined.
void JoinLog(Program& program, const std::string&) {
  program.dialogs.Answers = {"yes", "ok:" + FolderSj(program) + "join.txt", "yes"};
  Flog_viewer1->Button6Click(nullptr);
}

const std::vector<Route>& Table() {
  static const std::vector<Route> routes = {
      DATAGRAM("display port", 1023, talk2e->DisplayPort, MemberOneWithTheDisplayDrawn),
      DATAGRAM("monitor port", 1023, talk2e->MonitorPort, MemberOne),
      DATAGRAM("correction port", 1023, talk2e->CorrectionPort, MemberOne),
      DATAGRAM("partner port", 255, talk2e->PartnerPort, MemberOne),
      DATAGRAM("manuscript port", 1023, talk2e->ManuscriptPort, MemberOne),
      DATAGRAM("search answer port", 255, talk2e->SearchAnswerPort, MemberOne),
      DATAGRAM("eight-person monitor port", 1023, talk2e->EightMonitorPort, MemberOne),
      DATAGRAM("broadcast search port", 255, talk2e->BroadcastSearchPort, MemberOne),
      DATAGRAM("undo port", 1023, talk2e->UndoPort, MemberOne),
      DATAGRAM("leave port", 255, talk2e->LeavePort, MemberOne),
      DATAGRAM("correction send port", 1023, 6739, MemberOne),
      DATAGRAM("ruby port", 1023, Fsub_input_9i->RubySendPort, Receiving),
      {"telop block", 1023, nullptr, MemberOne, SendTelopBlock, TelopNumbers},
      DATAGRAM("contact port", 1023, 6727, MemberOne),
      DATAGRAM("palette port 6730", 1023, 6730, MemberOne),
      DATAGRAM("palette port 6732", 1023, 6732, MemberOne),
      DATAGRAM("palette port 6717", 1023, 6717, MemberOne),
      DATAGRAM("roll link port", 255, 6720, Receiving),
      DATAGRAM("roll monitor port 6734", 1023, 6734, Receiving),
      DATAGRAM("roll monitor port 6735", 1023, 6735, Receiving),
      DATAGRAM("pad port", 255, 6737, Receiving),
      DATAGRAM("picture karaoke port", 255, 6728, Receiving),
      DATAGRAM("character karaoke port", 255, 6716, Receiving),
      DATAGRAM("slide port", 2047, F_slide_mae_9s->SlidePort, MemberOne),
      DATAGRAM("echo port", 1023, Fip_list->EchoPort, Receiving),
      DATAGRAM("inquiry port", 1023, Fip_list->InquiryPort, MemberOne),
      DATAGRAM("bridge inquiry port", 1023, 6750, MemberOne),
      DATAGRAM("bridge eight-person monitor port 6714", 1023, 6714, MemberOne),
      {"bridge display port 6741", 1023, nullptr, Bridging,
       +[](Program& p, const std::string& in) { BridgedMemberSends(p, in); }},
      DATAGRAM("bridge monitor port 6742", 1023, 6742, MemberOne),
      DATAGRAM("bridge eight-person monitor port 6743", 1023, 6743, EightMonitorOn),
      DATAGRAM("bridge undo port 6744", 1023, 6744, MemberOne),
      DATAGRAM("bridge contact port 6745", 1023, 6745, MemberOne),
      DATAGRAM("bridge search answer port 6746", kLargestDatagram, 6746, MemberOne),
      DATAGRAM("bridge search request port 6747", kLargestDatagram, 6747, MemberOne),
      DATAGRAM("bridge partner port 6748", kLargestDatagram, 6748, MemberOne),
      DATAGRAM("bridge eight-person monitor port 6751", 1023, 6751, MemberOne),

      {"settings file", kMaxSettingsFileBytes, "load.dp9", nullptr,
       +[](Program& p, const std::string&) {
         Pick(p, "load.dp9");
         talk2e->Button20->Click();
       },
       SettingsNumbers},
      {"start-up settings file", kMaxSettingsFileBytes, "自動読込表示設定.dp9", nullptr,
       +[](Program&, const std::string&) {
         talk2e->StartupComplete = false;
         talk2e->MainWindowShown = false;
         talk2e->Timer2Timer(talk2e->Timer2);
       },
       SettingsNumbers},
      {"start-up rule file", 8 * kMegabyte, "自動読込訂正前ロール.txt", nullptr,
       +[](Program&, const std::string&) { ApplySettingsKey("00944:true:c"); }, nullptr, StartupRuleFileReading},
      {"start-up rule file, back side", 8 * kMegabyte, "自動読込訂正前ロール【裏面】.txt", nullptr,
       +[](Program&, const std::string&) { ApplySettingsKey("00947:true:c"); }, nullptr, StartupRuleFileReading},
      {"back side picked by hand", 8 * kMegabyte, "back-side.txt", BackSideTarget,
       +[](Program& p, const std::string&) {
         p.dialogs.Answers = {"yes", "ok:" + FolderSj(p) + "back-side.txt"};
         Ftemp_mae_9i->CheckBox38->SetChecked(true);
       },
       nullptr, StartupRuleFileReading},
      {"start-up word list", 4 * kMegabyte, "Julius「単語・読み」リスト.txt", nullptr,
       +[](Program&, const std::string&) { ApplySettingsKey("00971:true:c"); }, nullptr, WordListReading},
      {"start-up word list, past its limit", 8 * kMegabyte, "Julius「単語・読み」リスト.txt", nullptr,
       +[](Program&, const std::string&) { ApplySettingsKey("00971:true:c"); }, nullptr, WordListReading},
      FILE_ROUTE_OFF_LOOP("roll 1", 16 * kMegabyte, "roll.txt", TemplateRollReading, Ftemp_mae_9i->Button36->Click()),
      FILE_ROUTE_OFF_LOOP("manuscript roll", 16 * kMegabyte, "manuscript.txt", ManuscriptReading,
                          Fgenkou_mae->Button36->Click()),
      FILE_ROUTE("function-key memo", 64 << 10, "memo.txt", Ffkey_memo_9i->Button2->Click()),
      FILE_ROUTE_OFF_LOOP("slide roll", 4 * kMegabyte, "slides.txt", SlidePlayerReading,
                          F_slide_mae_9s->Button3Click(nullptr)),
      FILE_ROUTE_OFF_LOOP("fixed-form roll", 8 * kMegabyte, "roll.sl1", FixedFormRollReading,
                          Ftabletennis1->Button3Click(Ftabletennis1->Button3)),
      FILE_ROUTE("fixed-form layout", 64 << 10, "layout.tt1", Ftabletennis2->Button63->Click()),
      SLIDE_EDITOR_FILE("caret text", "caret.txt", Button63Click),
      {"caret format file", 4 * kMegabyte, "format.sh1", nullptr,
       +[](Program& p, const std::string&) {
         Pick(p, "format.sh1");
         F_slide_editer->Button30Click(nullptr);
       },
       CaretFormatNumbers, SlideEditorReading},
      SLIDE_EDITOR_FILE("slide editor layout", "layout.txt", Button14Click),
      SLIDE_EDITOR_FILE("slide editor roll", "editor-roll.txt", Button3Click),
      SLIDE_EDITOR_FILE("slide text import", "import.txt", Button34Click),
      SLIDE_EDITOR_FILE("input record import", "record.txt", Button36Click),
      SLIDE_EDITOR_FILE("base text", "base.txt", Button65Click),
      FILE_ROUTE_OFF_LOOP("karaoke pre-roll", 64 * kMegabyte, "karaoke.txt", KaraokeRollReading,
                          Fkaraoke->Button4Click(Fkaraoke->Button4)),
      FILE_ROUTE("correction practice problems", 4 * kMegabyte, "problem.txt", F_DLL_main->Button38Click(nullptr)),
      FILE_ROUTE_OFF_LOOP("log viewer log", 64 * kMegabyte, "log.txt", LogViewerReading,
                          Flog_viewer1->Button1Click(nullptr)),
      {"log viewer log, added", 64 * kMegabyte, "log.txt", LogViewerFull,
       +[](Program& p, const std::string&) {
         Pick(p, "log.txt");
         Flog_viewer1->Button1Click(nullptr);
       },
       nullptr, LogViewerReading},
      FILE_ROUTE_OFF_LOOP("scrambled log", 64 * kMegabyte, "scrambled.txt", ScrambledLogReading,
                          Flog_viewer1->Button8Click(nullptr)),
      {"log to join", 64 * kMegabyte, "join.txt", nullptr, JoinLog, nullptr, LogViewerReading},
      {"note", 64 * kMegabyte, "note.txt", nullptr,
       +[](Program& p, const std::string&) {
         Pick(p, "note.txt");
         Flog_viewer1->Button18Click(nullptr);
       },
       nullptr, NoteReading, FormattedNote},
      FILE_ROUTE_OFF_LOOP("display log", 64 * kMegabyte, "display.txt", DisplayLogReading,
                          talk2e->Button17Click(nullptr)),
      FILE_ROUTE("caption page template", 256 << 10, "template.dpj", talk2e->Button51Click(nullptr)),
      FILE_ROUTE("practice remote problems", 1 * kMegabyte, "remote-problems.txt", F_renshu->Button7->Click()),
      {"member names file", 64 << 10, "log「名前」.pt4", PartnerRecording,
       +[](Program&, const std::string&) { F_DLL_main->DdeServerItem2Change("04log.pt4"); }},
      {"address-exchange settings file", 4096, "address_server.txt", nullptr,
       +[](Program&, const std::string&) { Fip_list->Button18->Click(); }},

      PICTURE_ROUTE("inline picture", nullptr, Pick(p, kPicture); talk2e->InlinePictureButton[0]->Click()),
      PICTURE_ROUTE("background picture", nullptr, Pick(p, kPicture); talk2e->Button_9s_41->Click()),
      PICTURE_ROUTE("cover picture", nullptr, Pick(p, kPicture); talk2e->Button_9s_78->Click()),
      PICTURE_ROUTE("background picture of roll 2", BackgroundRoll, SendRollTwoLine(p)),
      PICTURE_ROUTE("background picture from the partner", PartnerOne, PartnerSendsBackground(p)),
      PICTURE_ROUTE("fixed-form background named", nullptr, Ftabletennis2->Edit92->SetText(kPicture)),
      PICTURE_ROUTE("fixed-form background picked", nullptr, Pick(p, kPicture); Ftabletennis2->Button61->Click()),
      PICTURE_ROUTE("slide background", MemberOne, SlideSends(p, {std::string("-p,clBlack,") + kPicture})),
      PICTURE_ROUTE("slide picture line", MemberOne, SlideSends(p, {"-p", std::string(kPicture) + ",1,1,,,,,,8,8"})),
  };
  return routes;
}

std::string GenericNumbers() { return "2147483647,-2147483648,4294967295,99999999999999999999:65535\r\n"; }

std::string Unit(const Route& route, Shape shape) {
  switch (shape) {
    case Shape::LineBreaks: return "\r\n";
    case Shape::OneLongLine: return "a";
    case Shape::ControlBytes: return std::string("\x01\x02\x03\x07\x08\x09\x0b\x0c\x1a\x1b\x1f\x7f\x00", 13);
    // A lead byte followed by a byte that cannot trail it.
    case Shape::LoneLeadBytes: return "\x88 ";
    case Shape::LargestNumbers: return route.numbers ? route.numbers() : GenericNumbers();
    case Shape::FormattedRuns:
    case Shape::FormattedParagraphs:
    case Shape::CostlyPicture: break;
  }
  return "";
}

}  // namespace

const char* ShapeName(Shape shape) {
  switch (shape) {
    case Shape::LineBreaks: return "LineBreaks";
    case Shape::OneLongLine: return "OneLongLine";
    case Shape::ControlBytes: return "ControlBytes";
    case Shape::LoneLeadBytes: return "LoneLeadBytes";
    case Shape::LargestNumbers: return "LargestNumbers";
    case Shape::FormattedRuns: return "FormattedRuns";
    case Shape::FormattedParagraphs: return "FormattedParagraphs";
    case Shape::CostlyPicture: return "CostlyPicture";
  }
  return "";
}

const std::vector<Route>& Routes() { return Table(); }

std::vector<Shape> ShapesOf(const Route& route) {
  if (route.picture) return {Shape::CostlyPicture};
  std::vector<Shape> shapes(std::begin(kShapes), std::end(kShapes));
  if (route.formatted) shapes.insert(shapes.end(), {Shape::FormattedRuns, Shape::FormattedParagraphs});
  return shapes;
}

std::string Input(const Route& route, Shape shape) {
  if (shape == Shape::FormattedRuns) return route.formatted();
  if (shape == Shape::FormattedParagraphs) return EmptyParagraphs();
  if (shape == Shape::CostlyPicture) return hanaso_test::CostlyProgressiveJpeg();
  // The unit repeated to the largest size, the last one cut: doubled, not
  // appended a unit at a time, which takes seconds for tens of megabytes of
  // single bytes in the sanitizer build.
  std::string input = Unit(route, shape);
  if (input.empty()) return input;
  input.reserve(route.largest);
  while (input.size() < route.largest) input.append(input, 0, std::min(input.size(), route.largest - input.size()));
  input.resize(route.largest);
  return input;
}

void UntilRead(const Route& route, const std::function<void()>& turn) {
  while (route.reading && route.reading()) turn();
}

void AwaitRead(const Route& route, evloop::ManualLoop& loop) {
  constexpr evloop::Millis kLongestReadMs = 10 * 60 * 1000;
  if (!route.reading) return;
  EXPECT_TRUE(loop.RunUntil([&route] { return !route.reading(); }, kLongestReadMs))
      << route.name << ": its read did not end";
}

void WriteFile(Program& program, const Route& route, const std::string& input) {
  if (route.file) std::ofstream(program.folder / route.file, std::ios::binary) << input;
}

}  // namespace amplification
