// Fixed-column wrapping with the Japanese line-break rules, and its options.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/notice_text.h"
#include "main_window/feature_controls.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"

namespace {

// Characters that may not begin a line, in test order.
const std::array<const char8_t*, 6> kNoStartFull = {u8"。", u8"、", u8"）", u8"】", u8"？", u8"！"};
constexpr std::string_view kNoStartHalf = ".,)?!]}";
// Characters that may not end a line, in test order.
const std::array<const char8_t*, 2> kNoEndFull = {u8"（", u8"【"};
constexpr std::string_view kNoEndHalf = "([{";

// Walks text the way the display counts it: calls step(position, width)
// after each visible character with the width reached so far; step returns
// true to stop. Markup codes and ruby readings have no width.
template <class Step>
void WalkWidth(std::string_view text, Step&& step) {
  int width = 0;
  size_t i = 0;
  bool inReading = false;
  while (i < text.size()) {
    if (text[i] == '`') {
      if (i + 1 >= text.size()) return;  // a backquote at the end counts 0
      const size_t next = text::CharLength(text, i + 1);
      if (next == 1) {
        const char code = text[i + 1];
        if (code == 'r') inReading = true;
        if (code == 's') inReading = false;
        i += 2;
        continue;
      }
      ++i;  // the double-byte character after it is drawn
    }
    const size_t length = text::CharLength(text, i);
    if (inReading) {
      // Skipped whole characters at a time: "チ" ends in the byte of "`".
      i += length;
      continue;
    }
    width += static_cast<int>(length);
    i += length;
    if (step(i, width)) return;
  }
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The last whole character of s equals c.
bool EndsWithChar(std::string_view s, std::string_view c) {
  return !s.empty() && s.substr(text::LastCharStart(s)) == c;
}

}  // namespace

int Ttalk2e::DisplayWidth(std::string_view text) {
  int total = 0;
  WalkWidth(text, [&](size_t, int width) {
    total = width;
    return false;
  });
  return total;
}

int Ttalk2e::CutAtWidth(std::string_view text, int n) {
  int cut = static_cast<int>(text.size());
  WalkWidth(text, [&](size_t end, int width) {
    if (width < n) return false;
    cut = static_cast<int>(end);
    return true;
  });
  return cut;
}

void Ttalk2e::ShowFixedColumn(const std::string& text, int slot) {
  const bool marks = PositionMarks();
  if (marks) RemoveEndMarks();
  WrapEntryLines(text, slot, false);
  if (marks) Display->JoinToLastLine(sj(text.empty() ? u8"■" : u8"◆"));
}

void Ttalk2e::WrapEntryLines(const std::string& text, int slot, bool typist) {
  auto wrap = [&](const std::string& line) {
    if (typist)
      WrapTypistColumn(line, slot);
    else
      WrapFixedColumns(line, slot);
  };
  size_t start = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    wrap(text.substr(start, at - start));
    if (BlankLineMode()) AppendWrapped(typist ? "\r\n" : "", slot, typist);
    start = at + 2;
  }
  wrap(text.substr(start));
}

void Ttalk2e::WrapFixedColumns(const std::string& text, int slot) {
  WrapPieces(text, slot, std::string(Display->LastLine()), false);
}

