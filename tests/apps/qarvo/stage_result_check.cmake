# Starts the game headless on a fresh embedded store twice: once to the lobby, where the new account
# holds its starting character, then with a stage started from the lobby and played to its result by
# that character. The battle's result must be stored: the stage's clear record or the player's goods
# are new or changed after the second run.
#
#   cmake -DGAME=<qarvo> -DPYTHON=<python3> -DTOOLS=<folder of the store scripts> -DWORK=<scratch folder>
#         -P stage_result_check.cmake

cmake_policy(SET CMP0057 NEW)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(list_documents out)
  execute_process(COMMAND "${PYTHON}" "${TOOLS}/stored_documents.py" "${WORK}/qarvo.db" RESULT_VARIABLE code OUTPUT_VARIABLE listed
                  ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the store cannot be read:\n${err}")
  endif()
  set(${out} "${listed}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -E env QARVO_HOME=${WORK} "${GAME}" --headless --frames 1000000000 --until-lobby
                TIMEOUT 300 RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err MATCHES "The lobby is ready; the run ends")
  message(FATAL_ERROR "the first run did not reach the lobby (exit ${code}):\n${err}")
endif()
list_documents(before)
if(NOT before MATCHES "/Character 1 ")
  message(FATAL_ERROR "the new account holds no starting character:\n${before}")
endif()

# Each run ends by itself, at the lobby or once the battle's result has been handled; idle headless frames
# take microseconds, so a run that never gets there is stopped by time, not frames.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QARVO_HOME=${WORK} "${GAME}" --headless --frames 1000000000 --stage Chapter_1 --seed 3
                TIMEOUT 300 RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the battle run exited ${code}:\n${err}")
endif()
if(NOT err MATCHES "Starting the stage Chapter_1")
  message(FATAL_ERROR "the stage was not started from the lobby:\n${err}")
endif()
if(NOT err MATCHES "The stage's result has been handled")
  message(FATAL_ERROR "the battle gave no result within the run's frames:\n${err}")
endif()
if(err MATCHES "was not stored|cannot be stored|no result service")
  message(FATAL_ERROR "the battle result was not stored:\n${err}")
endif()
list_documents(after)

string(REPLACE "\n" ";" before_lines "${before}")
string(REPLACE "\n" ";" after_lines "${after}")
set(changed)
foreach(line IN LISTS after_lines)
  if(line AND NOT line IN_LIST before_lines AND line MATCHES "(/MapClear |/Money Gold |/Consume )")
    list(APPEND changed "${line}")
  endif()
endforeach()
if(NOT changed)
  message(FATAL_ERROR "no clear record or goods changed after the battle\nbefore:\n${before}\nafter:\n${after}\n${err}")
endif()
message(STATUS "stored after the battle: ${changed}")
