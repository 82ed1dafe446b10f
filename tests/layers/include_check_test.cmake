# The include check, built into a copy of the tree of fixture/ (platform/,
# low/ and high/ over it), configured through a link to the copy, and run by
# that tree's build:
#   cmake -DCHECK=<hanaso_include_check> -DCOMPILER=<c++> -DWORK=<scratch folder> -P include_check_test.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(cmake_folder ${CMAKE_CURRENT_LIST_DIR}/../../cmake ABSOLUTE)
set(errors "")

# build(<case> <upward: ON/OFF> <passes: TRUE/FALSE> [<expected output>...])
function(build case upward passes)
  set(copy ${WORK}/${case}/tree)
  set(tree ${WORK}/${case}/build)
  file(REMOVE_RECURSE ${WORK}/${case})
  file(COPY ${CMAKE_CURRENT_LIST_DIR}/fixture/ DESTINATION ${copy})
  if(upward)
    # Heads that only a higher folder reads, and links to other folders'
    # heads and to other folders.
    file(COPY ${CMAKE_CURRENT_LIST_DIR}/upward_heads/ DESTINATION ${copy})
    file(CREATE_LINK ../high/high.h ${copy}/low/high_link.h SYMBOLIC)
    file(CREATE_LINK ../high ${copy}/low/high_folder SYMBOLIC)
    file(CREATE_LINK ../low/low.h ${copy}/platform/low_link.h SYMBOLIC)
    file(CREATE_LINK ../low ${copy}/platform/low_folder SYMBOLIC)
  endif()
  # The source tree as the build names it lies behind a link.
  file(CREATE_LINK tree ${WORK}/${case}/source SYMBOLIC)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/${case}/source -B ${tree} -G Ninja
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
set(platform_may "but platform/ may read only its own heads")
build(past_the_layers ON FALSE
      "low/reaches_up.cpp:3: error: includes high/high.h, ${low_may}"
      "low/parent_folder.cpp:1: error: includes high/high.h, ${low_may}"
      "low/through_platform.cpp:1: error: includes high/high.h, ${low_may}"
      "low/dot_folder.cpp:1: error: includes high/high.h, ${low_may}"
      "low/macro.cpp:2: error: includes high/high.h, ${low_may}"
      "low/fragment.cpp:1: error: includes high/other_part.inc, ${low_may}"
      "low/after_bracket.cpp:2: error: includes high/high.h, ${low_may}"
      "low/through_link.cpp:1: error: includes high/high.h (as low/high_link.h), ${low_may}"
      "low/through_linked_folder.cpp:1: error: includes high/high.h (as low/high_folder/high.h), ${low_may}"
      "low/computed.h:4: error: includes high/high.h, ${low_may}"
      "low/read_above.h:3: error: includes high/high.h, ${low_may}"
      "low/computed_above.h:3: error: names the head it includes through a macro, and no compile of low/"
      "Includes of low/ against the layers: 12"
      "platform/reaches_up.cpp:1: error: includes low/low.h, ${platform_may}"
      "platform/reaches_up.cpp:1: error: includes high/low_part.inc, ${platform_may}"
      "platform/through_link.cpp:1: error: includes low/low.h (as platform/low_link.h), ${platform_may}"
      "platform/through_linked_folder.cpp:1: error: includes low/other.h (as platform/low_folder/other.h), ${platform_may}"
      "platform/read_above.h:3: error: includes low/other.h, ${platform_may}")

if(errors)
  list(JOIN errors "\n" report)
  message(FATAL_ERROR "${report}")
endif()
