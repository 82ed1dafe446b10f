// The input skill measurement: the counters the main input box feeds while
// "入力技能判定パレット" is ticked, the input clock, the start and the two
// evaluations with their reports on the caption display.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_breaks.h"
#include "external/renshu.h"
#include "main_window/talk2e.h"
#include "platform/text/cp932.h"
#include "platform/text/datetime.h"

namespace {

constexpr gfx::Color kYellow = gfx::RGB(255, 255, 0);
// Score and LiveRealSpeed both charge this much time per commit. The report's explanations quote
// 0.6 as plain text, so a new value has to be put into those strings as well.
constexpr double kSecondsPerEnter = 0.6;

// All durations are taken from this event loop clock; LocalTime supplies only the date and clock
// captions.
evloop::Millis MonotonicNow() { return forms::App()->Loop().Now(); }
double SecondsSince(evloop::Millis start) { return static_cast<double>(MonotonicNow() - start) / 1000.0; }

std::string Text(const char8_t* utf8) { return sj(utf8); }
std::string Text(const char8_t* caption, long long value, const char8_t* unit = u8"") {
  return sj(caption) + std::to_string(value) + sj(unit);
}

// A duration in the system's long time format; hours go on past a day.
std::string ElapsedText(int seconds) {
  // The date merely fills the structure. 3725 seconds become hour 1, minute 2, second 5; 90000
  // seconds become hour 25.
  return text::FormatLongTime({2000, 1, 1, seconds / 3600, seconds / 60 % 60, seconds % 60, 0});
}

// Whether the Space key typed a space: one right before the caret (or, the
// half-width one, at it), not at the first two positions of the box.
bool SpaceTyped(std::string_view input, int caret) {
  // Looks at the first match from `from` onwards and accepts it only if it ends within `span`
  // bytes. With the caret at 4, a full-width space must occupy bytes 2 and 3, while a half-width
  // one may be at byte 3 or 4. The start is clamped because `from` is negative when the caret is
  // near the beginning.
  auto foundIn = [&](std::string_view space, int from, int span) {
    const size_t start = static_cast<size_t>(std::max(from, 0));
    const size_t hit = text::FindText(input, space, start);
    return hit != std::string_view::npos && hit >= 2 && hit + space.size() <= static_cast<size_t>(from + span);
  };
  return foundIn(sj(u8"　"), caret - 2, 2) || foundIn(" ", caret - 1, 2);
}

// What the evaluation derives from the counters, and the eleven rules'
// quantities (absent when a rule's condition fails) with their points.
struct SkillScore {
  int TestSeconds = 0, DisplayChars = 0, NetBytes = 0, NetChars = 0, NetEnters = 0;
  // An empty optional means the quantity could not be computed; its points then stay 0, so the two
  // cases can only be told apart through the optional.
  std::optional<int> R, DisplaySpeed, I, E, S, P, U, C, T, Q, V;
  int IPoints = 0, EPoints = 0, SPoints = 0, PPoints = 0, UPoints = 0, CPoints = 0, TPoints = 0, QPoints = 0,
      VPoints = 0;

