# The version-resource fixtures: the resource scripts beside this file, each compiled to .res
# data (glyphane_compile_rc, resources/winres.cmake) and made into
#   <name>.o                      an ELF object that carries the .res data in the section the
#                                 program's own resources are embedded in
#   <name>.64.dll, <name>.32.exe  PE images that hold the resources and no code at all, linked
#                                 with the mingw-w64 binutils where they are installed
#
#   glyphane_version_fixtures(DIRECTORY dir ELF_OUTPUTS var PE_OUTPUTS var)
# adds the commands that make them in dir, and sets the two variables to the files made of
# each kind, or to nothing when the tools for that kind are missing.

find_program(MINGW64_WINDRES x86_64-w64-mingw32-windres)
find_program(MINGW64_LD x86_64-w64-mingw32-ld)
find_program(MINGW32_WINDRES i686-w64-mingw32-windres)
find_program(MINGW32_LD i686-w64-mingw32-ld)

function(glyphane_version_fixtures)
  cmake_parse_arguments(ARG "" "DIRECTORY;ELF_OUTPUTS;PE_OUTPUTS" "" ${ARGN})
  set(objects "")
  set(images "")
  if(NOT COMMAND glyphane_compile_rc)
    message(STATUS "No resource compiler: no version fixtures")
    set(${ARG_ELF_OUTPUTS} "" PARENT_SCOPE)
    set(${ARG_PE_OUTPUTS} "" PARENT_SCOPE)
    return()
  endif()
  set(link_pe FALSE)
  if(MINGW64_WINDRES AND MINGW64_LD AND MINGW32_WINDRES AND MINGW32_LD)
    set(link_pe TRUE)
  else()
    message(STATUS "No mingw-w64 binutils (Debian package binutils-mingw-w64): no PE fixtures")
  endif()

  # The scripts name the program's icon by its file name alone.
  get_filename_component(icon_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../resources/images
                         ABSOLUTE)
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.rc)
  file(MAKE_DIRECTORY ${ARG_DIRECTORY})
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    set(base ${ARG_DIRECTORY}/${name})
    glyphane_compile_rc(RC ${script} OUTPUT ${base}.res INCLUDES ${icon_dir}
                        DEPENDS ${icon_dir}/Glyphane.ico)

    glyphane_winres_source(${base}.res ${base}.S)
    add_custom_command(
      OUTPUT ${base}.o
      COMMAND ${CMAKE_C_COMPILER} -c ${base}.S -o ${base}.o
      DEPENDS ${base}.S ${base}.res
      COMMENT "Embedding the resources of ${name}.rc" VERBATIM)
    list(APPEND objects ${base}.o)

    if(link_pe)
      add_custom_command(
        OUTPUT ${base}.64.dll ${base}.32.exe
        COMMAND ${MINGW64_WINDRES} -J res -O coff -i ${name}.res -o ${name}.64.o
        COMMAND ${MINGW64_LD} --dll -e 0 -o ${name}.64.dll ${name}.64.o
        COMMAND ${MINGW32_WINDRES} -J res -O coff -i ${name}.res -o ${name}.32.o
        COMMAND ${MINGW32_LD} -e 0 -o ${name}.32.exe ${name}.32.o
        DEPENDS ${base}.res WORKING_DIRECTORY ${ARG_DIRECTORY}
        COMMENT "Linking the PE images of ${name}.rc" VERBATIM)
      list(APPEND images ${base}.64.dll ${base}.32.exe)
    endif()
  endforeach()
  set(${ARG_ELF_OUTPUTS} ${objects} PARENT_SCOPE)
  set(${ARG_PE_OUTPUTS} ${images} PARENT_SCOPE)
endfunction()
