# cmake -DCONFIG=layers.cmake -DWORK=folder -P check-tables.cmake
#
# The tables a change of the sheet would edit are held by the compiler: the
# chains in fee/Chains.cpp (each row is its field's, in tab order, and writes
# each of the six other fields once), the controls' names in window/Layout.h
# (a name no control has does not compile) and the boxes' names and captions
# (each box named as its field in fee/FeeField.h, beside its caption). Here
# each is compiled again with its layer's flags, as written and with one
# fault each: as written it compiles, every fault is refused with its
# assertion's message.
cmake_policy(VERSION 3.25)
include(${CONFIG})

# Compiles `text` as WORK/tables/NAME.cpp with the flags of `layer`, and with
# the folder `first` searched before them if given: it must compile if
# `expected` is empty, and otherwise fail with an error matching it.
function(try_source name layer text expected)
  set(flags ${options})
  if(ARGC GREATER 4)
    list(APPEND flags -I${ARGV4})
  endif()
  set(includes ${${layer}_includes})
  list(REMOVE_ITEM includes ${implicit})
  foreach(dir IN LISTS includes)
    list(APPEND flags -I${dir})
  endforeach()
  foreach(definition IN LISTS ${layer}_definitions)
    list(APPEND flags -D${definition})
  endforeach()
  set(probe ${WORK}/tables/${name}.cpp)
  file(WRITE ${probe} "${text}")
  execute_process(COMMAND ${compiler} ${flags} -fsyntax-only ${probe}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "")
    if(result EQUAL 0)
      message(STATUS "${name}: compiles")
    else()
      message(SEND_ERROR "${name}: does not compile:\n${output}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${name}: compiles")
  elseif(output MATCHES "${expected}")
    message(STATUS "${name}: refused")
  else()
    message(SEND_ERROR "${name}: fails, but not with \"${expected}\":\n${output}")
  endif()
endfunction()

file(READ ${source}/fee/Chains.cpp text)
set(open "constexpr auto kChains = std::to_array<Chain>({\n")
set(close "});\n")
string(FIND "${text}" "${open}" start)
if(start EQUAL -1)
  message(FATAL_ERROR "fee/Chains.cpp holds no \"${open}\"")
endif()
string(LENGTH "${open}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${text}" 0 ${start} before)
string(SUBSTRING "${text}" ${start} -1 rest)
string(FIND "${rest}" "${close}" end)
string(SUBSTRING "${rest}" 0 ${end} body)
string(SUBSTRING "${rest}" ${end} -1 after)
# One row a list item: each row opens with "{field," at the table's indent.
string(REPLACE "\n    {" "\n;    {" body "${body}")
set(rows ${body})
list(LENGTH rows count)
if(NOT count EQUAL 7)
  message(FATAL_ERROR "fee/Chains.cpp: ${count} rows read from the chains table, not 7")
endif()

# The table made of the list `table`, compiled as try_source does.
function(try_table name table expected)
  string(REPLACE ";" "" joined "${table}")
  if(NOT expected STREQUAL "")
    set(expected "static assertion failed: ${expected}")
  endif()
  try_source(chains-${name} fee "${before}${joined}${after}" "${expected}")
endfunction()

set(order "row i of the chains is the chain of field i")
set(writes "each chain writes each of the six other fields once")

try_table(as-written "${rows}" "")

set(swapped ${rows})
list(GET rows 0 net)
list(GET rows 1 brut)
list(REMOVE_AT swapped 0 1)
list(INSERT swapped 0 "${brut}" "${net}")
try_table(net-and-brut-swapped "${swapped}" "${order}")

set(shorter ${rows})
list(REMOVE_AT shorter 6)
try_table(last-row-missing "${shorter}" "${order}")

# The net's chain with its agency fee step turned into a second withholding
# step, and with its first step writing the net itself.
list(GET rows 0 net)
foreach(fault "{ajans, net * 0.2}|{stopaj, net * 0.2}|stopaj-written-twice"
              "{brut, net / 0.8}|{net, net / 0.8}|net-writes-net")
  string(REPLACE "|" ";" fault "${fault}")
  list(GET fault 0 from)
  list(GET fault 1 to)
  list(GET fault 2 name)
  string(FIND "${net}" "${from}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the net's chain holds no step ${from}")
  endif()
  string(REPLACE "${from}" "${to}" changed "${net}")
  set(faulty ${rows})
  list(REMOVE_AT faulty 0)
  list(INSERT faulty 0 "${changed}")
  try_table(${name} "${faulty}" "${writes}")
endforeach()

# A control's name: one in the table compiles, one that is not is refused.
foreach(name Label13 Label14)
  set(text "#include \"window/Layout.h\"\nconstexpr layout::ControlName control(u\"${name}\");\n")
  if(name STREQUAL Label13)
    try_source(control-${name} window "${text}" "")
  else()
    try_source(control-${name} window "${text}" "noControlIsNamed")
  endif()
endforeach()

# The names of stopaj and ajans swapped in fee/FeeField.h, their boxes then
# named the other's; and the captions of the two boxes swapped in the
# layout. Each swapped header is found first, in WORK/tables/swapped.
set(boxes "static assertion failed: each field has one box")
file(READ ${source}/window/Layout.cpp source_text)

# Writes `header` (fee/FeeField.h) with `one` and `other` swapped into
# WORK/tables/NAME/, and compiles window/Layout.cpp with it.
function(try_swapped name header one other)
  file(READ ${source}/${header} text)
  foreach(part IN ITEMS "${one}" "${other}")
    string(FIND "${text}" "${part}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "no ${part} in ${header} to swap")
    endif()
  endforeach()
  string(REPLACE "${one}" "<swapped>" text "${text}")
  string(REPLACE "${other}" "${one}" text "${text}")
  string(REPLACE "<swapped>" "${other}" text "${text}")
  file(WRITE ${WORK}/tables/${name}/${header} "${text}")
  try_source(${name} window "${source_text}" "${boxes}" ${WORK}/tables/${name})
endfunction()

try_source(layout-as-written window "${source_text}" "")
try_swapped(names-of-stopaj-and-ajans-swapped fee/FeeField.h
  "\"stopaj\"}" "\"ajans\"}")
try_swapped(captions-of-stopaj-and-ajans-swapped window/Layout.h
  ".caption = u\"Label3\"" ".caption = u\"Label4\"")
