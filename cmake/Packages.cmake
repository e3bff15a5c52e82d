include_guard(GLOBAL)

# A build dependency that is missing stops the configure step with one line
# that names the Debian package to install, rather than with CMake's page on
# package configuration files. `what` says what was looked for.
function(tovel_missing_package debian what)
  message(FATAL_ERROR "missing Debian package ${debian} (${what})")
endfunction()

# Qt 6.4 and the parts of it the program uses. A macro, so that Qt's
# variables stay in the caller's scope.
macro(tovel_find_qt)
  find_package(Qt6 6.4 QUIET COMPONENTS Core Gui Widgets Svg Test DBus)
  if(NOT Qt6_FOUND)
    if(NOT Qt6Core_FOUND)
      tovel_missing_package(qt6-base-dev "Qt 6.4 or later")
    elseif(NOT Qt6Gui_FOUND AND NOT WrapOpenGL_FOUND)
      tovel_missing_package(libgl-dev "OpenGL, for Qt GUI")
    elseif(NOT Qt6Svg_FOUND)
      tovel_missing_package(qt6-svg-dev "Qt SVG")
    else()
      tovel_missing_package(qt6-base-dev "Qt GUI, Widgets or Test")
    endif()
  endif()
endmacro()

# tovel_find_pkg(PREFIX DEBIAN WHAT MODULE...): the pkg-config modules as the
# imported target PkgConfig::PREFIX, or one line naming the Debian package(s)
# DEBIAN that hold them.
function(tovel_find_pkg prefix debian what)
  find_package(PkgConfig QUIET)
  if(NOT PkgConfig_FOUND)
    tovel_missing_package(pkg-config "${what}")
  endif()
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  if(NOT ${prefix}_FOUND)
    tovel_missing_package("${debian}" "${what}")
  endif()
endfunction()