  // DisplaySpeed is left out because it is reported but carries no points.
  bool Valid() const { return R && I && E && S && P && U && C && T && Q && V; }
  // The total before it is raised to 0; the input share counts only for two typists.
  int Total(bool onePerson) const {
    // The real input speed is its own score less 40, so 120 characters a minute give 80 points. An
    // absent R adds 0, which lets EvaluateVerbatimSpeed take a total without asking Valid first.
    return (R ? *R - 40 : 0) + IPoints + EPoints + (onePerson ? 0 : SPoints) + PPoints + UPoints + CPoints +
           TPoints + QPoints + VPoints;
  }
};

SkillScore Score(const Ttalk2e::SkillCounters& c, int testSeconds, int displayChars, bool onePerson) {
  SkillScore s;
  s.TestSeconds = testSeconds;
  s.DisplayChars = displayChars;
  // The counters hold bytes, and two bytes make one full-width character: 400 entered, 100
  // automatic and 60 undone leave 440 bytes, or 220 characters. The result can be zero or negative
  // when much was undone, hence the check before it is used as a divisor.
  s.NetBytes = c.EnterBytes + c.AutoEnterBytes - c.UndoBytes;
  s.NetChars = s.NetBytes / 2;
  s.NetEnters = c.EnterCount + c.AutoEnterCount - c.UndoCount;
  // Undone commits still cost their time, so this uses the gross counts and not NetEnters.
  const double enterSeconds = kSecondsPerEnter * c.EnterCount + kSecondsPerEnter * c.AutoEnterCount;
  if (c.InputSeconds > 0) {
    // 300 characters in 114 input seconds with 10 commits give 300 * 60 / (114 + 6) = 150.
    int r = static_cast<int>(s.NetChars * 60.0 / (c.InputSeconds + enterSeconds));
    // Keeps R from falling below I, which uses the same formula over the whole test. Otherwise the
    // time allowance for commits could stretch the busy time beyond the test time and make the
    // real speed the lower one.
    if (testSeconds != 0) r = std::max(r, s.NetChars * 60 / testSeconds);
    s.R = r;
  }
  if (testSeconds >= 1) {
    s.DisplaySpeed = displayChars * 60 / testSeconds;
    // One typist may fall 5 behind R freely, then loses a point for each further character: R 120
    // and I 100 give -15. Two typists are expected to be 20 behind and gain or lose half the
    // difference: R 120 with I 100 gives 0, with I 90 gives -5. The halving truncates toward zero,
    // so I 95 gives -2.
    s.I = s.NetChars * 60 / testSeconds;
    // Without a real input speed the input speed earns nothing.
    if (s.R) s.IPoints = onePerson ? (*s.R - *s.I >= 5 ? *s.I - *s.R + 5 : 0) : (*s.I - *s.R + 20) / 2;
    // (1 - busy / test) * 100, in the order that keeps whole percentages whole.
    const int pause = static_cast<int>((testSeconds - enterSeconds - c.InputSeconds) * 100 / testSeconds);
    // Busy time can exceed the test time once the commit allowance is added; that counts as no
    // pause at all.
    s.P = std::max(pause, 0);
    // A pause of 40% costs one typist 20 points and two typists nothing.
    const int allowed = onePerson ? 20 : 50;
    s.PPoints = *s.P >= allowed ? allowed - *s.P : 0;
  }
  if (c.KeystrokeCount >= 1) {
    // 600 characters from 1000 keystrokes give 60% and 1 point. The value can pass 100%, and the
    // points have no upper limit.
    s.E = s.NetChars * 100 / c.KeystrokeCount;
    s.EPoints = *s.E <= 50 ? 0 : (*s.E - 50) / 10;
  }
  if (displayChars >= 1) {
    // Compares bytes with bytes, so the display characters are doubled. The points are -10 at 40%,
    // -2 at 44%, 0 from 45% to 75% and -5 at 80%.
    s.S = s.NetBytes * 100 / (displayChars * 2);
    s.SPoints = *s.S <= 44 ? 2 * *s.S - 90 : *s.S <= 74 ? 0 : 75 - *s.S;
  }
  if (s.NetBytes >= 1) {
    // There is no free allowance here: each whole percent undone costs a point.
    s.U = c.UndoBytes * 100 / s.NetBytes;
    s.UPoints = -*s.U;
    // Each BackSpace is taken as one full-width character, two bytes, to match EscBytes. Ten of
    // them plus 20 escaped bytes against 400 net bytes give 10%, which is 2 points off.
    s.C = (c.BackSpaceCount * 2 + c.EscBytes) * 100 / s.NetBytes;
    s.CPoints = *s.C > 8 ? 8 - *s.C : 0;
  }
  if (s.NetEnters >= 1) {
    // 600 seconds with 40 net commits give 15 seconds: -10 points for one typist, +5 for two.
    s.T = testSeconds / s.NetEnters;
    s.TPoints = onePerson ? 20 - 2 * *s.T : 20 - *s.T;
    // An average of 10 characters earns 5 points, 16 to 20 earn none, and 25 cost 5.
    s.Q = s.NetChars / s.NetEnters;
    s.QPoints = *s.Q <= 15 ? 15 - *s.Q : *s.Q <= 20 ? 0 : 20 - *s.Q;
  }
  if (c.ConversionKeyCount >= 1) {
    // Only full steps of ten count, because the division truncates: 25% still costs nothing, 20%
    // costs 1 point and 60% earns 1.
    s.V = c.ConversionCount * 100 / c.ConversionKeyCount;
    s.VPoints = *s.V <= 30 ? (*s.V - 30) / 10 : *s.V <= 50 ? 0 : (*s.V - 50) / 10;
  }
  return s;
}

std::vector<const char8_t*> CommentOf(int total) {
  struct Band {
    int below;
    std::vector<const char8_t*> lines;
  };
  // Bands must stay in ascending order, since the first limit above the total wins. A total of
  // exactly 60 therefore takes the band below 70, and 180 or more falls through to the final
  // return.
  static const std::vector<Band> kBands = {
      {60,
       {u8"入力技能がパソコン要約筆記に必要な最低レベルに達していません。",
        u8"間違えながら速く入力するより、ゆっくりでも確実に入力する方が高得点となります。",
        u8"また、入力部に１０秒以上溜めてしまって表示に流さないと減点されますので注意してください。"}},
      {70, {u8"パソコン要約筆記に必要な最低レベルぎりぎりです。"}},
      {80, {u8"基準レベルにもう一歩です。"}},
      {90, {u8"基準レベルです。目標レベルを目指してください。"}},
      {100, {u8"目標レベルにもう一歩です。"}},
      {110, {u8"目標レベルです。一流の入力者目指して、がんばってください。"}},
      {120, {u8"すばらしい！さらに上を目指してください。"}},
      {130, {u8"見事です！"}},
      {140, {u8"とてもすばらしい！"}},
      {150, {u8"この得点を出せる人は少ないと思います。すばらしいです。(^^)"}},
      {160, {u8"あなたは、一流の入力者です。みごとです。(^^)"}},
      {170, {u8"一流の中の一流と言えます。驚きました。(^^)"}},
      {180, {u8"この得点を出せる人は、日本で数人です。あなたの名前を当てることができるように思います。(笑)"}},
  };
  for (const Band& band : kBands)
    if (total < band.below) return band.lines;
  return {u8"180点を越える人がいるとは予想しませんでした。私の負けです。ビールを一杯ごちそうしますから、横浜に来た時は連絡してくださいな。(^^)"};
}

// The lines of a report; explanations only when asked for.
class ReportLines {
public:
  explicit ReportLines(bool explained) : explained_(explained) {}
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  void Add(const char8_t* line) { lines_.push_back(sj(line)); }
  // Does nothing in a report without explanations, so callers need not test the option themselves.
  void Explain(std::initializer_list<const char8_t*> lines) {
    if (explained_)
      for (const char8_t* line : lines) Add(line);
  }
  // One text, so that the display takes the report as one change.
  std::string Joined() const {
    std::string all;
    // The break goes in front of each line but the first, so the text has no trailing break and an
    // added empty string shows up as a blank line.
    for (size_t k = 0; k < lines_.size(); ++k) all += (k == 0 ? "" : std::string(kCrLf)) + lines_[k];
    return all;
  }

private:
  bool explained_;
  std::vector<std::string> lines_;
};

constexpr const char8_t* kRule = u8"------------------";
constexpr const char8_t* kNegativeNetWarning = u8"【警告】入力文字数からundo文字数を引くとマイナスになります。";
constexpr const char8_t* kUndoneEntersWarning = u8"【警告】表示に流した回数よりundoした回数の方が多い。";

}  // namespace

