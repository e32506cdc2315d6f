# Plays a chapter stage headless: the same inputs twice give byte-identical JSON and event logs,
# another seed gives another log; bad options and an unknown stage exit 2.
#
#   cmake -DSIM=<qarvo-sim> -DWORK=<scratch folder> -P repeat_check.cmake
# A battle that runs out of play time (exit 1) still prints its result; until monsters can die a
# chapter stage cannot end, so both exit codes of a played battle are taken here.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(play name seed)
  execute_process(COMMAND "${SIM}" --stage Chapter_1 --seed ${seed} --max-seconds 90 --log "${WORK}/${name}.log"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 AND NOT code EQUAL 1)
    message(FATAL_ERROR "${name}: qarvo-sim exited ${code}:\n${out}${err}")
  endif()
  string(JSON stage ERROR_VARIABLE bad GET "${out}" Stage)
  if(bad OR NOT stage STREQUAL "Chapter_1")
    message(FATAL_ERROR "${name}: no result JSON for Chapter_1:\n${out}${err}")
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
