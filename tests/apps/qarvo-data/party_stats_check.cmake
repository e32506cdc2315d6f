# Prints the party of the fixture player (stats_player/) over the shipped content and compares the output
# with stats_player_expected.txt line by line; then checks that broken player folders and bad options fail
# with their reason.
#
#   cmake -DCHECKER=<qarvo-data> -DCONTENT=<shipped content folder> -DWORK=<scratch folder> -P party_stats_check.cmake

set(here "${CMAKE_CURRENT_LIST_DIR}")

execute_process(COMMAND "${CHECKER}" --stats "${here}/stats_player" "${CONTENT}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the fixture party did not print (${code}):\n${out}${err}")
endif()
file(READ "${here}/stats_player_expected.txt" expected)
string(REPLACE "\n" ";" got_lines "${out}")
string(REPLACE "\n" ";" expected_lines "${expected}")
list(LENGTH got_lines got_count)
list(LENGTH expected_lines expected_count)
if(NOT got_count EQUAL expected_count)
  message(FATAL_ERROR "the printout has ${got_count} lines, the expected one ${expected_count}:\n${out}")
endif()
math(EXPR last "${got_count} - 1")
foreach(index RANGE ${last})
  list(GET got_lines ${index} got_line)
  list(GET expected_lines ${index} expected_line)
  if(NOT got_line STREQUAL expected_line)
    math(EXPR number "${index} + 1")
    message(FATAL_ERROR "line ${number} is \"${got_line}\", expected \"${expected_line}\"")
  endif()
endforeach()

# Each case: a name, the file to write into a copy of the fixture folder, its text, and a text the
# error must hold.
function(expect_failure name file text reason)
  set(folder "${WORK}/${name}")
  file(REMOVE_RECURSE "${folder}")
  file(COPY "${here}/stats_player/" DESTINATION "${folder}")
  file(WRITE "${folder}/${file}" "${text}")
  execute_process(COMMAND "${CHECKER}" --stats "${folder}" "${CONTENT}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "${name}: exit ${code} instead of 1:\n${out}${err}")
  endif()
  string(FIND "${err}" "${reason}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the error lacks \"${reason}\":\n${err}")
  endif()
endfunction()

expect_failure(not_json Rune.json "[{" "Rune.json: ")
expect_failure(not_an_array Relic.json "{\"Id\": \"Eq_Relic_Crown\"}" "Relic.json: not a JSON array of documents")
expect_failure(bad_document Equipment.json "[{\"Serial\": 1}, {\"Serial\": \"one\"}]" "Equipment.json, document 1: ")
expect_failure(unknown_character Character.json "[{\"Id\": \"chara_nobody\", \"Rank\": 0, \"Level\": 1, \"EquippedSlot\": 1}]"
               "slot 1: chara_nobody: no character record of that id")

execute_process(COMMAND "${CHECKER}" --stats "${WORK}/no_such_folder" "${CONTENT}" RESULT_VARIABLE code ERROR_VARIABLE err)
string(FIND "${err}" "no_such_folder: not a folder" at)
if(NOT code EQUAL 1 OR at EQUAL -1)
  message(FATAL_ERROR "a missing player folder: exit ${code}:\n${err}")
endif()

execute_process(COMMAND "${CHECKER}" --stats RESULT_VARIABLE code ERROR_VARIABLE err)
string(FIND "${err}" "usage: " at)
if(NOT code EQUAL 2 OR at EQUAL -1)
  message(FATAL_ERROR "--stats without a folder: exit ${code}:\n${err}")
endif()
