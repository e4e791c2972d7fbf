# Rules shared by every controller project: make -C <Model>/example/build/gcc
#   TARGET_NAME=<name> USER_TASK_NUMBER=<n>  ->  objects/<name>.<IMAGE_EXT>
# The including Makefile sets BUILDTREE (this tree), PROJECT (the folder of user_main.c)
# and IMAGE_EXT, as paths relative to the folder make runs in, so that the tree builds in
# any folder, blanks and non-ASCII letters included. Diagnostics go to standard error;
# exit code 0 means the image exists.

TARGET_NAME ?=
USER_TASK_NUMBER ?= 0
IMAGE_EXT ?= bin
# Refuses a hostile or malformed name or task count before either is expanded.
include $(BUILDTREE)/mk/arguments.mk

# Sources of the runtime and the platform: src/ of an installed tree, else this repository.
FW_SOURCE_ROOT ?= $(if $(wildcard $(BUILDTREE)/src/firmware/runtime),$(BUILDTREE)/src,$(BUILDTREE)/..)
RUNTIME_DIR ?= $(FW_SOURCE_ROOT)/firmware/runtime
PLATFORM_DIR ?= $(FW_SOURCE_ROOT)/platform
USER_SOURCES ?= $(PROJECT)/user_main.c

CROSS ?= arm-none-eabi-
CC := $(CROSS)gcc
OBJCOPY := $(CROSS)objcopy
SIZE := $(CROSS)size
AR := $(CROSS)ar

OBJDIR := objects
LIBDIR := $(OBJDIR)/lib

# APP_1..APP_4 select their flash slot; every other name is linked for slot 1, the slot the
# bootloader and the runtime fall back to.
SLOT ?= $(or $(patsubst APP_%,%,$(filter APP_1 APP_2 APP_3 APP_4,$(TARGET_NAME))),1)
LDSCRIPT_DIR := $(BUILDTREE)/ld

INCLUDES := -I$(RUNTIME_DIR) -I$(PLATFORM_DIR)/stm32/include -I$(PLATFORM_DIR)/rtos/include \
            -I$(PLATFORM_DIR)/stm32/src -I$(PLATFORM_DIR)/rtos/src
ARCH := -mcpu=cortex-m3 -mthumb -mfloat-abi=soft
CFLAGS := $(ARCH) -std=gnu11 -Os -g -ffunction-sections -fdata-sections -fno-common -Wall \
          -DSTM32F10X_HD $(EXTRA_CFLAGS) $(INCLUDES)
LDFLAGS := $(ARCH) --specs=nano.specs --specs=nosys.specs -Wl,--gc-sections -Wl,--no-warn-rwx-segments \
           -L$(LDSCRIPT_DIR) -T slot$(SLOT).ld

# The runtime library: everything but the main module, which is compiled per build because
# it creates one task per user task.
RUNTIME_SOURCES := $(filter-out $(RUNTIME_DIR)/main.c,$(wildcard $(RUNTIME_DIR)/*.c))
PLATFORM_SOURCES := $(wildcard $(PLATFORM_DIR)/stm32/src/*.c) $(wildcard $(PLATFORM_DIR)/rtos/src/*.c) \
                    $(wildcard $(PLATFORM_DIR)/rtos/port/cm3/*.c)
STARTUP_SOURCE := $(PLATFORM_DIR)/stm32/cm3/startup.c
MAIN_SOURCE ?= $(RUNTIME_DIR)/main.c

lib_obj = $(LIBDIR)/$(notdir $(patsubst %/,%,$(dir $(1))))_$(notdir $(1:.c=.o))
RUNTIME_OBJECTS := $(foreach s,$(RUNTIME_SOURCES),$(call lib_obj,$(s)))
PLATFORM_OBJECTS := $(foreach s,$(PLATFORM_SOURCES),$(call lib_obj,$(s)))
RUNTIME_LIB := $(LIBDIR)/libzelvorine.a
PLATFORM_LIB := $(LIBDIR)/libplatform.a
STARTUP_OBJECT := $(LIBDIR)/startup.o
# The main module depends only on the task count: one object per count, kept across builds.
MAIN_OBJECT := $(OBJDIR)/main_$(USER_TASK_NUMBER).o
BUILD_OBJECTS := $(MAIN_OBJECT) $(patsubst %.c,$(OBJDIR)/%.o,$(notdir $(USER_SOURCES)))

ELF := $(OBJDIR)/$(TARGET_NAME).elf
IMAGE := $(OBJDIR)/$(TARGET_NAME).$(IMAGE_EXT)

# A pupil waits on the first build's library objects: compile them side by side,
# unless a parent make already shares its job slots with this one. FW_JOBS=1 builds serially.
ifeq ($(findstring jobserver,$(shell printenv MAKEFLAGS)),)
FW_JOBS ?= $(shell nproc 2>/dev/null || echo 1)
MAKEFLAGS += -j$(FW_JOBS)
endif

.PHONY: all clean image-info FORCE
all: $(IMAGE)

define lib_rule
$(call lib_obj,$(1)): $(1) | $(LIBDIR)
	@$$(CC) $$(CFLAGS) -MMD -MP -c $$< -o $$@
endef
$(foreach s,$(RUNTIME_SOURCES) $(PLATFORM_SOURCES),$(eval $(call lib_rule,$(s))))

$(STARTUP_OBJECT): $(STARTUP_SOURCE) | $(LIBDIR)
	@$(CC) $(CFLAGS) -MMD -MP -c $< -o $@

$(RUNTIME_LIB): $(RUNTIME_OBJECTS)
	@rm -f $@
	@$(AR) rcs $@ $^

$(PLATFORM_LIB): $(PLATFORM_OBJECTS)
	@rm -f $@
	@$(AR) rcs $@ $^

$(MAIN_OBJECT): $(MAIN_SOURCE) | $(OBJDIR)
	@$(CC) $(CFLAGS) -DUSER_TASK_NUMBER=$(USER_TASK_NUMBER) -MMD -MP -c $< -o $@

# The user's program follows every call (new code).
define user_rule
$(OBJDIR)/$(notdir $(1:.c=.o)): $(1) FORCE | $(OBJDIR)
	@rm -f $$(IMAGE) $$(ELF)
	@$$(CC) $$(CFLAGS) -DUSER_TASK_NUMBER=$$(USER_TASK_NUMBER) -c $$< -o $$@
endef
$(foreach s,$(USER_SOURCES),$(eval $(call user_rule,$(s))))

# A failed build leaves no image behind, so a stale one is never downloaded.
$(IMAGE): $(STARTUP_OBJECT) $(BUILD_OBJECTS) $(RUNTIME_LIB) $(PLATFORM_LIB) FORCE
	@rm -f $@ $(ELF)
	@$(CC) $(LDFLAGS) -Wl,-Map=$(OBJDIR)/$(TARGET_NAME).map -o $(ELF) $(STARTUP_OBJECT) $(BUILD_OBJECTS) \
	  -Wl,--start-group $(RUNTIME_LIB) $(PLATFORM_LIB) -lc_nano -lm -Wl,--end-group
	@$(OBJCOPY) -O binary $(ELF) $@
	@$(SIZE) $(ELF)

$(OBJDIR) $(LIBDIR):
	@mkdir -p $@

image-info:
	@echo "slot=$(SLOT) image=$(IMAGE)"

clean:
	rm -rf $(OBJDIR)

FORCE:

-include $(wildcard $(LIBDIR)/*.d $(OBJDIR)/*.d)
