# The whole desktop built for Windows from this tree, with the Qt and libpng that
# scripts/windows-qt.sh cross-builds into its cache folder, into build/windows/:
# build/windows/app is the portable program folder, brambleden.exe beside its
# DLLs, plugins, icone/, System/ and Users/. Its check under Wine is
# tests/wine/test_desktop_wine.cpp. Read from tests/wine, where the Wine tools are found.
execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/windows-qt.sh --folder
  OUTPUT_VARIABLE windows_qt_folder OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE folder_status)
execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/windows-qt.sh --check RESULT_VARIABLE check_status)
set(BRAMBLEDEN_WINDOWS_APP_DIR ${CMAKE_BINARY_DIR}/windows/app)
unset(BRAMBLEDEN_WINDOWS_DESKTOP_MISSING)

if(NOT folder_status EQUAL 0 OR NOT check_status EQUAL 0)
  message(STATUS "No Windows Qt in the cache (scripts/windows-qt.sh builds it): the Windows desktop is left out")
  set(BRAMBLEDEN_WINDOWS_DESKTOP_MISSING
    "The Windows Qt is not built: run bash scripts/windows-qt.sh, then build again")
  return()
endif()
message(STATUS "Windows Qt: ${windows_qt_folder}")

# Only libcurl's header: the browser loads the library at its first page. A copy
# of its own, so that no other header of the build machine's comes along.
find_package(CURL REQUIRED)
set(curl_headers ${CMAKE_BINARY_DIR}/windows-curl/include)
file(COPY ${CURL_INCLUDE_DIRS}/curl DESTINATION ${curl_headers})
set(mingw_root /usr/x86_64-w64-mingw32)

include(ExternalProject)
ExternalProject_Add(windows_desktop
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/windows
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${windows_qt_folder}/qt/lib/cmake/Qt6/qt.toolchain.cmake
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=${windows_qt_folder}/toolchain.cmake
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
    -DBUILD_TESTING=OFF
    -DBRAMBLEDEN_WERROR=${BRAMBLEDEN_WERROR}
    -DBRAMBLEDEN_ARTGEN=$<TARGET_FILE:brambleden_artgen>
    -DPNG_PNG_INCLUDE_DIR=${windows_qt_folder}/libpng/include
    -DPNG_LIBRARY=${windows_qt_folder}/libpng/lib/libpng16.a
    -DZLIB_INCLUDE_DIR=${mingw_root}/include
    -DZLIB_LIBRARY=${mingw_root}/lib/libz.a
    -DCURL_INCLUDE_DIR=${curl_headers}
    -DCURL_LIBRARY=${CURL_LIBRARIES}
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target brambleden
  BUILD_ALWAYS ON # the sources are the whole tree; Ninja decides quickly
  INSTALL_COMMAND ""
  DEPENDS brambleden_artgen
  BUILD_BYPRODUCTS ${BRAMBLEDEN_WINDOWS_APP_DIR}/brambleden.exe
)
