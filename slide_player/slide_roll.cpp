// The roll's page window and the translation between lines and the format controls.
#include <algorithm>
#include <array>
#include <vector>

#include "base/notice_text.h"
#include "main_window/notice_place.h"
#include "main_window/talk2e.h"
#include "platform/graphics/font_engine.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "slide_player/slide_engine.h"

namespace {

// How a choice of a format group recognises its field.
enum class Match {
  Whole,      // the field is exactly Mark
  FirstByte,  // the field starts with Mark; the rest is the choice's value
  Any,        // any field left over; the whole field is the value
};

// One radio button of a format group, and the box that holds its value.
struct Choice {
  forms::RadioButton* Button;  // null: the field is recognised and changes nothing
  Match How;
  std::string Mark;
  forms::Edit* Box = nullptr;  // loading writes the value into it after the tick
};

// The radio buttons that choose one field, in the order loading tries them.
// Composing writes the field of the ticked one; with none ticked, nothing.
struct FieldGroup {
  size_t Field;
  std::vector<Choice> Choices;
  bool ZeroWhenEmpty = false;  // an empty value box is set to "0" first
};

// Ticks the first choice that recognises the field (its click handling runs),
// then writes the value into its box; returns the button ticked.
forms::RadioButton* LoadField(const FieldGroup& group, const std::string& field) {
  for (const Choice& choice : group.Choices) {
    std::string value;
    if (choice.How == Match::Whole) {
      if (field != choice.Mark) continue;
    } else if (choice.How == Match::FirstByte) {
      if (!field.starts_with(choice.Mark)) continue;
      value = field.substr(choice.Mark.size());
    } else {
      value = field;
    }
    if (choice.Button) choice.Button->SetChecked(true);
    if (choice.Box) choice.Box->SetText(value);
    return choice.Button;
  }
  return nullptr;
}

std::string ComposeField(const FieldGroup& group) {
  for (const Choice& choice : group.Choices) {
    if (!choice.Button || !choice.Button->Checked()) continue;
    if (choice.How == Match::Whole) return choice.Mark;
    if (choice.How == Match::FirstByte) return choice.Mark + (choice.Box ? choice.Box->Text() : "");
    if (group.ZeroWhenEmpty && choice.Box->Text().empty()) choice.Box->SetText("0");
    return choice.Box->Text();
  }
  return "";
}

// Fields 1 to 13 of a header. An empty field ticks the group's empty choice
// and leaves its value box as it was.
std::vector<FieldGroup> HeaderGroups(const SlideEngine& e) {
  const auto valueOrNothing = [](size_t field, forms::RadioButton* nothing, forms::RadioButton* given,
                                 forms::Edit* box, bool zeroWhenEmpty) {
    return FieldGroup{field, {{nothing, Match::Whole, ""}, {given, Match::Any, "", box}}, zeroWhenEmpty};
  };
  return {
      {1,
       {{e.RadioButton17, Match::Whole, "clBlack"},
        {e.RadioButton16, Match::Whole, "clWhite"},
        {e.RadioButton15, Match::Whole, "stay"},
        {e.RadioButton39, Match::Whole, ""},
        {e.RadioButton38, Match::Any, "", e.Edit18}}},
      {2,
       {{e.RadioButton18, Match::Whole, ""},
        {e.RadioButton19, Match::Whole, sj(u8"同じ")},
        {e.RadioButton20, Match::Any, "", e.Edit9}}},
      valueOrNothing(3, e.RadioButton24, e.RadioButton25, e.Edit12, true),
      valueOrNothing(4, e.RadioButton26, e.RadioButton27, e.Edit13, true),
      valueOrNothing(5, e.RadioButton28, e.RadioButton29, e.Edit14, true),
      valueOrNothing(6, e.RadioButton30, e.RadioButton31, e.Edit15, true),
      valueOrNothing(7, e.RadioButton50, e.RadioButton51, e.Edit32, false),
      {8,
       {{e.RadioButton52, Match::Whole, ""},
        {e.RadioButton42, Match::Whole, "play"},
        {e.RadioButton44, Match::Whole, "stop"},
        {e.RadioButton43, Match::Whole, "pause"},
        {e.RadioButton45, Match::Whole, "prev"}}},
      valueOrNothing(9, e.RadioButton53, e.RadioButton54, e.Edit33, false),
      valueOrNothing(10, e.RadioButton55, e.RadioButton56, e.Edit34, false),
      valueOrNothing(11, e.RadioButton57, e.RadioButton47, e.Edit35, false),
      valueOrNothing(12, e.RadioButton58, e.RadioButton49, e.Edit36, false),
      valueOrNothing(13, e.RadioButton60, e.RadioButton62, e.Edit31, false),
  };
}

// Fields of a content line that one group chooses; the edge width (6) and
// the picture height (9) follow the choice of fields 5 and 8.
std::vector<FieldGroup> LineGroups(const SlideEngine& e) {
  const auto position = [](size_t field, forms::RadioButton* same, forms::RadioButton* follow,
                           forms::RadioButton* feeds, forms::RadioButton* offset, forms::RadioButton* given,
                           forms::Edit* box) {
    return FieldGroup{field,
                      {{same, Match::Whole, "", box},
                       {follow, Match::FirstByte, "c"},
                       {feeds, Match::FirstByte, "r", box},
                       {offset, Match::FirstByte, "o", box},
                       {given, Match::Any, "", box}}};
  };
  return {
      position(1, e.RadioButton1, e.RadioButton2, e.RadioButton48, e.RadioButton46, e.RadioButton3, e.Edit2),
      position(2, e.RadioButton4, e.RadioButton64, e.RadioButton5, e.RadioButton40, e.RadioButton6, e.Edit3),
      {3, {{e.RadioButton7, Match::Whole, "", e.Edit4}, {e.RadioButton8, Match::Any, "", e.Edit4}}},
      {4,
       {{e.RadioButton9, Match::Whole, "", e.Edit6},
        {e.RadioButton11, Match::Whole, "clBlack"},
        {e.RadioButton14, Match::Whole, "clBlue"},
        {e.RadioButton13, Match::Whole, "clYellow"},
        {e.RadioButton41, Match::Whole, "clWhite"},
        {e.RadioButton12, Match::Whole, "clRed"},
        {nullptr, Match::FirstByte, "c"},  // a colour name the line colours do not know
        {e.RadioButton10, Match::Any, "", e.Edit6}}},
      {5,
       {{e.RadioButton22, Match::Whole, ""},
        {e.RadioButton21, Match::FirstByte, "c"},
        {e.RadioButton23, Match::Any, "", e.Edit10}}},
      {7,
       {{e.RadioButton32, Match::Whole, ""},
        {e.RadioButton59, Match::FirstByte, "j"},
        {e.RadioButton33, Match::Any, "", e.Edit16}}},
      {8, {{e.RadioButton35, Match::Whole, ""}, {e.RadioButton34, Match::Any, "", e.Edit20}}},
      {10, {{e.RadioButton36, Match::Whole, ""}, {e.RadioButton37, Match::Any, "", e.Edit17}}},
  };
}

}  // namespace

