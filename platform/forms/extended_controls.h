#pragma once
// The extended controls: rich edit, page control and tab sheets, splitter,
// image, up-down, track bar; and the timer.
//  - Selecting a page from code (SetActivePage, or hiding the active page's
//    tab) runs no OnChange: only a user's choice does.
//  - An up-down's Position is clamped and fires nothing.
//  - A timer fires on the UI thread; Interval 0 stops it; setting Interval or
//    Enabled restarts it, except setting the same Interval, which keeps its rhythm.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/standard_controls.h"
#include "platform/graphics/bitmap.h"
#include "platform/loop/event_loop.h"
#include "platform/text/rtf.h"

namespace forms {

// How the input method shows a composition: one text and background colour
// for each kind of clause.
struct CompositionColor {
  gfx::Color Text = gfx::kBlack;
  gfx::Color Background = gfx::kWhite;
  bool operator==(const CompositionColor&) const = default;
};
enum CompositionClause { kClauseInput, kClauseTargetConverted, kClauseConverted, kClauseTargetNotConverted };
using CompositionColorSet = std::array<CompositionColor, 4>;  // indexed by CompositionClause

class RichEdit : public CustomMemo {
public:
  using CustomMemo::CustomMemo;
  bool PlainText() const { return plainText_; }
  void SetPlainText(bool v) { SetProperty(plainText_, v, Property::PlainText); }
  // Finds text in [start, start + length) of Text(); -1 when absent.
  int FindText(std::string_view what, int start, int length) const;
  // A font the program keeps beside the text; nothing draws it. Text
  // inserted at the caret takes TypingAttributes instead.
  gfx::Font SelAttributes;

  // How a run of text is drawn. Size 0 and an empty Name are the font's.
  struct TextAttributes {
    gfx::Color Color = gfx::kBlack;
    bool Bold = false, Italic = false, Underline = false;
    int Size = 0;      // points
    std::string Name;  // CP932
    bool operator==(const TextAttributes&) const = default;
  };
  // Bytes [Start, Start + Length) of Text() drawn with Attributes; text
  // outside every run is drawn in the font. Runs are sorted and never
  // overlap; an edit of the text moves the runs behind it, and text it
  // inserts has no run unless it is typed where typing attributes were set.
  struct AttributeRun {
    int Start = 0, Length = 0;
    TextAttributes Attributes;
    bool operator==(const AttributeRun&) const = default;
  };
  const std::vector<AttributeRun>& AttributeRuns() const { return runs_; }
  // The runs' colours alone.
  struct ColorRun {
    int Start = 0, Length = 0;
    gfx::Color Color = gfx::kBlack;
    bool operator==(const ColorRun&) const = default;
  };
  std::vector<ColorRun> ColorRuns() const;
  // What the font gives text outside every run.
  TextAttributes BaseAttributes() const;
  // The attributes the character at pos is drawn with, and its colour.
  TextAttributes AttributesAt(int pos) const;
  gfx::Color ColorAt(int pos) const { return AttributesAt(pos).Color; }

  // Formatting of the selection (whole characters); each changes one
  // attribute and keeps the others of every part. With nothing selected
  // they change the typing attributes instead.
  void SetSelColor(gfx::Color c);
  // style: gfx::fsBold, fsItalic or fsUnderline, added (on) or removed.
  void SetSelStyle(gfx::FontStyle style, bool on);
  void SetSelSize(int points);
  void SetSelFontName(const std::string& name);
  // The colour and the bold, italic and underline flags of the font.
  void RestoreSelFormat();
  // What text inserted at the caret takes, set by a format call with nothing
  // selected; it holds while the text goes on being inserted where it ends.
  const std::optional<TextAttributes>& TypingAttributes() const { return typing_; }

  // Alignment of each line (a paragraph); lines inserted on their own are
  // left-aligned, lines an edit splits or joins keep the alignment of the
  // first line it replaced, and lines move with their alignment.
  enum class Alignment : uint8_t { Left, Center, Right };
  // Aligns the lines the selection touches (the caret's line when empty).
  void SetParagraphAlignment(Alignment a);
  Alignment ParagraphAlignment(int line) const;

  // The caret as a block of this size in pixels; 0 = the normal caret.
  struct CaretBlock {
    int Width = 0, Height = 0;
    bool operator==(const CaretBlock&) const = default;
  };
  const CaretBlock& CaretShape() const { return caretShape_; }
  void SetCaretShape(CaretBlock v) { SetProperty(caretShape_, v, Property::CaretShape); }

  // Runs whenever TopLine changes, by code or by the user's scrolling.
  NotifyEvent OnVScroll;
  // Runs whenever the selection or the caret moves, by code or by the user.
  NotifyEvent OnSelectionChange;

  // The colours the screen paints a composition in; the clause being
  // converted is kClauseTargetConverted.
  const CompositionColorSet& CompositionColors() const { return compositionColors_; }
  void SetCompositionColors(const CompositionColorSet& v) { SetProperty(compositionColors_, v, Property::CompositionColors); }