// === The palette ===========================================================

void Ttalk2e::CheckBox74Click(forms::Component*) {
  // Unticking only hides the panel and restores its idle layout. The counters keep their values
  // until StartSkillMeasure clears them.
  if (!CheckBox74->Checked()) {
    Panel4->SetVisible(false);
    IdleSkillPalette(gfx::kButtonFace);
    return;
  }
  Panel4->SetVisible(true);
  // Raised before and dropped after the two SetChecked calls, so that whatever runs inside them
  // can see that the palette is doing the unticking.
  SkillPaletteTicking = true;
  CheckBox23->SetChecked(false);
  CheckBox54->SetChecked(false);
  SkillPaletteTicking = false;
}

void Ttalk2e::IdleSkillPalette(gfx::Color colour) {
  // The counterpart of the layout in StartSkillMeasure: whatever is moved, hidden or shown there
  // has to be put back here. The colour is a parameter because unticking and finishing a
  // measurement use different ones.
  Panel4->SetColor(colour);
  Panel4->SetWidth(600);
  Panel4->SetHeight(140);
  Button40->SetVisible(true);
  Button41->SetVisible(false);
  Label160->SetLeft(8);
  Label160->SetTop(88);
  Label251->SetLeft(8);
  Label251->SetTop(104);
  Label162->SetVisible(true);
  Label165->SetVisible(true);
}

void Ttalk2e::Button40Click(forms::Component*) { StartSkillMeasure(); }

void Ttalk2e::Button41Click(forms::Component*) { EvaluateInputSkill(); }

// === Counting ================================================================

void Ttalk2e::CountKeyUp(uint16_t key) {
  // A key-up that leaves the box empty starts no interval, so time spent before any text exists is
  // not counted as input. The clock then runs until AddInputSeconds closes the interval.
  if (!Skill.InputClockRunning && !RichEdit1->Text().empty()) {
    Skill.InputClockRunning = true;
    Skill.InputClockStart = MonotonicNow();
    // The square in the caption shows that the clock is running; AddInputSeconds writes the normal
    // caption back. The number is the sum of the closed intervals so far.
    Label251->SetCaption(Text(u8"入力秒□:", static_cast<long long>(Skill.InputSeconds)));
  }
  CountConversionKey(key);
}

void Ttalk2e::CountConversionKey(uint16_t key) {
  // ConversionKeyCount counts presses, ConversionCount counts runs of presses. Starting armed,
  // Convert, Convert, A, Convert gives 3 presses and 2 conversions. Process adds a press but never
  // a conversion.
  if (key == forms::vk::Process) ++Skill.ConversionKeyCount;
  if (key == forms::vk::Convert) {
    ++Skill.ConversionKeyCount;
    if (Skill.ConvertKeyArmed) ++Skill.ConversionCount;
  }
  // Any other key arms the next Convert, Space included, so Convert followed by Space counts as
  // two conversions.
  Skill.ConvertKeyArmed = key != forms::vk::Convert;
  if (key == forms::vk::Space && !SpaceTyped(RichEdit1->Text(), RichEdit1->SelStart())) {
    ++Skill.ConversionKeyCount;
    if (Skill.SpaceKeyArmed) ++Skill.ConversionCount;
  }
  // Disarms even when the Space merely typed a space, so a converting Space straight after it adds
  // a press but no conversion.
  Skill.SpaceKeyArmed = key != forms::vk::Space;
}

