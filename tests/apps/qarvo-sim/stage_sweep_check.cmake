# Plays one stage of the content headless with each seed twice: every battle must end within the
# stage's own time limit, and the two plays of a seed must give byte-identical JSON and event logs.
#
#   cmake -DSIM=<qarvo-sim> -DCONTENT=<content folder> -DSTAGE=<stage id> -DSEEDS=<seed,seed>
#         -DWORK=<scratch folder> -P stage_sweep_check.cmake

include("${CMAKE_CURRENT_LIST_DIR}/stage_time_limit.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
stage_time_limit("${CONTENT}" "${STAGE}" limit)
string(REPLACE "," ";" seeds "${SEEDS}")

foreach(seed IN LISTS seeds)
  foreach(run first second)
    set(name "${STAGE} seed ${seed} (${run} play)")
    execute_process(COMMAND "${SIM}" --stage "${STAGE}" --seed ${seed} --max-seconds ${limit} --log "${WORK}/${seed}.${run}.log"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(code EQUAL 1 AND err MATCHES "did not end")
      message(FATAL_ERROR "${name}: the battle did not end within the stage's ${limit} seconds of play time:\n${out}${err}")
    elseif(NOT code EQUAL 0)
      message(FATAL_ERROR "${name}: qarvo-sim exited ${code}:\n${out}${err}")
    endif()
    string(JSON ended ERROR_VARIABLE bad GET "${out}" Ended)
    if(bad OR NOT ended)
      message(FATAL_ERROR "${name}: no finished result:\n${out}${err}")
    endif()
    file(WRITE "${WORK}/${seed}.${run}.json" "${out}")
  endforeach()
  foreach(kind json log)
    file(READ "${WORK}/${seed}.first.${kind}" first)
    file(READ "${WORK}/${seed}.second.${kind}" second)
    if(NOT first STREQUAL second)
      message(FATAL_ERROR "${STAGE} seed ${seed}: two plays gave two different ${kind} files: "
                          "${WORK}/${seed}.first.${kind} and ${WORK}/${seed}.second.${kind}")
    endif()
  endforeach()
  string(JSON frames GET "${out}" Frames)
  string(JSON clear GET "${out}" IsClear)
  message(STATUS "${STAGE} seed ${seed}: ended in ${frames} frames (limit ${limit} s), clear ${clear}")
endforeach()
