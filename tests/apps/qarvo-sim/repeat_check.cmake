# Plays a chapter stage headless: the same inputs twice give byte-identical JSON and event logs,
# another seed gives another log; bad options and an unknown stage exit 2.
#
#   cmake -DSIM=<qarvo-sim> -DCONTENT=<content folder> -DWORK=<scratch folder> -P repeat_check.cmake
# Every play must finish the battle (exit 0, Ended) within the stage's own time limit.

include("${CMAKE_CURRENT_LIST_DIR}/stage_time_limit.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
stage_time_limit("${CONTENT}" Chapter_1 limit)

function(play name seed)
  execute_process(COMMAND "${SIM}" --stage Chapter_1 --seed ${seed} --max-seconds ${limit} --log "${WORK}/${name}.log"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qarvo-sim exited ${code}, not 0 for a finished battle within ${limit} seconds:\n${out}${err}")
  endif()
  string(JSON stage ERROR_VARIABLE bad GET "${out}" Stage)
  if(bad OR NOT stage STREQUAL "Chapter_1")
    message(FATAL_ERROR "${name}: no result JSON for Chapter_1:\n${out}${err}")
  endif()
  string(JSON ended GET "${out}" Ended)
  if(NOT ended)
    message(FATAL_ERROR "${name}: the result says the battle did not end:\n${out}")
  endif()
  file(WRITE "${WORK}/${name}.json" "${out}")
endfunction()

play(first 11)
play(second 11)
play(other 12)

foreach(kind json log)
  file(READ "${WORK}/first.${kind}" first)
  file(READ "${WORK}/second.${kind}" second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "the same seed gave two different ${kind} files: ${WORK}/first.${kind} and ${WORK}/second.${kind}")
  endif()
endforeach()
file(READ "${WORK}/first.log" first)
file(READ "${WORK}/other.log" other)
if(first STREQUAL other)
  message(FATAL_ERROR "another seed gave the same log")
endif()
string(FIND "${first}" "WaveInitialized Wave_Chapter_1" waves)
string(FIND "${first}" "NextBigWave" bigWave)
if(waves EQUAL -1 OR bigWave EQUAL -1)
  message(FATAL_ERROR "the log lacks the wave events:\n${first}")
endif()

function(expect_refused name)
  execute_process(COMMAND "${SIM}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "${name}: qarvo-sim exited ${code}, not 2:\n${out}${err}")
  endif()
endfunction()

expect_refused("no stage")
expect_refused("an unknown stage" --stage No_Such_Stage)
expect_refused("a seed that is no number" --stage Chapter_1 --seed many)
expect_refused("an unknown option" --stage Chapter_1 --speed 2)