void Ttalk2e::CountAutoEnter(const std::string& input) {
  ++Skill.AutoEnterCount;
  // The 2 stands for a line break that is counted with the input outside blank-line mode: 20 bytes
  // count as 22. CommitSentences feeds the same two counters for the blank line after each
  // sentence.
  Skill.AutoEnterBytes += static_cast<int>(input.size()) + (BlankLineMode() ? 0 : 2);
  AddInputSeconds();
}

void Ttalk2e::CountDisplayUndo(int bytes) {
  if (!CheckBox74->Checked()) return;
  ++Skill.UndoCount;
  // Entered bytes are never reduced; Score and LiveRealSpeed subtract the undone ones when they
  // calculate.
  Skill.UndoBytes += bytes;
}

int Ttalk2e::LiveRealSpeed() const {
  // Needs InputSeconds above 0, which AddInputSeconds checks, as the divisor would otherwise be 0
  // before the first commit. Unlike Score it leaves out automatic commits. 600 bytes in 114
  // seconds with 10 commits give 36000 / 240 = 150.
  const int speed = static_cast<int>((Skill.EnterBytes - Skill.UndoBytes) * 60 /
                                     ((Skill.InputSeconds + Skill.EnterCount * kSecondsPerEnter) * 2));
  if (speed < 120) return speed;
  // Fast typists get a reduced figure: 130 becomes 123 and 150 becomes 135, while anything below
  // 120 is passed on as it is.
  return static_cast<int>(speed * (speed < 150 ? 0.95 : 0.9));
}

void Ttalk2e::AddInputSeconds() {
  // An automatic commit without a key-up before it closes no interval.
  if (Skill.InputClockRunning) Skill.InputSeconds += SecondsSince(Skill.InputClockStart);
  // Stopping the clock lets CountKeyUp begin a new interval at the next key-up with text in the
  // box, so the wait after a commit stays out of InputSeconds.
  Skill.InputClockRunning = false;
  Label251->SetCaption(Text(u8"入力秒数:", static_cast<long long>(Skill.InputSeconds)));
  if (F_renshu->CheckBox1->Checked() && Skill.InputSeconds > 0)
    F_renshu->Edit2->SetText(std::to_string(LiveRealSpeed()));
  Label160->SetCaption(sj(u8"時間:") + ElapsedText(static_cast<int>(SecondsSince(Skill.MeasureStartTime))));
  Skill.InputClockStart = MonotonicNow();
}

// === Start =====================================================================

void Ttalk2e::StartSkillMeasure() {
  Panel4->SetWidth(200);
  Panel4->SetHeight(40);
  Panel4->SetColor(kYellow);
  Label162->SetVisible(false);
  Label165->SetVisible(false);
  Label160->SetLeft(96);
  Label160->SetTop(8);
  Label251->SetLeft(96);
  Label251->SetTop(24);
  Button40->SetVisible(false);
  Button41->SetVisible(true);
  // Read once, so that the date and the start time belong to the same moment.
  const text::DateTime now = forms::App()->Loop().LocalTime();
  Label161->SetCaption(sj(u8"月日:") + text::FormatShortDate(now));
  Label158->SetCaption(sj(u8"開始:") + text::FormatLongTime(now));
  for (const SkillLabel& label : SkillLabels())
    if (label.Resets) (this->*label.Member)->SetCaption(sj(label.Caption));
  const int64_t clockStart = Skill.InputClockStart;
  // Clears all counters at once. The lines after it must stay after it, or the reset would wipe
  // the values they set; InputClockStart is saved beforehand for the same reason.
  Skill = SkillCounters{};
  Skill.InputClockStart = clockStart;
  // Armed from the start, so that a conversion key pressed first already counts as a conversion.
  Skill.ConvertKeyArmed = Skill.SpaceKeyArmed = true;
  Skill.MeasureStartTime = MonotonicNow();
  // The display is not emptied for a measurement; EndSkillMeasure subtracts this baseline and so
  // counts only the growth.
  Skill.DisplayCharsAtStart = DisplayChars();
  RichEdit1->SetFocus();
}

// === Evaluation ===================================================================

