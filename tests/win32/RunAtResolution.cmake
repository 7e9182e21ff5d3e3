# Runs a test program of the Windows build with Wine's display at another resolution: the
# prefix's LogPixels (the pixels per logical inch that Windows reads at each program's start)
# is set for the run and put back to 96 after it, whatever the run's outcome.
#   cmake -DWINE=<wine64> -DPREFIX=<folder> -DPIXELS_PER_INCH=<n> -DPROGRAM=<exe>
#         [-DARGUMENTS=<argument;...>] -P RunAtResolution.cmake
set(ENV{WINEPREFIX} ${PREFIX})
get_filename_component(wine_folder ${WINE} DIRECTORY)
find_program(WINESERVER NAMES wineserver64 wineserver HINTS ${wine_folder} REQUIRED)

function(set_resolution pixels_per_inch)
  execute_process(COMMAND ${WINE} reg add "HKCU\\Control Panel\\Desktop" /v LogPixels
                          /t REG_DWORD /d ${pixels_per_inch} /f
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  # The next program starts with a server of its own, which has the value from the start
  # (the server would otherwise stay a few seconds after the last program).
  execute_process(COMMAND ${WINESERVER} -k TIMEOUT 60 OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not set Wine's resolution to ${pixels_per_inch}: ${status}")
  endif()
endfunction()

set_resolution(${PIXELS_PER_INCH})
execute_process(COMMAND ${WINE} ${PROGRAM} ${ARGUMENTS} RESULT_VARIABLE result TIMEOUT 240)
set_resolution(96)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} at ${PIXELS_PER_INCH} pixels per inch: ${result}")
endif()
