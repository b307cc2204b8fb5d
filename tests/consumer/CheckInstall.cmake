# Installs the build folder BUILD_DIR into a fresh PREFIX and checks what
# landed there: the libraries, their headers, the package files and the
# host, and nothing of the tests, fixtures or benchmarks.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DLIBDIR=lib -DSOVERSION=0 -DVERSION=0.2.0
#         -DLIBRARIES="VXPlatform;..." -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
set(problems)
foreach(f IN LISTS installed)
  string(TOLOWER "${f}" lower)
  if(lower MATCHES "test|bench|fixture|\\.(cpp|c|py|sh)$")
    list(APPEND problems "private file installed: ${f}")
  elseif(NOT f MATCHES "^(bin/|include/verbex/|${LIBDIR}/|share/doc/)")
    list(APPEND problems "file outside the expected folders: ${f}")
  endif()
endforeach()

set(expected
  bin/verbex
  include/verbex/lemmatiser/VX7VerbexLemmatiser.h
  include/verbex/platform/UString.h
  include/verbex/runtime1/lists/Useful_classes.h
  include/verbex/runtime2/Maths_routines.h
  ${LIBDIR}/cmake/Verbex/VerbexConfig.cmake
  ${LIBDIR}/cmake/Verbex/VerbexConfigVersion.cmake)
foreach(lib IN LISTS LIBRARIES)
  list(APPEND expected
    ${LIBDIR}/lib${lib}.so ${LIBDIR}/lib${lib}.so.${SOVERSION} ${LIBDIR}/lib${lib}.so.${VERSION})
endforeach()
foreach(f IN LISTS expected)
  if(NOT f IN_LIST installed)
    list(APPEND problems "missing: ${f}")
  endif()
endforeach()
# The lemmatiser's interface is its C header; its inner C++ units are not.
file(GLOB lemmatiser_headers RELATIVE ${PREFIX}/include/verbex/lemmatiser
  ${PREFIX}/include/verbex/lemmatiser/*)
if(NOT lemmatiser_headers STREQUAL "VX7VerbexLemmatiser.h")
  list(APPEND problems "lemmatiser headers: ${lemmatiser_headers}")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "install into ${PREFIX}:\n  ${text}")
endif()
list(LENGTH installed count)
message(STATUS "${count} files installed into ${PREFIX}")
