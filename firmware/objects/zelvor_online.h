#ifndef ZELVOR_ONLINE_H
#define ZELVOR_ONLINE_H

/* Online-mode command handler: the family's serial receive path stores each byte in
   ol_data_rx and calls zo_onl_hdl; a task calls zo_onl_task_hdl, which runs the latest
   complete request and answers sensor queries through w_hw_uart1_byte. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

extern uint8_t ol_data_rx;
extern uint8_t zo_onl_run_f;

void zo_onl_hdl(void);
uint8_t zo_onl_task_hdl(void);

/* Defined here for the rest of the family firmware; the handler does not use them. */
extern int16_t len;
extern int16_t servo_pins[12];
extern uint8_t bt_remote_recv;
extern uint8_t led_indict_mode;
extern uint8_t beep_durt;
extern uint8_t beep_stat;
extern uint8_t _receiveStr[20];
extern uint8_t _receiveUint8[16];
extern double valDouble;

/* Work areas the replies' values pass through, sent in memory order. */
extern union ZoOnlWord {
  int32_t asLong;
  float asFloat;
  uint8_t bytes[4];
} val;
extern union ZoOnlShort {
  int16_t asShort;
  uint8_t bytes[2];
} valShort;

#ifdef __cplusplus
}
#endif

#endif
