# The program's Windows resources (resources/Glyphane.rc): compiled with a standard resource
# compiler from Debian's packages, and embedded as .res data into the executable in an ELF
# section of its own, which the platform layer's resource reader finds by name.

set(GLYPHANE_INTERNAL_NAME "www.quervane.example"
    CACHE STRING "Internal name in the version resource: the maker's web host name")
set(GLYPHANE_COPYRIGHT "Copyright © 2026 Quervane"
    CACHE STRING "Copyright line in the version resource (UTF-8)")

find_program(GLYPHANE_WINDRES NAMES x86_64-w64-mingw32-windres i686-w64-mingw32-windres)
if(NOT GLYPHANE_WINDRES)
  find_program(GLYPHANE_LLVM_RC NAMES llvm-rc llvm-rc-16 llvm-rc-15 llvm-rc-14)
endif()
if(NOT GLYPHANE_WINDRES AND NOT GLYPHANE_LLVM_RC)
  message(FATAL_ERROR "No Windows resource compiler found for resources/Glyphane.rc: install "
                      "the Debian package binutils-mingw-w64-x86-64 (windres) or llvm (llvm-rc).")
endif()

# The section name is the reader's; read it from its header so that both sides agree.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../platform/linux/EmbeddedResources.h _winres_section_line
     REGEX "kEmbeddedResourceSection\\[\\] = \"[^\"]+\"")
if(NOT _winres_section_line MATCHES "\"([^\"]+)\"")
  message(FATAL_ERROR "winres.cmake: no kEmbeddedResourceSection in platform/linux/EmbeddedResources.h")
endif()
set(GLYPHANE_WINRES_SECTION ${CMAKE_MATCH_1})

# The .res data is embedded with the assembler's .incbin.
enable_language(ASM)

# Quotes and backslashes as a resource script string needs them.
function(_glyphane_rc_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\"\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

# Adds the command that compiles a resource script into .res data.
#   glyphane_compile_rc(RC file OUTPUT file [INCLUDES dir...] [DEFINES name...]
#                       [DEPENDS file...])
function(glyphane_compile_rc)
  cmake_parse_arguments(ARG "" "RC;OUTPUT" "INCLUDES;DEFINES;DEPENDS" ${ARGN})
  if(GLYPHANE_WINDRES)
    # windres runs a C preprocessor; the build's own C compiler serves.
    set(command ${GLYPHANE_WINDRES} --preprocessor=${CMAKE_C_COMPILER} --preprocessor-arg=-E
                --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED -c 65001)
    foreach(dir ${ARG_INCLUDES})
      list(APPEND command -I ${dir})
    endforeach()
    foreach(define ${ARG_DEFINES})
      list(APPEND command -D ${define})
    endforeach()
    list(APPEND command -i ${ARG_RC} -O res -o ${ARG_OUTPUT})
  else()
    set(command ${GLYPHANE_LLVM_RC} /C 65001)
    foreach(dir ${ARG_INCLUDES})
      list(APPEND command /I ${dir})
    endforeach()
    foreach(define ${ARG_DEFINES})
      list(APPEND command /D ${define})
    endforeach()
    list(APPEND command /FO ${ARG_OUTPUT} ${ARG_RC})
  endif()
  get_filename_component(rc_dir ${ARG_RC} DIRECTORY)
  get_filename_component(rc_name ${ARG_RC} NAME)
  add_custom_command(OUTPUT ${ARG_OUTPUT} COMMAND ${command} DEPENDS ${ARG_RC} ${ARG_DEPENDS}
                     WORKING_DIRECTORY ${rc_dir} COMMENT "Compiling the resource script ${rc_name}"
                     VERBATIM)
endfunction()

# Writes the assembly source that embeds the .res data res_file in the reader's section, for
# a target's sources or for an object file of its own.
function(glyphane_winres_source res_file source)
  set(GLYPHANE_WINRES_FILE ${res_file})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/winres.S.in ${source} @ONLY)
endfunction()

