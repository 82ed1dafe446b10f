# The include check (include_check.cpp): once a library's objects are built,
# every file their compiles read, as the compiler resolved it and with every
# link followed, must lie in the library's folder, in platform/ or in a
# folder it may include; platform/ may read only its own. The heads of the
# library's folder that none of its compiles read are held to the same rule
# through the includes in their text. A project that has the check built
# already names it in HANASO_INCLUDE_CHECK_TOOL before including this file.
if(NOT HANASO_INCLUDE_CHECK_TOOL)
  add_executable(hanaso_include_check ${CMAKE_CURRENT_LIST_DIR}/include_check.cpp)
  set(HANASO_INCLUDE_CHECK_TOOL hanaso_include_check)
endif()

# hanaso_check_includes(<target> <folder> [MAY <folder>...] [EXEMPT <file>...])
# Called where the target is made. EXEMPT names files below the source tree
# that the folder may read besides. platform/ knows nothing of captions: its
# libraries name only platform. The heads held to the folder's rule are those
# below the folder of the calling list file where that lies in the folder (a
# platform library's), else those of the whole folder.
function(hanaso_check_includes target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "MAY;EXEMPT")
  set(heads ${CMAKE_SOURCE_DIR}/${folder})
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${heads}/" at)
  if(at EQUAL 0)
    set(heads ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  # Run again whenever the library is built again or a file below its heads'
  # folder changes, comes or goes, though no compile of the library reads it.
  file(GLOB_RECURSE head_files CONFIGURE_DEPENDS ${heads}/*)
  set(checked ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes_checked)
  add_custom_command(OUTPUT ${checked}
    COMMAND ${HANASO_INCLUDE_CHECK_TOOL} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${folder} --heads ${heads}
            --may ${arg_MAY} --exempt ${arg_EXEMPT} --objects "$<TARGET_OBJECTS:${target}>"
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${target} ${HANASO_INCLUDE_CHECK_TOOL} ${head_files}
    COMMENT "Checking what the compiles of ${folder}/ read (${target})" COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${target}_includes ALL DEPENDS ${checked})
endfunction()
