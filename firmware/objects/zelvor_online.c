/*
 * Assembles request frames from serial bytes and runs them against the sensors and motors.
 * zo_onl_hdl is called once per received byte and builds a frame in buffer; when the announced
 * length has arrived it copies the frame to completeFrame and raises zo_onl_run_f. zo_onl_task_hdl
 * later takes that copy with interrupts held off, and parseData either answers a GET over the
 * serial line or carries out a RUN silently. If two frames complete before the task runs, the
 * later one replaces the earlier.
 */
#include "zelvor_online.h"

#include <stdbool.h>

#include "zo_port.h"

#define FRAME_SIZE 52
#define MAGIC_1 0x71u
#define MAGIC_2 0x7Au
#define ACTION_GET 1u
#define ACTION_RUN 2u

/* Firmware version 1.0.7 and model code of the version record (device 101). */
#define VERSION_MAJOR 1u
#define VERSION_MINOR 0u
#define VERSION_PATCH 7u
static const char modelCode[6] = {'V', 'D', '4', '4', '0', '4'};

uint8_t ol_data_rx;
uint8_t zo_onl_run_f;

int16_t len = FRAME_SIZE;
int16_t servo_pins[12];
uint8_t bt_remote_recv;
uint8_t led_indict_mode;
uint8_t beep_durt;
uint8_t beep_stat;
uint8_t _receiveStr[20];
uint8_t _receiveUint8[16];
double valDouble;
union ZoOnlWord val;
union ZoOnlShort valShort;

/* Receive side (serial receive path). */
static uint8_t prevc;
/* True from the two magic bytes until the frame completes, is refused for its length or outgrows
   the buffer. */
static bool isStart;
/* Position in buffer of the byte being received; the length byte sits at 2 and the counted bytes
   start at 3. */
static uint8_t index;
/* Counted bytes still to come, set from the length byte. */
static uint8_t dataLen;
static uint8_t buffer[FRAME_SIZE];
/* The latest complete frame, copied out of buffer as it completes so that the next frame's
   bytes never mix into it; the task copies it out with reception held off. */
static uint8_t completeFrame[FRAME_SIZE];
/* The frame the task executes. */
static uint8_t frame[FRAME_SIZE];

static void copyFrame(uint8_t *to, const uint8_t *from)
{
  for (unsigned i = 0; i < FRAME_SIZE; i++)
    to[i] = from[i];
}

/* Reads the task's frame, whereas writeBuffer fills the receive buffer. Positions past the end
   read as 0. */
static uint8_t readBuffer(uint16_t position)
{
  return position < FRAME_SIZE ? frame[position] : 0u;
}

static void writeBuffer(uint16_t position, uint8_t byte)
{
  if (position < FRAME_SIZE)
    buffer[position] = byte;
}

static int32_t readLong(uint16_t position)
{
  /* Least significant byte first: 10 27 00 00 gives 10000. Assembled unsigned, so the shift into
     the top bit is well defined. */
  uint32_t v = (uint32_t)readBuffer(position) | (uint32_t)readBuffer(position + 1) << 8 |
               (uint32_t)readBuffer(position + 2) << 16 | (uint32_t)readBuffer(position + 3) << 24;
  return (int32_t)v;
}

static void writeSerial(uint8_t byte)
{
  w_hw_uart1_byte(byte);
}

static void writeHead(void)
{
  writeSerial(MAGIC_1);
  writeSerial(MAGIC_2);
}

static void writeEnd(void)
{
  writeSerial(0x0D);
  writeSerial(0x0A);
}

/* Values go out behind a tag byte: 0x01 before one byte, 0x02 before a short, 0x04 before four
   bytes. */
static void sendByte(uint8_t value)
{
  writeSerial(0x01);
  writeSerial(value);
}

static void sendShort(int16_t value)
{
  valShort.asShort = value;
  writeSerial(0x02);
  for (unsigned i = 0; i < sizeof valShort.bytes; i++)
    writeSerial(valShort.bytes[i]);
}

