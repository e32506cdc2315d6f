# Runs one fuzz target over the seeds of CORPUS, for RUNS runs or for SECONDS seconds, keeping the inputs it
# adds in WORK/corpus and what it finds in WORK/findings. The same flags serve the smoke run and the long runs.
#   TARGET, CORPUS, WORK    the program, its seed folder, its working folder
#   RUNS, SECONDS           the budget, either or both (whichever ends first); with SECONDS the working folder is
#                           kept, and its inputs seed the next run
#   TIME_LIMIT              a cap in seconds on a RUNS budget that still starts from a clean working folder (the smoke
#                           run: on a slow or busy machine a target stops at the cap instead of running on)
#   SEED                    the fuzzer's random seed (1 unless given: the smoke run is the same every time)
#   EXPECT_FINDING          passes only when the target reports this fault (for the planted one)
# Fails, showing the report, when the target finds a crash, a hang, a runaway allocation or a leak.
if(NOT DEFINED SEED)
  set(SEED 1)
endif()
set(budget)
if(DEFINED SECONDS)
  list(APPEND budget -max_total_time=${SECONDS})
else()
  file(REMOVE_RECURSE "${WORK}")
endif()
if(DEFINED RUNS)
  list(APPEND budget -runs=${RUNS})
endif()
if(DEFINED TIME_LIMIT AND NOT DEFINED SECONDS)
  list(APPEND budget -max_total_time=${TIME_LIMIT})
endif()
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/findings")
# Hang: one input over 25 s (generous, as the machine may be shared). Runaway allocation: one allocation over
# 256 MB, or the process over 2 GB.
execute_process(
  COMMAND "${TARGET}" ${budget} -seed=${SEED} -timeout=25 -malloc_limit_mb=256 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/findings/ "${WORK}/corpus" "${CORPUS}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
string(REGEX MATCH "Done [0-9]+ runs in [0-9]+ second" done "${output}")
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" executed "${output}")
get_filename_component(target_name "${TARGET}" NAME)
if(DEFINED EXPECT_FINDING)
  if(result EQUAL 0 OR NOT output MATCHES "ERROR: [A-Za-z]+Sanitizer: ${EXPECT_FINDING}")
    message(FATAL_ERROR "${target_name} did not report ${EXPECT_FINDING} within its budget (${executed}):\n${output}")
  endif()
  message(STATUS "${target_name} reported ${EXPECT_FINDING} as expected (${executed})")
  return()
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${target_name} found a fault (exit ${result}); the input is in ${WORK}/findings:\n${output}")
endif()
message(STATUS "${target_name}: ${done}s, no fault (${executed})")
