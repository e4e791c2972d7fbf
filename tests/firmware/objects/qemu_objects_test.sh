#!/usr/bin/env bash
# Runs the online handler as built for the chip under qemu (netduino2, a Cortex-M3) through
# the platform tests' boot stub: request frames go in byte by byte, the replies and robot API
# calls come back on the semihosting output. Checks the values the soft-float and narrow
# integer conversions give on the chip itself.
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
here="$repo/tests/firmware/objects/qemu"
semihost="$repo/tests/firmware/platform/qemu"
mkdir -p "$work/project"
cd "$work"

# The project's own rules, with a semihosting stand-in for the family firmware.
if ! make -s -f "$repo/buildtree/mk/family2.mk" BUILDTREE="$repo/buildtree" PROJECT="$work/project" \
    FW_SOURCE_ROOT="$repo" FAMILY_SOURCES="$here/family_standin.c $semihost/semihost.c" \
    USER_SOURCES="$here/program.c" EXTRA_CFLAGS="-I$semihost" TARGET_NAME=APP_2 -j3 >build.txt 2>&1; then
  cat build.txt
  echo "FAIL: the image did not build"
  exit 1
fi
if ! arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb -nostdlib -DSLOT_BASE=0x08032000 -Wl,-Ttext=0x08000000 \
    -Wl,--no-warn-rwx-segments -o stub.elf "$semihost/boot_stub.S" 2>build.txt; then
  cat build.txt
  echo "FAIL: the boot stub did not build"
  exit 1
fi

timeout 60 qemu-system-arm -M netduino2 -nographic -monitor none -serial null -icount shift=4,sleep=off \
  -semihosting-config enable=on,target=native -kernel stub.elf -device loader,file=objects/APP_2.elf \
  >run.txt 2>&1
rc=$?
cat run.txt

cat >want.txt <<'WANT'
reply 71 7a 04 00 00 48 41 d1 01 0d 0a
reply 71 7a 04 e2 04 00 00 e6 01 0d 0a
reply 71 7a 04 00 00 00 00 e6 02 0d 0a
reply 71 7a 04 ff ff ff ff e6 03 0d 0a
reply 71 7a 04 03 00 00 00 c7 03 0d 0a
reply 71 7a 01 06 db 04 0d 0a
reply 71 7a 02 0b 80 e1 05 0d 0a
reply 71 7a 01 65 01 07 01 00 01 01 01 56 01 44 01 34 01 34 01 30 01 34 65 00 0d 0a
reply fa 03 0d 0a
set_dc_motor 1 1 -30
set_encoder_motor 1 1 226
set_smart_servo_angle 1 -100 106
set_digital_tube 1 -1
set_encoder_motor 1 2 40
set_encoder_motor 1 3 40
rgb565 5789
rgb888 16317688
WANT

failures=0
[ "$rc" -ne 124 ] || { echo "FAIL: the image did not finish within 60 s"; failures=1; }
[ "$rc" -eq 0 ] || { echo "FAIL: the image reported failure (qemu exit $rc)"; failures=1; }
if ! diff -u want.txt <(grep -E '^(reply|set_|rgb)' run.txt); then
  echo "FAIL: the replies and calls differ"
  failures=1
fi
[ "$failures" -eq 0 ] || exit 1
echo "qemu: the handler on the chip answered as on the host"
