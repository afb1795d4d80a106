# On Windows the program folder also holds what the program loads: Qt's DLLs and
# the plugins it finds beside the executable, and the MinGW runtime (posix
# threads) they were built with. The folder then runs from wherever it is copied.
set(brambleden_mingw_runtime)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}: the program folder would not run")
  endif()
  list(APPEND brambleden_mingw_runtime ${found})
endforeach()

set(app_dir $<TARGET_FILE_DIR:brambleden>)
add_custom_command(TARGET brambleden POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
    $<TARGET_RUNTIME_DLLS:brambleden> ${brambleden_mingw_runtime} ${app_dir}
  COMMAND_EXPAND_LISTS
  VERBATIM)
# Each plugin in the folder of its kind, as Qt looks for it.
foreach(plugin platforms:QWindowsIntegrationPlugin styles:QWindowsVistaStylePlugin
    imageformats:QJpegPlugin imageformats:QGifPlugin imageformats:QICOPlugin)
  string(REPLACE ":" ";" plugin ${plugin})
  list(GET plugin 0 kind)
  list(GET plugin 1 name)
  if(NOT TARGET Qt6::${name})
    message(FATAL_ERROR "This Qt has no ${name}; the Windows Qt needs building again (scripts/windows-qt.sh)")
  endif()
  add_custom_command(TARGET brambleden POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${app_dir}/${kind}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::${name}> ${app_dir}/${kind}
    VERBATIM)
endforeach()
