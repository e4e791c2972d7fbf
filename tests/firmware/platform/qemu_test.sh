#!/usr/bin/env bash
# Boots a slot-2 image under qemu (netduino2: a Cortex-M3 with flash at 0x08000000) through
# a boot stub that starts the slot like the bootloader, and checks on the semihosting output
# that user_main runs and that two busy user tasks take turns on the tick. qemu counts
# instructions for its clock, so the run is the same on every machine.
set -u
repo=${1:?repository root}
for tool in arm-none-eabi-gcc make qemu-system-arm timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# make cannot name files whose paths hold blanks: reach the checkout through a link
# with a plain name, as the studio reaches its build tree through relative paths.
ln -s "$repo" "$work/src"
repo="$work/src"
here="$repo/tests/firmware/platform/qemu"
mkdir -p "$work/project"
cp "$here/program/user_main.c" "$work/project/user_main.c"
cd "$work"

# The build tree's own rules, with a board-free main module in place of the runtime's.
if ! make -s -f "$repo/buildtree/mk/firmware.mk" BUILDTREE="$repo/buildtree" PROJECT="$work/project" \
    FW_SOURCE_ROOT="$repo" RUNTIME_DIR="$here" TARGET_NAME=APP_2 USER_TASK_NUMBER=2 -j3 >build.txt 2>&1; then
  cat build.txt
  echo "FAIL: the image did not build"
  exit 1
fi
if ! arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb -nostdlib -DSLOT_BASE=0x08032000 -Wl,-Ttext=0x08000000 \
    -Wl,--no-warn-rwx-segments -o stub.elf "$here/boot_stub.S" 2>build.txt; then
  cat build.txt
  echo "FAIL: the boot stub did not build"
  exit 1
fi

timeout 60 qemu-system-arm -M netduino2 -nographic -monitor none -serial null -icount shift=4,sleep=off \
  -semihosting-config enable=on,target=native -kernel stub.elf -device loader,file=objects/APP_2.elf \
  >run.txt 2>&1
rc=$?
cat run.txt

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
[ "$rc" -ne 124 ] || fail "the image did not finish within 60 s"
[ "$rc" -eq 0 ] || fail "the image reported failure (qemu exit $rc)"
grep -q '^user_main started' run.txt || fail "user_main did not start"
grep -q '^user_main woke at tick' run.txt || fail "user_main did not return from its delay"
t1=$(grep -c '^task1 tick' run.txt)
t2=$(grep -c '^task2 tick' run.txt)
[ "$t1" -ge 5 ] && [ "$t2" -ge 5 ] || fail "the user tasks did not both run (task1 $t1, task2 $t2 lines)"
# Turns: consecutive report lines by different tasks.
turns=$(grep -E '^task[12] tick' run.txt | cut -c5 | uniq | wc -l)
[ "$turns" -ge 10 ] || fail "the tasks took only $turns turns"
if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "qemu: $t1 + $t2 task reports in $turns turns"
