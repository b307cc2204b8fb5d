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

# ---------------------------------------------------------------------------
# Installing: shared libraries with versioned sonames, their headers, a CMake
# package (Verbex, one component per library) and a pkg-config file each.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Headers keep their paths inside the tree under include/verbex, so that
# "platform/UString.h" means the same file to a consumer as to us.
set(VX_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/verbex)
set(VX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Verbex)
set(VX_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Installed libraries find each other through a run path relative to their
# own folder, and programs find them from theirs, so an installed tree works
# wherever it is put (a temporary prefix, /usr/local, a package's /usr).
file(RELATIVE_PATH VX_BIN_TO_LIB
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set(VX_LIBRARY_RUNPATH "$ORIGIN")
set(VX_PROGRAM_RUNPATH "$ORIGIN/${VX_BIN_TO_LIB}")

# How an outside library in the interface of one of ours (a PUBLIC link) is
# found again by a consumer: the CMake call, the pkg-config module and the
# Debian development package.
# Each entry: <imported target regex>|<find_package arguments>|<pc module>|<deb>.
# "\\1" stands for the regex's first group.
set(VX_OUTSIDE_DEPENDENCIES
  "^Threads::Threads$|Threads||"
  "^ICU::(.*)$|ICU COMPONENTS \\1|icu-\\1|libicu-dev"
  "^PkgConfig::LIBZIP$|*LIBZIP libzip|libzip|libzip-dev"
  "^PkgConfig::SODIUM$|*SODIUM libsodium|libsodium|libsodium-dev"
  "^Qt6::(.*)$|Qt6 COMPONENTS \\1|Qt6\\1|qt6-base-dev")

# _vx_outside_dependency(<item> <out-find> <out-pc> <out-deb>): empty results
# for an item that is no known outside library. A find call starting with "*"
# is "*<prefix> <module>": a pkg-config module found through pkg_check_modules.
function(_vx_outside_dependency item out_find out_pc out_deb)
  set(find "")
  set(pc "")
  set(deb "")
  foreach(entry IN LISTS VX_OUTSIDE_DEPENDENCIES)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 pattern)
    if(item MATCHES "${pattern}")
      list(GET fields 1 find)
      list(GET fields 2 pc)
      list(GET fields 3 deb)
      string(REGEX REPLACE "${pattern}" "${find}" find "${item}")
      string(REGEX REPLACE "${pattern}" "${pc}" pc "${item}")
      if(pc STREQUAL "icu-data")  # ICU's data library comes with icu-uc
        set(pc "")
      endif()
      break()
    endif()
  endforeach()
  set(${out_find} "${find}" PARENT_SCOPE)
  set(${out_pc} "${pc}" PARENT_SCOPE)
  set(${out_deb} "${deb}" PARENT_SCOPE)
endfunction()

# _vx_public_headers(<out> DIRS dir...): every header of the library's
# folders except test support: any header whose path contains "test" in any
# case (Foo_test_support.h, TestTempFolder.h, testing/, testlib/). A header
# that includes GoogleTest under another name stops the configuration, since
# installing it would hand consumers a test helper.
function(_vx_public_headers out)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(headers)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
      ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(h IN LISTS found)
      string(TOLOWER "${h}" lower)
      if(lower MATCHES "test")
        continue()
      endif()
      file(STRINGS ${CMAKE_SOURCE_DIR}/${h} gtest_lines REGEX "#[ \t]*include[ \t]*[<\"](gtest|gmock)/")
      if(gtest_lines)
        message(FATAL_ERROR "${h} includes GoogleTest but its name does not say it is test "
                            "support; put \"test\" in its name so that it is not installed")
      endif()
      list(APPEND headers ${h})
    endforeach()
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# _vx_library_shape(<target> <component>): soname, exported symbols and the
# include folder inside the tree and installed.
function(_vx_library_shape target comp)
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${VX_SOVERSION}
    EXPORT_NAME ${comp}
    INSTALL_RPATH "${VX_LIBRARY_RUNPATH}")

  get_target_property(link_options ${target} LINK_OPTIONS)
  if(NOT "${link_options}" MATCHES "--version-script")
    target_link_options(${target} PRIVATE -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/cxx_exports.map)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/cxx_exports.map)
  endif()

  # Inside the tree the sources' root is the include folder; installed, the
  # headers' root is.
  get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set(build_includes)
  foreach(dir IN LISTS includes)
    if(dir MATCHES "NOTFOUND$")
      continue()
    elseif(dir MATCHES "^\\$<")
      list(APPEND build_includes "${dir}")
    else()
      list(APPEND build_includes "$<BUILD_INTERFACE:${dir}>")
    endif()
  endforeach()
  list(APPEND build_includes "$<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>")
  list(REMOVE_DUPLICATES build_includes)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${build_includes}")
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${VX_INSTALL_INCLUDEDIR}>)
endfunction()

