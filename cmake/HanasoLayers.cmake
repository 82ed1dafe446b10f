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
# names, so a call into any other folder fails the build. An include check
# (include_check.cmake) runs before the folder compiles: its sources include
# only the platform's heads, their own, and those of the folders it uses,
# directly or through a folder it uses.
set(HANASO_PLATFORM platform_forms platform_net platform_system platform_graphics)

function(hanaso_layer folder layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(hanaso_${folder} STATIC ${sources})
  if(layer LESS 3)
    hanaso_precompile(hanaso_${folder} STANDARD)
  else()
    hanaso_precompile(hanaso_${folder} WINDOWS)
  endif()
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
  hanaso_include_check(${folder} "${reach}")
  target_link_libraries(hanaso_${folder} PUBLIC ${HANASO_PLATFORM})
  if(layer LESS 5)
    add_executable(layer_check_${folder} ${CMAKE_SOURCE_DIR}/cmake/layer_check.cpp)
    target_link_libraries(layer_check_${folder} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,hanaso_${folder}>")
  endif()
endfunction()

function(hanaso_include_check folder reach)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h
       ${CMAKE_SOURCE_DIR}/${folder}/*.inc)
  list(JOIN reach "|" mayInclude)
  set(stamp ${CMAKE_BINARY_DIR}/include_check/${folder}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DFOLDER=${folder} "-DMAY_INCLUDE=${mayInclude}"
            -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/include_check.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/include_check.cmake
    COMMENT "Checking the includes of ${folder}/" VERBATIM)
  add_custom_target(include_check_${folder} DEPENDS ${stamp})
  add_dependencies(hanaso_${folder} include_check_${folder})
endfunction()
