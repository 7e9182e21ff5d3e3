# What the Windows build hands to users, both in the build folder and both part of the
# normal build:
# - glyphane-<version>-x64.msi, the installer, made by wixl (Debian's wixl package) from
#   data/windows/Glyphane.wxs.in: glyphane.exe in Program Files\Glyphane, its Start menu
#   shortcut, its entry in the list of installed programs;
# - glyphane-<version>-x64.zip, the portable program: glyphane.exe alone, which needs no
#   installing since it reads and writes nothing of its own.
# (x86 for a 32-bit build, which makes the zip only.) The names, the version and the maker
# come from where the program takes them: the project's name and version, and the version
# resource (resources/Glyphane.rc) for the rest.

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(GLYPHANE_PACKAGE_NAME glyphane-${PROJECT_VERSION}-x64)
else()
  set(GLYPHANE_PACKAGE_NAME glyphane-${PROJECT_VERSION}-x86)
endif()
set(GLYPHANE_ZIP ${CMAKE_CURRENT_BINARY_DIR}/${GLYPHANE_PACKAGE_NAME}.zip)
set(GLYPHANE_MSI ${CMAKE_CURRENT_BINARY_DIR}/${GLYPHANE_PACKAGE_NAME}.msi)

# The zip holds the program under its own name at the top, as users unpack it.
add_custom_command(OUTPUT ${GLYPHANE_ZIP}
                   COMMAND ${CMAKE_COMMAND} -E rm -f ${GLYPHANE_ZIP}
                   COMMAND ${CMAKE_COMMAND} -E tar cf ${GLYPHANE_ZIP} --format=zip
                           $<TARGET_FILE_NAME:glyphane>
                   WORKING_DIRECTORY $<TARGET_FILE_DIR:glyphane> DEPENDS glyphane
                   COMMENT "Making the portable ${GLYPHANE_PACKAGE_NAME}.zip" VERBATIM)
add_custom_target(glyphane_zip ALL DEPENDS ${GLYPHANE_ZIP})

# The installer's folder, components and platform are 64-bit Windows's.
if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
  message(WARNING "The Windows installer is made for 64-bit Windows only: this build makes "
                  "no ${GLYPHANE_PACKAGE_NAME}.msi")
  return()
endif()

find_program(GLYPHANE_WIXL wixl)
if(NOT GLYPHANE_WIXL)
  message(WARNING "wixl not found: this build makes no ${GLYPHANE_PACKAGE_NAME}.msi, and its "
                  "test is left out. Install Debian's wixl package "
                  "(tools/install-dependencies.sh --windows does) and configure again.")
  return()
endif()

# A text of the version resource's string table, by its key.
function(_glyphane_version_string out key)
  file(STRINGS ${PROJECT_SOURCE_DIR}/resources/Glyphane.rc line
       REGEX "VALUE \"${key}\", \"[^\"]*\"" ENCODING UTF-8)
  if(NOT line MATCHES "VALUE \"${key}\", \"([^\"]*)\"")
    message(FATAL_ERROR "WindowsInstaller.cmake: no ${key} in resources/Glyphane.rc")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# A text as an XML attribute value takes it.
function(_glyphane_xml_text out value)
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE "\"" "&quot;" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/resources/Glyphane.rc)
_glyphane_version_string(GLYPHANE_PUBLISHER CompanyName)
_glyphane_version_string(description FileDescription)
_glyphane_xml_text(GLYPHANE_MSI_PUBLISHER "${GLYPHANE_PUBLISHER}")
_glyphane_xml_text(GLYPHANE_MSI_DESCRIPTION "${description}")
_glyphane_xml_text(GLYPHANE_MSI_PRODUCT "${PROJECT_NAME}")
set(GLYPHANE_MSI_VERSION ${PROJECT_VERSION})
# The maker's page, the address the about box's web link opens.
set(GLYPHANE_ABOUT_URL "http://${GLYPHANE_INTERNAL_NAME}/")
_glyphane_xml_text(GLYPHANE_MSI_ABOUT_URL "${GLYPHANE_ABOUT_URL}")

# wixl finds the files by paths relative to the source's folder; the texts are written into
# the source rather than given on wixl's command line, which it reads in the locale's
# character set.
set(wxs_dir ${CMAKE_CURRENT_BINARY_DIR}/installer)
file(RELATIVE_PATH GLYPHANE_MSI_ICON ${wxs_dir} ${PROJECT_SOURCE_DIR}/resources/images/Glyphane.ico)
set(GLYPHANE_MSI_PROGRAM "$<PATH:RELATIVE_PATH,$<TARGET_FILE:glyphane>,${wxs_dir}>")
configure_file(${PROJECT_SOURCE_DIR}/data/windows/Glyphane.wxs.in ${wxs_dir}/Glyphane.wxs.in
               @ONLY)
set(GLYPHANE_WXS ${wxs_dir}/Glyphane.wxs)
file(GENERATE OUTPUT ${GLYPHANE_WXS} INPUT ${wxs_dir}/Glyphane.wxs.in)

add_custom_command(OUTPUT ${GLYPHANE_MSI}
                   COMMAND ${GLYPHANE_WIXL} --arch x64 -o ${GLYPHANE_MSI} Glyphane.wxs
                   WORKING_DIRECTORY ${wxs_dir}
                   DEPENDS glyphane ${GLYPHANE_WXS}
                           ${PROJECT_SOURCE_DIR}/resources/images/Glyphane.ico
                   COMMENT "Making the installer ${GLYPHANE_PACKAGE_NAME}.msi" VERBATIM)
add_custom_target(glyphane_msi ALL DEPENDS ${GLYPHANE_MSI})
