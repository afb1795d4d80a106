# Adding tests. Every test is a Qt Test executable run by CTest. Most run on the
# offscreen Qt platform; those that need a real X server start a private Xvfb.
# Every test carries exactly one kind label, so that `ctest -L <kind>` picks a kind:
#   logic   rules classes alone: links no Qt Widgets, shows nothing
#   window  widgets on the offscreen platform, usually a whole desktop
#   xvfb    the real program on a private X server
#   cross   the Windows builds under Wine (brambleden_add_cross_test)
#   style   the source layout check (scripts/check-style.sh)
#   install the package, the log-in session and the installed tree (tests/install)
#
# brambleden_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LOGIC | XVFB])
# Without a kind keyword a test is a window test. XVFB marks a test that starts
# its own X server: it then gets no Qt platform override and runs alone
# (RESOURCE_LOCK) so two servers never fight for the CPU.
function(brambleden_add_test name)
  cmake_parse_arguments(T "LOGIC;XVFB" "" "SOURCES;LIBS" ${ARGN})
  if(T_LOGIC AND T_XVFB)
    message(FATAL_ERROR "brambleden_add_test(${name}): LOGIC and XVFB exclude each other")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(T_XVFB)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xvfb LABELS xvfb)
  elseif(T_LOGIC)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS logic)
    brambleden_quick_test(${name})
  else()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS window)
    brambleden_quick_test(${name})
  endif()
endfunction()

# The logic and window tests are built together by the target brambleden_quick_tests,
# so that the sanitizer builds (scripts/test.sh) build those and nothing else.
function(brambleden_quick_test target)
  if(NOT TARGET brambleden_quick_tests)
    add_custom_target(brambleden_quick_tests)
  endif()
  add_dependencies(brambleden_quick_tests ${target})
endfunction()

# brambleden_add_cross_test(<name> COMMAND <command...> [TIMEOUT <seconds>] [RESOURCE_LOCK <lock>])
# A check of the Windows builds (made with the cross-compiler, run under Wine).
# Labelled "cross", so that `ctest -LE cross` leaves the slow ones out of a quick
# run. Exit code 77 is a skip. Tests sharing a RESOURCE_LOCK run one at a time.
function(brambleden_add_cross_test name)
  cmake_parse_arguments(T "" "TIMEOUT;RESOURCE_LOCK" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS cross SKIP_RETURN_CODE 77)
  if(T_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  endif()
  if(T_RESOURCE_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${T_RESOURCE_LOCK})
  endif()
endfunction()