function(glyphane_embed_winres target)
  set(source_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/winres)
  set(res_file ${out_dir}/Glyphane.res)
  set(icon_file ${source_dir}/images/Glyphane.ico)

  _glyphane_rc_string(internal_name "${GLYPHANE_INTERNAL_NAME}")
  _glyphane_rc_string(copyright "${GLYPHANE_COPYRIGHT}")
  file(CONFIGURE OUTPUT ${out_dir}/GlyphaneBuild.h
       CONTENT "#define GLYPHANE_INTERNAL_NAME ${internal_name}\n#define GLYPHANE_COPYRIGHT ${copyright}\n"
       @ONLY)

  set(defines "")
  set(depends ${out_dir}/GlyphaneBuild.h ${source_dir}/Glyphane.manifest)
  if(EXISTS ${icon_file})
    list(APPEND defines GLYPHANE_HAVE_ICON)
    list(APPEND depends ${icon_file})
  else()
    message(STATUS "resources/images/Glyphane.ico not there yet: the program has no icon")
  endif()
  glyphane_compile_rc(RC ${source_dir}/Glyphane.rc OUTPUT ${res_file}
                      INCLUDES ${out_dir} ${source_dir} DEFINES ${defines} DEPENDS ${depends})
  add_custom_target(${target}_winres DEPENDS ${res_file})

  glyphane_winres_source(${res_file} ${out_dir}/winres.S)
  target_sources(${target} PRIVATE ${out_dir}/winres.S)
  set_source_files_properties(${out_dir}/winres.S PROPERTIES OBJECT_DEPENDS ${res_file})
  add_dependencies(${target} ${target}_winres)
endfunction()

# The Windows build: resources/Glyphane.rc and the program's own files (form descriptions,
# pictures) compiled by windres into an object that is linked into the executable as its
# real PE resource section. Each file is an RCDATA resource named by its path in the source
# tree in capitals, every character but letters and digits made "_" ("main/Unit1.dfm" is
# MAIN_UNIT1_DFM), the one spelling that a resource script takes unquoted (two quoted texts
# in a row would be one); toolkit/win32/Resources.cpp spells names the same way.
function(glyphane_link_winres target)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(source_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/winres)
  set(rc_file ${out_dir}/GlyphaneProgram.rc)
  set(res_file ${out_dir}/GlyphaneProgram.res)
  set(object_file ${out_dir}/GlyphaneProgram.res.o)

  _glyphane_rc_string(internal_name "${GLYPHANE_INTERNAL_NAME}")
  _glyphane_rc_string(copyright "${GLYPHANE_COPYRIGHT}")
  file(CONFIGURE OUTPUT ${out_dir}/GlyphaneBuild.h
       CONTENT "#define GLYPHANE_INTERNAL_NAME ${internal_name}\n#define GLYPHANE_COPYRIGHT ${copyright}\n"
       @ONLY)
  set(script "#include \"Glyphane.rc\"\n\nLANGUAGE 0, 0\n")
  # The script includes Glyphane.rc, which the resource compiler reads with what it names.
  set(depends ${out_dir}/GlyphaneBuild.h ${source_dir}/Glyphane.rc ${source_dir}/images/Glyphane.ico
              ${source_dir}/Glyphane.manifest)
  foreach(file ${ARG_FILES})
    string(TOUPPER "${file}" name)
    string(REGEX REPLACE "[^A-Z0-9]" "_" name "${name}")
    _glyphane_rc_string(path "${CMAKE_SOURCE_DIR}/${file}")
    string(APPEND script "${name} RCDATA ${path}\n")
    list(APPEND depends ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  file(CONFIGURE OUTPUT ${rc_file} CONTENT "${script}" @ONLY)

  glyphane_compile_rc(RC ${rc_file} OUTPUT ${res_file} INCLUDES ${out_dir} ${source_dir}
                      DEFINES GLYPHANE_HAVE_ICON DEPENDS ${depends})
  # windres turns the .res data into an object that the linker places as .rsrc.
  add_custom_command(OUTPUT ${object_file}
                     COMMAND ${GLYPHANE_WINDRES} -i ${res_file} -O coff -o ${object_file}
                     DEPENDS ${res_file} COMMENT "Making the resource object of ${target}"
                     VERBATIM)
  target_sources(${target} PRIVATE ${object_file})
  set_source_files_properties(${object_file} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
endfunction()
