/*
 * Declares the interface of the board layer: analog inputs, status LED, outputs, I2C modules,
 * keys, time counters, emulated EEPROM, program slots, bus servos and serial links. State is
 * shared through volatile globals instead of being passed around, so callers read the latest value
 * that the hardware or another context has left there. AI, ZW_AI and the I2C module functions
 * count ports from 1, while _AI and _SetDSO count from 0. bsp_init has to run before the rest,
 * because it configures the pins and creates the locks.
 */
#ifndef BSP_H
#define BSP_H

#include <stdint.h>
#include "fw_port.h"

/* ---- board support, analog inputs, status LED, outputs ---- */

#define ANALOG_NUM   6
/* Both output tables and the loops over them are sized by this, so a new output needs a port and a
   pin entry as well. */
#define DO_NUM       5
#define I2C_PORT_NUM 4

/* Pins and clock masks of one software-driven I2C port. SDA and SCL carry separate GPIO ports and
   APB2 clock masks, so the two lines may sit on different ports. */
typedef struct {
    GPIO_TypeDef *sdaPort;
    uint32_t sdaClock;
    uint16_t sdaPin;
    GPIO_TypeDef *sclPort;
    uint32_t sclClock;
    uint16_t sclPin;
} I2cResource;

extern const I2cResource tI2cResource[I2C_PORT_NUM];
/* One bit per entry of tI2cResource, set while a transfer owns that port: bit 0 is port 1, bit 3
   is port 4. */
extern volatile uint8_t chIicMutex;
extern const uint8_t ColorTab[8][3];
extern volatile uint8_t RGBCOLOR;
extern volatile uint8_t RGBMODE;
extern volatile uint16_t RGBCnt;
extern volatile uint16_t hwAdcBuffer[ANALOG_NUM];
extern volatile uint8_t mic_ch;
extern volatile uint8_t mic_ene;
/* Shared by the module functions under a lock. Reads are stored from the third byte on, which
   leaves room for four bytes. */
extern uint8_t RxTx_Package[6];

/* The values index ColorTab, so the order here and the order of its rows must change together. */
enum { RGB_RED = 0, RGB_GREEN, RGB_BLUE, RGB_WHITE, RGB_OFF, RGB_YELLOW, RGB_MAGENTA, RGB_CYAN };
/* RGB_DARK has no case of its own in RGB_Serverloop_ISR; it and unknown values take the default
   branch, which switches the LED off. */
enum { RGB_SLOW_BLINK = 0, RGB_STEADY = 1, RGB_DARK = 2, RGB_FAST_BLINK = 3 };

void bsp_init(void);
void SetRGB(uint8_t colour, uint8_t mode);
void SetLight(uint8_t colour);
void RGB_Serverloop_ISR(void);
void setDO(uint8_t mask, uint8_t level);
void _SetDSO(uint8_t index, uint8_t level);
int  AI(int port);
int  _AI(int index);
int  ai_scale(uint16_t raw);
int  ZW_AI(int port);
int  ZW_DO(int port);
void voice_detect_loop(void);
int  Detect_Ene(int port);

/* addr is the 7-bit address without the direction bit. A nonzero reg16 sends the high byte of reg
   before the low one. The result is 1 on success and 0 for a zero count, a null res, a busy port
   or a missing acknowledge; buf is untouched when 0 is returned. */
uint8_t i2c_read(const I2cResource *res, uint8_t addr, uint8_t reg16, uint16_t reg, uint8_t count, uint8_t *buf);
uint8_t i2c_write(const I2cResource *res, uint8_t addr, uint8_t reg16, uint16_t reg, uint8_t count, const uint8_t *data);

void  Set_Rgb_Color(int port, uint8_t r, uint8_t g, uint8_t b);
void  Set_Normal_Display(int port, uint16_t value);
/* Returns 0 for an invalid port and also when the module does not answer, so 0 alone does not
   prove a reading. */
float get_temperature(int port);
float get_humidity(int port);
uint16_t get_ultra_distance(int port);

void InitWDT(void);
void power_ctrl_interface_init(void);
void InitDryBatDetect(void);
void key_interface_init(void);
void InitUSBCheck(void);
void DO_interface_init(void);
void RGB_interface_init(void);
void bus_pwr_interface_init(void);
void i2c_inteface_init(void);
void bt_power_init(void);
void audio_interface_init(void);
void adc_interface_init(void);

/* ---- system tick, keys, power ---- */

#define KEY_NONE          0
#define KEY_STOP          1
#define KEY_SHORT_OWNED   2
#define KEY_POWER         129
/* 129 and 130 are codes 1 and 2 with the top bit set, so they still fit the 8-bit eventCode. */
#define KEY_LONG_OWNED    130
#define INACTIVITY_LIMIT  300000u

typedef uint8_t (*KeyScanFn)(void);

/* scan has two slots, matching the two values of index, so eventId is 1 or 2 once an event has
   been produced. */
