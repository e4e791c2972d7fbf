#!/usr/bin/env bash
# Follows the README's "Trying it without a robot" steps as written: the simulator with the
# README's command line, then the studio with the README's arguments, headless; the TCP link
# between them must come up.
set -u
root=${1:?repository root}
build=${2:?build folder}

# A private network where the tools allow it: port 20224 is then ours alone, and the one
# address the studio dials (the first that is not 127.0.0.1) is set up here.
if [ -z "${TF_TRYIT_PRIVATE:-}" ] && command -v ip >/dev/null && unshare -rn true 2>/dev/null; then
  exec env TF_TRYIT_PRIVATE=1 unshare -rn bash "$0" "$@"
fi
if [ -n "${TF_TRYIT_PRIVATE:-}" ]; then
  ip link set lo up && ip addr add 10.20.30.40/32 dev lo || { echo "FAIL: cannot set up the private network"; exit 1; }
elif ! ip -4 -o addr show 2>/dev/null | grep -v ' 127\.' | grep -q inet; then
  echo "SKIP: this machine has no network address for the studio to dial"
  exit 77
fi

line=$(sed -n '/^### Trying it without a robot/,/^## /p' "$root/README.md" | grep -m1 'controller-sim --tcp')
sim_args=$(sed -e 's/#.*//' -e 's|^ *build/platform/controller-sim/controller-sim||' <<<"$line")
studio_args=$(sed -n 's|.*then: scripts/run||p' <<<"$line")
if [ -z "$line" ] || [ -z "$studio_args" ]; then
  echo "FAIL: the README has no simulator line with the studio's arguments"
  exit 1
fi
echo "README: controller-sim$sim_args; studio$studio_args"

work=$(mktemp -d)
sim=
studio=
cleanup() {
  [ -n "$studio" ] && kill "$studio" 2>/dev/null
  [ -n "$sim" ] && kill "$sim" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
cd "$work"

# shellcheck disable=SC2086 # the README's words, split as a shell splits them
"$build/platform/controller-sim/controller-sim" $sim_args >sim.txt 2>&1 &
sim=$!
for _ in $(seq 50); do
  grep -q '^tcp ' sim.txt && break
  kill -0 "$sim" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q '^tcp 20224$' sim.txt; then
  cat sim.txt
  if [ -z "${TF_TRYIT_PRIVATE:-}" ] && grep -q 'cannot listen' sim.txt; then
    echo "SKIP: port 20224 is taken and no private network is available"
    exit 77
  fi
  echo "FAIL: the simulator does not listen on port 20224"
  exit 1
fi

# shellcheck disable=SC2086
"$build/bin/tile-foundry" $studio_args >studio.txt 2>&1 &
studio=$!
linked=
for _ in $(seq 150); do
  if grep -q 'socket connected' studio.txt && ss -Htn state established '( sport = :20224 )' | grep -q .; then
    linked=1
    break
  fi
  kill -0 "$studio" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$linked" ]; then
  tail -20 studio.txt
  ss -tn
  echo "FAIL: the studio did not link to the simulator"
  exit 1
fi
kill -0 "$studio" 2>/dev/null || { echo "FAIL: the studio ended"; exit 1; }
echo "the studio linked to the simulator over TCP"
