# Checks of the two values a caller passes on the command line, TARGET_NAME and
# USER_TASK_NUMBER, made before anything expands them. Only their raw text is looked at
# ($(value ...) and results of functions are never expanded again), so a value such as
# a$(shell ...) or a backtick is refused as text and never run.

tf_letters := a b c d e f g h i j k l m n o p q r s t u v w x y z \
              A B C D E F G H I J K L M N O P Q R S T U V W X Y Z
tf_digits := 0 1 2 3 4 5 6 7 8 9

# $(call tf_drop,text,characters): the text without any of the characters.
tf_drop = $(if $(2),$(call tf_drop,$(subst $(firstword $(2)),,$(1)),$(wordlist 2,$(words $(2)),$(2))),$(1))
# $(call tf_apart,text,characters): the text with a blank after each of the characters.
tf_apart = $(if $(2),$(call tf_apart,$(subst $(firstword $(2)),$(firstword $(2)) ,$(1)),$(wordlist 2,$(words $(2)),$(2))),$(1))

# The target name becomes a file name in objects/ and a word of the link command: letters,
# digits, "_" and "-" only (blanks, path separators and make's or the shell's own
# characters are refused). The x marks keep blanks and tabs from passing as nothing.
tf_name_rest := $(call tf_drop,$(value TARGET_NAME),$(tf_letters) $(tf_digits) _ -)
ifneq (x$(tf_name_rest)x,xx)
$(error TARGET_NAME may hold only letters, digits, _ and -)
endif

tf_task_rest := $(call tf_drop,$(value USER_TASK_NUMBER),$(tf_digits))
tf_task_digits := $(words $(call tf_apart,$(value USER_TASK_NUMBER),$(tf_digits)))
ifneq (x$(tf_task_rest)x$(filter 1 2 3,$(tf_task_digits)),xx$(tf_task_digits))
$(error USER_TASK_NUMBER must be a number from 0 to 999)
endif
