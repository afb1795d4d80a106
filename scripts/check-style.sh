#!/usr/bin/env bash
# Checks the layout of every C++ source and header of the project, and runs
# clang-tidy's checks over them.
#   layout  clang-format --dry-run against .clang-format (quick, no build needed)
#   tidy    clang-tidy against .clang-tidy (faults, needless work, the names) over
#           the translation units of a configured build (compile_commands.json);
#           also fails where clang cannot compile a unit. "names" is the same.
# --changed: only the files changed since the merge base with main (or
# origin/main), and the units that include them; every file when there is no
# such base. Prints each offending place and exits non-zero when there is any.
# Usage: scripts/check-style.sh [--changed] [layout|tidy|all] [build folder, default build]
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
changed_only=0
if [ "${1:-}" = --changed ]; then
  changed_only=1
  shift
fi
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

# The sources changed since the merge base, as absolute paths; "all" without a base.
changed_files() {
  local base=""
  for ref in main origin/main; do
    base=$(git merge-base HEAD "$ref" 2>/dev/null) && break
  done
  if [ -z "$base" ]; then
    echo all
    return
  fi
  git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h' | sed "s|^|$root/|"
}

# The project's own translation units: generated moc sources under the build folder
# are left out. Given a list of changed files, only the units that are one of them or
# include one (the build's own record of each object's headers, ninja -t deps).
translation_units() {
  local deps
  deps=$(mktemp)
  ninja -C "$build" -t deps >"$deps" 2>/dev/null || true
  python3 - "$build/compile_commands.json" "$root" "$build" "$deps" "$@" <<'PY'
import json, os, sys
entries, root, build = json.load(open(sys.argv[1])), sys.argv[2] + os.sep, sys.argv[3] + os.sep
files = {os.path.normpath(os.path.join(e['directory'], e['file'])) for e in entries}
units = {f for f in files if f.startswith(root) and not f.startswith(build)}
changed = set(sys.argv[5:])
if changed:
    chosen = units & changed
    # ninja -t deps: "<object>: #deps ..." then one indented line per input, the source first.
    inputs = []
    for line in open(sys.argv[4]).read().splitlines() + ['']:
        if line.startswith((' ', '\t')):
            inputs.append(os.path.normpath(os.path.join(sys.argv[3], line.strip())))
            continue
        if inputs and inputs[0] in units and changed.intersection(inputs):
            chosen.add(inputs[0])
        inputs = []
    units = chosen
print('\n'.join(sorted(units)))
PY
  rm -f "$deps"
}

check_tidy() {
  command -v clang-tidy >/dev/null || { echo "check-style: clang-tidy is missing (scripts/setup.sh)" >&2; return 2; }
  [ -f "$build/compile_commands.json" ] || { echo "check-style: no $build/compile_commands.json; configure the build first" >&2; return 2; }
  local changed=() units
  if [ "$changed_only" = 1 ]; then
    mapfile -t changed < <(changed_files)
    if [ "${changed[0]:-}" = all ]; then
      changed=()
    elif [ "${#changed[@]}" = 0 ]; then
      echo "check-style: no source changed since the merge base; nothing for clang-tidy"
      return 0
    fi
  fi
  units=$(translation_units "${changed[@]}")
  local out
  out=$(mktemp)
  [ -n "$units" ] && xargs -r -P "$jobs" -n 4 clang-tidy -p "$build" --quiet <<<"$units" >"$out" 2>/dev/null
  # A header is read by many units: each finding once. Generated files are not ours;
  # with --changed, only what is in a changed file.
  local findings
  findings=$(grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): .*\[[a-z.,-]+\]$' "$out" | grep -v "^$build/" |
    grep "^$root/" | sort -u)
  if [ "${#changed[@]}" -gt 0 ] && [ -n "$findings" ]; then
    findings=$(grep -F -f <(printf '%s:\n' "${changed[@]}") <<<"$findings")
  fi
  rm -f "$out"
  if [ -n "$findings" ]; then
    echo "$findings"
    echo "check-style: $(wc -l <<<"$findings") places break .clang-tidy's checks (or do not compile with clang)" >&2
    return 1
  fi
  echo "check-style: clang-tidy clean over $(wc -l <<<"$units") units"
}

status=0
case "$part" in
  layout) check_layout || status=$? ;;
  tidy | names) check_tidy || status=$? ;;
  all) check_layout || status=$?; check_tidy || status=$? ;;
  *) echo "usage: $0 [--changed] [layout|tidy|all] [build folder]" >&2; exit 2 ;;
esac
exit "$status"
