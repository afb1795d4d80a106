#!/usr/bin/env bash
# Builds the logic and window tests with run-time checks and runs them, each kind
# in a build folder of its own beside build/:
#   address   AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)
#   thread    ThreadSanitizer (build-tsan/)
# Only the tests' own targets are built, and no Windows side. Any report fails the
# test it comes from; the few reports proven to come from inside Qt or a system
# library are suppressed in tests/sanitizers/, each with its reason.
# Usage: scripts/test-sanitized.sh address|thread [ctest arguments...]
# BRAMBLEDEN_JOBS sets the build's jobs (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
kind=${1:?usage: $0 address|thread [ctest arguments...]}
shift
case "$kind" in
  address) sanitize=address,undefined build=build-asan ;;
  thread) sanitize=thread build=build-tsan ;;
  *) echo "usage: $0 address|thread [ctest arguments...]" >&2; exit 2 ;;
esac
supp=$root/tests/sanitizers

# Whole stacks at every allocation: the system's libraries keep no frame pointers, and
# a leak suppressed by its function must show the frames above them.
export ASAN_OPTIONS="halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
# Qt, GLib and GIO are not built with ThreadSanitizer: what their own code touches is
# not reported (tests/sanitizers/tsan.supp says why); what ours touches always is.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$supp/tsan.supp"

# -O1 keeps the checked programs quick and their stacks readable.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DBRAMBLEDEN_SANITIZE="$sanitize" -DBRAMBLEDEN_WERROR=ON -DBRAMBLEDEN_WINDOWS_BUILDS=OFF >/dev/null
# The build runs the artwork generator: checked as well.
cmake --build "$build" --target brambleden_quick_tests -j "${BRAMBLEDEN_JOBS:-$(nproc)}"

cd "$build"
# The program folder's check looks at files only: nothing there runs checked code.
ctest -L '^(logic|window)$' -E '^program_folder_test$' --output-on-failure --timeout 600 \
  -j "$(nproc)" "$@"
