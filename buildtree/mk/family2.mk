# Rules of the second controller family's project: make -C <Project>/example/build/gcc
#   TARGET_NAME=<name> [USER_TASK_NUMBER=<n>]
# leaves the relocatable objects the family's build tree links, objects/zelvor_online.o and
# objects/zo_gui_io.o, and objects/<name>.bin: a user firmware linked from them, the user's
# program (user_main.c) and the stand-in for the family's own firmware (platform/family2/cm3).
# The including Makefile sets BUILDTREE and PROJECT relative to the folder make runs in.

TARGET_NAME ?=
USER_TASK_NUMBER ?= 0
# Refuses a hostile or malformed name or task count before either is expanded.
include $(BUILDTREE)/mk/arguments.mk

FW_SOURCE_ROOT ?= $(if $(wildcard $(BUILDTREE)/src/firmware/objects),$(BUILDTREE)/src,$(BUILDTREE)/..)
OBJECTS_DIR ?= $(FW_SOURCE_ROOT)/firmware/objects
PLATFORM_DIR ?= $(FW_SOURCE_ROOT)/platform
FAMILY_DIR := $(PLATFORM_DIR)/family2
USER_SOURCES ?= $(PROJECT)/user_main.c

CROSS ?= arm-none-eabi-
CC := $(CROSS)gcc
LD := $(CROSS)ld
OBJCOPY := $(CROSS)objcopy
SIZE := $(CROSS)size
AR := $(CROSS)ar

OBJDIR := objects
LIBDIR := $(OBJDIR)/lib

SLOT ?= $(or $(patsubst APP_%,%,$(filter APP_1 APP_2 APP_3 APP_4,$(TARGET_NAME))),1)

INCLUDES := -I$(OBJECTS_DIR) -I$(FAMILY_DIR)/include -I$(PLATFORM_DIR)/stm32/include \
            -I$(PLATFORM_DIR)/rtos/include -I$(PLATFORM_DIR)/stm32/src -I$(PLATFORM_DIR)/rtos/src
ARCH := -mcpu=cortex-m3 -mthumb -mfloat-abi=soft
CFLAGS := $(ARCH) -std=gnu11 -Os -g -ffunction-sections -fdata-sections -fno-common -Wall \
          -DSTM32F10X_HD $(EXTRA_CFLAGS) $(INCLUDES)
LDFLAGS := $(ARCH) --specs=nano.specs --specs=nosys.specs -Wl,--gc-sections -Wl,--no-warn-rwx-segments \
           -L$(BUILDTREE)/ld -T slot$(SLOT).ld