  // === Rich-text files (rich_text_files.cpp) ===
  // The text with its runs, alignments, font and background.
  rtf::Document RichDocument() const;
  // Replaces the text (one change), its runs and alignments, the font and
  // the background by the document's.
  void LoadRichDocument(const rtf::Document& document);
  // A document made ready for LoadRichDocument where it was read, off the
  // loop: normalised, its text split into counted and indexed lines, its
  // runs and alignments made the edit's own, so that loading it costs the
  // loop no walk of its text or its runs.
  struct PreparedDocument {
    rtf::Font BaseFont;
    rtf::Color Background = rtf::kWhite;
    text::Strings Lines;
    std::vector<AttributeRun> Runs;
    std::vector<Alignment> Alignments;  // one per shown line; empty while all are left
    std::string RunsText;               // the text the runs are placed on, when there are runs
  };
  // A document moved in is made ready in its own storage, not copied.
  static PreparedDocument Prepare(rtf::Document document);
  void LoadRichDocument(PreparedDocument&& document);
  // Writes rich text, or the plain lines when PlainText, through a
  // temporary file renamed over the old one; false when it cannot.
  bool SaveToFile(const std::string& fileName) const;
  // Rich text when the file reads as such, else its plain lines; false,
  // with the note as it was, when it cannot be read or passes maxBytes.
  bool LoadFromFile(const std::string& fileName, size_t maxBytes);

  // === Find with choices (text_controls.cpp) ===
  // FindText that may ignore the case of single-byte letters and may take
  // only whole words (text::FindText).
  int FindText(std::string_view what, int start, int length, bool matchCase, bool wholeWord) const;

protected:
  void LinesEdited() override;
  void PropertyChanged(Property p) override;

private:
  // The bytes the change now reported replaced, at most the lines it
  // replaced and no more than differ; brings runsText_ up to date.
  TextEdit FollowEdit();
  void MoveRuns(const TextEdit& edit);
  void MoveAlignments();
  void TakeTypingAttributes();
  // Changes one attribute in every part of [start, start + length).
  bool FormatRange(int start, int length, const std::function<void(TextAttributes&)>& change);
  void FormatSelection(const std::function<void(TextAttributes&)>& change);
  bool plainText_ = false;
  std::vector<AttributeRun> runs_;
  std::vector<Alignment> alignments_;  // one per shown line; empty while all are left
  std::optional<TextAttributes> typing_;
  int typingAt_ = 0;    // where the typing attributes apply
  std::string runsText_;  // the text the runs were placed on, while there are runs
  CaretBlock caretShape_;
  CompositionColorSet compositionColors_{{{gfx::kBlack, gfx::kWhite},
                                          {gfx::kWhite, gfx::RGB(0, 0, 128)},
                                          {gfx::kBlack, gfx::kWhite},
                                          {gfx::kBlack, gfx::RGB(192, 192, 192)}}};
};

class TabSheet;

class PageControl : public Control {
public:
  using Control::Control;
  ~PageControl() override;
  const std::vector<TabSheet*>& Pages() const { return pages_; }
  TabSheet* ActivePage() const { return active_; }
  // Fires nothing: code that selects a page runs no OnChange.
  void SetActivePage(TabSheet* page);
  int ActivePageIndex() const;
  // A user chose another page (AsUser::ChoosePage).
  NotifyEvent OnChange;

private:
  friend class TabSheet;
  std::vector<TabSheet*> pages_;
  TabSheet* active_ = nullptr;
};

class TabSheet : public Control {
public:
  TabSheet(Component* owner, std::string name, forms::PageControl* pageControl);
  ~TabSheet() override;
  forms::PageControl* PageControl() const { return pageControl_; }
  int PageIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);

private:
  friend class forms::PageControl;
  // The next page after this one whose tab shows, wrapping around; null when none.
  TabSheet* NextVisiblePage() const;
  forms::PageControl* pageControl_;
  bool tabVisible_ = true;
};

// A bar the user drags to size the control it follows: the nearest control
// before it in its parent with the same alignment (top, bottom, left or
// right). A drag never makes that control smaller than 0; OnMoved runs after
// a drag that changed its size.
class Splitter : public Control {
public:
  using Control::Control;
  NotifyEvent OnMoved;
  // The control a drag sizes; null when none qualifies.
  Control* SizedControl() const;

private:
  friend class AsUser;
  // Moves the splitter by delta pixels down (or right); true when the size changed.
  bool MoveBy(int delta);
};

