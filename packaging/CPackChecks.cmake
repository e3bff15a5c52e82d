# Read by cpack before it builds a package (CPACK_PROJECT_CONFIG_FILE).
# Without dpkg-shlibdeps CPack writes a .deb with no Depends at all and only
# says so in passing, and without `file` it finds no binary to ask about, so
# the Debian package is not built without both. They are looked for on PATH
# alone, where dpkg-shlibdeps looks for its own tools.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(tovel_on_path_only NO_CACHE NO_PACKAGE_ROOT_PATH NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH
    NO_CMAKE_SYSTEM_PATH NO_CMAKE_INSTALL_PREFIX)
  find_program(TOVEL_DPKG_SHLIBDEPS dpkg-shlibdeps ${tovel_on_path_only})
  if(NOT TOVEL_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "missing Debian package dpkg-dev (dpkg-shlibdeps, for Depends)")
  endif()
  find_program(TOVEL_FILE file ${tovel_on_path_only})
  if(NOT TOVEL_FILE)
    message(FATAL_ERROR "missing Debian package file (to find the binaries for Depends)")
  endif()
endif()
