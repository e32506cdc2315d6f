/*
 * Defines the names under which preferences are stored, as compile-time string views over
 * literals, so they can be used during static initialisation and need no owner. The nested structs
 * split them by prefix, and each offers its fixed names as a list for work on the whole group.
 * PlayerPrefsManager takes these names as its key argument. The stored text is found by the exact
 * name, so changing a literal leaves the old value behind under its old name and reads give the
 * default.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_reflection.h"
#include "platform/format/format.h"

// The names of every local preference. The constants are their own names; the user keys carry the
// prefix "User:", the editor keys "Editor:".
struct PlayerPrefsKey {
    // These eight names carry no prefix and are in neither Keys() list, so deleting the keys of
    // both lists leaves them in place.
    static constexpr std::string_view GraphicOption = "GraphicOption";
    static constexpr std::string_view BGMVolume = "BGMVolume";
    static constexpr std::string_view SFXVolume = "SFXVolume";
    static constexpr std::string_view VCFXVolume = "VCFXVolume";
    static constexpr std::string_view EnergySaveOn = "EnergySaveOn";
    static constexpr std::string_view VisualEffectOn = "VisualEffectOn";
    static constexpr std::string_view AutoRankUpOn = "AutoRankUpOn";
    static constexpr std::string_view TargetFrame = "TargetFrame";

    // The prefix is written into each literal rather than added on use, so a constant can be
    // passed to the store as it stands.
    struct User {
        static constexpr std::string_view AuthId = "User:AuthId";
        static constexpr std::string_view OidAccount = "User:OidAccount";
        static constexpr std::string_view AuthOidAccount = "User:AuthOidAccount";
        static constexpr std::string_view ChangeNickNameCount = "User:ChangeNickNameCount";
        static constexpr std::string_view SelectedMapGroupIds = "User:SelectedMapGroupIds";
        static constexpr std::string_view LastPlayMapGroupType = "User:LastPlayMapGroupType";
        static constexpr std::string_view EquippedCharacterIds = "User:EquippedCharacterIds";
        // The ending "ID" here and "Ids" in the neighbouring keys are part of the stored names and
        // must not be evened out.
        static constexpr std::string_view EquippedEquipmentID = "User:EquippedEquipmentID";
        static constexpr std::string_view EquippedRuneID = "User:EquippedRuneID";
        static constexpr std::string_view EquipmentIds = "User:EquipmentIds";
        static constexpr std::string_view AutoPlaySkill = "User:AutoPlaySkill";
        static constexpr std::string_view AutoPlayBooster = "User:AutoPlayBooster";
        static constexpr std::string_view AutoPlayBooster2 = "User:AutoPlayBooster2";
        static constexpr std::string_view AutoOptionSelect = "User:AutoOptionSelect";
        static constexpr std::string_view AutoTimeScale = "User:AutoTimeScale";
        static constexpr std::string_view CharacterBookNewOption = "User:CharacterBookNewOption";

        // The 16 keys above, in this order.
        static const std::vector<std::string>& Keys();

        // "User:" + the ranking type's member name + "_RefreshTime": the earliest server time at which
        // that ranking list may be fetched again.
        template <platform::ReflectedEnum RankingType>
        static std::string RankingRefreshTimeKey(RankingType rankingType) {
            // A member named Daily would give "User:Daily_RefreshTime". The name follows the
            // enumeration, so renaming a member starts a new key, and the time stored under the
            // old one is no longer read. The result is an owned string, unlike the constants.
            return platform::Format("{0}:{1}_RefreshTime", "User", platform::EnumToString(rankingType));
        }
    };

    // Separate from User so that the two lists can be handled independently; the "Editor:" prefix
    // also keeps a name used in both groups from colliding in the one shared store.
    struct Editor {
        static constexpr std::string_view Language = "Editor:Language";
        static constexpr std::string_view SkipLogo = "Editor:SkipLogo";
        static constexpr std::string_view SkipTutorial = "Editor:SkipTutorial";
        static constexpr std::string_view Inited = "Editor:Inited";
        static constexpr std::string_view Version = "Editor:Version";
        static constexpr std::string_view DeviceId = "Editor:DeviceId";
        static constexpr std::string_view HostInfoUrl = "Editor:HostInfoUrl";
        static constexpr std::string_view UseRemoteBundle = "Editor:UseRemoteBundle";
        static constexpr std::string_view UseCustomHostInfo = "Editor:UseCustomHostInfo";
        static constexpr std::string_view CustomHostInfo = "Editor:CustomHostInfo";
        static constexpr std::string_view SelectedEnv = "Editor:SelectedEnv";
        static constexpr std::string_view Watermark = "Editor:Watermark";

        // The 12 keys above, in this order.
        static const std::vector<std::string>& Keys();
    };
};
