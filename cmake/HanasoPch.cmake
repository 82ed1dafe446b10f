# Precompiled heads: nearly every file of the tree parses the same standard
# library, forms and main-window heads (about 90,000 lines) before its own
# hundred; each library and test program parses them once instead. Only with
# clang, whose heads load lazily (14 MB, a third off each file): g++'s are
# files of 150 MB that every compile maps whole, and a whole build took
# longer with them than without.
#
# hanaso_precompile(<target> <level>)
# level STANDARD: the standard library heads the tree uses most;
#       WINDOWS:    those and the main window's head (with the forms);
#       TESTS:      those and GoogleTest;
#       WINDOW_TESTS: those and the window tests' application fixture.
option(HANASO_PCH "Precompile the heads that most files include" ON)

set(HANASO_PCH_STANDARD <algorithm> <array> <chrono> <cstdint> <filesystem> <fstream> <functional> <map>
    <memory> <optional> <string> <string_view> <vector>)

function(hanaso_precompile target level)
  if(NOT HANASO_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(heads ${HANASO_PCH_STANDARD})
  if(level STREQUAL "WINDOWS" OR level STREQUAL "WINDOW_TESTS")
    list(APPEND heads ${CMAKE_SOURCE_DIR}/main_window/talk2e.h)
  endif()
  if(level STREQUAL "TESTS" OR level STREQUAL "WINDOW_TESTS")
    list(APPEND heads <gtest/gtest.h>)
  endif()
  if(level STREQUAL "WINDOW_TESTS")
    list(APPEND heads ${CMAKE_SOURCE_DIR}/tests/support/app_fixture.h)
  endif()
  target_precompile_headers(${target} PRIVATE ${heads})
endfunction()
