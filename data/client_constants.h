#pragma once

#include <cstdint>
#include <string_view>

// The kinds of money; the members are declared with the design vocabulary.
enum class MoneyType : int32_t;

// Fixed game numbers and identifiers read by the lobby, the services and the battle.
class ClientConstant {
public:
    // Accounts, lists and limits.
    static constexpr int32_t LOGIN_WAITTIME = 30;
    static constexpr int32_t SESSIONKEY_UPEATETIME = 30;
    static constexpr int32_t NickNameChangeCost = 2000;
    static constexpr int32_t SesaonPassPointCost = 3000;
    static constexpr int32_t NUM_OF_CELLS_PER_ROW = 5;
    static constexpr std::string_view START_CHAPTER_ID = "Chapter_1";
    static constexpr std::string_view START_CHAPTER2_ID = "Chapter2_1";
    static constexpr int32_t INVEN_WEIGHT_LIMIT = 200;
    static constexpr int32_t SHOP_WEIGHT_LIMIT = 600;
    static constexpr int32_t RANKINGLIST_COUNT = 10;
    static constexpr int32_t MAX_FRIEND_COUNT = 20;
    static constexpr int32_t MaxStamina = 30;
    static constexpr int32_t RestoreStaminaSeconds = 300;
    static constexpr int32_t MaxMoney = 999999999;
    static constexpr int32_t PatrolMaxMinutes = 720;

    // Entry tickets and the counts used with them.
    static constexpr std::string_view CHALLENGE_TICKET_ID = "mat_tk_challenge";
    static constexpr std::string_view DUNGEON_1_TICKET_ID = "mat_tk_dungeon_1";
    static constexpr std::string_view DUNGEON_2_TICKET_ID = "mat_tk_dungeon_2";
    static constexpr std::string_view DUNGEON_3_TICKET_ID = "mat_tk_dungeon_3";
    static constexpr std::string_view DUNGEON_4_TICKET_ID = "mat_tk_dungeon_4";
    static constexpr std::string_view DUNGEON_5_TICKET_ID = "mat_tk_dungeon_5";
    static constexpr std::string_view RIFT_1_TICKET_ID = "mat_tk_rift_1";
    static constexpr std::string_view RIFT_2_TICKET_ID = "mat_tk_rift_2";
    static constexpr std::string_view RIFT_3_TICKET_ID = "mat_tk_rift_3";
    static constexpr std::string_view SANCTUARY_TICKET_ID = "mat_tk_sanctuary";
    static constexpr int32_t RESET_DUNGEON_TICKET_COUNT = 5;
    static constexpr int32_t RESET_CHALLENGE_TICKET_COUNT = 2;
    static constexpr int32_t RESET_RIFT_TICKET_COUNT = 5;
    static constexpr int32_t RESET_SANCTUARY_TICKET_COUNT = 5;
    static constexpr int32_t NEED_TICKET_COUNT = 1;

    // Battle tuning.
    static constexpr float MAX_COOLTIME_RATE = 0.7f;
    static constexpr float MAX_MOVESPEED = 50;
    static constexpr float MAX_DEFAULT_STATUS_VALUE = 999999;
    static constexpr int32_t Booster_StopTime = 2;
    static constexpr float Stop_StopTime = 2.0f;
    static constexpr float Stop_StopCoolTime = 6.0f;
    static constexpr float AI_SKILL_DELAY = 2.0f;
    static constexpr std::string_view BoosterEfeect_Damage = "CH_CM_BF1_EF";
    static constexpr std::string_view BoosterEfeect_MoveSpeed = "CH_CM_BF2_EF";
    static constexpr std::string_view BoosterBuff_Damage = "CH_CM_BF1";
    static constexpr std::string_view BoosterBuff_MoveSpeed = "CH_CM_BF2";
    static constexpr std::string_view FeverMonster_ID = "CH_Chest_Fever";
    static constexpr std::string_view FeverEfeect_MoveSpeed = "CH_CM_FEVER_EF";
    static constexpr std::string_view FeverBuff_MoveSpeed = "CH_CM_FEVER";
    static constexpr std::string_view StopMoveEffect = "CH_STOP";

    // The change that may actually be applied to a balance of `type` now holding `current` when
    // `reward` (positive or negative) is to be added. Jewels, gold and stamina stay within 0 to
    // MaxMoney (a balance already above the limit counts as the limit and keeps its value); other
    // kinds take the reward unchanged.
    static int64_t ClampMoney(MoneyType type, int64_t current, int64_t reward);
};
