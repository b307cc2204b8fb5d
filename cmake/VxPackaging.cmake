# Debian packages through CPack's DEB generator (`cpack -G DEB` in a build
# folder, or `cmake --workflow --preset package`):
#   libverbex<soversion>  the shared libraries            (component Libraries)
#   libverbex-dev         headers, CMake package, .pc files (component Development)
#   verbex                the example host and the viewer   (component Host)
# Dependencies on outside libraries are computed by dpkg-shlibdeps; the
# development package needs the development packages of what the CMake
# package finds again (VX_OUTSIDE_DEPENDENCIES).

# Each package carries the licence as its copyright file.
foreach(package libverbex${VX_SOVERSION} libverbex-dev verbex)
  if(package STREQUAL "libverbex-dev")
    set(component Development)
  elseif(package STREQUAL "verbex")
    set(component Host)
  else()
    set(component Libraries)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE RENAME copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libverbex-dev COMPONENT Development)

set(CPACK_PACKAGE_NAME verbex)
set(CPACK_PACKAGE_VENDOR "Verbex developers")
set(CPACK_PACKAGE_CONTACT "Verbex maintainers <maintainers@users.noreply.c-seed-673e66ce.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# CPack's own default summary: the DEB generator then takes each package's
# synopsis from the first line of its description, instead of putting one
# summary above all three.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL Libraries Development Host)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps runs in each package's staging folder; the programs' own
# libraries are staged beside it, in the libraries package's folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
  ../Libraries${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)

set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Libraries)
set(CPACK_COMPONENT_HOST_DEPENDS Libraries)

set(CPACK_DEBIAN_LIBRARIES_PACKAGE_NAME libverbex${VX_SOVERSION})
# The first line of a description is the package's synopsis.
set(CPACK_DEBIAN_LIBRARIES_DESCRIPTION "Verbex support libraries for corpus-linguistics tools
The lemmatiser, the platform layer and the general runtime packages of a suite
of corpus-linguistics tools: word lists, concordances, collocates, key words.")
# A shlibs file (only the libraries package holds libraries), so that packages
# built against them depend on this version or later of this soname.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libverbex-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Verbex support libraries: development files
Headers under /usr/include/verbex, the CMake package Verbex with one component
per library, and pkg-config files verbex-<component>.")
get_property(vx_dev_depends GLOBAL PROPERTY VX_DEV_DEB_DEPENDS)
list(REMOVE_DUPLICATES vx_dev_depends)
list(JOIN vx_dev_depends ", " CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS)

set(CPACK_DEBIAN_HOST_PACKAGE_NAME verbex)
set(CPACK_DEBIAN_HOST_PACKAGE_SECTION text)
set(CPACK_DEBIAN_HOST_DESCRIPTION "Example host of the Verbex support libraries
verbex runs the libraries on real text: concordances, word lists folded into
lemmas, key-word and association statistics, column headings of list kinds.")

include(CPack)
