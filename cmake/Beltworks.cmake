# Shared build rules: warnings, floating-point strictness, sanitizers, and the
# one-library-per-folder convention every module follows.

set(BW_WARNINGS -Wall -Wextra -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  # g++ 12 reports bogus overlaps, overflows and out-of-bounds copies inside std::string at
  # -O2 and above (GCC bugs 105651, 105329 and 106199); the sanitized run checks bounds.
  list(APPEND BW_WARNINGS -Wno-restrict -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow)
endif()
# The game's and the tools' code also spells out every conversion that may change
# a value (float to int, narrowing); tests and benchmarks write their data freely.
set(BW_CODE_WARNINGS -Wconversion)
# Fused multiply-adds change single-precision results the economy relies on.
set(BW_FP_FLAGS -ffp-contract=off)
set(BW_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)

function(bw_apply_flags target)
  target_compile_options(${target} PRIVATE ${BW_WARNINGS} ${BW_FP_FLAGS})
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH dir ${CMAKE_SOURCE_DIR} ${dir})
  if(dir MATCHES "^(src|tools)/")
    target_compile_options(${target} PRIVATE ${BW_CODE_WARNINGS})
  endif()
  if(BW_SANITIZE)
    target_compile_options(${target} PRIVATE ${BW_SANITIZE_FLAGS})
    target_link_options(${target} PRIVATE ${BW_SANITIZE_FLAGS})
  endif()
endfunction()

# bw_library(NAME target [SOURCES files...] [DEPS targets...] [EXCLUDE globs...])
# Without SOURCES, takes every .cpp of the current folder.
function(bw_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(pattern ${ARG_EXCLUDE})
      list(FILTER ARG_SOURCES EXCLUDE REGEX "${pattern}")
    endforeach()
  endif()
  if(NOT ARG_SOURCES)
    # A header-only module so far: an interface target keeps dependants linking.
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  if(BW_SANITIZE)
    target_link_options(${ARG_NAME} INTERFACE ${BW_SANITIZE_FLAGS})
  endif()
  bw_apply_flags(${ARG_NAME})
endfunction()

# The flags of every test target and of the header they share precompiled; gcc
# refuses a precompiled header built with other flags or other macros it tests.
function(bw_apply_test_flags target)
  bw_apply_flags(${target})
  # SDL's pkg-config flags define it (glibc ignores it), so every test target does.
  target_compile_definitions(${target} PRIVATE _REENTRANT)
endfunction()

# The gtest and gmock headers, precompiled once for every test target.
function(bw_test_pch)
  set(source ${CMAKE_BINARY_DIR}/bw_test_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Owns the tests' precompiled header.\n")
  add_library(bw_test_pch OBJECT ${source})
  target_link_libraries(bw_test_pch PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(bw_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  bw_apply_test_flags(bw_test_pch)
endfunction()

# bw_test(NAME target DEPS targets... [LABELS labels...])
# Takes every .cpp of the current folder; each test case runs in its own process,
# and the whole binary once more in one process.
function(bw_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${ARG_NAME}: no test sources yet")
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} bw_test_main GTest::gtest GTest::gmock Threads::Threads)
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_precompile_headers(${ARG_NAME} REUSE_FROM bw_test_pch)
  target_compile_definitions(${ARG_NAME} PRIVATE BW_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                 BW_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
                                                 BW_GENERATED_ASSETS_DIR="${BW_GENERATED_ASSETS_DIR}")
  bw_apply_test_flags(${ARG_NAME})
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${ARG_LABELS}"
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # Once more as a whole in one process, as a developer runs it: every fixture must
  # leave the process as it found it. The slow render, integration and window
  # binaries only run case by case.
  if(NOT ARG_LABELS MATCHES "render|integration|window")
    add_test(NAME ${ARG_NAME}_in_one_process COMMAND ${ARG_NAME} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${ARG_NAME}_in_one_process PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

macro(bw_add_module_dirs root)
  file(GLOB _bw_lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  foreach(_list ${_bw_lists})
    get_filename_component(_dir ${_list} DIRECTORY)
    add_subdirectory(${_dir})
  endforeach()
endmacro()
