# cmake -DCONFIG=layers.cmake -DWORK=folder -P check-layers.cmake
#
# CONFIG (written by this folder's CMakeLists.txt) names the layers from the
# lowest to the highest, one header of each, and the include folders and
# definitions each layer's own sources are compiled with. A probe in
# WORK/<layer>/ includes one header of every other layer and is compiled with
# the layer's flags: a header of a lower layer must compile, a header of a
# higher layer must not be found.
include(${CONFIG})
list(LENGTH layers count)
math(EXPR last "${count} - 1")
foreach(from RANGE ${last})
  list(GET layers ${from} layer)
  # The compiler's own folders stay out, as CMake leaves them out: named
  # with -I they would come before the C++ library's wrappers of C headers.
  set(includes ${${layer}_includes})
  list(REMOVE_ITEM includes ${implicit})
  set(flags ${options})
  foreach(dir IN LISTS includes)
    list(APPEND flags -I${dir})
  endforeach()
  foreach(definition IN LISTS ${layer}_definitions)
    list(APPEND flags -D${definition})
  endforeach()
  foreach(to RANGE ${last})
    if(to EQUAL from)
      continue()
    endif()
    list(GET headers ${to} header)
    string(REPLACE "/" "-" name "${header}")
    set(probe ${WORK}/${layer}/includes-${name}.cpp)
    file(WRITE ${probe} "#include \"${header}\"\n")
    execute_process(COMMAND ${compiler} ${flags} -fsyntax-only ${probe}
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(to LESS from)
      if(result EQUAL 0)
        message(STATUS "${layer} includes ${header}: compiles")
      else()
        message(SEND_ERROR "${layer} may include ${header}, but it does not compile:\n${output}")
      endif()
    elseif(result EQUAL 0)
      message(SEND_ERROR "${layer} must not see ${header}, but it compiles")
    elseif(output MATCHES "${header}[:'].*(No such file or directory|file not found)")
      message(STATUS "${layer} includes ${header}: not found")
    else()
      message(SEND_ERROR
        "${layer} must not see ${header}; it fails, but not by not finding it:\n${output}")
    endif()
  endforeach()
endforeach()
