# TF_SANITIZE=address|thread instruments every target (the second CI build and the TSan job).
# Sanitized builds keep line tables only and -O1: enough for readable reports, cheap to build.
get_filename_component(TF_SANITIZER_DIR ${CMAKE_CURRENT_LIST_DIR}/../scripts/sanitizers ABSOLUTE)

if(TF_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Every test runs with the leak checker; the suppressions name only third-party leaks, whose
  # allocations need the slow unwinder to be seen through Qt (built without frame pointers).
  set(TF_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0"
    "LSAN_OPTIONS=suppressions='${TF_SANITIZER_DIR}/lsan.supp':print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
elseif(TF_SANITIZE STREQUAL "thread")
  # Built before the flags below: the lock shim itself is not instrumented. Preloaded by name
  # from its folder, as LD_PRELOAD cannot hold a path with a space.
  add_library(tf_tsan_qtlocks SHARED ${TF_SANITIZER_DIR}/qtlocks.cpp)
  target_link_libraries(tf_tsan_qtlocks PRIVATE Qt5::Core ${CMAKE_DL_LIBS})
  add_compile_options(-fsanitize=thread)
  add_link_options(-fsanitize=thread)
  set(TF_SANITIZER_ENV
    "LD_PRELOAD=$<TARGET_FILE_NAME:tf_tsan_qtlocks>"
    "LD_LIBRARY_PATH=$<TARGET_FILE_DIR:tf_tsan_qtlocks>"
    "TSAN_OPTIONS=suppressions='${TF_SANITIZER_DIR}/tsan.supp':second_deadlock_stack=1:history_size=4")
elseif(NOT TF_SANITIZE STREQUAL "")
  message(FATAL_ERROR "TF_SANITIZE must be address, thread or empty, not '${TF_SANITIZE}'")
endif()

if(TF_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "Sanitized builds are meant for clang; ${CMAKE_CXX_COMPILER_ID} may not build them")
  endif()
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -gline-tables-only -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -gline-tables-only -DNDEBUG")
endif()
