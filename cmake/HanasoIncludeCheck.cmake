# The include check (include_check.cpp): once a library's objects are built,
# every file their compiles read, as the compiler resolved it, must lie in
# the library's folder, in platform/ or in a folder it may include; platform/
# may read only its own. A project that has the check built already names it
# in HANASO_INCLUDE_CHECK_TOOL before including this file.
if(NOT HANASO_INCLUDE_CHECK_TOOL)
  add_executable(hanaso_include_check ${CMAKE_CURRENT_LIST_DIR}/include_check.cpp)
  set(HANASO_INCLUDE_CHECK_TOOL hanaso_include_check)
endif()

# hanaso_check_includes(<target> <folder> [MAY <folder>...] [EXEMPT <file>...])
# Called where the target is made. EXEMPT names files below the source tree
# that the folder may read besides. platform/ knows nothing of captions: its
# libraries name only platform.
function(hanaso_check_includes target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "MAY;EXEMPT")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${HANASO_INCLUDE_CHECK_TOOL} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${folder} --may ${arg_MAY}
            --exempt ${arg_EXEMPT} --objects "$<TARGET_OBJECTS:${target}>"
    COMMENT "Checking what the compiles of ${folder}/ read (${target})" COMMAND_EXPAND_LISTS VERBATIM)
  if(TARGET ${HANASO_INCLUDE_CHECK_TOOL})
    add_dependencies(${target} ${HANASO_INCLUDE_CHECK_TOOL})
  endif()
endfunction()
