# Shared helpers for the folder CMakeLists files.

# Adds every direct child folder of DIR that has a CMakeLists.txt, in name order.
function(tf_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir}
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# Tells the executables built into DIR where the source checkout's build tree is: a path
# relative to DIR, in a file of the build folder that is never installed.
function(tf_mark_source_tree dir)
  file(RELATIVE_PATH relative ${dir} ${PROJECT_SOURCE_DIR}/buildtree)
  set(marker ${dir}/source-buildtree)
  if(EXISTS ${marker})
    file(READ ${marker} old)
    if(old STREQUAL "${relative}\n")
      return()
    endif()
  endif()
  file(WRITE ${marker} "${relative}\n")
endfunction()

# Precompiled Qt headers for a library target with many Qt sources.
function(tf_precompile_qt target)
  if(NOT TF_NO_PCH)
    target_precompile_headers(${target} PRIVATE
      <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QMap>
      <QtCore/QHash> <QtCore/QVariant> <QtCore/QList> <QtCore/QVector>
      <QtCore/QByteArray> <QtCore/QDebug> ${ARGN})
  endif()
endfunction()

# The studio allocates through jemalloc, and so do its tests and benchmarks: a program's
# scene is tens of thousands of small objects, and building, dropping and building them
# again costs several times less there than with the C library's allocator, whose free
# lists slow every allocation after a large program has gone. Sanitizer builds keep the
# sanitizer's allocator. Linked whether or not a symbol is referenced, so it comes before
# the C library when malloc is looked up.
find_library(TF_JEMALLOC_LIBRARY NAMES jemalloc)
function(tf_use_program_allocator target)
  if(TF_SANITIZE)
    return()
  endif()
  if(NOT TF_JEMALLOC_LIBRARY)
    message(WARNING "jemalloc not found (scripts/setup installs it): ${target} uses the C library's allocator")
    return()
  endif()
  target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" ${TF_JEMALLOC_LIBRARY}
                        "-Wl,--pop-state")
  # Its settings, read from a symbol of the program itself.
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/programallocator.cpp)
  target_compile_definitions(${target} PRIVATE TF_PROGRAM_ALLOCATOR=1)
endfunction()

# tf_add_test(<folder.name> SOURCES ... LIBS ...): one QtTest executable under CTest.
function(tf_add_test name)
  cmake_parse_arguments(T "DEBUG_OUTPUT;DESKTOP" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  string(REPLACE "." "_" tgt "test_${name}")
  add_executable(${tgt} ${T_SOURCES})
  tf_mark_source_tree(${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${tgt} PRIVATE Qt5::Test ${T_LIBS})
  tf_use_program_allocator(${tgt})
  if(T_DESKTOP)
    # On an X server of its own with a window manager and no compositor, as a pupil's desktop.
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-desktop $<TARGET_FILE:${tgt}>)
  else()
    add_test(NAME ${name} COMMAND ${tgt})
  endif()
  if(TARGET tf_tsan_qtlocks)
    add_dependencies(${tgt} tf_tsan_qtlocks)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(env QT_QPA_PLATFORM=offscreen TF_SOURCE_DIR=${PROJECT_SOURCE_DIR} ${TF_SANITIZER_ENV})
  # The test logger is not safe against messages from other threads while the
  # main thread moves to the next data row (it reads the row's name as it is
  # freed), and link threads print debug lines on their own timers. Tests
  # that read debug lines ask for them with DEBUG_OUTPUT.
  if(NOT T_DEBUG_OUTPUT)
    list(APPEND env "QT_LOGGING_RULES=default.debug=false")
  endif()
  list(APPEND env ${T_ENV})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${env}"
    TIMEOUT ${T_TIMEOUT})
endfunction()

# tf_add_bench(<name> SOURCES ... LIBS ...): one Google Benchmark executable, built not run.
function(tf_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARGET benchmark::benchmark)
    find_package(benchmark REQUIRED)
  endif()
  add_executable(bench_${name} ${B_SOURCES})
  tf_mark_source_tree(${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark ${B_LIBS})
  tf_use_program_allocator(bench_${name})
endfunction()
