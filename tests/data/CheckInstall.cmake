# Installs the build into an empty prefix and checks what a desktop finds there: the program,
# its menu entry and metainfo (each passed by its validator with no error or warning), its
# icon at every size the icon theme is given, as PNG pictures of that size, and its manual
# page (formatted by groff without a warning).
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DDESKTOP_FILE_VALIDATE=...
#         -DAPPSTREAMCLI=... -DGROFF=... -P CheckInstall.cmake

cmake_policy(VERSION 3.25)

set(failures "")
macro(fail message)
  list(APPEND failures "${message}")
endmacro()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
set(manual ${PREFIX}/share/man/man1/glyphane.1.gz)
foreach(file ${PREFIX}/bin/glyphane ${desktop} ${metainfo} ${manual})
  if(NOT EXISTS ${file})
    fail("not installed: ${file}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()

# The installed program is the one that answers: its version resource came along.
execute_process(COMMAND ${PREFIX}/bin/glyphane --version OUTPUT_VARIABLE version
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version STREQUAL "Glyphane 1.0 (Build 1.0.0.0)\n")
  fail("the installed program's --version gave ${result}: '${version}'")
endif()

set(scalable ${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
if(NOT EXISTS ${scalable})
  fail("not installed: ${scalable}")
else()
  file(READ ${scalable} svg)
  if(NOT svg MATCHES "<svg xmlns=\"http://www.w3.org/2000/svg\"")
    fail("${scalable} is no SVG picture")
  endif()
endif()

# Each size is a PNG of that very size: its header's width and height, 32 bits each.
foreach(size 16 32 48 64 128 256)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    fail("not installed: ${icon}")
    continue()
  endif()
  file(READ ${icon} header LIMIT 24 HEX)
  math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" hex_size "${hex_size}")
  string(LENGTH "${hex_size}" digits)
  math(EXPR zeros "8 - ${digits}")
  string(REPEAT "0" ${zeros} pad)
  string(TOLOWER "${pad}${hex_size}" field)
  if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452${field}${field}$")
    fail("${icon} is no ${size} by ${size} PNG picture: ${header}")
  endif()
endforeach()

# The fields a menu lists the program by, and what they name: the installed program and
# icon.
file(STRINGS ${desktop} entry)
foreach(line "Name=Glyphane" "GenericName=Character Map" "Categories=Utility;"
             "Icon=${APP_ID}" "Exec=glyphane" "Type=Application")
  if(NOT line IN_LIST entry)
    fail("the desktop entry has no line ${line}")
  endif()
endforeach()
file(READ ${desktop} entry_text)
foreach(key Comment Keywords)
  if(NOT entry_text MATCHES "\n${key}=[^\n]")
    fail("the desktop entry has no ${key}")
  endif()
endforeach()
file(READ ${metainfo} component)
foreach(part "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
             "<content_rating type=\"oars-1.1\"" "<release version=\"1.0\"" "<screenshot "
             "<summary>" "<description>" "<developer_name>")
  string(FIND "${component}" "${part}" at)
  if(at EQUAL -1)
    fail("the metainfo has no ${part}")
  endif()
endforeach()

# The validators: any error or warning fails; notes of the pedantic kind are let be.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop} RESULT_VARIABLE result
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR said MATCHES "error|warning")
  fail("desktop-file-validate ${desktop}:\n${said}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo} RESULT_VARIABLE result
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR said MATCHES "(^|\n)[EW]: |errors|warnings")
  fail("appstreamcli validate --no-net ${metainfo}:\n${said}")
endif()
# The page is installed compressed, as man reads it.
execute_process(COMMAND gzip -dc ${manual} OUTPUT_FILE ${PREFIX}/glyphane.1 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  fail("gzip -dc ${manual}: ${result}")
endif()
execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${PREFIX}/glyphane.1 RESULT_VARIABLE result
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR NOT said STREQUAL "")
  fail("groff -man -ww ${manual}:\n${said}")
endif()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "installed into ${PREFIX}: all there and valid")