void SlideFormatSlots::ReportExtraCommas(const SlideFields& fields, const std::string& message, NoticePlace reader) {
  for (int extra = 0; extra < fields.ExtraCommas; ++extra) talk2e->PostMessageLog(message, reader);
}

bool SlideEngine::IsPageHeader(const std::string& text) { return !text.empty() && text[0] == '-'; }

int SlideEngine::PageNumber() const { return text::ParseInt(Label2->Caption()).value_or(0); }

void SlideEngine::LoadPageAt(int start, int end, int number) {
  const text::Strings& roll = RichEdit2->Lines();
  RichEdit1->Lines().Assign(std::vector<std::string>(roll.Lines().begin() + start + 1, roll.Lines().begin() + end));
  Edit7->SetText(roll[start]);
  PageStartLine = start;
  PageEndLine = end;
  Label2->SetCaption(std::to_string(number));
  ParseHeaderToEditor();
  ShowLineNumber(1);
}

// A header on the very last line is never reached: there is no line after it.
bool SlideEngine::HasNextPage() const { return PageEndLine >= 0 && PageEndLine < RichEdit2->Lines().Count(); }

int SlideEngine::ShowNextPage() {
  const text::Strings& roll = RichEdit2->Lines();
  const int count = roll.Count();
  if (!HasNextPage()) return 1;
  int next = PageEndLine + 1;
  while (next < count && !IsPageHeader(roll[next])) ++next;
  LoadPageAt(PageEndLine, next, PageNumber() + 1);
  return 0;
}

