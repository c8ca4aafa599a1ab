cmake_minimum_required(VERSION 3.25)
# The generator must say what went wrong and fail, never report success.
set(cases
  "missing-folder|${OUT}/no/such/folder|1|cannot write"
  "no-arguments||2|usage:"
  "unknown-option|--frobnicate|2|usage:")
foreach(entry ${cases})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 argument)
  list(GET fields 2 expected)
  list(GET fields 3 text)
  if(argument STREQUAL "")
    execute_process(COMMAND "${TOOL}" RESULT_VARIABLE status ERROR_VARIABLE err)
  else()
    execute_process(COMMAND "${TOOL}" "${argument}" RESULT_VARIABLE status ERROR_VARIABLE err)
  endif()
  if(NOT status EQUAL expected OR NOT err MATCHES "${text}")
    message(FATAL_ERROR "${name}: exit status ${status} (wanted ${expected}), error output: ${err}")
  endif()
endforeach()
