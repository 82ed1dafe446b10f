// A rich edit's text as a rich-text document and file, and back.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/detail.h"
#include "platform/forms/extended_controls.h"
#include "platform/text/strings.h"

namespace forms {
namespace {

// Any value other than Center or Right becomes Left, here and in the reverse conversion.
rtf::Alignment ToRtf(RichEdit::Alignment a) {
  return a == RichEdit::Alignment::Center  ? rtf::Alignment::Center
         : a == RichEdit::Alignment::Right ? rtf::Alignment::Right
                                           : rtf::Alignment::Left;
}

RichEdit::Alignment FromRtf(rtf::Alignment a) {
  return a == rtf::Alignment::Center  ? RichEdit::Alignment::Center
         : a == rtf::Alignment::Right ? RichEdit::Alignment::Right
                                      : RichEdit::Alignment::Left;
}

rtf::Font ToRtf(const gfx::Font& font) {
  return {font.Name, font.Size, font.Color, (font.Style & gfx::fsBold) != 0, (font.Style & gfx::fsItalic) != 0,
          (font.Style & gfx::fsUnderline) != 0};
}

// The caller passes the font in use as into, because a document's font has no strike-out and may
// have no name: those two carry over from it, and the rest is replaced.
gfx::Font FromRtf(const rtf::Font& font, gfx::Font into) {
  if (!font.Name.empty()) into.Name = font.Name;
  into.Size = font.Size;
  into.Color = font.Color;
  into.Style = (font.Bold ? gfx::fsBold : 0u) | (font.Italic ? gfx::fsItalic : 0u) |
               (font.Underline ? gfx::fsUnderline : 0u) | (into.Style & gfx::fsStrikeOut);
  return into;
}

// The lines' bytes joined by CR LF.
size_t JoinedSize(const std::vector<std::string>& lines) {
  // Lines of 3 and 4 bytes need 3 + 2 + 4 = 9; the empty case is split off because size() - 1
  // would wrap round.
  size_t size = lines.empty() ? 0 : 2 * (lines.size() - 1);
  for (const std::string& line : lines) size += line.size();
  return size;
}

}  // namespace

rtf::Document RichEdit::RichDocument() const {
  rtf::Document document;
  const text::Strings& lines = Lines();
  document.Lines.reserve(static_cast<size_t>(lines.Count()));
  // Count() leaves out the empty line after a final line break, so that line gets neither text nor
  // alignment here.
  for (int line = 0; line < lines.Count(); ++line) {
    document.Lines.push_back(lines[line]);
    document.Alignments.push_back(ToRtf(ParagraphAlignment(line)));
  }
  document.Runs.reserve(runs_.size());
  for (const AttributeRun& run : runs_) {
    const TextAttributes& a = run.Attributes;
    document.Runs.push_back({run.Start, run.Length, a.Color, a.Bold, a.Italic, a.Underline, a.Size, a.Name});
  }
  document.BaseFont = ToRtf(Font());
  document.Background = Color();
  return rtf::Normalized(document);
}

void RichEdit::LoadRichDocument(const rtf::Document& document) { LoadRichDocument(Prepare(document)); }

// Does the conversion and line splitting from the document alone, without reading the control's
// contents, so that the overload taking a PreparedDocument has little left but to move the results
// in.
RichEdit::PreparedDocument RichEdit::Prepare(rtf::Document document) {
  rtf::Document normal = rtf::Normalized(std::move(document));
  PreparedDocument prepared{std::move(normal.BaseFont), normal.Background, {}, {}, {}, {}};
  prepared.Runs.reserve(normal.Runs.size());
  for (rtf::Run& run : normal.Runs)
    prepared.Runs.push_back({run.Start, run.Length,
                             {run.Color, run.Bold, run.Italic, run.Underline, run.Size, std::move(run.FontName)}});
  // Swapping with an empty vector gives the memory back at once, which clear() would not, so the
  // old runs are gone before the joined text is built. The lines are released the same way below.
  std::vector<rtf::Run>().swap(normal.Runs);
  std::string joined;
  joined.reserve(JoinedSize(normal.Lines));
  for (size_t line = 0; line < normal.Lines.size(); ++line) {
    if (line > 0) joined += "\r\n";
    joined += normal.Lines[line];
  }
  std::vector<std::string>().swap(normal.Lines);
  // Split as SetText splits: a line that holds a line break becomes two.
  prepared.Lines.SetText(joined);
  prepared.Lines.IndexLineStarts();
  // The text kept beside the runs is built only when there are runs, which spares a plain document
  // that work.
  if (!prepared.Runs.empty()) prepared.RunsText = detail::MemoText(prepared.Lines);
  // A document aligned left throughout leaves Alignments empty, so an empty list stands for Left
  // everywhere.
  if (std::any_of(normal.Alignments.begin(), normal.Alignments.end(),
                  [](rtf::Alignment a) { return a != rtf::Alignment::Left; })) {
    for (rtf::Alignment a : normal.Alignments) prepared.Alignments.push_back(FromRtf(a));
    // Fits the list to the lines as split: two entries for three shown lines give the third Left,
    // and a text with no lines still gets one entry.
    prepared.Alignments.resize(static_cast<size_t>(std::max(prepared.Lines.ShownCount(), 1)), Alignment::Left);
  }
  return prepared;
}

void RichEdit::LoadRichDocument(PreparedDocument&& document) {
  // The old runs and alignments go before the font, color and lines change, so that nothing run by
  // those changes finds them laid over the new text.
  runs_.clear();
  alignments_.clear();
  runsText_.clear();
  typing_.reset();
  SetFont(FromRtf(document.BaseFont, Font()));
  SetColor(document.Background);
  // OnChange runs in here when the lines differ, at a time when the new runs and alignments are
  // not yet in place.
  TakeLines(std::move(document.Lines));
  runs_ = std::move(document.Runs);
  runsText_ = std::move(document.RunsText);
  alignments_ = std::move(document.Alignments);
  // Needed even when the lines were the same and TakeLines reported nothing, since the runs or
  // alignments may still differ.
  Changed(Property::ColorRuns);
}

bool RichEdit::SaveToFile(const std::string& fileName) const {
  if (PlainText()) return Lines().SaveToFile(fileName);
  return text::WriteWholeFile(fileName, rtf::WriteRtf(RichDocument()));
}

bool RichEdit::LoadFromFile(const std::string& fileName, size_t maxBytes) {
  std::string bytes;
  // A failed read returns before the control is touched, so its present contents stay.
  if (!text::ReadWholeFile(fileName, maxBytes, bytes)) return false;
  if (PlainText()) {
    SetText(bytes);
  } else {
    LoadRichDocument(rtf::LoadNoteBytes(bytes));
  }
  return true;
}

}  // namespace forms