int SlideEngine::ShowPreviousPage() {
  const text::Strings& roll = RichEdit2->Lines();
  const int end = std::min(PageStartLine, roll.Count());
  if (end <= 0) return 1;
  int header = end - 1;
  while (header > 0 && !IsPageHeader(roll[header])) --header;
  LoadPageAt(header, end, PageNumber() - 1);
  return 0;
}

int SlideEngine::StoreCurrentPage() {
  text::Strings& roll = RichEdit2->Lines();
  const int start = std::clamp(PageStartLine, 0, roll.Count());
  const int end = std::clamp(PageEndLine, start, roll.Count());
  const text::Strings& lines = RichEdit1->Lines();
  roll.BeginUpdate();
  for (int n = start; n < end; ++n) roll.Delete(start);
  roll.Insert(start, Edit7->Text());
  for (int n = 0; n < lines.Count(); ++n) roll.Insert(start + 1 + n, lines[n]);
  roll.EndUpdate();
  PageStartLine = start;
  PageEndLine = start + 1 + lines.Count();
  return 0;
}

int SlideEngine::ParseHeaderToEditor() {
  const SlideFields fields = SplitSlideFields(Edit7->Text());
  ReportExtraCommas(fields, sj(u8"このページ指示にはカンマが多すぎる!"));
  Edit8->SetText(fields[0]);
  for (const FieldGroup& group : HeaderGroups(*this)) LoadField(group, fields[group.Field]);
  if (fields[13].empty()) Edit31->SetText("00:00:00:000");
  HeaderParsed();
  return 0;
}

int SlideEngine::ComposeHeaderFromEditor() {
  std::array<std::string, 14> fields;
  fields[0] = IsPageHeader(Edit8->Text()) ? Edit8->Text() : "-" + Edit8->Text();
  for (const FieldGroup& group : HeaderGroups(*this)) fields[group.Field] = ComposeField(group);
  // Fields 14 to 16 are written empty.
  Edit7->SetText(JoinSlideFields(fields) + ",,,");
  return 0;
}

void SlideEngine::Edit1Change(forms::Component*) { ParseLineToEditor(); }

void SlideEngine::ShowLineNumber(int number) {
  const std::string shown = std::to_string(number);
  if (Edit1->Text() == shown)
    ParseLineToEditor();
  else
    Edit1->SetText(shown);  // Edit1Change loads the line
}

