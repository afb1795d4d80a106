# Adding tests. Every test is a Qt Test executable run by CTest. Most run on the
# offscreen Qt platform; those that need a real X server start a private Xvfb.
#
# brambleden_add_test(<name> SOURCES <files...> [LIBS <targets...>] [XVFB])
# XVFB marks a test that starts its own X server: it then gets no Qt platform
# override and runs alone (RESOURCE_LOCK) so two servers never fight for the CPU.
function(brambleden_add_test name)
  cmake_parse_arguments(T "XVFB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(T_XVFB)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xvfb LABELS xvfb)
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# brambleden_add_cross_test(<name> COMMAND <command...>)
# A check made with the Windows cross-compiler. Labelled "cross", so that
# `ctest -LE cross` leaves the slow ones out of a quick run.
function(brambleden_add_cross_test name)
  cmake_parse_arguments(T "" "" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS cross)
endfunction()
