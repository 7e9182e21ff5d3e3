# PE images made from resource scripts with the mingw-w64 tools: each script compiled to .res
# data (glyphane_compile_rc, resources/winres.cmake), turned into a COFF object with a
# resource section by windres and linked by ld into a 64-bit DLL and a 32-bit EXE that hold
# no code at all.
#   glyphane_pe_fixtures(OUTPUTS var DIRECTORY dir SCRIPTS file... [INCLUDES dir...]
#                        [DEPENDS file...])
# sets var to the images made, or to nothing when the tools are missing.

find_program(MINGW64_WINDRES x86_64-w64-mingw32-windres)
find_program(MINGW64_LD x86_64-w64-mingw32-ld)
find_program(MINGW32_WINDRES i686-w64-mingw32-windres)
find_program(MINGW32_LD i686-w64-mingw32-ld)

function(glyphane_pe_fixtures)
  cmake_parse_arguments(ARG "" "OUTPUTS;DIRECTORY" "SCRIPTS;INCLUDES;DEPENDS" ${ARGN})
  set(images "")
  if(NOT (COMMAND glyphane_compile_rc AND MINGW64_WINDRES AND MINGW64_LD AND MINGW32_WINDRES
          AND MINGW32_LD))
    message(STATUS "No mingw-w64 binutils (Debian package binutils-mingw-w64): no PE images")
    set(${ARG_OUTPUTS} "" PARENT_SCOPE)
    return()
  endif()
  file(MAKE_DIRECTORY ${ARG_DIRECTORY})
  foreach(script ${ARG_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    glyphane_compile_rc(RC ${script} OUTPUT ${ARG_DIRECTORY}/${name}.res INCLUDES ${ARG_INCLUDES}
                        DEPENDS ${ARG_DEPENDS})
    add_custom_command(
      OUTPUT ${ARG_DIRECTORY}/${name}.64.dll ${ARG_DIRECTORY}/${name}.32.exe
      COMMAND ${MINGW64_WINDRES} -J res -O coff -i ${name}.res -o ${name}.64.o
      COMMAND ${MINGW64_LD} --dll -e 0 -o ${name}.64.dll ${name}.64.o
      COMMAND ${MINGW32_WINDRES} -J res -O coff -i ${name}.res -o ${name}.32.o
      COMMAND ${MINGW32_LD} -e 0 -o ${name}.32.exe ${name}.32.o
      DEPENDS ${ARG_DIRECTORY}/${name}.res WORKING_DIRECTORY ${ARG_DIRECTORY}
      COMMENT "Linking the PE images of ${name}.rc" VERBATIM)
    list(APPEND images ${ARG_DIRECTORY}/${name}.64.dll ${ARG_DIRECTORY}/${name}.32.exe)
  endforeach()
  set(${ARG_OUTPUTS} ${images} PARENT_SCOPE)
endfunction()
