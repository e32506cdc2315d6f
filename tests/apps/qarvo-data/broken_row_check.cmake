# Runs the design-data checker over a small content root of its own: every table and data set present
# and empty, then one broken row at a time. A sound root passes; each broken one must make the checker
# exit non-zero and print the error with its table, its key where a record is at fault, and the message.
#
#   cmake -DCHECKER=<qarvo-data> -DCONTENT=<shipped content folder> -DWORK=<scratch folder> -P broken_row_check.cmake

set(tables AccountLevelUpInfo DailyQuestInfo WeeklyQuestInfo AchievementInfo GuideQuestInfo RaidQuestInfo
    FixedRewardInfo RandomRewardInfo RandomItemSetInfo SeasonPassInfo SeasonPassRewardInfo BoxInfo MaterialInfo
    RuneInfo SubStatInfo MainStatInfo PartsInfo RelicInfo EquipmentLevelUpInfo EquipmentMaxLevelInfo
    EquipmentAmplifyingInfo ProductInfo GrowthFoundInfo GrowthFoundRewardInfo MonthlyFeeInfo CharacterRankUpInfo
    CharacterLevelUpInfo CharacterMaxLevelInfo EventInfo EventRewardInfo AttendanceInfo AttendanceRewardSetInfo
    AchievementEventInfo StackPointEventInfo GachaEventInfo MapDetailInfo MapDropInfo CharacterBookInfo CharacterAchievementInfo TotemInfo PatrolInfo)
set(containers CharacterInfo MonsterInfo MapInfo WaveInfo WavePatternInfo EffectInfo BuffDataInfo GeneratorDataInfo
    AreaDataInfo ProjectileDataInfo ActionContainerDataInfo EventsDataInfo OptionDataInfo)

function(write_sound_root root)
  file(REMOVE_RECURSE "${root}")
  foreach(label atlas data font excel material Resources)
    file(MAKE_DIRECTORY "${root}/${label}")
  endforeach()
  foreach(table IN LISTS tables)
    file(WRITE "${root}/excel/${table}.json" "[]")
  endforeach()
  foreach(container IN LISTS containers)
    file(WRITE "${root}/data/${container}.asset" "{\"Datas\": []}")
  endforeach()
  file(WRITE "${root}/Resources/GameLogicInfo.asset" "{}")
  file(WRITE "${root}/Resources/UISoundInfo.asset" "{\"ButtonClick\": \"ui_click\"}")
  file(WRITE "${root}/Resources/banword.txt" "badword\n")
  file(COPY "${CONTENT}/Resources/Locale" DESTINATION "${root}/Resources")
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/run_checker.cmake")

set(root "${WORK}/content")

write_sound_root("${root}")
run_checker("sound root" "${root}" TRUE "table FixedRewardInfo: 0 rows" "data set CharacterInfo: 0 records"
            "resource UISoundInfo: 1 sounds" "design data OK")

write_sound_root("${root}")
file(WRITE "${root}/excel/FixedRewardInfo.json"
     "[{\"Id\": \"Reward_Sound\"}, {\"Id\": \"Reward_Broken\", \"RewardInfo\": {\"Items\": [{\"Id\": \"Eq_Parts_Missing\", \"Count\": 1}]}}]")
run_checker("unknown item" "${root}" FALSE
            "table FixedRewardInfo, key Reward_Broken: Verify failed, "
            "Key : Reward_Broken, Log : key is not in ItemKeys. key: Eq_Parts_Missing")

# Stack-point steps: one whose event is missing, one that asks for no more points than the step before it.
write_sound_root("${root}")
file(WRITE "${root}/excel/FixedRewardInfo.json" "[{\"Id\": \"501\"}]")
file(WRITE "${root}/excel/EventInfo.json" "[{\"Id\": \"5\", \"Type\": \"StackPoint\"}]")
file(WRITE "${root}/excel/StackPointEventInfo.json"
     "[{\"EventId\": 5, \"SubId\": 1, \"NeedPoint\": 20, \"FixedRewardId\": 501}, {\"EventId\": 5, \"SubId\": 2, \"NeedPoint\": 20, \"FixedRewardId\": 501}, {\"EventId\": 6, \"SubId\": 1, \"NeedPoint\": 10, \"FixedRewardId\": 501}]")
run_checker("stack-point steps" "${root}" FALSE
            "table StackPointEventInfo, key [MainKey : 5, SubKey : 2]: Verify failed, " "NeedPoint must be above the 20 of step 1"
            "table StackPointEventInfo, key [MainKey : 6, SubKey : 1]: Verify failed, " "There is no Id in EventInfo")

write_sound_root("${root}")
file(WRITE "${root}/excel/TotemInfo.json" "[null]")
run_checker("null row" "${root}" FALSE "table TotemInfo: " "row 0: the row is null")

write_sound_root("${root}")
file(WRITE "${root}/excel/MapDetailInfo.json" "null")
run_checker("null table text" "${root}" FALSE "table MapDetailInfo: " "JSON null")

write_sound_root("${root}")
file(REMOVE "${root}/excel/PatrolInfo.json")
run_checker("missing table" "${root}" FALSE "table PatrolInfo: " "Resource load failed : PatrolInfo")

write_sound_root("${root}")
file(WRITE "${root}/data/MonsterInfo.asset" "{\"Datas\": [{\"Comment\": \"no id\"}]}")
run_checker("data-set record without id" "${root}" FALSE "table MonsterInfo: " "record 0")

# Every fault of one root in one run: two records of one table, a broken table text, a missing table and a
# broken data set.
write_sound_root("${root}")
file(WRITE "${root}/excel/FixedRewardInfo.json"
     "[{\"Id\": \"Reward_A\", \"RewardInfo\": {\"Items\": [{\"Id\": \"Eq_Missing_A\", \"Count\": 1}]}}, {\"Id\": \"Reward_Sound\"}, {\"Id\": \"Reward_B\", \"RewardInfo\": {\"Items\": [{\"Id\": \"Eq_Missing_B\", \"Count\": 1}]}}]")
file(WRITE "${root}/excel/TotemInfo.json" "[null]")
file(REMOVE "${root}/excel/PatrolInfo.json")
file(WRITE "${root}/data/MonsterInfo.asset" "{\"Datas\": [{\"Comment\": \"no id\"}]}")
run_checker("every fault at once" "${root}" FALSE
            "table FixedRewardInfo, key Reward_A: Verify failed, " "key: Eq_Missing_A"
            "table FixedRewardInfo, key Reward_B: Verify failed, " "key: Eq_Missing_B"
            "table TotemInfo: " "row 0: the row is null"
            "table PatrolInfo: " "Resource load failed : PatrolInfo"
            "table MonsterInfo: " "record 0")

file(REMOVE_RECURSE "${WORK}")