void Ttalk2e::WrapPieces(const std::string& text, int slot, const std::string& open, bool typist) {
  const int n = ColumnCount;
  const bool blank = BlankLineMode();
  const bool kinsoku = CheckBox_sub_1->Checked();
  auto append = [&](const std::string& piece) { AppendWrapped(piece, slot, typist); };
  auto lineBreak = [&] { append(typist ? "\r\n" : ""); };

  text::Strings& wrap = RichEdit4->Lines();
  wrap.Clear();
  if (text.empty()) return append("");

  const int openWidth = DisplayWidth(open);
  std::string rest = text;
  if (blank && openWidth < n) {
    if (DisplayWidth(open + rest) <= n) return append(rest);
    size_t cut = static_cast<size_t>(CutAtWidth(open + rest, n)) - open.size();
    cut = text::CharStart(rest, std::min(cut, rest.size()));
    wrap.Add((kinsoku ? open : std::string()) + rest.substr(0, cut));
    rest.erase(0, cut);
  }
  if (blank && openWidth >= n && !kinsoku) lineBreak();
  // Each row is measured up to its cut only: a long text costs its length
  // once, not once per row. What is narrower than a row ends as it is.
  for (std::string_view left = rest; !left.empty();) {
    const auto cut = static_cast<size_t>(CutAtWidth(left, n));
    wrap.Add(std::string(left.substr(0, cut)));
    left.remove_prefix(cut);
  }

  if (kinsoku) {
    ApplyKinsoku();
    if (blank) {
      if (!KinsokuCarry.empty()) {
        append(KinsokuCarry);
        KinsokuCarry.clear();
        if (!wrap.Text().empty()) lineBreak();
      } else if (openWidth < n && wrap.Count() > 0) {
        wrap.Put(0, wrap[0].substr(std::min(open.size(), wrap[0].size())));
      } else {
        lineBreak();
      }
    }
  }
  // Pieces are copied out: appending may run handlers that wrap again.
  const std::vector<std::string> pieces = wrap.Lines();
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i].empty() || !blank) append(pieces[i]);
    if (blank && i + 1 < pieces.size()) lineBreak();
  }
}

void Ttalk2e::ApplyKinsoku() {
  const int n = ColumnCount;
  const bool blank = BlankLineMode();
  // A line-start character of the first piece follows the display's last
  // line when that is full, whichever block the piece goes to.
  const bool lastLineFull = DisplayWidth(Display->LastLine()) >= n;
  text::Strings& wrap = RichEdit4->Lines();
  const int count = wrap.Count();
  for (int i = 0; i < count && i < wrap.Count(); ++i) {
    auto moveStart = [&](std::string_view c) {
      if (i >= wrap.Count() || !StartsWith(wrap[i], c)) return;
      if (i == 0 && !(blank && lastLineFull)) return;  // an entry's first character keeps its place
      if (i == 0)
        KinsokuCarry += c;
      else
        wrap.Put(i - 1, wrap[i - 1] + std::string(c));
      const std::string remaining = wrap[i].substr(c.size());
      if (remaining.empty())
        wrap.Delete(i);
      else
        wrap.Put(i, remaining);
    };
    for (const char8_t* c : kNoStartFull) moveStart(sj(c));
    for (const char c : kNoStartHalf) moveStart(std::string_view(&c, 1));

    auto moveEnd = [&](std::string_view c) {
      if (i >= wrap.Count() || !(blank || i < wrap.Count() - 1)) return;
      if (DisplayWidth(wrap[i]) < n || !EndsWithChar(wrap[i], c)) return;
      wrap.Put(i, wrap[i].substr(0, wrap[i].size() - c.size()));
      if (i + 1 == wrap.Count()) wrap.Add("");
      wrap.Put(i + 1, std::string(c) + wrap[i + 1]);
    };
    for (const char8_t* c : kNoEndFull) moveEnd(sj(c));
    for (const char c : kNoEndHalf) moveEnd(std::string_view(&c, 1));
  }
}

void Ttalk2e::AppendDisplayLine(const std::string& text, int slot) {
  RememberTypistLine(text, slot);
  AppendTypistText(text, slot);
}

void Ttalk2e::AppendWrapped(const std::string& piece, int slot, bool typist) {
  if (typist)
    AppendTypistLine(piece, slot);
  else
    AppendDisplayLine(piece, slot);
}

