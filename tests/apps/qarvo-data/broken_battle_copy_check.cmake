# Runs the design-data checker over copies of the shipped content with one battle data set broken at a
# time: each must make the checker exit non-zero and name the data set, the record and the rule.
#
#   cmake -DCHECKER=<qarvo-data> -DCONTENT=<content folder> -DWORK=<scratch folder> -P broken_battle_copy_check.cmake

function(run_broken name container from to)
  set(root "${WORK}/content")
  file(REMOVE_RECURSE "${root}")
  file(COPY "${CONTENT}/" DESTINATION "${root}")
  file(READ "${root}/data/${container}.asset" text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: ${container} holds no \"${from}\" to break")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE "${root}/data/${container}.asset" "${text}")
  execute_process(COMMAND "${CHECKER}" "${root}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(code EQUAL 0)
    message(FATAL_ERROR "${name}: the checker passed a broken copy:\n${out}${err}")
  endif()
  foreach(wanted IN LISTS ARGN)
    string(FIND "${out}${err}" "${wanted}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${name}: the output lacks \"${wanted}\":\n${out}${err}")
    endif()
  endforeach()
endfunction()

run_broken("wave names a missing map" WaveInfo "\"MapDataId\": \"map_meadow\"" "\"MapDataId\": \"map_gone\""
           "error: data set WaveInfo, record Wave_Chapter_1: MapDataId names \"map_gone\", which has no record in MapInfo")
run_broken("buff text names a class of no family" BuffDataInfo "DotDamageBuffInfo, Qarvo.Game" "MeteorBuffInfo, Qarvo.Game"
           "error: data set BuffDataInfo, record buff_burn: the JSON text does not read: "
           "error: data set GeneratorDataInfo, record gen_ember_rain: BuffsToTargetWhenHit names \"buff_burn\", which has no record in BuffDataInfo")
run_broken("hero misses a skill" CharacterInfo "\"Rank_ActionId\": \"skill_warden_2\"" "\"Rank_ActionId\": \"skill_warden_9\""
           "error: data set CharacterInfo, record 2: Rank_ActionId names \"skill_warden_9\"")
run_broken("stage wave missing" WaveInfo "\"Id\": \"Wave_Dungeon1_3\"" "\"Id\": \"Wave_Dungeon1_3_old\""
           "error: table MapDetailInfo, key Dungeon1_3: WaveId names \"Wave_Dungeon1_3\", which has no record in WaveInfo")

file(REMOVE_RECURSE "${WORK}")
