#!/usr/bin/env bash
# Installs the build tree as the studio ships it, builds controller images the way the studio
# does (make -C <project>/build/gcc TARGET_NAME=.. USER_TASK_NUMBER=..), and checks where
# each image is linked and how much of its flash slot it uses.
set -u
repo=${1:?repository root}
for tool in arm-none-eabi-gcc arm-none-eabi-nm make; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Installed below a folder with a blank and non-ASCII letters, as a pupil's data folder is.
tree="$work/Zelvorine tessëra/Brontel_Module_GCC"
if ! make -s -C "$repo/buildtree" install DESTDIR="$tree"; then
  echo "FAIL: the build tree did not install"
  exit 1
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cat > "$work/program.c" <<'PROGRAM'
#include "zelvorine.h"

float speed = 0.0;

void user_main(void)
{
  speed = 40.0;
  set_motor(1, speed);
  wait(0.5);
  display_screen(read_EEPROM(20));
}

void user_task1(void)
{
  set_RGB_color(1, 2);
}

void user_task2(void)
{
  wait(1.0);
}
PROGRAM

slot_base() {
  printf '%d' $((0x08019000 + ($1 - 1) * 0x19000))
}

word_at() { # file offset -> little-endian 32-bit word
  od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '
}

# model  target  tasks  slot  extension
cases=(
  "Brontel_Module7 APP_2 2 2 bin"
  "Brontel_Module3 APP_1 0 1 bin"
  "Zippa7 APP_4 1 4 bin"
  "Brontel_Module4 APP_3 3 3 bin"
  "Brontel_Module1407 P2 2 1 zw1"
  "PF_4404 - 0 1 bin"
)

echo "model target tasks slot image-bytes slot-use% text data bss"
for c in "${cases[@]}"; do
  read -r model target tasks slot ext <<<"$c"
  [ "$target" = "-" ] && target=""
  project="$tree/$model/example"
  cp "$work/program.c" "$project/user_main.c"
  if ! make -C "$project/build/gcc" "TARGET_NAME=$target" "USER_TASK_NUMBER=$tasks" -j3 \
      >"$work/out.txt" 2>"$work/err.txt"; then
    fail "$model $target: make failed"; cat "$work/err.txt"; continue
  fi
  image="$project/build/gcc/objects/$target.$ext"
  elf="$project/build/gcc/objects/$target.elf"
  if [ ! -f "$image" ]; then
    fail "$model $target: no image $image"; continue
  fi
  base=$(slot_base "$slot")
  vectors=$(arm-none-eabi-nm "$elf" | awk '$3 == "g_pfnVectors" { print $1 }')
  [ $((16#$vectors)) -eq "$base" ] || fail "$model $target: vector table at 0x$vectors, slot base $(printf '0x%08X' "$base")"
  sp=$(word_at "$image" 0)
  reset=$(word_at "$image" 4)
  [ "$sp" -eq $((0x20010000)) ] || fail "$model $target: initial stack pointer $(printf '0x%X' "$sp")"
  if [ $((reset & 1)) -ne 1 ] || [ "$reset" -lt "$base" ] || [ "$reset" -ge $((base + 0x19000)) ]; then
    fail "$model $target: reset handler $(printf '0x%X' "$reset") outside the slot"
  fi
  bytes=$(stat -c %s "$image")
  use=$((bytes * 100 / 0x19000))
  [ "$bytes" -le $((0x19000 * 3 / 4)) ] || fail "$model $target: $bytes bytes leave less than 25% of the slot free"
  read -r text data bss _ <<<"$(arm-none-eabi-size "$elf" | tail -1)"
  echo "$model ${target:-<empty>} $tasks $slot $bytes $use $text $data $bss"
done

# A program with an error: make fails, the error names user_main.c on standard error, and
# no image is left for the download.
project="$tree/Brontel_Module7/example"
printf '#include "zelvorine.h"\nvoid user_main(void)\n{\n  set_motor(1, 40)\n}\n' >"$project/user_main.c"
if make -C "$project/build/gcc" TARGET_NAME=APP_2 USER_TASK_NUMBER=0 >"$work/out.txt" 2>"$work/err.txt"; then
  fail "a broken program built"
fi
grep -q 'user_main.c:' "$work/err.txt" || fail "no user_main.c: line on standard error"
[ ! -e "$project/build/gcc/objects/APP_2.bin" ] || fail "the image of the failed build was left behind"

# A target name that is a path is refused and writes nothing outside objects/.
cp "$work/program.c" "$project/user_main.c"
if make -C "$project/build/gcc" "TARGET_NAME=../../escape" USER_TASK_NUMBER=0 >/dev/null 2>"$work/err.txt"; then
  fail "a target name with a path separator was accepted"
fi
[ ! -e "$project/escape.bin" ] || fail "an image was written outside objects/"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all image checks passed"