namespace {

void SetLabel(forms::Label* label, const char8_t* caption, long long value) { label->SetCaption(Text(caption, value)); }

void AddMeasuredData(ReportLines& out, Ttalk2e& form, const SkillScore& s) {
  const Ttalk2e::SkillCounters& c = form.Skill;
  struct Datum {
    const char8_t* line;
    long long value;
    forms::Label* label;
    const char8_t* caption;
  };
  // Rows with a null label appear in the report only; the others also refresh their palette label,
  // with its own wording. Byte counters are halved to full-width characters, and seconds lose
  // their fraction.
  const Datum data[] = {
      {u8"試験時間(秒):", s.TestSeconds, nullptr, nullptr},
      {u8"実入力秒数:", static_cast<long long>(c.InputSeconds), form.Label251, u8"入力秒数:"},
      {u8"表示文字数（全角）:", s.DisplayChars, nullptr, nullptr},
      {u8"キーストローク数:", c.KeystrokeCount, form.Label164, u8"キーストローク数:"},
      {u8"表示（Enter）の回数:", c.EnterCount, form.Label165, u8"表示（Enter）の数:"},
      {u8"入力（Enter）した文字数:", c.EnterBytes / 2, nullptr, nullptr},
      {u8"自動Enterの回数:", c.AutoEnterCount, form.Label282, u8"自動Enterの数:"},
      {u8"自動Enterの文字数:", c.AutoEnterBytes / 2, form.Label297, u8"自動Enterの文字数:"},
      {u8"Undoの回数:", c.UndoCount, form.Label168, u8"Undoの数:"},
      {u8"Undoで入力部に戻した文字数:", c.UndoBytes / 2, form.Label176, u8"Undo文字数:"},
      {u8"ESCの回数:", c.EscCount, form.Label171, u8"ESCの数:"},
      {u8"ESCした文字数:", c.EscBytes / 2, form.Label177, u8"ESC文字数:"},
      {u8"BackSpaceの回数:", c.BackSpaceCount, form.Label174, u8"BackSpaceの数:"},
      {u8"変換の回数:", c.ConversionCount, form.Label188, u8"変換の回数:"},
      {u8"変換キーを押した回数:", c.ConversionKeyCount, form.Label175, u8"変換キーの数:"},
      {u8"受信したUndoの回数:", c.ReceivedUndoCount, form.Label178, u8"受信Undo数:"},
      {u8"受信したUndoで消した文字数:", c.ReceivedUndoBytes / 2, form.Label179, u8"受信Undo文字数:"},
  };
  // Writes the raw data regardless of whether the rules can be computed, so an undecidable result
  // can still be traced to its counters.
  for (const Datum& d : data) {
    out.Add(Text(d.line, d.value));
    if (d.label) SetLabel(d.label, d.caption, d.value);
  }
}

// Rules 1 to 3: the real input speed, the display speed and the input speed.
void AddSpeedRules(ReportLines& out, Ttalk2e& form, const SkillScore& s, bool onePerson) {
  if (s.R) {
    out.Explain({u8"■実入力速度=(自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏで入力部に戻した文字数)/((入力秒数＋(Enter回数+自動Enterの数)×0.6秒）/60秒)",
                 u8"入力部でキーを押し始めてからEnterするまでの時間で計算した、1分間当たりの入力文字数です。",
                 u8"Enterから次の入力まで約0.6秒かかるので、その時間を加算しています。",
                 u8"判定基準：100字/分→60点。120字/分→80点。140字/分→100点"});
    out.Add(Text(u8"実入力速度:", *s.R, u8"字／分"));
    // Repeats the conversion that SkillScore::Total uses, as R has no points field. Both must
    // change together, or the listed points no longer add up to the total.
    out.Add(Text(u8"実入力速度点:", *s.R - 40, u8"点"));
    SetLabel(form.Label252, u8"実入力速度（字／分）:", *s.R);
  } else {
    out.Add(u8"【警告】実入力秒数が0秒以下です。");
  }
  if (s.DisplaySpeed) {
    out.Explain({u8"■表示速度（字／分）=表示文字数/時間",
                 u8"表示部に表示された1分間当たりの文字数です。受信した文字数も含みます。"});
    out.Add(Text(u8"表示速度(受信含む):", *s.DisplaySpeed, u8"字／分"));
    SetLabel(form.Label163, u8"表示速度（字／分）:", *s.DisplaySpeed);
  }
  if (!s.I) return out.Add(u8"【警告】時間が0秒以下です。");
  out.Explain({u8"■入力速度=(自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏで入力部に戻した文字数)/試験時間",
               u8"自分が入力した1分間当たりの文字数です。"});
  if (onePerson)
    out.Explain({u8"判定基準：実入力速度と入力速度の差が5字以下→減点0。15字→減点10",
                 u8"入力速度も実入力速度にできるだけ近い値が望まれます。"});
  else
    out.Explain({u8"判定基準：以下の「入力速度判定基準」の評点と「実入力速度」の評点の差の半分を加点・減点します。",
                 u8"入力速度判定基準：80字/分→60点。100字/分→80点。120字/分→100点",
                 u8"つまり、実入力速度が120字(80点)の場合、入力速度を100字(80点)を目標として、差を加点・減点します。"});
  out.Add(Text(u8"入力速度:", *s.I, u8"字／分"));
  if (!onePerson)
    out.Add(Text(u8"入力速度点:", s.IPoints, u8"点"));
  else if (s.IPoints < 0)
    out.Add(Text(u8"入力速度点(減点):", s.IPoints, u8"点"));
  else
    out.Add(u8"入力速度点:減点0");
  SetLabel(form.Label181, u8"入力速度（字／分）:", *s.I);
}

// Rules 4 to 6: keystroke efficiency, input share and pause ratio.
void AddShareRules(ReportLines& out, Ttalk2e& form, const SkillScore& s, bool onePerson) {
  if (s.E) {
    out.Explain({u8"■打鍵効率=100*（自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏ文字数）/キーストローク数",
                 u8"1文字をキーを1回押して表示するのを効率100%として計算します。単語登録を活用すると効率が100%以上になる場合もあります。全角で計算しています。",
                 u8"判定基準：50%以下→0点加点、60%→1点加算"});
    out.Add(Text(u8"打鍵効率(字/打％):", *s.E, u8"%"));
    out.Add(Text(u8"打鍵効率点(加点):", s.EPoints, u8"点"));
    SetLabel(form.Label183, u8"打鍵効率(字/打%):", *s.E);
  } else {
    out.Add(u8"【警告】キーを一度も押していません。");
  }
  if (s.S) {
    out.Explain({u8"■入力分担率=（自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏ文字数）／全表示文字数",
                 u8"表示文字数のパートナーとの分担率です。全角で計算しています。"});
    if (!onePerson) out.Explain({u8"判定基準：40%減点10。45%～75%減点0。80%→減点5"});
    // For one typist the share is shown without points, matching Total, and is only compared with
    // the 100% expected when nobody else contributes.
    out.Add(Text(u8"入力分担率:", *s.S, u8"%"));
    if (!onePerson) {
      out.Add(Text(u8"入力分担率点(減点):", s.SPoints, u8"点"));
    } else if (*s.S != 100) {
      out.Add(u8"【警告】一人入力が指定されていますが、分担率が100%ではありません。");
      if (form.CheckBox50->Checked())
        out.Add(u8"「入力位置を■◆で表示。」を指定しているので、分担率が100%から少しずれても気にしないでください。");
    }
    SetLabel(form.Label182, u8"入力分担率(%):", *s.S);
  } else {
    out.Add(u8"【警告】表示文字数が0です。");
  }
  if (!s.P) return out.Add(u8"【警告】試験時間が0です。");
  out.Explain({u8"■入力休止時間率 =(1- (入力秒数 + (Enterの回数+自動Enterの数)×0.6秒)/試験時間　)*100",
               u8"入力を休止していた時間の割合です。", u8"入力を開始する前に聞きだめしている時間とも解釈できます。"});
  if (onePerson)
    out.Explain({u8"判定基準：入力休止時間率が20%以下→減点0。30%→減点10点"});
  else
    out.Explain({u8"二人入力の場合は、パートナーとの連携する時間も含んでいます。",
                 u8"判定基準：入力休止時間率が50%以下→減点0。60%→減点10点"});
  out.Add(Text(u8"入力休止時間率:", *s.P, u8"%"));
  out.Add(s.PPoints < 0 ? Text(u8"入力休止時間率点(減点):", s.PPoints, u8"点") : Text(u8"入力休止時間率点:減点0"));
  SetLabel(form.Label253, u8"休止時間率(%):", *s.P);
}

// Rules 7 and 8: the undo and in-box correction ratios.
void AddCorrectionRules(ReportLines& out, Ttalk2e& form, const SkillScore& s) {
  if (s.U) {
    out.Explain({u8"■Undo訂正率(%)=Ｕｎｄｏ文字数/(自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏ文字数)*100",
                 u8"最終的に表示した文字数に対するUndoで戻した文字数の割合です。全角で計算しています。",
                 u8"判定基準：5%→減点5。10%→減点10"});
    out.Add(Text(u8"Undo訂正率:", *s.U, u8"%"));
    out.Add(Text(u8"undo訂正率点(減点):", s.UPoints, u8"点"));
    SetLabel(form.Label184, u8"Undo訂正率(%):", *s.U);
  } else {
    out.Add(kNegativeNetWarning);
  }
  // U and C are set under the same condition, so when the net bytes are not positive the same
  // warning appears twice, once per rule.
  if (!s.C) return out.Add(kNegativeNetWarning);
  out.Explain({u8"■入力部内訂正率(%)=(backspase文字数+ESC文字数)/(自分の入力文字数＋自動Enterの文字数 －Ｕｎｄｏ文字数) *100",
               u8"最終的に表示した文字数に対する入力部内で消した文字数の割合です。全角で計算しています。",
               u8"判定基準：8%以下→減点0。18%→減点10"});
  out.Add(Text(u8"入力部内訂正率:", *s.C, u8"%"));
  out.Add(Text(u8"入力部内訂正率点(減点):", s.CPoints, u8"点"));
  SetLabel(form.Label185, u8"入力部内訂正率(%):", *s.C);
}

// Rules 9 to 11: display interval, characters per display, conversion efficiency.
void AddRhythmRules(ReportLines& out, Ttalk2e& form, const SkillScore& s, bool onePerson) {
  if (s.T) {
    out.Explain({u8"■ 表示（Enter）間隔(秒)=入力時間(秒)/(表示（Enter）の数＋ 自動Enterの数-Ｕｎｄｏの回数)",
                 u8"表示（Enter）した間隔の平均時間です。受信した表示は含みません。",
                 onePerson ? u8"判定基準：5秒→加点10。10秒→0。15秒→減点10" : u8"判定基準：10秒→加点10。20秒→0。30秒→減点10"});
    out.Add(Text(u8"表示間隔:", *s.T, u8"秒"));
    out.Add(Text(u8"表示間隔点(加点/減点):", s.TPoints, u8"点"));
    SetLabel(form.Label186, u8"表示間隔(秒):", *s.T);
  } else {
    out.Add(kUndoneEntersWarning);
  }
  if (s.Q) {
    out.Explain({u8"■一表示文字数=（自分の入力文字数＋自動Enterの文字数－Ｕｎｄｏ文字数）/(表示（Enter）の数＋ 自動Enterの数-Ｕｎｄｏの回数）",
                 u8"Enterで表示した時の文の平均字数です。受信した表示は含みません。",
                 u8"判定基準：10文字→加点5。15～20文字→加点なし。25文字→減点5"});
    out.Add(Text(u8"一表示文字数:", *s.Q, u8"字"));
    // The caption switches to a deduction at 21, the first value whose points are negative: 21
    // gives -1, while 20 gives 0.
    out.Add(Text(*s.Q >= 21 ? u8"一表示文字数点(減点):" : u8"一表示文字数点(加点):", s.QPoints, u8"点"));
    SetLabel(form.Label187, u8"一表示文字数:", *s.Q);
  } else {
    out.Add(kUndoneEntersWarning);
  }
  // A missing V means that no conversion key was pressed at all. Presses that complete no new run
  // still give a value, down to 0%.
  if (!s.V) return out.Add(u8"【警告】変換の回数が0です。");
  out.Explain({u8"■変換効率=100*変換の回数/変換キーを押した全回数",
               u8"仮名漢字変換の効率です。変換キーを1回押して変換が完了することを100%とします。",
               u8"変換キーにはスペースキーを含みます。", u8"判定基準：20%→1点減点、30%～50%→0点加点、60%→1点加算"});
  out.Add(Text(u8"変換効率:", *s.V, u8"%"));
  out.Add(Text(*s.V <= 30 ? u8"変換効率点(減点):" : u8"変換効率点(加点):", s.VPoints, u8"点"));
  SetLabel(form.Label189, u8"変換効率(%):", *s.V);
}

void AddResult(ReportLines& out, Ttalk2e& form, const SkillScore& s, bool onePerson) {
  out.Add(kRule);
  out.Add(u8"入力技能判定結果");
  // One missing quantity is enough to withhold the total, since its points would silently count as
  // 0. Label192 is not touched on this path.
  if (!s.Valid()) {
    out.Add(u8"入力技能点:判定不能");
    out.Add(u8"【警告】を参照してください。");
    return out.Add(kRule);
  }
  // Deductions can push the sum below zero; the report, the comment band and the label all use the
  // raised value.
  const int total = std::max(s.Total(onePerson), 0);
  out.Explain({u8"判定基準：60点が最低レベル。80点が基準レベル。100点が目標レベル。"});
  out.Add(Text(u8"入力技能点:", total, u8"点"));
  // A verdict is given only above 600 seconds; a test of exactly 600 still gets the line about
  // short tests.
  if (s.TestSeconds > 600)
    for (const char8_t* line : CommentOf(total)) out.Add(line);
  else
    out.Add(u8"入力時間が10分に満たないため、長時間入力した時の入力技能については別途判定する必要があります。");
  out.Add(std::string());
  out.Add(u8"＜注意＞入力した内容については、別途審査する必要があります。");
  out.Add(kRule);
  form.Label192->SetCaption(Text(u8"", total, u8"点"));
}

}  // namespace

