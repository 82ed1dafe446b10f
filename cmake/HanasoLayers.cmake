# The layers of DESIGN.md, "Layers": 1 platform/, 2 base/ (leaf types with no
# form), 3 main_window/ (the display core), 4 the feature folders, 5 program/
# (the composition root). A lower layer never calls a higher one; feature
# folders reach each other only through their designed entry points.
#
# hanaso_layer(<folder> <layer> [USES <folder>...])
# One static library of the folder's sources, linked with the platform and
# with the folders it names, which must be of a lower layer (feature folders
# may also name each other). Below the composition root, a layering check
# links all of the folder's objects into a program with nothing but what it
# names, so a call into any other folder fails the build. The include check
# (HanasoIncludeCheck.cmake) runs once the folder has compiled: its compiles
# read only the platform's heads, their own, and those of the folders it
# uses, directly or through a folder it uses; of other folders, only the
# declaration fragments that the main window's class head includes.
set(HANASO_PLATFORM platform_forms platform_net platform_system platform_graphics)
# The fragments main_window/talk2e.h includes from the folders that define
# Ttalk2e's members: the one class is declared by subsystem.
set(HANASO_MAIN_WINDOW_FRAGMENTS input/talk2e_input.inc lan/talk2e_lan.inc settings/talk2e_settings.inc
    web_and_logs/talk2e_web.inc program/talk2e_program.inc)

function(hanaso_layer folder layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(hanaso_${folder} STATIC ${sources})
  set_property(TARGET hanaso_${folder} PROPERTY HANASO_LAYER ${layer})
  set(reach "")
  foreach(used IN LISTS arg_USES)
    get_target_property(usedLayer hanaso_${used} HANASO_LAYER)
    if(usedLayer GREATER layer OR (usedLayer EQUAL layer AND NOT layer EQUAL 4))
      message(FATAL_ERROR "${folder} (layer ${layer}) may not use ${used} (layer ${usedLayer})")
    endif()
    target_link_libraries(hanaso_${folder} PUBLIC hanaso_${used})
    get_target_property(usedReach hanaso_${used} HANASO_REACH)
    list(APPEND reach ${used})
    if(usedReach)
      list(APPEND reach ${usedReach})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(TARGET hanaso_${folder} PROPERTY HANASO_REACH ${reach})
  # The main window's head is precompiled only where the folder may read it.
  if(folder STREQUAL "main_window" OR "main_window" IN_LIST reach)
    hanaso_precompile(hanaso_${folder} WINDOWS)
    hanaso_check_includes(hanaso_${folder} ${folder} MAY ${reach} EXEMPT ${HANASO_MAIN_WINDOW_FRAGMENTS})
  else()
    hanaso_precompile(hanaso_${folder} STANDARD)
    hanaso_check_includes(hanaso_${folder} ${folder} MAY ${reach})
  endif()
  target_link_libraries(hanaso_${folder} PUBLIC ${HANASO_PLATFORM})
  if(layer LESS 5)
    add_executable(layer_check_${folder} ${CMAKE_SOURCE_DIR}/cmake/layer_check.cpp)
    target_link_libraries(layer_check_${folder} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,hanaso_${folder}>")
  endif()
endfunction()
