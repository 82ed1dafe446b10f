// A note of 10,000 lines with a bold run on every line: inserting and
// deleting a line through Lines, and typing a character and erasing it in
// the middle, each an edit whose runs must move.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/forms/forms.h"
#include "platform/loop/event_loop.h"
#include "platform/text/cp932.h"

namespace {

constexpr int kLines = 10000;

class Note {
public:
  Note() {
    edit.SetParent(form);
    for (int n = 0; n < kLines; ++n)
      edit.Lines().Add(sj(u8"ノートの") + std::to_string(n) + sj(u8"行目です。今日はいい天気です"));
    for (int n = 0; n < kLines; ++n) {
      edit.SetSelStart(edit.LineIndex(n));
      edit.SetSelLength(6);
      edit.SetSelStyle(gfx::fsBold, true);
    }
  }
  evloop::ManualLoop loop;
  forms::Application app{loop};
  forms::Form* form = app.Make<forms::Form>("Form1");
  forms::RichEdit& edit = *form->Make<forms::RichEdit>("RichEdit1");
};

void CheckRuns(benchmark::State& state, const forms::RichEdit& edit) {
  if (edit.AttributeRuns().size() != kLines) state.SkipWithError("the runs did not stay");
  if (!edit.AttributesAt(edit.LineIndex(kLines - 1)).Bold) state.SkipWithError("the last run moved wrongly");
}

void BM_InsertAndDeleteALineAmongTenThousandRuns(benchmark::State& state) {
  Note note;
  for (auto _ : state) {
    note.edit.Lines().Insert(kLines / 2, "inserted");
    note.edit.Lines().Delete(kLines / 2);
  }
  CheckRuns(state, note.edit);
}
BENCHMARK(BM_InsertAndDeleteALineAmongTenThousandRuns)->Unit(benchmark::kMicrosecond);

void BM_TypeAndEraseACharacterAmongTenThousandRuns(benchmark::State& state) {
  Note note;
  const int middle = note.edit.LineIndex(kLines / 2) + 8;
  for (auto _ : state) {
    note.edit.SetSelStart(middle);
    note.edit.SetSelText("x");
    note.edit.SetSelStart(middle);
    note.edit.SetSelLength(1);
    note.edit.SetSelText("");
  }
  CheckRuns(state, note.edit);
}
BENCHMARK(BM_TypeAndEraseACharacterAmongTenThousandRuns)->Unit(benchmark::kMicrosecond);

}  // namespace
