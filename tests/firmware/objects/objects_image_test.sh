#!/usr/bin/env bash
# Installs the build tree as the studio ships it, builds the second family's project with
# arm-none-eabi-gcc, and checks the two relocatable objects (what they export, what they
# leave to the family firmware) and the user firmware linked from them.
set -u
repo=${1:?repository root}
for tool in arm-none-eabi-gcc arm-none-eabi-nm arm-none-eabi-readelf make; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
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

project="$tree/Family2/example"
cat > "$project/user_main.c" <<'PROGRAM'
#include "family2.h"
#include "zo_gui_io.h"

void user_main(void)
{
  Lcd_Init();
  lcd_printf("speed %d", 40);
  LCD_ShowNum(0, 60, 1234, 4);
  set_encoder_motor(1, 1, 30);
}
PROGRAM
if ! make -C "$project/build/gcc" TARGET_NAME=APP_3 USER_TASK_NUMBER=0 -j3 >"$work/out.txt" 2>"$work/err.txt"; then
  fail "make failed"
  cat "$work/err.txt"
  exit 1
fi
objects="$project/build/gcc/objects"

for obj in zelvor_online zo_gui_io; do
  file="$objects/$obj.o"
  if [ ! -f "$file" ]; then
    fail "no $obj.o"
    continue
  fi
  header=$(arm-none-eabi-readelf -h "$file")
  grep -q 'Type:.*REL' <<<"$header" || fail "$obj.o is not relocatable"
  grep -q 'Machine:.*ARM' <<<"$header" || fail "$obj.o is not for ARM"
done

defined() { arm-none-eabi-nm -g --defined-only "$1" | awk '{ print $3 }' | sort; }
check_exports() { # object, names...
  local obj=$1
  shift
  local have
  have=$(defined "$objects/$obj.o")
  for name in "$@"; do
    grep -qx "$name" <<<"$have" || fail "$obj.o does not export $name"
  done
}
check_exports zelvor_online zo_onl_hdl zo_onl_task_hdl ol_data_rx zo_onl_run_f len servo_pins \
  bt_remote_recv led_indict_mode beep_durt beep_stat _receiveStr _receiveUint8 valDouble val valShort
check_exports zo_gui_io LCD_GPIO_Init SPI_WriteData Lcd_WriteIndex Lcd_WriteData LCD_WriteData_16Bit \
  Lcd_WriteReg Lcd_Reset Lcd_Init Lcd_SetRegion Lcd_SetXY Lcd_ReadPoint Lcd_Clear LCD_Color_Fill \
  Gui_DrawPoint Gui_DrawFont_char oled_pow LCD_ShowNum lcd_show_char lcd_put_strs lcd_put_strs2 \
  lcd_printf Printf lcd_show_image RGB888ToRGB565 RGB565ToRGB888 lcd_show_log_bat \
  lcddev FORE_COLOR BACK_COLOR tp_dev asc16 asc2_1608 asc2_2412

# Data sizes as the family firmware declares them.
size_of() {
  local hex
  hex=$(arm-none-eabi-nm -S --defined-only "$objects/$1.o" | awk -v n="$2" '$4 == n { print $2 }')
  [ -n "$hex" ] && echo $((16#$hex))
}
for pair in "zelvor_online len 2" "zelvor_online servo_pins 24" "zelvor_online _receiveStr 20" \
  "zelvor_online _receiveUint8 16" "zelvor_online valDouble 8" "zelvor_online val 4" "zelvor_online valShort 2" \
  "zo_gui_io lcddev 14" "zo_gui_io tp_dev 52" "zo_gui_io asc16 1521" "zo_gui_io asc2_1608 1504" \
  "zo_gui_io asc2_2412 4512" "zo_gui_io FORE_COLOR 2"; do
  read -r obj name want <<<"$pair"
  got=$(size_of "$obj" "$name")
  [ "$got" = "$want" ] || fail "$name is ${got:-missing} bytes, not $want"
done

# Everything the objects leave open is the family firmware's, the peripheral library's, the
# C library's or the compiler's.
allowed='^(w_hw_uart1_byte|co_cpu_bus_init|co_cpu_wr_b1|LCD_Clear|set_servo|set_encoder_motor|set_dc_motor|set_smart_servo_angle|set_digital_tube|clear_digital_tube|set_led_light_rgb|set_rgb_led_module|buzzer_note|integrated_gray_value|ultrasonic_detection_distance|key_button|key_button_ad|RCC_APB2PeriphClockCmd|GPIO_Init|GPIO_SetBits|GPIO_ResetBits|vsnprintf|memset|memcpy|__aeabi_[a-z0-9]+)$'
for obj in zelvor_online zo_gui_io; do
  while read -r name; do
    [[ "$name" =~ $allowed ]] || fail "$obj.o needs $name"
  done < <(arm-none-eabi-nm -u "$objects/$obj.o" | awk '{ print $2 }')
done

# The user firmware: linked for slot 3, the handler and the driver in it.
elf="$objects/APP_3.elf"
image="$objects/APP_3.bin"
[ -f "$image" ] || fail "no image"
base=$((0x08019000 + 2 * 0x19000))
vectors=$(arm-none-eabi-nm "$elf" | awk '$3 == "g_pfnVectors" { print $1 }')
[ -n "$vectors" ] && [ $((16#$vectors)) -eq "$base" ] || fail "vector table at 0x$vectors, slot base $(printf '0x%08X' "$base")"
for name in zo_onl_hdl zo_onl_task_hdl Lcd_Init lcd_printf LCD_ShowNum USART1_IRQHandler; do
  arm-none-eabi-nm "$elf" | awk '{ print $3 }' | grep -qx "$name" || fail "$name is not in the image"
done

echo "object text data bss"
for obj in zelvor_online zo_gui_io; do
  echo "$obj.o $(arm-none-eabi-size "$objects/$obj.o" | tail -1 | awk '{ print $1, $2, $3 }')"
done
echo "APP_3.elf $(arm-none-eabi-size "$elf" | tail -1 | awk '{ print $1, $2, $3 }')"

# A program with an error leaves no image.
printf '#include "zo_gui_io.h"\nvoid user_main(void)\n{\n  Lcd_Init()\n}\n' >"$project/user_main.c"
if make -C "$project/build/gcc" TARGET_NAME=APP_3 >/dev/null 2>"$work/err.txt"; then
  fail "a broken program built"
fi
grep -q 'user_main.c:' "$work/err.txt" || fail "no user_main.c: line on standard error"
[ ! -e "$image" ] || fail "the image of the failed build was left behind"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all object checks passed"
