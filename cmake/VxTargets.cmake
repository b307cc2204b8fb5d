# Helpers that give every library the same shape: sources are the .cpp files
# of its folders (tests excluded), warnings are errors, and the tests beside
# the units form one test program per library.

set(VX_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# g++ 12 reports false -Wrestrict overlaps inside libstdc++'s std::string at
# -O3 (GCC bug 105329, fixed in g++ 13); the warning says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VX_WARNINGS -Wno-restrict)
endif()

function(vx_warnings target)
  target_compile_options(${target} PRIVATE ${VX_WARNINGS})
endfunction()

# vx_collect_sources(<out-sources> <out-tests> DIRS dir...)
function(vx_collect_sources out_src out_tests)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(src)
  set(tests)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    foreach(f IN LISTS found)
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tests ${f})
      elseif(NOT f MATCHES "/testlib/")
        list(APPEND src ${f})
      endif()
    endforeach()
  endforeach()
  set(${out_src} ${src} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
endfunction()

# vx_add_tests(<name> SOURCES ... LINKS ... [OWN_MAIN])
# One gtest program per library; each test case becomes a CTest test. With
# OWN_MAIN the sources bring their own main() (the Qt tests create their one
# application object there).
function(vx_add_tests name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LINKS" ${ARGN})
  if(NOT VX_BUILD_TESTS OR NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  vx_warnings(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest_main GTest::gmock)
  endif()
  target_compile_definitions(${name} PRIVATE
    VX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VX_TESTDATA_DIR="${CMAKE_SOURCE_DIR}/testdata"
    VX_BINARY_DIR="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vx_header_check(<library> DIRS dir... LINKS target...)
# Compiles one generated translation unit that includes every header of the
# library's folders at once (test helpers aside), so that two headers that
# define the same name differently, or a header that cannot stand beside
# another, break the build. LINKS gives the include paths and definitions
# a user of the library compiles with.
function(vx_header_check library)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  set(includes "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(SORT found)
    foreach(header IN LISTS found)
      if(NOT header MATCHES "(Test[A-Za-z]*|_test_support)\\.h$|/testlib/|/testing/")
        string(APPEND includes "#include \"${header}\"\n")
      endif()
    endforeach()
  endforeach()
  set(unit ${CMAKE_BINARY_DIR}/header_check/${library}_headers.cpp)
  # Rewritten only when the list changes, so reconfiguring rebuilds nothing.
  file(CONFIGURE OUTPUT ${unit} CONTENT "// Every header of ${library}, together.\n${includes}")
  add_library(${library}_header_check OBJECT ${unit})
  vx_warnings(${library}_header_check)
  target_link_libraries(${library}_header_check PRIVATE ${ARG_LINKS})
endfunction()
