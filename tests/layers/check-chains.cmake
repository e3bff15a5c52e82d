# cmake -DCONFIG=layers.cmake -DWORK=folder -P check-chains.cmake
#
# The chains table in fee/Chains.cpp is held by static_asserts: each row is
# its field's, in tab order, and writes each of the six other fields once.
# Here the table is compiled again, as written and with one fault each,
# with the fee layer's flags: as written it compiles, every fault is refused
# with its assertion's message.
include(${CONFIG})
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

set(flags ${options})
foreach(dir IN LISTS fee_includes)
  list(APPEND flags -I${dir})
endforeach()

# Compiles the table made of the list `table`, which must pass if `expected`
# is empty and otherwise fail with that message.
function(try_table name table expected)
  string(REPLACE ";" "" joined "${table}")
  set(probe ${WORK}/chains/${name}.cpp)
  file(WRITE ${probe} "${before}${joined}${after}")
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
  elseif(output MATCHES "static assertion failed: ${expected}")
    message(STATUS "${name}: refused")
  else()
    message(SEND_ERROR "${name}: fails, but not with \"${expected}\":\n${output}")
  endif()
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
