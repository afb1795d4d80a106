# Checks of the shipped pictures and of the laid-out program folder. Read at
# the end of the top-level folder (see ../CMakeLists.txt), so paths are taken
# from this file's own place.
if(NOT BUILD_TESTING)
  return()
endif()

brambleden_add_test(art_resources_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArtResourcesTest.cpp
  LIBS brambleden_art Qt6::Gui LOGIC)

add_test(NAME program_folder_test
  COMMAND ${CMAKE_COMMAND} -D APP_DIR=${BRAMBLEDEN_APP_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/CheckProgramFolder.cmake)
set_tests_properties(program_folder_test PROPERTIES LABELS logic)