int SlideEngine::ParseLineToEditor() {
  const std::optional<int> number = text::ParseInt(Edit1->Text());
  if (!number) {
    // An emptied box is a number being typed.
    if (!Edit1->Text().empty())
      talk2e->PostMessageLog(sj(u8"編集行が数字ではありません：") + QuotedText(Edit1->Text()));
    return 1;
  }
  const text::Strings& lines = RichEdit1->Lines();
  const int index = *number - 1;
  if (index >= lines.Count()) {
    ShowLineNumber(lines.Count());
    return 1;
  }
  const SlideFields fields = SplitSlideFields(index >= 0 ? lines[index] : std::string());
  ReportExtraCommas(fields, sj(u8"この行はカンマが多すぎる!"));
  Edit5->SetText(fields[0]);
  for (const FieldGroup& group : LineGroups(*this)) {
    forms::RadioButton* ticked = LoadField(group, fields[group.Field]);
    if (ticked == RadioButton23) {
      Edit11->SetText(fields[6]);
      if (const std::optional<int> edge = text::ParseInt(fields[5])) ColorDialog2->SelColor = *edge;
    }
  }
  if (!fields[9].empty()) Edit21->SetText(fields[9]);
  return 0;
}

int SlideEngine::ComposeLineFromEditor() {
  if (Edit5->Text().starts_with('-')) Edit5->SetText(sj(u8"＊") + Edit5->Text());
  std::vector<std::string> fields(std::max<size_t>(LineFieldsWritten, 11));
  fields[0] = Edit5->Text();
  for (const FieldGroup& group : LineGroups(*this)) fields[group.Field] = ComposeField(group);
  fields[6] = RadioButton21->Checked() ? "c" : RadioButton23->Checked() ? Edit11->Text() : "";
  fields[9] = RadioButton34->Checked() ? Edit21->Text() : "";
  if (const std::optional<int> number = text::ParseInt(Edit1->Text()))
    PutPageLine(*number - 1, JoinSlideFields(fields));
  return 0;
}

void SlideEngine::StartWithBlankPage() {
  Edit7->SetText(sj(u8"-----１ページ：,,,,,,,,,0,0,0,0,,,,"));
  Edit8->SetText(sj(u8"-----１ページ："));
  for (forms::RadioButton* choice :
       {RadioButton39, RadioButton18, RadioButton24, RadioButton26, RadioButton28, RadioButton30})
    choice->SetChecked(true);
  RichEdit1->Lines().Assign({",,20,,,c,c,,,,"});
  Edit43->SetText(",o0,o-20,18,,c,c,,,,");
  Edit1->SetText("1");
  Edit5->SetText("");

  // The line controls, each value after its choice's own click handling.
  RadioButton1->SetChecked(true);
  Edit2->SetText("0");
  RadioButton6->SetChecked(true);
  Edit3->SetText("20");
  RadioButton7->SetChecked(true);
  Edit4->SetText("36");
  for (forms::RadioButton* choice : {RadioButton9, RadioButton21, RadioButton36, RadioButton35, RadioButton32})
    choice->SetChecked(true);
  Edit17->SetText(gfx::fonts::DefaultDrawingFamily());
  Edit23->SetText(",,20,,,c,c,,,,");
  Edit25->SetText(",,r1,,,c,c,,,,");

  // The roll of the header and the first line; only the first step moves.
  RichEdit2->Lines().Assign({Edit7->Text(), RichEdit1->Lines()[0]});
  ShowNextPage();
  ShowNextPage();
  ShowPreviousPage();

  VideoFileName.clear();
  VideoLoaded = false;
  VideoRect = {};
  FormatSlots = {};
  RubyMark.clear();
}

void SlideEngine::LoadHeaderKeepingTitle(const std::string& header) {
  const std::string title = Edit8->Text();
  Edit7->SetText(header);
  ParseHeaderToEditor();
  Edit8->SetText(title);
}

void SlideEngine::LoadLineKeepingText(const std::string& line) {
  const std::string lineText = Edit5->Text();
  if (const std::optional<int> number = text::ParseInt(Edit1->Text())) PutPageLine(*number - 1, line);
  ParseLineToEditor();
  Edit5->SetText(lineText);
}

void SlideEngine::PutPageLine(int index, const std::string& line) {
  text::Strings& lines = RichEdit1->Lines();
  if (index < 0 || index > lines.Count()) return;
  if (index == lines.Count())
    lines.Add(line);
  else
    lines.Put(index, line);
}
