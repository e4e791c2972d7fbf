#ifndef FWTEST_H
#define FWTEST_H

// Shared helpers of the runtime tests: the runtime's C headers and a fresh board.
extern "C" {
#include "Control.h"
#include "GUI.h"
#include "GoLine.h"
#include "Wav_Decode.h"
#include "bsp.h"
#include "fw_host.h"
}

// Power-on state of the board and of the runtime's locks (the host reset empties the heap).
inline void resetBoard()
{
    fw_host_reset();
    init_program_space();
    i2c_inteface_init();
    sFLASH_Init();
    bus_init();
    init_control_tab();
    Key_Scan_Initial();
    power_service_init();
}

inline void tick(int ms)
{
    for (int i = 0; i < ms; i++)
        SysTick_Handler();
}

#endif
