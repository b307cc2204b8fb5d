# Builds the Debian packages from the build folder BUILD_DIR into OUT_DIR with
# CPack and checks them without installing anything: names, computed
# dependencies, the shlibs and ldconfig control files, and which files each
# package holds.
#   cmake -DBUILD_DIR=... -DOUT_DIR=... -DSOVERSION=0 -DVERSION=0.2.0
#         -DLIBRARIES="VXPlatform;..." -P CheckPackages.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT_DIR}
  WORKING_DIRECTORY ${OUT_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(problems)
set(libs_package libverbex${SOVERSION})

# field(<out> <package> <field>)
function(field out package name)
  execute_process(COMMAND dpkg-deb -f ${OUT_DIR}/${package}_${VERSION}_${arch}.deb ${name}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# contents(<out> <package>): the package's files (not folders), as ";path;path;".
function(contents out package)
  execute_process(COMMAND dpkg-deb -c ${OUT_DIR}/${package}_${VERSION}_${arch}.deb
    OUTPUT_VARIABLE listing)
  string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" lines "${listing}")
  set(files ";")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\\./(usr/[^ \n]*).*\n$" "\\1" path "${line}")
    string(APPEND files "${path};")
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

foreach(package ${libs_package} libverbex-dev verbex)
  if(NOT EXISTS ${OUT_DIR}/${package}_${VERSION}_${arch}.deb)
    message(FATAL_ERROR "no ${package}_${VERSION}_${arch}.deb in ${OUT_DIR}:\n${output}")
  endif()
endforeach()

# Dependencies: the libraries' come from dpkg-shlibdeps (ICU, libzip, the C++
# run-time), the other two packages need exactly this version of the libraries.
field(depends ${libs_package} Depends)
foreach(needed libicu libzip libstdc\\+\\+ libc6)
  if(NOT depends MATCHES "(^|, )${needed}[0-9a-z]*( |,|$)")
    list(APPEND problems "${libs_package} does not depend on ${needed}: ${depends}")
  endif()
endforeach()
foreach(package libverbex-dev verbex)
  field(depends ${package} Depends)
  if(NOT depends MATCHES "(^|, )${libs_package} \\(= ${VERSION}\\)")
    list(APPEND problems "${package} does not depend on ${libs_package} (= ${VERSION}): ${depends}")
  endif()
endforeach()

# The libraries' control files: a shlibs line per library, ldconfig on install.
execute_process(COMMAND dpkg-deb -e ${OUT_DIR}/${libs_package}_${VERSION}_${arch}.deb ${OUT_DIR}/control)
file(READ ${OUT_DIR}/control/shlibs shlibs)
foreach(lib IN LISTS LIBRARIES)
  if(NOT shlibs MATCHES "(^|\n)lib${lib} ${SOVERSION} ${libs_package} \\(>= ${VERSION}\\)")
    list(APPEND problems "shlibs has no line for lib${lib}")
  endif()
endforeach()
file(READ ${OUT_DIR}/control/postinst postinst)
if(NOT postinst MATCHES "ldconfig")
  list(APPEND problems "${libs_package} does not run ldconfig")
endif()

# Which package holds what: run-time files, development files, the host.
contents(files ${libs_package})
foreach(lib IN LISTS LIBRARIES)
  if(NOT files MATCHES ";usr/lib/([a-z0-9_-]+/)?lib${lib}\\.so\\.${SOVERSION};"
     OR NOT files MATCHES ";usr/lib/([a-z0-9_-]+/)?lib${lib}\\.so\\.${VERSION};")
    list(APPEND problems "${libs_package} lacks lib${lib}.so.${SOVERSION} or .so.${VERSION}")
  endif()
endforeach()
if(files MATCHES "\\.so;|\\.h;|\\.pc;|cmake|bin/")
  list(APPEND problems "${libs_package} holds development files or programs: ${files}")
endif()
contents(files libverbex-dev)
foreach(f "include/verbex/lemmatiser/VX7VerbexLemmatiser.h" "include/verbex/platform/UString.h"
          "cmake/Verbex/VerbexConfig.cmake" "pkgconfig/verbex-runtime2.pc" "libVXPlatform.so")
  string(FIND "${files}" "/${f};" at)
  if(at EQUAL -1)
    list(APPEND problems "libverbex-dev lacks ${f}")
  endif()
endforeach()
if(files MATCHES "\\.so\\.[0-9]|bin/")
  list(APPEND problems "libverbex-dev holds run-time files or programs")
endif()
contents(files verbex)
if(NOT files MATCHES ";usr/bin/verbex;" OR files MATCHES "usr/lib|usr/include")
  list(APPEND problems "verbex holds ${files}")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Debian packages in ${OUT_DIR}:\n  ${text}")
endif()
message(STATUS "libverbex${SOVERSION}, libverbex-dev and verbex ${VERSION} built and checked in ${OUT_DIR}")