# _vx_component_needs(<target> <out-components> <out-finds> <out-pc> <out-deb>):
# what a consumer of the library needs: components of ours (public or private
# links, since the exported target names both) and the outside libraries of
# its interface. Outside libraries linked privately (ICU and libzip behind the
# platform's headers) are no concern of a consumer: the loader brings them
# in, and the Debian package depends on them.
function(_vx_component_needs target out_components out_finds out_pc out_deb)
  get_target_property(public_links ${target} INTERFACE_LINK_LIBRARIES)
  get_target_property(all_links ${target} LINK_LIBRARIES)
  set(components)
  set(finds)
  set(pcs)
  set(debs)
  foreach(item IN LISTS all_links public_links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT item OR NOT TARGET ${item})
      continue()  # nothing, or a plain system library such as dl
    endif()
    get_target_property(imported ${item} IMPORTED)
    if(NOT imported)
      get_target_property(other_comp ${item} VX_COMPONENT)
      if(NOT other_comp)
        message(FATAL_ERROR "${target} links ${item}, which is not installed: call "
                            "vx_install_library(${item} ...) before ${target}'s")
      endif()
      list(APPEND components ${other_comp})
      if(item IN_LIST public_links)
        string(TOLOWER "verbex-${other_comp}" other_pc)
        list(APPEND pcs ${other_pc})
      endif()
    elseif(item IN_LIST public_links)
      _vx_outside_dependency("${item}" find pc deb)
      if(NOT find)
        message(FATAL_ERROR "${target} links ${item}: say in VX_OUTSIDE_DEPENDENCIES "
                            "(cmake/VxTargets.cmake) how consumers find it")
      endif()
      list(APPEND finds "${find}")
      list(APPEND pcs ${pc})
      list(APPEND debs ${deb})
    endif()
  endforeach()
  foreach(var components finds pcs debs)
    list(REMOVE_DUPLICATES ${var})
  endforeach()
  set(${out_components} "${components}" PARENT_SCOPE)
  set(${out_finds} "${finds}" PARENT_SCOPE)
  set(${out_pc} "${pcs}" PARENT_SCOPE)
  set(${out_deb} "${debs}" PARENT_SCOPE)
endfunction()

# _vx_install_pkgconfig(<target> <name> <description> <requires>): the
# library's .pc file. Its prefix is found relative to the file's own folder,
# so the file is right wherever the tree is installed.
function(_vx_install_pkgconfig target name description requires)
  file(RELATIVE_PATH pc_to_prefix
    ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
  set(VX_PC_PREFIX "\${pcfiledir}/${pc_to_prefix}")
  set(VX_PC_NAME ${name})
  set(VX_PC_DESCRIPTION "${description}")
  list(JOIN requires ", " VX_PC_REQUIRES)
  set(VX_PC_LIBRARY ${target})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/verbex.pc.in ${CMAKE_BINARY_DIR}/pkgconfig/${name}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/${name}.pc
    DESTINATION ${VX_INSTALL_PKGCONFIGDIR} COMPONENT Development)
endfunction()

