# The include check of one folder, run with cmake -P:
#   -DROOT=<source tree> -DFOLDER=<folder> -DMAY_INCLUDE=<folder>|<folder>...
#   [-DSTAMP=<file>]
# Every "<folder>/<file>" include of the folder's sources must name the folder
# itself or one it may include. A class head may take the declaration
# fragments (*.inc) of the folders that define its members.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" allowed "${MAY_INCLUDE}")
string(REPLACE "|" "/, " others "${MAY_INCLUDE}")
if(others)
  set(others "platform/, ${others}/")
else()
  set(others "platform/")
endif()
list(APPEND allowed ${FOLDER})


set(failures "")
file(GLOB sources ${ROOT}/${FOLDER}/*.cpp ${ROOT}/${FOLDER}/*.h ${ROOT}/${FOLDER}/*.inc)
list(SORT sources)
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z_0-9]+/[^\">]+[\">]")
  if(NOT includes)
    continue()
  endif()
  file(RELATIVE_PATH name ${ROOT} ${source})
  file(READ ${source} text)
  set(from 0)
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*[\"<]([a-z_0-9]+)/([^\">]+)[\">].*" "\\1" target "${line}")
    string(REGEX REPLACE "^[^\"<]*[\"<]([a-z_0-9]+/[^\">]+)[\">].*" "\\1" header "${line}")
    if(target IN_LIST allowed OR target STREQUAL "platform" OR NOT IS_DIRECTORY ${ROOT}/${target}
       OR header MATCHES "\\.inc$")
      continue()
    endif()
    # The line number: the newlines before this include's line.
    string(SUBSTRING "${text}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    math(EXPR at "${from} + ${at}")
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines number)
    math(EXPR number "${number} + 1")
    math(EXPR from "${at} + 1")
    list(APPEND failures "${name}:${number}: error: includes ${header}, but ${FOLDER}/ may include only its own heads and those of ${others}")
  endforeach()
endforeach()

if(failures)
  foreach(failure IN LISTS failures)
    message(NOTICE "${failure}")
  endforeach()
  list(LENGTH failures count)
  message(FATAL_ERROR "Includes of ${FOLDER}/ against the layers: ${count}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