// Ends the run for both evaluations. The palette and time captions are updated even when it
// returns nothing, and the counters are left in place for the caller to score.
std::optional<Ttalk2e::SkillMeasureEnd> Ttalk2e::EndSkillMeasure() {
  IdleSkillPalette(Panel6->Color());
  const int testSeconds = static_cast<int>(SecondsSince(Skill.MeasureStartTime));
  Label159->SetCaption(sj(u8"終了:") + text::FormatLongTime(forms::App()->Loop().LocalTime()));
  Label160->SetCaption(sj(u8"時間:") + ElapsedText(testSeconds));
  const int displayChars = DisplayChars() - Skill.DisplayCharsAtStart;
  // Without growth on the display the run ends silently; text that grew without any input of one's
  // own gets a message instead. Passing this check also guarantees that Score can fill in the
  // input share.
  if (displayChars < 1) return std::nullopt;
  SetLabel(Label162, u8"表示文字数（全角）:", displayChars);
  SetLabel(Label180, u8"入力（Enter）文字数:", Skill.EnterBytes / 2);
  // Tests the gross input, so a run whose text was entirely undone still goes on to Score, where
  // the net figures fail their own conditions.
  if (Skill.EnterBytes + Skill.AutoEnterBytes <= 0) {
    PostMessageLog(sj(u8"入力しないと計算できません。"));
    return std::nullopt;
  }
  return SkillMeasureEnd{testSeconds, displayChars};
}

