include(${CMAKE_CURRENT_LIST_DIR}/Sanitizers.cmake)

# Warnings belong to each of our targets, never to the whole tree, so that
# third-party and generated code keeps its own settings.
function(tovel_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor
    -Wshadow -Wconversion -Wsign-conversion)
  if(TOVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  tovel_sanitize(${target})
endfunction()

# Qt targets also refuse implicit ASCII casts and Qt's lower-case keywords.
function(tovel_qt_target target)
  tovel_warnings(${target})
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_KEYWORDS)
endfunction()