typedef struct {
    uint8_t status;
    uint8_t index;       /* key being watched: 0 the PC10 key, 1 the enter key */
    uint8_t eventId;     /* index + 1 of the key that produced the last event */
    uint8_t eventCode;
    KeyScanFn scan[2];
} KeyFunc;

/* Status bits of the key scanner. */
#define KEY_ST_POWER_LOCK   0x01
/* The states are separate bits, so several can be held in status at once and must be tested with a
   mask, not by equality. */
#define KEY_ST_PRESS_DEB    0x02
#define KEY_ST_PRESSED      0x04
#define KEY_ST_RELEASE_DEB  0x08
#define KEY_ST_RELEASED     0x10
#define KEY_ST_REPEAT       0x20

extern KeyFunc s_tKeyFunc;
extern volatile uint8_t s_chState;
extern volatile uint16_t v_hwKeyTimer;
extern volatile uint16_t Key;
extern volatile uint16_t KeyGoLineFlag;
/* An aligned 32-bit load is a single access on this core, so reading a counter cannot tear, but an
   increment or other read-modify-write can still be interrupted halfway. */
extern volatile uint32_t SystemTimeCnt;
extern volatile uint32_t SystemTimeCnt_10MS;
extern volatile uint32_t TimingDelay;
extern volatile uint32_t MotorbreakTimeout;
extern volatile uint32_t EyeUpdateTimes;
extern volatile uint16_t v_hwPlayPageInterval;
extern volatile uint32_t nobuttontime;
extern volatile uint16_t batt;
extern uint16_t BATT_LOW_VALUE;
extern uint16_t BATT_EMPTY_VALUE;
extern volatile uint32_t battlowtime;
extern volatile uint32_t battEmptytime;
extern volatile uint32_t battFulltime;
extern volatile uint8_t cntd;

void SysTick_Handler(void);
uint16_t GetCh(void);
uint16_t TstCh(void);
int  button_state(int keyId);
void clr_Goline_KeyFlag(void);
void Key_Scan_Initial(void);
void key_detection(void);
uint8_t key_down_scan(void);
uint8_t key_up_scan(void);
float seconds(void);
void reset_time(void);
void MainPower(uint8_t on);
void power_service_init(void);
int  get_battery(void);

/* ---- EEPROM emulation and program slots ---- */

#define EEPROM_OFFSET      0x18C00u   /* cells at 0x08018C00 */
#define EEPROM_START_ADDR  (FLASH_BASE + EEPROM_OFFSET)
/* Cells are 16 bits wide, so the table takes 400 bytes and ends at 0x08018D90, below program slot
   1 at 0x08019000. */
#define EEPROM_CELL_NUM    200
#define EEPROM_CELL_LANGUAGE 150
#define EEPROM_CELL_SLOT     165

extern volatile uint8_t ProgramIdx;
extern volatile uint32_t USER_PROGRAM_ADDR;

uint16_t ReadEEPROM(int cell);
void WriteEEPROM(int cell, uint32_t value);
void init_program_space(void);
uint32_t program_slot_address(uint16_t cellValue, uint8_t *slot);

/* ---- bus servo ---- */

#define SERVO_BROADCAST_ID 254
/* Servo packet lengths travel as uint8_t, so this must not grow beyond 255. */
#define SERVO_BUF_SIZE     64

extern uint8_t Uart3sendbuf[SERVO_BUF_SIZE];
extern uint8_t Uart3receivebuf[SERVO_BUF_SIZE];

void bus_init(void);
void servo_bus_send(const uint8_t *bytes, uint8_t length);
uint8_t servo_bus_rev(uint8_t *buffer);
int KT58_WriteRegister(uint8_t id, uint8_t reg, uint16_t value);
int KT58_EndlessMode(uint8_t id);
int KT58_ServoMode(uint8_t id);
int set_servo(int id, int speed, int position);
int servo_ctrl(int id, int speed, int position, int mode);
/* Packet builders: fill buf, return the length (0 when the register is unknown). */
uint8_t KT58_BuildWrite(uint8_t *buf, uint8_t id, uint8_t reg, uint16_t value);
uint8_t KT58_BuildPosition(uint8_t *buf, uint8_t id, int speed, int position);

/* ---- serial links ---- */

#define BT_BUF_SIZE   20
#define GRAY_BUF_SIZE 64
#define GRAY_NUM      5

extern volatile uint16_t Gray[GRAY_NUM];
extern volatile uint8_t btRxBuf[BT_BUF_SIZE];
/* An 8-bit count, which is enough for the 20 bytes of btRxBuf; widen it if BT_BUF_SIZE ever passes
   255. */
extern volatile uint8_t btRxCount;
extern volatile uint8_t btFrameDone;

void bt_interface_init(void);
void usart5_init(void);
void BT_Send(const uint8_t *bytes, uint16_t count);
void BT_mode(int mode);
void USART2_IRQHandler(void);
void UART5_IRQHandler(void);
void bt_rx_byte(uint8_t byte);
void bt_rx_idle(void);
void gray_rx_byte(uint8_t byte);
void gray_rx_idle(void);
uint16_t get_Gray_Line(int channel);
uint16_t get_Gray(int channel);

#endif
