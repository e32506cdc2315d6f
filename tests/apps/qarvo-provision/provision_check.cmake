# Runs the provisioning tool on an embedded store of its own: a first run writes the Dev settings and the
# counter, a second keeps them, a Live run writes its own; a malformed option is refused with the usage
# text.
#
#   cmake -DPROVISION=<qarvo-provision> -DWORK=<scratch folder> -P provision_check.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Runs the tool; fails this script unless it exits with `expect_code` and prints every `wanted` text.
function(run_tool name expect_code)
  cmake_parse_arguments(PARSE_ARGV 2 run "" "" "ARGS;WANTED")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QARVO_HOME=${WORK} QARVO_DOCDB= "${PROVISION}" ${run_ARGS}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  if(NOT code EQUAL expect_code)
    message(FATAL_ERROR "${name}: the tool exited ${code}, not ${expect_code}:\n${all}")
  endif()
  foreach(text IN LISTS run_WANTED)
    string(FIND "${all}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the output lacks \"${text}\":\n${all}")
    endif()
  endforeach()
endfunction()

run_tool("first run" 0 WANTED "Dev settings: written: AESKEY, AESVAL, EncryptMailKey, EncryptOIDKey, StartDate"
         "Dev account counter: created at 0" "Dev version: ")
run_tool("second run" 0 WANTED "Dev settings: kept as they were" "Dev account counter: kept")
run_tool("another environment" 0 ARGS --server-type Live --version 2.0.1 --maintenance
         WANTED "Live settings: written" "Live version: 2.0.1, under maintenance")
run_tool("a version of the wrong shape" 2 ARGS --version 2.0 WANTED "usage: qarvo-provision")
run_tool("an unknown environment" 2 ARGS --server-type Staging WANTED "usage: qarvo-provision")

