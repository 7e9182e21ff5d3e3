# The Linux desktop's program, on the toolkit's Qt backend (GLYPHANE_BACKEND=qt): what the
# Qt build adds to the layers that CMakeLists.txt describes.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(ICU_UC REQUIRED IMPORTED_TARGET icu-uc)
include(GNUInstallDirs)

# Qt stays inside the platform's and the toolkit's sources, and fontconfig, FreeType and ICU
# inside the platform's: no header of theirs names them, so the layers above neither see
# their headers nor depend on them, and another backend can serve them. Tests and tools that
# use them link them themselves.
target_link_libraries(glyphane_platform PRIVATE PkgConfig::FONTCONFIG PkgConfig::FREETYPE
                                                PkgConfig::ICU_UC Qt6::Core Qt6::Gui)
# The code pages' tables are made at build time from Qt's converters, so that the program
# opens no converter at run time.
include(platform/linux/codepages/CodePageTables.cmake)
glyphane_code_page_tables(glyphane_platform)

target_link_libraries(glyphane_toolkit PRIVATE Qt6::Widgets)

# Form descriptions and pictures are compiled into the program as Qt resources
# (":/main/Unit1.dfm").
qt_add_resources(glyphane_app glyphane_resources PREFIX "/" FILES ${APP_RESOURCE_FILES}
                 OUTPUT_TARGETS app_resource_targets)
# The compiled resources need Qt's library to register them, not its headers: the units that
# link the application still see no Qt.
set_property(TARGET ${app_resource_targets} PROPERTY INTERFACE_LINK_LIBRARIES
                                                     "$<LINK_ONLY:Qt6::Core>")

add_executable(glyphane main/Glyphane.cpp)
target_link_libraries(glyphane PRIVATE glyphane_app)
install(TARGETS glyphane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The Windows resource data (version information, icons) compiled from resources/Glyphane.rc
# and embedded into the executable.
include(resources/winres.cmake OPTIONAL)
if(COMMAND glyphane_embed_winres)
  glyphane_embed_winres(glyphane)
endif()

# The menu entry, metainfo, icons and manual page, and the Debian package of it all.
add_subdirectory(data)
include(data/Package.cmake)

if(GLYPHANE_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests)
  add_subdirectory(bench)
  add_subdirectory(tools)
endif()
