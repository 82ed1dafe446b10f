# The include check on a tree of two folders, low/ and high/ (which uses low/):
#   cmake -DCHECK=<include_check.cmake> -DWORK=<scratch folder> -P include_check_test.cmake
cmake_minimum_required(VERSION 3.25)
set(fixture ${CMAKE_CURRENT_LIST_DIR}/fixture)
file(MAKE_DIRECTORY ${WORK})
set(errors "")

# check(<case> <folder> <may include> <passes: TRUE/FALSE> [<expected output>...])
function(check case folder mayInclude passes)
  set(stamp ${WORK}/${case}.stamp)
  file(REMOVE ${stamp})
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${fixture} -DFOLDER=${folder} "-DMAY_INCLUDE=${mayInclude}"
                          -DSTAMP=${stamp} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(passes AND (NOT result EQUAL 0 OR NOT EXISTS ${stamp}))
    list(APPEND errors "${case}: should pass, failed with:\n${output}")
  elseif(NOT passes AND (result EQUAL 0 OR EXISTS ${stamp}))
    list(APPEND errors "${case}: should fail, passed")
  endif()
  foreach(expected IN LISTS ARGN)
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      list(APPEND errors "${case}: output lacks \"${expected}\":\n${output}")
    endif()
  endforeach()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

check(a_higher_head_named_by_file_and_line low "" FALSE
      "low/reaches_up.cpp:3: error: includes high/high.h"
      "Includes of low/ against the layers: 1")
check(the_heads_of_a_used_folder high "low" TRUE)

if(errors)
  list(JOIN errors "\n" report)
  message(FATAL_ERROR "${report}")
endif()
