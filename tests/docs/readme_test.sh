#!/usr/bin/env bash
# Runs every command block of the README as a reader would type it, from the repository
# root with this build folder. Commands that need root are named and skipped: the package's
# own test, packaging.installed, runs them in its clean root (all but the udevadm line); the
# simulator line is app.tryit's. Any other command the README gains must be taught here, or the test fails.
set -u
root=${1:?repository root}
build=${2:?build folder}

work=$(mktemp -d)
studio=
cleanup() {
  [ -n "$studio" ] && kill "$studio" 2>/dev/null && wait "$studio" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export TF_BUILD_DIR=$build HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$work/lessons"
cp "$root/tests/canvas/corpus/motions.zvj" "$work/lessons/lesson1.zvj"
config="$XDG_CONFIG_HOME/Zelvorine tessera/configs/config.json"

# The indented blocks of the README, one command per line, comments cut off.
mapfile -t commands < <(python3 - "$root/README.md" <<'PY'
import re, sys
lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
prev_blank = True
in_block = False
for line in lines:
    if line.startswith("    ") and (prev_blank or in_block):
        in_block = True
        cmd = re.sub(r"\s+#.*$", "", line.strip())
        if cmd:
            print(cmd)
    else:
        in_block = False
    prev_blank = line.strip() == ""
PY
)
[ ${#commands[@]} -gt 0 ] || { echo "FAIL: no command blocks found in the README"; exit 1; }

deb_name=$(printf '%s\n' "${commands[@]}" | sed -n 's|^sudo apt install \./\(tile-foundry_[^ ]*\.deb\)$|\1|p')
failed=0
fail() { echo "FAIL: $*"; failed=1; }

run_studio() {  # the words after scripts/run
  local args=$1 file=
  rm -f "$config"
  # shellcheck disable=SC2086 # split as a shell splits the README's words
  (cd "$work/lessons" && exec "$root/scripts/run" $args) >"$work/run.txt" 2>&1 &
  studio=$!
  for _ in $(seq 600); do
    grep -q 'Starting Tessera' "$work/run.txt" && break
    kill -0 "$studio" 2>/dev/null || break
    sleep 0.1
  done
  grep -q 'Starting Tessera' "$work/run.txt" || { tail -20 "$work/run.txt"; fail "scripts/run $args: the studio did not start"; }
  for word in $args; do
    case $word in *.zvj) file=$word ;; esac
  done
  if [ -n "$file" ]; then
    # Opening a project records its folder as the last one opened.
    for _ in $(seq 150); do
      grep -qF "$work/lessons" "$config" 2>/dev/null && break
      sleep 0.1
    done
    grep -qF "$work/lessons" "$config" 2>/dev/null || fail "scripts/run $args: $file was not opened"
  fi
  case " $args " in
    *" --loglevel debug "*) grep -q 'CONFIG_ID_LANG' "$work/run.txt" || fail "scripts/run $args: no debug lines" ;;
  esac
  kill -0 "$studio" 2>/dev/null || fail "scripts/run $args: the studio ended"
  kill "$studio" 2>/dev/null
  wait "$studio" 2>/dev/null
  studio=
}

cd "$root"
for cmd in "${commands[@]}"; do
  case $cmd in
    "sudo apt install ./"*|"sudo apt remove "*|"sudo usermod "*|"sudo cp packaging/udev/"*)
      echo "SKIP (needs root; packaging.installed runs it in its clean root): $cmd" ;;
    "sudo udevadm "*)
      echo "SKIP (needs the udev daemon of a running system): $cmd" ;;
    tile-foundry|tile-foundry\ *)
      echo "SKIP (the installed command; installing needs root, packaging.installed starts it): $cmd" ;;
    build/platform/controller-sim/controller-sim\ *)
      echo "SKIP (app.tryit and app.robotless run the simulator lines as written): $cmd" ;;
    scripts/package)
      echo "RUN: $cmd"
      TF_PACKAGE_DIR="$work/package" scripts/package >"$work/package.txt" 2>&1 || { cat "$work/package.txt"; fail "$cmd"; continue; }
      made=$(tail -1 "$work/package.txt")
      [ -f "$made" ] || fail "$cmd printed no package path: $made"
      [ "$(basename "$made")" = "$deb_name" ] || fail "$cmd made $(basename "$made"), the README installs $deb_name" ;;
    scripts/run|scripts/run\ *)
      echo "RUN: $cmd"
      run_studio "${cmd#scripts/run}" ;;
    scripts/test)
      # Its first steps as written (packages, configure, build), then the tests it would run
      # named instead of run: this test is one of them.
      echo "RUN (its first steps, the tests listed): $cmd"
      scripts/test --list >"$work/test.txt" 2>&1 || { tail -20 "$work/test.txt"; fail "$cmd --list"; continue; }
      total=$(sed -n 's/^Total Tests: \([0-9]*\)$/\1/p' "$work/test.txt")
      [ "${total:-0}" -gt 100 ] || { tail -5 "$work/test.txt"; fail "$cmd names ${total:-no} tests"; }
      grep -q ' docs\.readme$' "$work/test.txt" || fail "$cmd does not name this test" ;;
    *)
      fail "the README's command is not run by this test: $cmd" ;;
  esac
done
[ $failed -eq 0 ] && echo "every command block of the README ran or was skipped for its reason"
exit $failed
