# The Windows program, glyphane.exe, on the toolkit's Win32 backend (GLYPHANE_BACKEND=win32),
# cross-compiled with cmake/mingw-w64-x86_64.cmake: what the Win32 build adds to the layers
# that CMakeLists.txt describes.
#
# The application units (main/, about/, controls/) are the same files as in the Qt build.
# Below them:
# - platform/: the platform headers and what both builds share (platform/Dib.cpp, pictures
#   from BMP and ICO bytes). Under _WIN32 each header includes the system's own API
#   (platform/win32/WindowsApi.h: <windows.h> with the "A" functions) and declares only what
#   Windows lacks; our stand-ins for Windows functions (fonts over fontconfig and FreeType,
#   the version and icon readers over the ELF-embedded .res data, xdg-open for ShellExecute)
#   are platform/linux/, built only on Linux. platform/win32/ holds the Windows side of what
#   is the program's own (the code page, locale settings, file names, the executable's path,
#   the font list). A build compiles platform/*.cpp and its own folder.
# - toolkit/: the public headers and every member that needs no backend (toolkit/<Unit>.cpp:
#   the published properties, what a class computes on its own, the units that use no
#   backend at all), shared by both builds; what they ask of a backend is declared in
#   toolkit/Backend.h. toolkit/qt/ is the Qt backend's side of each class, toolkit/win32/
#   the Win32 one: a build compiles toolkit/*.cpp and its backend's folder.
# - the form descriptions and pictures are RCDATA resources named by their source path,
#   linked with resources/Glyphane.rc as the executable's real resource section.

target_link_libraries(glyphane_platform PUBLIC gdi32 user32 shell32 version)
target_link_libraries(glyphane_toolkit PRIVATE comctl32 comdlg32 oleacc ole32 oleaut32)

include(resources/winres.cmake)

# A window program (no console of its own); mingw's start-up code still calls main.
add_executable(glyphane WIN32 main/Glyphane.cpp)
target_link_libraries(glyphane PRIVATE glyphane_app)
glyphane_link_winres(glyphane FILES ${APP_RESOURCE_FILES})
include(cmake/WindowsInstaller.cmake)

if(GLYPHANE_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests/win32)
  add_subdirectory(bench/win32)
endif()
