// What a file read off the loop costs the loop when its window takes it
// over: the lines made on the worker are taken by move and shown, so that
// the hand-over holds no copy of a long text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "preroll/genkou_mae.h"
#include "tests/support/heap_peak.h"
#include "tests/amplification/input_routes.h"
#include "tests/support/app_fixture.h"
#include "web_and_logs/log_viewer1.h"

namespace {

using amplification::Route;
using amplification::Shape;

const Route& RouteNamed(std::string_view name) {
  const auto& routes = amplification::Routes();
  return *std::find_if(routes.begin(), routes.end(), [name](const Route& r) { return r.name == name; });
}

class HandOver : public hanaso_test::AppFixture {
protected:
  // Writes and delivers the route's input of the shape and serves the loop
  // until it is read.
  std::string Deliver(const Route& route, Shape shape) {
    amplification::Program program{loop, lan, dialogs, FolderPath()};
    const std::string input = amplification::Input(route, shape);
    amplification::WriteFile(program, route, input);
    route.deliver(program, input);
    amplification::AwaitRead(route, loop);
    return input;
  }
};

// The roll's source takes the worker's lines first; the views and the
// current line follow on the same turn.
TEST_F(HandOver, ManuscriptRollShowsItsLongLineWithoutCopyingIt) {
  Start();
  forms::RichEdit& source = *Fgenkou_mae->RichEdit7;
  source.OnChange = [](forms::Component*) { hanaso_test::MarkHeapPeak(); };
  const std::string input = Deliver(RouteNamed("manuscript roll"), Shape::OneLongLine);
  const forms::RichEdit& current = *Fgenkou_mae->Rolls[TFgenkou_mae::kRollA].Current;
  ASSERT_EQ(static_cast<size_t>(current.TextLength()), input.size());
  EXPECT_LT(hanaso_test::HeapPeakSinceMark(), static_cast<int64_t>(input.size()));
}

// The note takes the text first; its colours and sizes follow on the same turn.
TEST_F(HandOver, NoteTakesItsFormattingWithoutRemakingIt) {
  Start();
  forms::RichEdit& note = *Flog_viewer1->RichEdit8;
  note.OnChange = [](forms::Component*) { hanaso_test::MarkHeapPeak(); };
  const std::string input = Deliver(RouteNamed("note"), Shape::FormattedRuns);
  ASSERT_GT(note.AttributeRuns().size(), size_t{1} << 10);
  EXPECT_EQ(note.AttributesAt(0).Size, 24) << "the first character is the large one";
  EXPECT_LT(hanaso_test::HeapPeakSinceMark(), static_cast<int64_t>(input.size()));
}

}  // namespace
