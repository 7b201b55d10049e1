# Project-wide helpers. Libraries pick up every source file in their folders, so adding a file to a
# subsystem needs no edit here.

set(CORVALISSE_WARNINGS -Wall -Wextra -Werror)
# GCC 12 reports overlapping copies inside libstdc++'s own string concatenation when optimising
# (GCC bug 105651); the warning fires on correct code all over, so it is off for that compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND CORVALISSE_WARNINGS -Wno-restrict)
endif()
# Clang (the web build's compiler) counts an init(...) beside a virtual init() as hiding it; the
# engine's factories overload init on purpose, and every call names its arguments.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND CORVALISSE_WARNINGS -Wno-overloaded-virtual)
  # It also calls a range check on a value cast to an enumeration always true; the game makes such
  # checks on purpose, because the value came from outside the enumeration.
  list(APPEND CORVALISSE_WARNINGS -Wno-tautological-constant-out-of-range-compare)
endif()

# corvalisse_library(<name> DIRS <dir>... [DEPS <target>...])
# A static library of every .cpp under the given folders (recursively). Folders are relative to the
# calling CMakeLists. When the folders hold no sources yet, an interface library stands in so
# dependants link unchanged.
function(corvalisse_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${CORVALISSE_WARNINGS})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# corvalisse_test_area(<name> DIR <dir> DEPS <target>...)
# One GoogleTest executable per test folder, registered with ctest as a whole.
function(corvalisse_test_area name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${CORVALISSE_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    CORVALISSE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    CORVALISSE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
    CORVALISSE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
