/*
 * Lists the user and editor preference names as owned strings, the form
 * PlayerPrefsManager::DeleteKeys takes as a span. Each list is built on its first call and then
 * shared by reference.
 */
#include "foundation/prefs/player_prefs_key.h"

const std::vector<std::string>& PlayerPrefsKey::User::Keys() {
    // Written out by hand: a key added to the struct must be added here too, or code walking the
    // list misses it. Names made by RankingRefreshTimeKey are not included.
    static const std::vector<std::string> keys{
        std::string(AuthId), std::string(OidAccount), std::string(AuthOidAccount), std::string(ChangeNickNameCount),
        std::string(SelectedMapGroupIds), std::string(LastPlayMapGroupType), std::string(EquippedCharacterIds),
        std::string(EquippedEquipmentID), std::string(EquippedRuneID), std::string(EquipmentIds),
        std::string(AutoPlaySkill), std::string(AutoPlayBooster), std::string(AutoPlayBooster2),
        std::string(AutoOptionSelect), std::string(AutoTimeScale), std::string(CharacterBookNewOption),
    };
    return keys;
}

const std::vector<std::string>& PlayerPrefsKey::Editor::Keys() {
    static const std::vector<std::string> keys{
        std::string(Language), std::string(SkipLogo), std::string(SkipTutorial), std::string(Inited),
        std::string(Version), std::string(DeviceId), std::string(HostInfoUrl), std::string(UseRemoteBundle),
        std::string(UseCustomHostInfo), std::string(CustomHostInfo), std::string(SelectedEnv), std::string(Watermark),
    };
    return keys;
}
