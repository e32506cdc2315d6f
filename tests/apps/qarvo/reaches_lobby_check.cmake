# Starts the game headless twice on a fresh embedded store: each run signs in and enters the lobby,
# and the second run signs in with the identity the first one kept.
#
#   cmake -DGAME=<qarvo> -DWORK=<scratch folder> -P reaches_lobby_check.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Sign-in and the design data finish on worker threads while the headless frames go on; an idle frame takes
# a few microseconds, so the frame count is what gives them seconds of real time on a crowded machine.
foreach(run first second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QARVO_HOME=${WORK} "${GAME}" --headless --frames 2000000
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${run} run exited ${code}:\n${out}${err}")
  endif()
  if(NOT err MATCHES "The lobby is entered")
    message(FATAL_ERROR "${run} run did not reach the lobby:\n${err}")
  endif()
  if(err MATCHES "The login failed")
    message(FATAL_ERROR "${run} run failed its login:\n${err}")
  endif()
endforeach()
if(NOT EXISTS "${WORK}/prefs.json")
  message(FATAL_ERROR "nothing of the player was kept in ${WORK}")
endif()