# The chip back-end of the peripheral library and the kernel port (the start-up's vector
# table names the port's handlers).
PLATFORM_SOURCES := $(wildcard $(PLATFORM_DIR)/stm32/src/*.c) $(wildcard $(PLATFORM_DIR)/rtos/src/*.c) \
                    $(wildcard $(PLATFORM_DIR)/rtos/port/cm3/*.c)
FAMILY_SOURCES ?= $(wildcard $(FAMILY_DIR)/cm3/*.c)
STARTUP_SOURCE := $(PLATFORM_DIR)/stm32/cm3/startup.c

lib_obj = $(LIBDIR)/$(notdir $(patsubst %/,%,$(dir $(1))))_$(notdir $(1:.c=.o))
PLATFORM_OBJECTS := $(foreach s,$(PLATFORM_SOURCES),$(call lib_obj,$(s)))
FAMILY_OBJECTS := $(foreach s,$(FAMILY_SOURCES),$(call lib_obj,$(s)))
PLATFORM_LIB := $(LIBDIR)/libplatform.a
FAMILY_LIB := $(LIBDIR)/libfamily2.a
STARTUP_OBJECT := $(LIBDIR)/startup.o

ONLINE_OBJECT := $(OBJDIR)/zelvor_online.o
LCD_OBJECT := $(OBJDIR)/zo_gui_io.o
LCD_PARTS := $(LIBDIR)/zo_gui_io_code.o $(LIBDIR)/zo_gui_io_fonts.o
USER_OBJECTS := $(patsubst %.c,$(OBJDIR)/%.o,$(notdir $(USER_SOURCES)))

ELF := $(OBJDIR)/$(TARGET_NAME).elf
IMAGE := $(OBJDIR)/$(TARGET_NAME).bin

# A pupil waits on the first build's library objects: compile them side by side,
# unless a parent make already shares its job slots with this one. FW_JOBS=1 builds serially.
ifeq ($(findstring jobserver,$(shell printenv MAKEFLAGS)),)
FW_JOBS ?= $(shell nproc 2>/dev/null || echo 1)
MAKEFLAGS += -j$(FW_JOBS)
endif

.PHONY: all relocatable clean FORCE
all: $(IMAGE)
relocatable: $(ONLINE_OBJECT) $(LCD_OBJECT)

define lib_rule
$(call lib_obj,$(1)): $(1) | $(LIBDIR)
	@$$(CC) $$(CFLAGS) -MMD -MP -c $$< -o $$@
endef
$(foreach s,$(PLATFORM_SOURCES) $(FAMILY_SOURCES),$(eval $(call lib_rule,$(s))))

$(STARTUP_OBJECT): $(STARTUP_SOURCE) | $(LIBDIR)
	@$(CC) $(CFLAGS) -MMD -MP -c $< -o $@

$(PLATFORM_LIB): $(PLATFORM_OBJECTS)
	@rm -f $@
	@$(AR) rcs $@ $^

$(FAMILY_LIB): $(FAMILY_OBJECTS)
	@rm -f $@
	@$(AR) rcs $@ $^

$(ONLINE_OBJECT): $(OBJECTS_DIR)/zelvor_online.c | $(OBJDIR)
	@$(CC) $(CFLAGS) -MMD -MP -c $< -o $@

$(LIBDIR)/zo_gui_io_code.o: $(OBJECTS_DIR)/zo_gui_io.c | $(LIBDIR)
	@$(CC) $(CFLAGS) -MMD -MP -c $< -o $@

$(LIBDIR)/zo_gui_io_fonts.o: $(OBJECTS_DIR)/zo_gui_io_fonts.c | $(LIBDIR)
	@$(CC) $(CFLAGS) -MMD -MP -c $< -o $@

# One relocatable object: the driver with its font tables.
$(LCD_OBJECT): $(LCD_PARTS) | $(OBJDIR)
	@$(LD) -r -o $@ $^

define user_rule
$(OBJDIR)/$(notdir $(1:.c=.o)): $(1) FORCE | $(OBJDIR)
	@rm -f $$(IMAGE) $$(ELF)
	@$$(CC) $$(CFLAGS) -c $$< -o $$@
endef
$(foreach s,$(USER_SOURCES),$(eval $(call user_rule,$(s))))

# A failed build leaves no image behind, so a stale one is never downloaded.
$(IMAGE): $(STARTUP_OBJECT) $(USER_OBJECTS) $(ONLINE_OBJECT) $(LCD_OBJECT) $(FAMILY_LIB) $(PLATFORM_LIB) FORCE
	@rm -f $@ $(ELF)
	@$(CC) $(LDFLAGS) -Wl,-Map=$(OBJDIR)/$(TARGET_NAME).map -o $(ELF) $(STARTUP_OBJECT) $(USER_OBJECTS) \
	  $(ONLINE_OBJECT) $(LCD_OBJECT) -Wl,--start-group $(FAMILY_LIB) $(PLATFORM_LIB) -lc_nano -lm -Wl,--end-group
	@$(OBJCOPY) -O binary $(ELF) $@
	@$(SIZE) $(ELF)

$(OBJDIR) $(LIBDIR):
	@mkdir -p $@

clean:
	rm -rf $(OBJDIR)

FORCE:

-include $(wildcard $(LIBDIR)/*.d $(OBJDIR)/*.d)
