# The Debian package of the installed program (cpack -G DEB in the build folder): what
# cmake --install puts under a prefix, under /usr. Its dependencies are the shared libraries
# the program links, found by dpkg-shlibdeps (from dpkg-dev) where it is there, and the
# desktop's opener that the about box's web link goes to.

set(CPACK_PACKAGE_NAME glyphane)
set(CPACK_PACKAGE_VENDOR "Quervane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character chart of the code page, in any font")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${GLYPHANE_INTERNAL_NAME}/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quervane <glyphane@quervane.example>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description, under the summary; cpack indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Glyphane shows the 256 characters of the system's 8-bit code page in a 16 by 16
grid, drawn in any installed font, size, style and colours, and copies the
chosen character to the clipboard as plain text or as formatted text that a
word processor pastes in the chart's very font.")
find_program(GLYPHANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(GLYPHANE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(STATUS "dpkg-shlibdeps not found (dpkg-dev): the Debian package names no libraries")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
# Qt's own platform for Wayland sessions, without which the program runs there through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
