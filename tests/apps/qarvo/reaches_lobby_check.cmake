# Starts the game headless twice on a fresh embedded store: each run signs in and enters the lobby,
# and the second run signs in with the identity the first one kept. Each run ends once the lobby is ready;
# idle headless frames take microseconds, so a run that never gets there is stopped by time, not frames.
#
#   cmake -DGAME=<qarvo> -DWORK=<scratch folder> -P reaches_lobby_check.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

foreach(run first second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QARVO_HOME=${WORK} "${GAME}" --headless --frames 1000000000 --until-lobby
                  TIMEOUT 300 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${run} run exited ${code}:\n${out}${err}")
  endif()
  if(NOT err MATCHES "The lobby is entered" OR NOT err MATCHES "The lobby is ready; the run ends")
    message(FATAL_ERROR "${run} run did not reach the lobby within its frames:\n${err}")
  endif()
  if(err MATCHES "The login failed")
    message(FATAL_ERROR "${run} run failed its login:\n${err}")
  endif()
endforeach()
if(NOT EXISTS "${WORK}/prefs.json")
  message(FATAL_ERROR "nothing of the player was kept in ${WORK}")
endif()
