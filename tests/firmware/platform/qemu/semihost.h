#ifndef QEMU_SEMIHOST_H
#define QEMU_SEMIHOST_H

/* Output and exit through the debugger's semihosting calls (qemu -semihosting). */
void semihost_write(const char *text);
void semihost_write_number(const char *prefix, unsigned long value);
void semihost_exit(int success);

#endif
