# The include check, built into the tree of fixture/ (platform/, low/ and
# high/ over it) and run by that tree's build:
#   cmake -DCHECK=<hanaso_include_check> -DCOMPILER=<c++> -DWORK=<scratch folder> -P include_check_test.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(cmake_folder ${CMAKE_CURRENT_LIST_DIR}/../../cmake ABSOLUTE)
set(errors "")

# build(<case> <upward: ON/OFF> <passes: TRUE/FALSE> [<expected output>...])
function(build case upward passes)
  set(tree ${WORK}/${case})
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/fixture -B ${tree} -G Ninja
                          -DCMAKE_CXX_COMPILER=${COMPILER} -DHANASO_CMAKE=${cmake_folder}
                          -DHANASO_INCLUDE_CHECK_TOOL=${CHECK} -DUPWARD=${upward}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(APPEND errors "${case}: the fixture did not configure:\n${output}")
    set(errors "${errors}" PARENT_SCOPE)
    return()
  endif()
  # Past a failed check the build goes on, so that every folder is checked.
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${tree} -- -k 0
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(passes AND NOT result EQUAL 0)
    list(APPEND errors "${case}: should pass, failed with:\n${output}")
  elseif(NOT passes AND result EQUAL 0)
    list(APPEND errors "${case}: should fail, passed:\n${output}")
  endif()
  foreach(expected IN LISTS ARGN)
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      list(APPEND errors "${case}: output lacks \"${expected}\":\n${output}")
    endif()
  endforeach()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The heads of the folder itself, of platform/ and of a used folder, and the
# fragment that low/'s class head may take by name.
build(within_the_layers OFF TRUE)

set(low_may "but low/ may include only its own heads and those of platform/")
build(past_the_layers ON FALSE
      "low/reaches_up.cpp:3: error: includes high/high.h, ${low_may}"
      "low/parent_folder.cpp:1: error: includes high/high.h, ${low_may}"
      "low/through_platform.cpp:1: error: includes high/high.h, ${low_may}"
      "low/dot_folder.cpp:1: error: includes high/high.h, ${low_may}"
      "low/macro.cpp:2: error: includes high/high.h, ${low_may}"
      "low/fragment.cpp:1: error: includes high/other_part.inc, ${low_may}"
      "low/after_bracket.cpp:2: error: includes high/high.h, ${low_may}"
      "Includes of low/ against the layers: 7"
      "platform/reaches_up.cpp:1: error: includes low/low.h, but platform/ may read only its own heads"
      "platform/reaches_up.cpp: error: includes high/low_part.inc, but platform/ may read only its own heads")

if(errors)
  list(JOIN errors "\n" report)
  message(FATAL_ERROR "${report}")
endif()
