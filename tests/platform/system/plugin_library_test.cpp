/*
 * Loads the C math library at run time and calls a function found in it by name.
 */
#include "platform/system/plugin_library.h"

#include <gtest/gtest.h>

namespace {

using Cosine = double (*)(double);

TEST(PluginLibraryTest, ALoadedLibraryGivesItsFunctionsAndAMissingOneIsNull) {
  sys::PluginLibrary library;
  EXPECT_EQ(library.Find<Cosine>("cos"), nullptr) << "nothing is found before a load";
  ASSERT_TRUE(library.Load("libm.so.6"));
  const Cosine cosine = library.Find<Cosine>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  // A missing name gives null even while the library is loaded, so callers must test each pointer
  // before calling it.
  EXPECT_EQ(library.Find<Cosine>("no_such_function"), nullptr);
}

TEST(PluginLibraryTest, AFileThatIsNoLibraryIsNotLoaded) {
  sys::PluginLibrary library;
  EXPECT_FALSE(library.Load("/nonexistent/dll_http.so"));
  EXPECT_FALSE(library.Loaded());
}

}  // namespace
