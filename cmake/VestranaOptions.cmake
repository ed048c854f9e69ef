# The build's switches: warnings as errors, sanitizers, unity batches, the
# linker and the compiler cache. CMakePresets.json names the usual combinations.

option(VESTRANA_WERROR "Treat compiler warnings as errors" OFF)
set(VESTRANA_SANITIZE "" CACHE STRING
    "Sanitizers for every target, as -fsanitize= takes them (address,undefined or thread)")

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(VESTRANA_WERROR)
  # GCC 12's flow-based diagnostics also fire inside the standard library
  # (std::function in a variant, std::string copies) where nothing is wrong:
  # they stay warnings.
  add_compile_options(-Werror -Wno-error=maybe-uninitialized -Wno-error=array-bounds)
endif()

if(VESTRANA_SANITIZE)
  # A sanitizer's report must stop the test that caused it, and name the line.
  add_compile_options(-fsanitize=${VESTRANA_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VESTRANA_SANITIZE})
  # The test programs list their tests when ctest runs, under the test
  # preset's sanitizer options, not in the middle of the build.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# Most of a cold build went to parsing the same Qt, GoogleTest and standard
# headers once per source file. A unity build compiles a target's sources in
# batches of up to 16 files, one compiler run each, and so parses them once a
# batch. Turn it off (-DVESTRANA_UNITY=OFF) for a quick edit-and-compile loop,
# where it rebuilds a whole batch for one changed file.
option(VESTRANA_UNITY "Compile each target's sources in batches (unity build)" ON)
set(CMAKE_UNITY_BUILD ${VESTRANA_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

# lld links the test programs several times faster than the default linker,
# which matters on a small machine where every test folder is its own program.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VESTRANA_HAS_LLD)
if(VESTRANA_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# A compiler cache, where the machine has one, makes a rebuild of an unchanged
# file free. Precompiled headers need ccache told that their timestamps and
# the macros defined before them do not change the result.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