// Drawing on Canvas() or replacing Picture() changes what the screen shows;
// Invalidate() reports it (Property::Picture).
class Image : public Control {
public:
  using Control::Control;
  gfx::Bitmap& Picture() { return picture_; }
  const gfx::Bitmap& Picture() const { return picture_; }
  gfx::Canvas& Canvas() { return picture_.Canvas(); }
  void Invalidate() { Changed(Property::Picture); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { SetProperty(stretch_, v, Property::Stretch); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { SetProperty(autoSize_, v, Property::AutoSize); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { SetProperty(transparent_, v, Property::Transparent); }

private:
  gfx::Bitmap picture_;
  bool stretch_ = false;
  bool autoSize_ = false;
  bool transparent_ = false;
};

// A position within Min..Max, as up-downs and track bars keep it; changing
// Min or Max leaves Position as it is.
class RangeControl : public Control {
public:
  int Min() const { return min_; }
  void SetMin(int v) { SetProperty(min_, v, Property::Min); }
  int Max() const { return max_; }
  void SetMax(int v) { SetProperty(max_, v, Property::Max); }
  int Position() const { return position_; }

protected:
  RangeControl(Component* owner, std::string name, int max);
  // Stores v clamped to Min..Max; true when that moved the position.
  bool MovePosition(int v);

private:
  int min_ = 0, max_;
  int position_ = 0;
};

// Whether a change may go ahead: a handler sets AllowChange to false to refuse it.
using ChangingEvent = std::function<void(Component* Sender, bool& AllowChange)>;

// Two arrows beside an associated text control. What a user's click on an
// arrow does is AsUser::PressArrow; from code nothing fires.
class UpDown : public RangeControl {
public:
  UpDown(Component* owner, std::string name) : RangeControl(owner, std::move(name), 100) {}
  void SetPosition(int v) { MovePosition(v); }  // fires nothing
  int Increment() const { return increment_; }
  void SetIncrement(int v) { SetProperty(increment_, v, Property::Increment); }
  Control* Associate() const { return associate_; }
  void SetAssociate(Control* v) { SetProperty(associate_, v, Property::Associate); }
  // An arrow is about to move the position.
  ChangingEvent OnChanging;

private:
  friend class AsUser;
  TextControl* AssociatedText() const;
  // Where an arrow in direction takes the position, before Min..Max clamp it.
  int PositionAfter(int direction) const;
  // The number the associate shows becomes the position, when it is a whole
  // decimal number within Min..Max: a user's arrow steps from what is shown.
  void TakeAssociateNumber();
  // OnChanging's answer (yes without a handler).
  bool AllowsChange();
  // Moves by direction increments; when the position moved, the associate shows it.
  void MoveByArrow(int direction);

  int increment_ = 1;
  Control* associate_ = nullptr;
};

enum class Orientation { Horizontal, Vertical };
// No tick marks, or one every Frequency positions.
enum class TickStyle { None, Auto };

// A vertical track bar has Min at its top. The selection is a range the bar
// marks beside its thumb; it moves nothing.
class TrackBar : public RangeControl {
public:
  TrackBar(Component* owner, std::string name) : RangeControl(owner, std::move(name), 10) {}
  void SetPosition(int v);  // OnChange when it moves
  forms::Orientation Orientation() const { return orientation_; }
  void SetOrientation(forms::Orientation v) { SetProperty(orientation_, v, Property::Orientation); }
  // Positions one page key moves the thumb.
  int PageSize() const { return pageSize_; }
  void SetPageSize(int v) { SetProperty(pageSize_, std::max(v, 1), Property::PageSize); }
  // Positions between tick marks.
  int Frequency() const { return frequency_; }
  void SetFrequency(int v) { SetProperty(frequency_, std::max(v, 1), Property::Frequency); }
  // Whether tick marks are drawn along the bar.
  forms::TickStyle TickStyle() const { return tickStyle_; }
  void SetTickStyle(forms::TickStyle v) { SetProperty(tickStyle_, v, Property::TickStyle); }
  int SelStart() const { return selStart_; }
  int SelEnd() const { return selEnd_; }
  void SetSelection(int start, int end);
  NotifyEvent OnChange;

protected:
  // The arrows move by one position, Page Up and Page Down by a page, Home
  // and End to either end; a key-down handler that takes the key keeps it.
  void OwnKeyDown(uint16_t key, ShiftState shift) override;

private:
  forms::Orientation orientation_ = forms::Orientation::Horizontal;
  int pageSize_ = 2, frequency_ = 1;
  forms::TickStyle tickStyle_ = forms::TickStyle::Auto;
  int selStart_ = 0, selEnd_ = 0;
};

// A bar filled from Min to Position, for a count that only the program moves.
class ProgressBar : public RangeControl {
public:
  ProgressBar(Component* owner, std::string name) : RangeControl(owner, std::move(name), 100) {}
  void SetPosition(int v) { MovePosition(v); }
};

class Timer : public Component {
public:
  Timer(Component* owner, std::string name);
  ~Timer() override;
  int Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  void SetInterval(int ms);
  void SetEnabled(bool v);
  NotifyEvent OnTimer;

private:
  void Restart();
  void Stop();
  void Fire();
  int interval_ = 1000;
  bool enabled_ = true;
  evloop::EventLoop* loop_ = nullptr;  // the loop id_ runs on
  evloop::TimerId id_ = 0;
};

}  // namespace forms
