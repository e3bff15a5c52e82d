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

# A quoted include is looked for beside the including file before the
# include folders, and any include folder can be climbed out of, so a
# header named by a path that climbs (..) or starts at the root reaches
# every layer's headers whatever the folders say: "../window/Agency.h" from
# fee/ compiles. An include names its header from a layer's root
# ("window/Agency.h") or beside the file, and one that does not is refused.
# Sets `refused` to the includes of `file` that name a header otherwise.
function(escaping_includes file)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  set(found)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
      set(path ${CMAKE_MATCH_1})
      if(path MATCHES "^/" OR path MATCHES "(^|/)\\.\\.(/|$)")
        list(APPEND found "${path}")
      endif()
    endif()
  endforeach()
  set(refused "${found}" PARENT_SCOPE)
endfunction()

# The probe: a fee source beside a window folder, reaching it by each kind
# of climbing path. It compiles with fee's flags, which is why the sources
# are read at all; the reading must refuse every one of its includes.
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})
file(MAKE_DIRECTORY ${tree}/fee)
file(CREATE_LINK ${source}/window ${tree}/window SYMBOLIC)
set(climbing "../window/Agency.h;<../window/window/Agency.h>;${source}/window/Agency.h")
set(probe ${tree}/fee/climbs.cpp)
file(WRITE ${probe} "")
foreach(path IN LISTS climbing)
  if(path MATCHES "^<")
    file(APPEND ${probe} "#include ${path}\n")
  else()
    file(APPEND ${probe} "#include \"${path}\"\n")
  endif()
endforeach()
set(flags ${options})
foreach(dir IN LISTS fee_includes)
  list(APPEND flags -I${dir})
endforeach()
execute_process(COMMAND ${compiler} ${flags} -fsyntax-only ${probe}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(STATUS "fee includes window/Agency.h by climbing paths: compiles")
else()
  message(STATUS "fee includes window/Agency.h by climbing paths: does not compile here:\n${output}")
endif()
escaping_includes(${probe})
list(TRANSFORM climbing REPLACE "^<(.*)>$" "\\1")
if(refused STREQUAL climbing)
  message(STATUS "fee includes window/Agency.h by climbing paths: refused")
else()
  message(SEND_ERROR "of the climbing includes ${climbing}, only \"${refused}\" are refused")
endif()

foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources ${source}/${layer}/*.h ${source}/${layer}/*.cpp)
  foreach(file IN LISTS sources)
    escaping_includes(${file})
    foreach(path IN LISTS refused)
      file(RELATIVE_PATH name ${source} ${file})
      message(SEND_ERROR "${name} includes \"${path}\": name the header from its layer's folder")
    endforeach()
  endforeach()
endforeach()