void Ttalk2e::EvaluateInputSkill() {
  // Has to come before the report is built, because it fills the end time caption that is copied
  // into the report from Label159.
  const std::optional<SkillMeasureEnd> end = EndSkillMeasure();
  if (!end) return;
  const bool onePerson = CheckBox76->Checked();
  const SkillScore s = Score(Skill, end->TestSeconds, end->DisplayChars, onePerson);
  ReportLines out(CheckBox75->Checked());
  out.Add(std::string());
  out.Add(kRule);
  for (forms::Label* label : {Label161, Label158, Label159}) out.Add(label->Caption());
  out.Add(sj(u8"時間:") + ElapsedText(s.TestSeconds));
  out.Add(u8"----計測されたデータ--------------");
  // This call and the ones after it append in reading order and set the palette labels as they go;
  // AddResult comes last to close the report.
  AddMeasuredData(out, *this, s);
  out.Add(u8"----　判定　--------------");
  out.Explain({u8"得点は、判定基準に示す点を通る直線として計算しています。"});
  out.Add(onePerson ? u8"＜1人入力＞" : u8"＜2人入力＞");
  AddSpeedRules(out, *this, s, onePerson);
  AddShareRules(out, *this, s, onePerson);
  AddCorrectionRules(out, *this, s);
  AddRhythmRules(out, *this, s, onePerson);
  AddResult(out, *this, s, onePerson);
  // Added after the display characters were taken, so the report's own text does not enter the
  // result.
  AddDisplayLine(out.Joined());
  RichEdit1->SetFocus();
}