void Ttalk2e::AutoColumnCount() {
  if (CheckBox124->Checked()) return;
  const int windowWidth = Width();
  int columns = 0;
  if (text::FindText(Image2->Canvas().Font.Name, sj(u8"Ｐ")) != std::string::npos) {
    std::string squares;
    for (int i = 0; i < 20; ++i) squares += sj(u8"■");
    const int sample = Image2->Canvas().TextWidth(squares);
    const int perChar = (sample + 10) / 20;
    if (perChar > 0) columns = windowWidth / perChar * 2;
    PostOptionNotice(sj(u8"プロポーショナルフォントとして桁数を調整します。"));
  } else {
    const int size = Image1->Canvas().Font.Size;
    if (size > 0) columns = (72 * windowWidth - 720) / (52 * size);
    PostOptionNotice(sj(u8"固定ピッチフォントとして桁数を調整します。"));
    PostOptionNotice(sj(u8"フォント名：") + Image1->Canvas().Font.Name);
  }
  if (columns < 1) {
    PostOptionNotice(sj(u8"自動調整の結果が１桁未満になるので、桁数を変えません。"));
    return;
  }
  Edit_sub_20->SetText(std::to_string(columns));
  PostOptionNotice(sj(u8"自動調整桁数：") + Edit_sub_20->Text());
}

void Ttalk2e::CheckBox_sub_45Click(forms::Component*) {
  if (CheckBox_sub_45->Checked()) {
    CheckBox_9g_21->SetChecked(false);
    TickWithNotice(CheckBox_sub_37, {u8"「「表示の右端で折り返さない。」のチェックを",
                                     u8"を入れる必要があるので、チェックを入れました。"});
    TickWithNotice(CheckBox_9s_34, {u8"「ルビを表示する。」のチェックを入れました。"});
    if (CheckBox_sub_45->Checked() && CheckBox19->Checked()) AutoColumnCount();
    return;
  }
  CheckBox46->SetChecked(false);
  CheckBox_sub_37->SetChecked(false);
  CheckBox_sub_1->SetChecked(false);
  UntickWithNotice(CheckBox_9s_34, {u8"「ルビを表示する。」のチェックを外しました。"});
  if (!SubInput().CheckBox2->Checked()) TemplatePreroll().CheckBox29->SetChecked(false);
}

void Ttalk2e::CheckBox_sub_37Click(forms::Component*) {
  RichEdit2->SetWordWrap(!CheckBox_sub_37->Checked());
  if (!CheckBox_sub_37->Checked()) {
    CheckBox_sub_45->SetChecked(false);
    CheckBox46->SetChecked(false);
    CheckBox_sub_1->SetChecked(false);
  }
  JumpDisplayToNewest();
  if (!SecondSurfaceActive) RenderSecondDisplay();
}

void Ttalk2e::CheckBox_sub_1Click(forms::Component*) {
  if (!CheckBox_sub_1->Checked()) return;
  PostOptionNotice(NoticeText({u8"禁則処理をします。", u8"行頭に来ない文字：。、）】？！.,)?!]}",
                               u8"行末に来ない文字：（【([{", u8"",
                               u8"行頭禁則の文字は前の行の末尾に移し、行末禁則の文字は次の行の先頭に移します。",
                               u8"例えば、いっぱいになった行の後に「。」だけが来た時は、",
                               u8"「。」を前の行の末尾に付けて、指定の桁数を超えて表示します。"}));
}

void Ttalk2e::CheckBox19Click(forms::Component*) {
  if (CheckBox19->Checked() && CheckBox_sub_45->Checked()) AutoColumnCount();
}

void Ttalk2e::Edit_sub_20Change(forms::Component*) {
  // A cleared field waits for the count being typed.
  if (Edit_sub_20->Text().empty()) return;
  const std::optional<int> columns = text::ParseInt(Edit_sub_20->Text());
  if (!columns || *columns < 1) {
    // A count below 1 would never fill a line; the last good one stays.
    if (StartupComplete)
      PostMessageLog(sj(u8"１行の桁数は１以上の数字で指定してください。") + std::to_string(ColumnCount) +
                     sj(u8"桁のままにします。"));
    Edit_sub_20->SetText(std::to_string(ColumnCount));
    return;
  }
  ColumnCount = *columns;
  UpDown_sub_14->SetPosition(ColumnCount);
}

void Ttalk2e::UpDown_sub_14Click(forms::Component*) { Edit_sub_20->SetText(std::to_string(UpDown_sub_14->Position())); }
