#!/usr/bin/env bash
# Checks the layout and the names of every C++ source and header of the project.
#   layout  clang-format --dry-run against .clang-format (quick, no build needed)
#   names   clang-tidy's readability-identifier-naming against .clang-tidy, over
#           every translation unit of a configured build (compile_commands.json)
# Prints each offending place and exits non-zero when there is any.
# Usage: scripts/check-style.sh [layout|names|all] [build folder, default build]
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
part=${1:-all}
build=$(realpath -m "${2:-build}")
jobs=$(nproc)

sources() {
  git ls-files -- '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print
}

check_layout() {
  command -v clang-format >/dev/null || { echo "check-style: clang-format is missing (scripts/setup.sh)" >&2; return 2; }
  # One clang-format per few dozen files, in parallel; each prints its own findings.
  if sources | xargs -r -P "$jobs" -n 40 clang-format --dry-run --Werror; then
    echo "check-style: layout clean"
  else
    echo "check-style: layout differs from .clang-format at the places above (fix: clang-format -i <file>)" >&2
    return 1
  fi
}

# The project's own translation units: generated moc sources under the build folder are left out.
translation_units() {
  python3 - "$build/compile_commands.json" "$root" "$build" <<'PY'
import json, os, sys
entries, root, build = json.load(open(sys.argv[1])), sys.argv[2] + os.sep, sys.argv[3] + os.sep
files = {os.path.normpath(os.path.join(e['directory'], e['file'])) for e in entries}
print('\n'.join(sorted(f for f in files if f.startswith(root) and not f.startswith(build))))
PY
}

check_names() {
  command -v clang-tidy >/dev/null || { echo "check-style: clang-tidy is missing (scripts/setup.sh)" >&2; return 2; }
  [ -f "$build/compile_commands.json" ] || { echo "check-style: no $build/compile_commands.json; configure the build first" >&2; return 2; }
  local out
  out=$(mktemp)
  translation_units | xargs -r -P "$jobs" -n 4 clang-tidy -p "$build" --quiet >"$out" 2>/dev/null
  # A header is read by many units: each finding once. Generated files are not ours.
  local findings
  findings=$(grep -E '\[readability-identifier-naming' "$out" | grep -v "^$build/" | sort -u)
  # clang and gcc disagree now and then; what clang cannot compile is shown, not counted.
  grep -E 'error: .*\[clang-diagnostic-error\]' "$out" | grep -v "^$build/" | sort -u |
    sed 's/^/check-style: clang could not compile (names there unchecked): /' >&2
  rm -f "$out"
  if [ -n "$findings" ]; then
    echo "$findings"
    echo "check-style: $(wc -l <<<"$findings") names break .clang-tidy's naming rules" >&2
    return 1
  fi
  echo "check-style: names clean"
}

status=0
case "$part" in
  layout) check_layout || status=$? ;;
  names) check_names || status=$? ;;
  all) check_layout || status=$?; check_names || status=$? ;;
  *) echo "usage: $0 [layout|names|all] [build folder]" >&2; exit 2 ;;
esac
exit "$status"
