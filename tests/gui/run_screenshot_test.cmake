# Builds a fixture data directory, runs kalvinor --screenshot on it and checks the
# exit status, the error output and, on success, that the PNG was written.
# Arguments (lists separated by "|"): FIXTURE_TOOL, PROGRAM, DIR, PNG,
# FIXTURE_ARGS, ARGS, EXPECT_EXIT ("0" or "nonzero"), EXPECT_ERR (regexes), and
# INPUT (a line given on standard input, optional).
string(REPLACE "|" ";" fixture_args "${FIXTURE_ARGS}")
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" expect_err "${EXPECT_ERR}")

execute_process(COMMAND ${FIXTURE_TOOL} ${DIR} ${fixture_args} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fixture tool failed: ${rc}")
endif()
file(REMOVE ${PNG})
set(input_file /dev/null)
if(DEFINED INPUT AND NOT INPUT STREQUAL "")
  set(input_file ${DIR}.stdin)
  file(WRITE ${input_file} "${INPUT}\n")
endif()
execute_process(COMMAND ${PROGRAM} --data ${DIR} ${args} --screenshot ${PNG}
                INPUT_FILE ${input_file}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${DIR})
message(STATUS "exit ${rc}\nstdout: ${out}\nstderr: ${err}")
if(EXPECT_EXIT STREQUAL "0")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "expected exit status 0, got ${rc}")
  endif()
  if(NOT EXISTS ${PNG})
    message(FATAL_ERROR "no screenshot written")
  endif()
elseif(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "expected a non-zero exit status, got ${rc}")
endif()
foreach(re IN LISTS expect_err)
  if(NOT err MATCHES "${re}")
    message(FATAL_ERROR "error output does not match: ${re}")
  endif()
endforeach()
