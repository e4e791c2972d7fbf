/* Stand-in for the controller's bootloader: starts the image of one flash slot the way
   the bootloader does, through the slot's own vector table. */
  .syntax unified
  .cpu cortex-m3
  .thumb

  .text
  .global _start
_start:
  .word 0x20010000
  .word stub_reset

  .thumb_func
  .global stub_reset
stub_reset:
  ldr r0, =SLOT_BASE
  ldr r1, =0xE000ED08
  str r0, [r1]
  ldr r1, [r0]
  msr msp, r1
  ldr r1, [r0, #4]
  bx r1
  .ltorg
