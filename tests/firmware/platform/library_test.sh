#!/usr/bin/env bash
# The installed tree's ready-made library (lib/, compiled by make install): a build links it
# and compiles only the program, in place and in a copy of a model project as the studio makes
# in the per-user data folder, for every model; the images are byte for byte those a project
# compiling its own library makes; builds with other flags compile their own; nothing of the
# installed tree is written and no file of lib/ names the folder it was installed from.
set -u
repo=${1:?repository root}
for tool in arm-none-eabi-gcc make cmp; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Installed below a folder with a blank and non-ASCII letters; "own" is the same tree whose
# projects compile their library themselves.
tree="$work/Zelvorine tessëra/Brontel_Module_GCC"
own="$work/own/Brontel_Module_GCC"
for t in "$tree" "$own"; do
  make -s -C "$repo/buildtree" install DESTDIR="$t" || { echo "FAIL: the build tree did not install"; exit 1; }
done
rm -rf "$own/lib"

for f in startup.o libzelvorine.a libplatform.a main_0.o main_8.o flags; do
  [ -s "$tree/lib/$f" ] || fail "lib/$f is not installed"
done
[ ! -e "$tree/lib/main_9.o" ] || fail "lib/ holds a main module for 9 tasks"
[ ! -e "$tree/Brontel_Module4/example/build/gcc/objects" ] || fail "the install left the objects it compiled the library from"
for p in "$work" "$(readlink -f "$work")"; do
  grep -rlF -- "$p" "$tree/lib" && fail "lib/ names the folder it was installed from ($p)"
done

cat > "$work/program.c" <<'PROGRAM'
#include "zelvorine.h"

void user_main(void)
{
  set_motor(1, 40);
  wait(0.5);
  display_screen(read_EEPROM(20));
}

void user_task1(void)
{
  set_RGB_color(1, 2);
}
PROGRAM

# build <tree root> <model> <target> <tasks> [make arguments]: the project's objects/ after it
build() {
  local root=$1 model=$2 target=$3 tasks=$4
  shift 4
  cp "$work/program.c" "$root/$model/example/user_main.c"
  make -C "$root/$model/example/build/gcc" "TARGET_NAME=$target" "USER_TASK_NUMBER=$tasks" "$@" \
    >"$work/out.txt" 2>"$work/err.txt" || { cat "$work/err.txt"; return 1; }
}
objects() { (cd "$1/$2/example/build/gcc/objects" && find . -name '*.o' | sort | tr '\n' ' '); }

# The studio's copy in the data folder: the model project, beside links to the installed tree.
copy="$work/data of pupil/buildtree"
mkdir -p "$copy/src"
for part in mk ld lib; do ln -s "$tree/$part" "$copy/$part"; done
for part in firmware platform; do ln -s "$tree/src/$part" "$copy/src/$part"; done
for model in "$tree"/*/example; do
  name=$(basename "$(dirname "$model")")
  mkdir -p "$copy/$name/example/build/gcc"
  cp "$model/build/gcc/Makefile" "$copy/$name/example/build/gcc/"
done

# The installed tree as a pupil meets it: read-only, its sources newer than its library.
find "$tree/src/firmware/runtime" -name '*.c' -exec touch {} +
chmod -R a-w "$tree"
touch "$work/before"

# model  target  tasks  extension
cases=(
  "Brontel_Module7 APP_2 2 bin"
  "Brontel_Module0 demo 0 bin"
  "Zippa7 APP_4 8 bin"
  "Brontel_Module1407 P2 1 zw1"
  "PF_4404 APP_1 9 bin"
)
for c in "${cases[@]}"; do
  read -r model target tasks ext <<<"$c"
  build "$own" "$model" "$target" "$tasks" || { fail "$model: the project's own build failed"; continue; }
  build "$copy" "$model" "$target" "$tasks" || { fail "$model: the build in the copy failed"; continue; }
  expected="user_main.o "
  [ "$tasks" -gt 8 ] && expected="main_$tasks.o user_main.o "
  compiled=$(objects "$copy" "$model" | sed 's|\./||g')
  [ "$compiled" = "$expected" ] || fail "$model with $tasks tasks compiled $compiled"
  cmp -s "$own/$model/example/build/gcc/objects/$target.$ext" "$copy/$model/example/build/gcc/objects/$target.$ext" \
    || fail "$model with $tasks tasks: the image differs from the project's own build"
done
changed=$(find "$tree" -newer "$work/before" | head -5)
[ -z "$changed" ] || fail "the builds wrote into the installed tree: $changed"

# Built in place, as where the user may write the installed tree.
chmod -R u+w "$tree"
build "$tree" Brontel_Module3 APP_3 3 || fail "the build in the installed tree failed"
[ "$(objects "$tree" Brontel_Module3)" = "./user_main.o " ] || fail "the build in place compiled $(objects "$tree" Brontel_Module3)"
build "$own" Brontel_Module3 APP_3 3 || fail "the project's own build failed"
cmp -s "$own/Brontel_Module3/example/build/gcc/objects/APP_3.bin" "$tree/Brontel_Module3/example/build/gcc/objects/APP_3.bin" \
  || fail "the image built in place differs from the project's own build"

# Other flags, and a library recorded with other flags: the project compiles its own.
build "$copy" Brontel_Module5 APP_1 1 EXTRA_CFLAGS=-DFW_RUNTIME_ALT=1 || fail "the build with EXTRA_CFLAGS failed"
[ -e "$copy/Brontel_Module5/example/build/gcc/objects/lib/libzelvorine.a" ] \
  || fail "a build with EXTRA_CFLAGS linked the ready-made library"
build "$own" Brontel_Module5 APP_1 1 EXTRA_CFLAGS=-DFW_RUNTIME_ALT=1 || fail "the project's own build failed"
cmp -s "$own/Brontel_Module5/example/build/gcc/objects/APP_1.bin" "$copy/Brontel_Module5/example/build/gcc/objects/APP_1.bin" \
  || fail "the image with EXTRA_CFLAGS differs from the project's own build"
printf 'arm-none-eabi-gcc -O0\n' >"$tree/lib/flags"
build "$copy" Lumio APP_2 2 || fail "the build beside a library of other flags failed"
[ -e "$copy/Lumio/example/build/gcc/objects/lib/libzelvorine.a" ] || fail "a library of other flags was linked"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all library checks passed"
