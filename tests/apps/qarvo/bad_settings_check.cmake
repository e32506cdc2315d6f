# Runs the game with one unusable setting at a time: each stops start-up with exit code 2 and one line
# that names the setting and does not repeat a password.
#
#   cmake -DGAME=<qarvo> -DWORK=<scratch folder> -P bad_settings_check.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(expect_refused name named)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QARVO_HOME=${WORK} ${ARGN} "${GAME}" --headless --frames 1
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "${name}: the game exited ${code}, not 2:\n${out}${err}")
  endif()
  string(STRIP "${err}" line)
  string(FIND "${line}" "\n" newline)
  string(FIND "${line}" "${named}" at)
  string(FIND "${line}" "secret" secret)
  if(NOT newline EQUAL -1 OR at EQUAL -1 OR NOT secret EQUAL -1)
    message(FATAL_ERROR "${name}: not one line naming ${named}:\n${err}")
  endif()
endfunction()

expect_refused("a store that is no postgresql URI" QARVO_DOCDB QARVO_DOCDB=mysql://player:secret@host/db)
expect_refused("a content root that does not exist" QARVO_CONTENT QARVO_CONTENT=${WORK}/no-such-content)
