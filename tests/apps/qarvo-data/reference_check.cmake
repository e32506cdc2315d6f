# Runs the design-data checker over a copy of the shipped content with one fault planted at a time: a
# picture, portrait, template or sound that the design data or a template names and the content lacks, a
# language that Settings offers without its texts, a stage that a gate names and the content lacks, a good
# whose id its marker types as something else, a draw that grants nothing, and an event trigger or action
# kind that has no record class.
# The copy as shipped passes; each planted fault must make the checker exit non-zero and print where it is.
#
#   cmake -DCHECKER=<qarvo-data> -DCONTENT=<shipped content folder> -DWORK=<scratch folder> -P reference_check.cmake

set(root "${WORK}/content")

include("${CMAKE_CURRENT_LIST_DIR}/run_checker.cmake")

# Copies the content, then in <file> replaces `old` by `new` (REPLACE) or deletes <file> (REMOVE; `old`
# and `new` unused), and runs the checker over the copy; the texts after `expect_ok` go to run_checker.
function(run_case name action file old new expect_ok)
  file(REMOVE_RECURSE "${WORK}")
  file(COPY "${CONTENT}/" DESTINATION "${root}")
  set(path "${root}/${file}")
  if(action STREQUAL "REPLACE")
    replace_in_file("${name}" "${path}" "${old}" "${new}")
  elseif(action STREQUAL "REMOVE")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "${name}: ${file} is not in the content")
    endif()
    file(REMOVE "${path}")
  endif()
  run_checker("${name}" "${root}" ${expect_ok} ${ARGN})
endfunction()

run_case("as shipped" NONE "" "" "" TRUE "design data OK")

run_case("soul typed as a hero" REPLACE excel/MaterialInfo.json "\"Id\": \"mat_soul_2\"" "\"Id\": \"mat_soul_chara_2\"" FALSE
         "error: table MaterialInfo, key mat_soul_chara_2: the id is not typed as a material")
run_case("draw of a hero id" REPLACE excel/RandomItemSetInfo.json "\"SubId\": 7, \"ItemId\": \"mat_soul_4\"" "\"SubId\": 7, \"ItemId\": \"chara_4\"" FALSE
         "error: table RandomItemSetInfo, key gacha_random_character/7: the drawn item chara_4 is nothing a draw can grant")

run_case("product icon missing" REPLACE excel/ProductInfo.json "\"IconName\": \"Product_Package_Monthly\"" "\"IconName\": \"Product_Package_Gone\""
         FALSE "error: table ProductInfo, key Shop_Package_Monthly: the icon ShopAtlas/Product_Package_Gone does not exist")
run_case("material icon missing" REPLACE atlas/CommonAtlas.spriteatlas "\"mat_sc_Weapon\":" "\"mat_sc_Gone\":" FALSE
         "error: item mat_sc_Weapon: the icon CommonAtlas/mat_sc_Weapon")
run_case("hero portrait missing" REMOVE rawimage/character/character_6.png "" "" FALSE
         "error: data set CharacterInfo, record 6: the portrait rawimage/character/character_6.png does not exist")
run_case("hero figure missing" REPLACE atlas/ActorAtlas.spriteatlas "\"character_5\":" "\"character_chara_gone\":" FALSE
         "error: data set CharacterInfo, record 5: the figure ActorAtlas/character_5 does not exist")
run_case("template sprite missing" REPLACE ui/ChangeNickNamePopup.prefab "\"UiAtlas/close\"" "\"UiAtlas/closed\"" FALSE
         "error: template ui/ChangeNickNamePopup.prefab: the sprite UiAtlas/closed does not exist")
run_case("effect template missing" REMOVE effect/fx_ar_boss_slam_base.prefab "" "" FALSE
         "error: data set EffectInfo, record AR_boss_slam_Base: the visual effect/fx_ar_boss_slam_base.prefab does not exist")
run_case("stage music missing" REMOVE audio/bgm_rift.prefab "" "" FALSE
         "error: data set MapInfo, record map_rift: the music audio/bgm_rift.prefab does not exist")
run_case("sound clip missing" REMOVE audio/clips/bgm_rift.wav "" "" FALSE
         "error: template audio/bgm_rift.prefab: the sound clip audio/clips/bgm_rift.wav does not exist")
run_case("language offered without texts" REPLACE Resources/Prefabs/Lobby.prefab "\"name\": \"Japanese\",\n           \"active\": false,"
         "\"name\": \"Japanese\"," FALSE "error: language Japanese: Settings offers it, but Locale/Supported.json does not list it")
run_case("group gate stage missing" REPLACE excel/MapDetailInfo.json "\"GroupType\": \"Rift_1\"" "\"GroupType\": \"Rift_3\"" FALSE
         "error: table MapDetailInfo, key Rift1_1: its group Rift_3 opens after \"Chapter_140\", which has no row")
run_case("sanctuary box missing" REPLACE excel/RandomRewardInfo.json "\"Id\": \"sanctuary_1_random_box\"" "\"Id\": \"sanctuary_9_random_box\""
         FALSE "error: table MapDetailInfo, key Sanctuary1_1: its group Sanctuary_1 shows its entry with the box \"sanctuary_1_random_box\"")
run_case("event trigger kind without a record" REPLACE data/EventsDataInfo.asset "AttackBossEventTriggerInfo, Qarvo.Game"
         "AttackChiefEventTriggerInfo, Qarvo.Game" FALSE
         "error: data set EventsDataInfo, record evt_thorn_sting: the JSON text does not read: EventTriggerInfo: \"AttackChiefEventTriggerInfo, Qarvo.Game\" is no type of EventTriggerInfo")
run_case("event action kind without a record" REPLACE data/OptionDataInfo.asset "NullEventActionInfo, Qarvo.Game"
         "PlainEventActionInfo, Qarvo.Game" FALSE
         "error: data set OptionDataInfo, record opt_rage_event: the JSON text does not read: EventInfo.EventActionInfo: \"PlainEventActionInfo, Qarvo.Game\" is no type of EventActionInfo")

file(REMOVE_RECURSE "${WORK}")
