// The template pre-roll monitor: the lines around another PC's caret in a
// roll, above it in the upper pane and from it down in the lower pane, and
// the display echo in a pane the user drags open.
#include <initializer_list>
#include <string>

#include "main_window/talk2e.h"
#include "main_window/window_restore.h"
#include "platform/text/cp932.h"
#include "preroll/temp_moni_9i.h"

namespace {

constexpr int kLeastHeight = 4;

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += text::CharLength(text, i)) ++count;
  return count;
}

// The first `count` characters of text.
std::string FirstCharacters(const std::string& text, size_t count) {
  size_t end = 0;
  for (; end < text.size() && count > 0; --count) end += text::CharLength(text, end);
  return text.substr(0, end);
}

size_t PaneCharacters(const text::Strings& lines) {
  size_t count = lines.Count() > 0 ? static_cast<size_t>(lines.Count() - 1) : 0;
  for (const std::string& line : lines.Lines()) count += CharacterCount(line);
  return count;
}

// A line longer than the whole pane keeps its start.
void AppendWithin(forms::RichEdit& pane, const std::string& line, size_t capacity) {
  const std::string kept = CharacterCount(line) > capacity ? FirstCharacters(line, capacity) : line;
  const size_t added = CharacterCount(kept);
  text::Strings& lines = pane.Lines();
  lines.BeginUpdate();
  while (lines.Count() > 0 && PaneCharacters(lines) + 1 + added > capacity) lines.Delete(0);
  lines.Add(kept);
  lines.EndUpdate();
}

void AtLeast(forms::Control& control, int height) {
  if (control.Height() < height) control.SetHeight(height);
}

}  // namespace

void TFtemp_moni_9i::AppendLowerLine(const std::string& line) { AppendWithin(*RichEdit1, line, kLowerPaneCapacity); }

void TFtemp_moni_9i::AppendUpperLine(const std::string& line) { AppendWithin(*RichEdit2, line, kUpperPaneCapacity); }

void TFtemp_moni_9i::FormCreate(forms::Component*) {
  SetBounds(0, 0, 450, 230);
  RichEdit1->Lines().Clear();
  RichEdit2->Lines().Clear();
}

void TFtemp_moni_9i::FormResize(forms::Component*) {
  RestoreWhenMinimised(*this);
}

void TFtemp_moni_9i::Button1Click(forms::Component*) {
  if (!FontDialog1->Execute()) return;
  for (forms::RichEdit* pane : {RichEdit1, RichEdit2, RichEdit3}) pane->SetFont(FontDialog1->Font);
}

void TFtemp_moni_9i::Button2Click(forms::Component*) {
  if (!ColorDialog1->Execute()) return;
  for (forms::RichEdit* pane : {RichEdit1, RichEdit2, RichEdit3}) pane->SetColor(ColorDialog1->SelColor);
}

void TFtemp_moni_9i::CheckBox1Click(forms::Component*) {
  for (forms::RichEdit* pane : {RichEdit1, RichEdit2, RichEdit3}) pane->SetWordWrap(CheckBox1->Checked());
}

void TFtemp_moni_9i::Splitter1Moved(forms::Component*) { SizeAroundEchoPane(); }

void TFtemp_moni_9i::Splitter2Moved(forms::Component*) { AtLeast(*Panel4, kLeastHeight); }

void TFtemp_moni_9i::Splitter3Moved(forms::Component*) { SizeAroundEchoPane(); }

// No pane may vanish under a drag, and the bars around the echo pane keep their height.
void TFtemp_moni_9i::SizeAroundEchoPane() {
  for (forms::Control* control : std::initializer_list<forms::Control*>{Panel1, Panel2, RichEdit1})
    AtLeast(*control, kLeastHeight);
  for (forms::Splitter* splitter : {Splitter1, Splitter2}) splitter->SetHeight(kLeastHeight);
}
