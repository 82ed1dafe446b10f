// Every call site that loads a picture, given a small JPEG whose decoding
// would hold more than one picture may: the refusal is named once in the
// message log, with the picture's size, where "could not be read" said
// nothing of why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/amplification/input_routes.h"
#include "tests/amplification/peak_check.h"
#include "tests/support/app_fixture.h"

namespace {

using amplification::Route;

std::vector<size_t> PictureRoutes() {
  std::vector<size_t> routes;
  for (size_t i = 0; i < amplification::Routes().size(); ++i)
    if (amplification::Routes()[i].picture) routes.push_back(i);
  return routes;
}

class PictureRefusal : public hanaso_test::AppFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(PictureRefusal, IsNamedOnceWithThePicturesSize) {
  Start();
  amplification::Program program{loop, lan, dialogs, FolderPath()};
  const Route& route = amplification::Routes()[GetParam()];
  if (route.prepare) route.prepare(program);
  const std::string input = amplification::Input(route, amplification::Shape::CostlyPicture);
  amplification::WriteFile(program, route, input);
  route.deliver(program, input);
  loop.Advance(3000);
  EXPECT_EQ(LogCount(u8"画が大きすぎるので読み込みません（7680×4320ピクセル"), 1) << route.name;
  EXPECT_EQ(LogCount(u8"読み込めませんでした"), 0) << route.name;
}

INSTANTIATE_TEST_SUITE_P(EveryPictureLoader, PictureRefusal, ::testing::ValuesIn(PictureRoutes()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return amplification::TestNameOf(amplification::Routes()[info.param]);
                         });

}  // namespace
