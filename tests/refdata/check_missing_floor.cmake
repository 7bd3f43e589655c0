# The table checker must fail, naming the gap, on a copy of the tables without floor 15.
file(REMOVE_RECURSE ${WORK})
file(COPY ${TABLES}/ DESTINATION ${WORK})
file(READ ${WORK}/floor.txt floors)
string(REGEX REPLACE "\n15\t[^\n]*" "" floors "${floors}")
file(WRITE ${WORK}/floor.txt "${floors}")

execute_process(COMMAND ${CHECKER} check ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the checker passed a floor table without floor 15:\n${out}")
endif()
if(NOT out MATCHES "error: floor.txt: factory 2 has 9 floors; it needs ten with ids 11 to 20 \\(missing: 15\\)")
  message(FATAL_ERROR "the checker failed without naming the missing floor:\n${out}${err}")
endif()
