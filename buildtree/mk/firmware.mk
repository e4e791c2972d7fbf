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
USER_OBJECTS := $(patsubst %.c,$(OBJDIR)/%.o,$(notdir $(USER_SOURCES)))

# The tree's ready-made library: what every model project compiles alike (the start-up, both
# libraries and the main module for the task counts the studio builds), compiled once into
# lib/ when the tree is installed (target runtime-library), with lib/flags holding the compiler
# and flags it took. A build with that compiler and those flags links it and compiles only the
# user's program (and the main module of another task count); any other build (EXTRA_CFLAGS,
# another compiler, a project at another depth) compiles its own in objects/lib. lib/ belongs
# to the tree as its sources do: only runtime-library writes it, and no build rebuilds it.
TREE_LIBDIR := $(BUILDTREE)/lib
TREE_LIB_TASKS := 0 1 2 3 4 5 6 7 8
LIB_FLAGS := $(strip $(CC) $(CFLAGS))
LINK_STARTUP := $(STARTUP_OBJECT)
LINK_MAIN := $(MAIN_OBJECT)
LINK_LIBS := $(RUNTIME_LIB) $(PLATFORM_LIB)
LINK_READY_MADE :=
TREE_LIB_FLAGS := $(if $(filter runtime-library,$(MAKECMDGOALS)),,$(strip $(file <$(TREE_LIBDIR)/flags)))
ifeq ($(TREE_LIB_FLAGS),$(LIB_FLAGS))
ifeq ($(words $(wildcard $(addprefix $(TREE_LIBDIR)/,startup.o libzelvorine.a libplatform.a))),3)
LINK_STARTUP := $(TREE_LIBDIR)/startup.o
LINK_MAIN := $(or $(wildcard $(TREE_LIBDIR)/main_$(USER_TASK_NUMBER).o),$(MAIN_OBJECT))
LINK_LIBS := $(TREE_LIBDIR)/libzelvorine.a $(TREE_LIBDIR)/libplatform.a
LINK_READY_MADE := yes
endif
endif
BUILD_OBJECTS := $(LINK_MAIN) $(USER_OBJECTS)

ELF := $(OBJDIR)/$(TARGET_NAME).elf
IMAGE := $(OBJDIR)/$(TARGET_NAME).$(IMAGE_EXT)

# A pupil waits on the first build's library objects: compile them side by side,
# unless a parent make already shares its job slots with this one. FW_JOBS=1 builds serially.
# A build that links the ready-made library compiles the user's program alone, and asks
# no shell for the CPUs (each costs a few milliseconds of every download).
ifeq ($(LINK_READY_MADE),)
ifeq ($(findstring jobserver,$(shell printenv MAKEFLAGS)),)
FW_JOBS ?= $(shell nproc 2>/dev/null || echo 1)
MAKEFLAGS += -j$(FW_JOBS)
endif
endif

.PHONY: all clean image-info runtime-library FORCE
all: $(IMAGE)

# LIB_DEBUG_MAP is set for the tree's library only (below).
define lib_rule
$(call lib_obj,$(1)): $(1) | $(LIBDIR)
	@$$(CC) $$(CFLAGS) $$(LIB_DEBUG_MAP) -MMD -MP -c $$< -o $$@
endef
$(foreach s,$(RUNTIME_SOURCES) $(PLATFORM_SOURCES),$(eval $(call lib_rule,$(s))))

$(STARTUP_OBJECT): $(STARTUP_SOURCE) | $(LIBDIR)
	@$(CC) $(CFLAGS) $(LIB_DEBUG_MAP) -MMD -MP -c $< -o $@

$(RUNTIME_LIB): $(RUNTIME_OBJECTS)
	@rm -f $@
	@$(AR) rcs $@ $^

$(PLATFORM_LIB): $(PLATFORM_OBJECTS)
	@rm -f $@
	@$(AR) rcs $@ $^

# One rule per task count (the count is checked to be digits only before this).
define main_rule
$(OBJDIR)/main_$(1).o: $(MAIN_SOURCE) | $(OBJDIR)
	@$$(CC) $$(CFLAGS) $$(LIB_DEBUG_MAP) -DUSER_TASK_NUMBER=$(1) -MMD -MP -c $$< -o $$@
endef
$(foreach n,$(sort $(USER_TASK_NUMBER) $(TREE_LIB_TASKS)),$(eval $(call main_rule,$(n))))

# The user's program follows every call (new code). A later build waits on this compile and
# the link: the compiler hands its assembly to the assembler through a pipe, not the temp folder.
define user_rule
$(OBJDIR)/$(notdir $(1:.c=.o)): $(1) FORCE | $(OBJDIR)
	@rm -f $$(IMAGE) $$(ELF)
	@$$(CC) -pipe $$(CFLAGS) -DUSER_TASK_NUMBER=$$(USER_TASK_NUMBER) -c $$< -o $$@
endef
$(foreach s,$(USER_SOURCES),$(eval $(call user_rule,$(s))))

# A failed build leaves no image behind, so a stale one is never downloaded. The user's
# program's rule, which runs on every call, has removed it already.
$(IMAGE): $(LINK_STARTUP) $(BUILD_OBJECTS) $(LINK_LIBS) FORCE
	$(if $(USER_SOURCES),,@rm -f $@ $(ELF))
	@$(CC) $(LDFLAGS) -Wl,-Map=$(OBJDIR)/$(TARGET_NAME).map -o $(ELF) $(LINK_STARTUP) $(BUILD_OBJECTS) \
	  -Wl,--start-group $(LINK_LIBS) -lc_nano -lm -Wl,--end-group
	@$(OBJCOPY) -O binary $(ELF) $@
	@$(SIZE) $(ELF)

$(OBJDIR) $(LIBDIR) $(TREE_LIBDIR):
	@mkdir -p $@

# Run by make install in one model project: fills the tree's lib/ from this project's own
# objects. Their debug information names the project folder "." instead of the folder the
# tree was installed from.
runtime-library: LIB_DEBUG_MAP = -fdebug-prefix-map="$$PWD"=.
runtime-library: $(STARTUP_OBJECT) $(RUNTIME_LIB) $(PLATFORM_LIB) \
                 $(foreach n,$(TREE_LIB_TASKS),$(OBJDIR)/main_$(n).o) | $(TREE_LIBDIR)
	@cp $^ $(TREE_LIBDIR)/
	$(file >$(TREE_LIBDIR)/flags,$(LIB_FLAGS))

image-info:
	@echo "slot=$(SLOT) image=$(IMAGE)"

clean:
	rm -rf $(OBJDIR)

FORCE:

-include $(wildcard $(LIBDIR)/*.d $(OBJDIR)/*.d)
