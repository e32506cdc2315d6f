# Plays a chapter stage with an option monster headless with automatic play: the party uses skills and
# ultimates and takes an option card, the battle ends, and the same inputs twice give byte-identical
# JSON and event logs; automatic play is what qarvo-sim does when not told otherwise. Without it
# (--no-auto) no skill is asked for and no card is taken.
#
#   cmake -DSIM=<qarvo-sim> -DWORK=<scratch folder> -P auto_play_check.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(stage Chapter_2)

function(play name)
  execute_process(COMMAND "${SIM}" --stage ${stage} --seed 1 --log "${WORK}/${name}.log" ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: qarvo-sim exited ${code}, the battle did not finish:\n${out}${err}")
  endif()
  file(WRITE "${WORK}/${name}.json" "${out}")
endfunction()

function(expect_lines log pattern wanted what)
  file(STRINGS "${WORK}/${log}.log" lines REGEX "${pattern}")
  list(LENGTH lines count)
  if(wanted AND count EQUAL 0)
    message(FATAL_ERROR "${log}: ${what} never happened (no line matching '${pattern}' in ${WORK}/${log}.log)")
  elseif(NOT wanted AND NOT count EQUAL 0)
    message(FATAL_ERROR "${log}: ${what} happened ${count} times (lines matching '${pattern}' in ${WORK}/${log}.log)")
  endif()
  message(STATUS "${log}: ${count} lines of ${what}")
endfunction()

play(first --auto)
play(second --auto)
play(unasked)
play(manual --no-auto)

foreach(kind json log)
  file(READ "${WORK}/first.${kind}" first)
  file(READ "${WORK}/second.${kind}" second)
  file(READ "${WORK}/unasked.${kind}" unasked)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "the same inputs gave two different ${kind} files: ${WORK}/first.${kind} and ${WORK}/second.${kind}")
  endif()
  if(NOT first STREQUAL unasked)
    message(FATAL_ERROR "a play without --auto is not automatic play: ${WORK}/first.${kind} and ${WORK}/unasked.${kind} differ")
  endif()
endforeach()

expect_lines(first " SkillUse [^ ]+ Skill_1" TRUE "a skill used")
expect_lines(first " SkillUse [^ ]+ Skill_2" TRUE "an ultimate used")
expect_lines(first " ShowCutScene [^-]" TRUE "an ultimate's cut-in")
expect_lines(first " OptionApplied " TRUE "an option card")
expect_lines(first " SkillUse .* fever$" TRUE "a fever answer")
expect_lines(manual " UseAutoSkill " FALSE "an automatic skill request")
expect_lines(manual " SkillUse " FALSE "a skill used")
expect_lines(manual " OptionApplied " FALSE "an option card")
