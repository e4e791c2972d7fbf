/* Program slot 1: the image runs from 0x08019000; each slot is 0x19000 bytes. */
MEMORY
{
  FLASH (rx)  : ORIGIN = 0x08019000, LENGTH = 0x19000
  RAM   (xrw) : ORIGIN = 0x20000000, LENGTH = 64K
}

INCLUDE sections.ld