void Ttalk2e::EvaluateVerbatimSpeed() {
  const std::optional<SkillMeasureEnd> end = EndSkillMeasure();
  if (!end) return;
  const bool onePerson = CheckBox76->Checked();
  // CheckBox76 still selects the limits for speed, pause and interval, even though the total below
  // always leaves out the share points.
  const SkillScore s = Score(Skill, end->TestSeconds, end->DisplayChars, onePerson);
  ReportLines out(false);
  out.Add(u8"----　結果　--------------");
  if (F_renshu->CheckBox4->Checked() && F_renshu->Visible()) out.Add(u8"【逐字入力速度計測】");
  // Absent quantities are skipped without a warning, and the total is then formed from the rest,
  // where AddResult would refuse one.
  auto add = [&](const std::optional<int>& value, const char8_t* caption, const char8_t* unit) {
    if (value) out.Add(Text(caption, *value, unit));
  };
  add(s.R, u8"実入力速度:", u8"字／分");
  add(s.I, u8"入力速度:", u8"字／分");
  add(s.E, u8"打鍵効率(字/打％):", u8"%");
  add(s.P, u8"入力休止時間率:", u8"%");
  add(s.U, u8"Undo訂正率:", u8"%");
  add(s.C, u8"入力部内訂正率:", u8"%");
  add(s.T, u8"表示間隔:", u8"秒");
  add(s.Q, u8"一表示文字数:", u8"字");
  add(s.V, u8"変換効率:", u8"%");
  out.Add(kRule);
  // The input share is no rule of the practice run: counted as for one typist.
  out.Add(Text(u8"入力技能点:", std::max(s.Total(true), 0), u8"点"));
  out.Add(kRule);
  AddDisplayLine(out.Joined());
  // The hints are appended to the lines already in the practice window, so each evaluation adds
  // another copy at the end.
  text::Strings& hints = F_renshu->RichEdit1->Lines();
  for (const char8_t* line :
       {kRule, u8"【注意・ヒント】", u8"この練習機能の評価は、逐語文入力(全文入力)を前提に設計されています。",
        u8"ミスタッチしたら必ず修正して、お手本を正確に入力してください。",
        u8"入力できる限界まで「流す速度」を上げないと正確に評価できません。", u8"余裕がある速度では評価が低く出ます。",
        u8"「自動調整」のチェックを入れると、あなたの入力速度に合わせて速度を増減します。",
        u8"即時性の観点から入力部に文を溜めると減点されます。(赤表示したらダメ)", kRule, u8"【説明】",
        u8"・実入力速度：", u8"入力部でキーを押し始めてからEnterするまでの時間で計算した1分間当たりの入力文字数",
        u8"・入力速度：", u8"「開始」してから「終了」するまでの時間で計算した1分間当たりの入力速度", kRule})
    hints.Add(sj(line));
  RichEdit1->SetFocus();
}