/* Sends whatever val holds, so the caller fills one of its members first. */
static void sendWord(void)
{
  writeSerial(0x04);
  for (unsigned i = 0; i < sizeof val.bytes; i++)
    writeSerial(val.bytes[i]);
}

static void sendLong(int32_t value)
{
  val.asLong = value;
  sendWord();
}

static void sendFloat(float value)
{
  val.asFloat = value;
  sendWord();
}

/* Distance in hundredths as an unsigned 32-bit value: a negative or NaN reading has no
   unsigned value (its conversion is undefined) and gives 0, a too large one saturates. */
static uint32_t hundredths(float distance)
{
  double scaled = distance * 100.0;
  /* Written as a negated comparison so that NaN, which compares false with everything, also ends
     here. */
  if (!(scaled > 0.0))
    return 0u;
  /* The bound is 2^32, the first value that no longer fits. Below it the fraction is cut: 2.567
     becomes 256. */
  if (scaled >= 4294967296.0)
    return UINT32_MAX;
  return (uint32_t)scaled;
}

/* What a GET of a device id answers with, one row per id range. */
enum Reading { VERSION_RECORD, ZERO_RECORD, GRAY, DISTANCE, KEY, KEY_AD, DISTANCE_100, BYTE_0, LONG_0 };
/* The ranges do not overlap, so row order does not matter. An id in no range, such as 208, gets no
   head and no value, just the device, port and end bytes parseData adds. */
static const struct {
  uint8_t first, last;
  uint8_t reading;
} readings[] = {
  {101, 101, VERSION_RECORD}, {118, 118, ZERO_RECORD}, {199, 199, GRAY},   {209, 209, DISTANCE},
  {219, 219, KEY},            {225, 225, KEY_AD},      {230, 230, DISTANCE_100},
  {201, 201, BYTE_0},         {218, 218, BYTE_0},      {221, 221, BYTE_0},
  {202, 207, LONG_0},         {210, 215, LONG_0},      {217, 217, LONG_0}, {220, 220, LONG_0},
  {222, 224, LONG_0},         {226, 227, LONG_0},
};

static void readSensor(uint8_t device)
{
  uint8_t port = readBuffer(6);
  for (unsigned r = 0; r < sizeof readings / sizeof readings[0]; r++) {
    if (device < readings[r].first || device > readings[r].last)
      continue;
    writeHead();
    switch (readings[r].reading) {
    case VERSION_RECORD:
      sendByte(device);
      sendByte(VERSION_PATCH);
      sendByte(VERSION_MINOR);
      sendByte(VERSION_MAJOR);
      for (unsigned i = 0; i < sizeof modelCode; i++)
        sendByte((uint8_t)modelCode[i]);
      break;
    case ZERO_RECORD:
      writeSerial(0x05);
      for (unsigned i = 0; i < 5; i++)
        writeSerial(0);
      break;
    case GRAY:
      sendLong(integrated_gray_value(port) & 0xFF);
      break;
    case DISTANCE:
      sendFloat(ultrasonic_detection_distance(port));
      break;
    case KEY:
      sendByte((uint8_t)key_button(port, readBuffer(7)));
      break;
    case KEY_AD:
      /* Going through uint16_t keeps the low 16 bits as they are; a reading above 32767 travels as
         a negative short with the same bytes. */
      sendShort((int16_t)(uint16_t)key_button_ad(port, readBuffer(7)));
      break;
    case DISTANCE_100:
      sendLong((int32_t)hundredths(ultrasonic_detection_distance(port)));
      break;
    case BYTE_0:
      sendByte(0);
      break;
    default:
      sendLong(0);
      break;
    }
    return;
  }
}

/* Arguments start at position 6, one byte each unless read with readLong. An unknown device is
   ignored. */