# vx_install_library(<target> COMPONENT <name> DIRS <dir>... [HEADERS <h>...]
#                    [DESCRIPTION <text>])
# Makes a shared library of ours installable with one call:
#  - a versioned soname (lib<target>.so.<VX_SOVERSION>, file .so.<version>);
#  - C++ libraries export their own namespace only (cmake/cxx_exports.map),
#    so template code of the standard library stays inside; a library with a
#    version script of its own (the lemmatiser) keeps it;
#  - its public headers under include/verbex/<dir>/...: every header of DIRS
#    except test support (see _vx_public_headers), or exactly HEADERS when
#    the library's interface is a few chosen files (the lemmatiser's C header;
#    its inner C++ units are not exported, so their headers stay private);
#  - the imported target Verbex::<name> in the Verbex package, with the
#    include folder, C++20 for C++ interfaces, and its dependencies;
#  - a pkg-config file verbex-<name in lower case>.pc.
# Libraries call it after the libraries they link.
function(vx_install_library target)
  cmake_parse_arguments(ARG "" "COMPONENT;DESCRIPTION" "DIRS;HEADERS" ${ARGN})
  if(NOT ARG_COMPONENT OR NOT ARG_DIRS)
    message(FATAL_ERROR "vx_install_library(${target}): COMPONENT and DIRS are required")
  endif()
  set(comp ${ARG_COMPONENT})
  if(NOT ARG_DESCRIPTION)
    set(ARG_DESCRIPTION "Verbex support libraries: ${comp}")
  endif()
  _vx_library_shape(${target} ${comp})

  if(ARG_HEADERS)
    set(headers ${ARG_HEADERS})
  else()
    _vx_public_headers(headers DIRS ${ARG_DIRS})
    target_compile_features(${target} INTERFACE cxx_std_20)
  endif()
  foreach(h IN LISTS headers)
    get_filename_component(subdir ${h} DIRECTORY)
    install(FILES ${CMAKE_SOURCE_DIR}/${h}
      DESTINATION ${VX_INSTALL_INCLUDEDIR}/${subdir} COMPONENT Development)
  endforeach()

  install(TARGETS ${target} EXPORT Verbex${comp}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Libraries NAMELINK_COMPONENT Development)
  install(EXPORT Verbex${comp}Targets NAMESPACE Verbex::
    DESTINATION ${VX_INSTALL_CMAKEDIR} COMPONENT Development)

  _vx_component_needs(${target} needs finds pc_requires deb_packages)
  set_target_properties(${target} PROPERTIES VX_COMPONENT ${comp})
  set_property(GLOBAL APPEND PROPERTY VX_COMPONENTS ${comp})
  set_property(GLOBAL PROPERTY VX_COMPONENT_${comp}_TARGET ${target})
  set_property(GLOBAL PROPERTY VX_COMPONENT_${comp}_DIRS "${ARG_DIRS}")
  set_property(GLOBAL PROPERTY VX_COMPONENT_${comp}_NEEDS "${needs}")
  string(REPLACE ";" "|" finds "${finds}")  # each call holds spaces; keep them apart
  set_property(GLOBAL PROPERTY VX_COMPONENT_${comp}_FINDS "${finds}")
  set_property(GLOBAL APPEND PROPERTY VX_DEV_DEB_DEPENDS ${deb_packages})

  string(TOLOWER "verbex-${comp}" pc_name)
  _vx_install_pkgconfig(${target} ${pc_name} "${ARG_DESCRIPTION}" "${pc_requires}")
endfunction()

# vx_install_program(<target>): installs a program of ours into bin, with a
# run path to the installed libraries.
function(vx_install_program target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "${VX_PROGRAM_RUNPATH}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Host)
endfunction()

# vx_install_package(): the Verbex package's config and version files, once
# every library has called vx_install_library. Compatibility: while the
# version is 0.x a minor release may change the interface, so a request for
# 0.2 accepts 0.2.x only; from 1.0 on, the same major version.
function(vx_install_package)
  get_property(components GLOBAL PROPERTY VX_COMPONENTS)
  set(table "")
  foreach(comp IN LISTS components)
    get_property(needs GLOBAL PROPERTY VX_COMPONENT_${comp}_NEEDS)
    get_property(finds GLOBAL PROPERTY VX_COMPONENT_${comp}_FINDS)
    string(REPLACE "|" ";" finds "${finds}")
    string(APPEND table "set(_vx_needs_${comp} ${needs})\nset(_vx_finds_${comp} \"${finds}\")\n")
  endforeach()
  set(VX_PACKAGE_COMPONENTS "${components}")
  string(REPLACE ";" " " VX_PACKAGE_COMPONENTS "${VX_PACKAGE_COMPONENTS}")
  set(VX_PACKAGE_TABLE "${table}")
  configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VerbexConfig.cmake.in
    ${CMAKE_BINARY_DIR}/cmake/VerbexConfig.cmake
    INSTALL_DESTINATION ${VX_INSTALL_CMAKEDIR})
  if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(compatibility SameMinorVersion)
  else()
    set(compatibility SameMajorVersion)
  endif()
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/VerbexConfigVersion.cmake
    COMPATIBILITY ${compatibility})
  install(FILES ${CMAKE_BINARY_DIR}/cmake/VerbexConfig.cmake
    ${CMAKE_BINARY_DIR}/cmake/VerbexConfigVersion.cmake
    DESTINATION ${VX_INSTALL_CMAKEDIR} COMPONENT Development)
endfunction()
