# Makes the Wine prefix that the Windows tests run in, in the build folder, and gives it the
# fonts a Windows system keeps in its Fonts folder: Wine's own (Debian's fonts-wine), raster
# fonts among them. Wine reads that folder at each start; it does not fill it itself.
#   cmake -DWINE=<wine64> -DPREFIX=<folder> -DFONTS=<folder> -P MakeWinePrefix.cmake
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
if(NOT EXISTS ${PREFIX}/system.reg)
  execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "wineboot could not make the prefix ${PREFIX}: ${status}")
  endif()
endif()
# At the design's resolution, whatever a run at another one that was cut short left.
execute_process(COMMAND ${WINE} reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD
                        /d 96 /f RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Could not set the prefix's resolution to 96: ${status}")
endif()
file(GLOB fonts ${FONTS}/*.fon ${FONTS}/*.ttf)
if(NOT fonts)
  message(FATAL_ERROR "No Wine fonts in ${FONTS}: install fonts-wine")
endif()
file(COPY ${fonts} DESTINATION ${PREFIX}/drive_c/windows/Fonts)
