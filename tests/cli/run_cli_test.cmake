# Builds a fixture data directory, runs kalvinor-cli on it and checks the exit
# status and the output. Arguments (lists separated by "|"):
#   FIXTURE_TOOL, CLI, DIR, FIXTURE_ARGS, CLI_ARGS,
#   EXPECT_EXIT ("nonzero" or an exact status), EXPECT (regexes that stdout and
#   stderr, one after the other, must match).
string(REPLACE "|" ";" fixture_args "${FIXTURE_ARGS}")
string(REPLACE "|" ";" cli_args "${CLI_ARGS}")
string(REPLACE "|" ";" expect "${EXPECT}")

execute_process(COMMAND ${FIXTURE_TOOL} ${DIR} ${fixture_args} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fixture tool failed: ${rc}")
endif()
execute_process(COMMAND ${CLI} ${cli_args} --data ${DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${DIR})
message(STATUS "exit ${rc}\nstdout: ${out}\nstderr: ${err}")
if(EXPECT_EXIT STREQUAL "nonzero")
  if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$")
    message(FATAL_ERROR "expected a non-zero exit status, got ${rc}")
  endif()
elseif(NOT rc STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "expected exit status ${EXPECT_EXIT}, got ${rc}")
endif()
foreach(re IN LISTS expect)
  if(NOT "${out}${err}" MATCHES "${re}")
    message(FATAL_ERROR "output does not match: ${re}")
  endif()
endforeach()