static void runModule(uint8_t device)
{
  switch (device) {
  case 11:
    (void)set_servo(readBuffer(6), readBuffer(7), readBuffer(8));
    break;
  case 12:
    set_encoder_motor(readBuffer(6), readBuffer(7), readBuffer(8));
    break;
  case 18:
    set_led_light_rgb(readBuffer(6), readBuffer(7), readBuffer(8), readBuffer(9));
    break;
  case 53:
    /* The cast restores the sign of the speed: byte 0x9C means -100. */
    set_dc_motor(readBuffer(6), readBuffer(7), (int8_t)readBuffer(8));
    break;
  case 54:
    set_smart_servo_angle(readBuffer(6), (int8_t)readBuffer(7), (int8_t)readBuffer(8));
    break;
  case 56:
    set_digital_tube(readBuffer(6), readLong(7));
    break;
  case 57:
    clear_digital_tube(readBuffer(6));
    break;
  case 59:
    set_rgb_led_module(readBuffer(6), readBuffer(7), readBuffer(8), readBuffer(9), readBuffer(10));
    break;
  case 61:
    buzzer_note(readBuffer(6), readBuffer(7));
    break;
  case 121:
    /* One frame drives two motors, with argument pairs at 6 and 7 and at 8 and 9. */
    set_encoder_motor(1, readBuffer(6), readBuffer(7));
    set_encoder_motor(1, readBuffer(8), readBuffer(9));
    break;
  default:
    break;
  }
}

/* Runs the frame in `frame`. The receive state is not touched: a frame arriving meanwhile
   goes on being assembled. */
static void parseData(void)
{
  /* Example: 71 7A 05 00 01 DB 02 01 is a GET of device 219, port 2, key 1. The answer is 71 7A
     01, the key state, DB 02 0D 0A. The byte at position 3 is not looked at. */
  uint8_t action = readBuffer(4);
  uint8_t device = readBuffer(5);
  uint8_t port = readBuffer(6);
  if (action == ACTION_GET) {
    readSensor(device);
    writeSerial(device);
    writeSerial(port);
    writeEnd();
  } else if (action == ACTION_RUN) {
    runModule(device);
  }
}

static void clearBuffer(void)
{
  for (unsigned i = 0; i < FRAME_SIZE; i++)
    buffer[i] = 0;
}

void zo_onl_hdl(void)
{
  uint8_t c = ol_data_rx;
  /* Once a frame has started, 0x7A is ordinary data and takes the other branch. */
  if (c == MAGIC_2 && !isStart) {
    if (prevc == MAGIC_1) {
      isStart = true;
      /* The increment below moves this to 2, where the length byte is expected. */
      index = 1;
      /* A short frame then reads zeros past its length, not an earlier frame's bytes. */
      clearBuffer();
    }
  } else {
    prevc = c;
    if (isStart) {
      if (index == 2) {
        dataLen = c;
        /* At least two counted bytes are needed to reach the action at position 4. */
        if (c < 2) {
          isStart = false;
          index = 0;
        }
      } else if (index > 2) {
        dataLen--;
      }
      writeBuffer(index, c);
    }
  }
  index++;
  /* Runs before the completion test, so a frame whose last byte lands on position 51 is dropped.
     The longest accepted length is 48. */
  if (index > FRAME_SIZE - 1) {
    index = 0;
    isStart = false;
  }
  /* dataLen is still 0 from the previous frame until the new length byte arrives; the index test
     keeps that from counting as complete. */
  if (isStart && dataLen == 0 && index > 3) {
    isStart = false;
    index = 0;
    copyFrame(completeFrame, buffer);
    zo_onl_run_f = 1;
  }
}

uint8_t zo_onl_task_hdl(void)
{
  bool taken = false;
  /* Clearing the flag and copying happen as one step, so a frame completing meanwhile cannot mix
     into the copy or lose its flag. */
  ZO_MASK_BEGIN();
  if (zo_onl_run_f) {
    zo_onl_run_f = 0;
    copyFrame(frame, completeFrame);
    taken = true;
  }
  ZO_MASK_END();
  if (!taken)
    return 0;
  /* Runs with interrupts restored, since sensor reads and serial replies may take long. */
  parseData();
  return 1;
}
