#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/static_data/map_detail_info.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "rewards_fixture.h"
#include "ui/helpers/shortcut_helper.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/reward_popups/reward_popup.h"

namespace {

// Writes down which screen each call would open.
class RecordingScreens : public IShortcutScreens {
public:
    // The list is borrowed, not copied, so it has to outlive the installed recorder.
    explicit RecordingScreens(std::vector<std::string>& calls) : calls_(calls) {}

    void ShowShop(ShopCategoryType category, bool isFade) override {
        // The suffix appears only for a fade, so the expected "Shop Box" also proves that none was
        // asked for.
        calls_.push_back("Shop " + platform::EnumToString(category) + (isFade ? " fade" : ""));
    }
    void ShowCharacterInfo(CharacterSlotType slot, const std::string& id) override {
        calls_.push_back("CharacterInfo " + platform::EnumToString(slot) + " " + id);
    }
    void ShowEquip(Gear gear, const std::shared_ptr<QARVO::Model::DB::Character>& character) override {
        // Reads the id through the pointer, so a call needs a character; the empty-party case
        // expects no call here.
        calls_.push_back("Equip " + GearName(gear) + " " + character->Id);
    }
    void ShowMapInfo(const QARVO::StaticData::MapDetailInfo& info, bool isShowLobby) override {
        calls_.push_back("MapInfo " + info.Key() + (isShowLobby ? " lobby" : ""));
    }
    void ShowModeSelect(ModeSelect mode) override {
        // Indexed by the numeric value of the mode, so the names must stay in the order of the
        // ModeSelect values.
        static const char* const names[] = {"Dungeon", "Challenge", "Rift", "Sanctuary"};
        calls_.push_back(std::string("Select ") + names[static_cast<int>(mode)]);
    }
    void ShowSummon(ShopSubCategoryType type) override { calls_.push_back("Summon " + platform::EnumToString(type)); }
    void ShowPartySetup() override { calls_.push_back("Party"); }
    void ShowDailyQuest() override { calls_.push_back("Quest Daily"); }
    void ShowPatrol() override { calls_.push_back("Patrol"); }
    void ShowRankUp(Gear gear) override { calls_.push_back("RankUp " + GearName(gear)); }

private:
    // Whatever is neither Parts nor Rune is written down as "Relic".
    static std::string GearName(Gear gear) { return gear == Gear::Parts ? "Parts" : gear == Gear::Rune ? "Rune" : "Relic"; }
    std::vector<std::string>& calls_;
};

class ShortcutHelperTest : public RewardsFixture {
protected:
    // calls_ belongs to the base class, so it already exists when the recorder takes its
    // reference.
    ShortcutHelperTest() { IShortcutScreens::Install(std::make_unique<RecordingScreens>(calls_)); }

    // Replaces the whole equipped party; without the Clear, members of the previous case would
    // stay in slots that this one does not name.
    static void Party(const std::vector<std::pair<uint8_t, std::string>>& members) {
        MyInfo::EquippedCharacters().Clear();
        for (const auto& [slot, id] : members) {
            auto character = std::make_shared<QARVO::Model::DB::Character>();
            character->Id = id;
            MyInfo::EquippedCharacters().Set(slot, character);
        }
    }
};

TEST_F(ShortcutHelperTest, EachKindOpensItsScreen) {
    struct Case {
        ShortcutType type;
        std::string param;
        std::vector<std::pair<uint8_t, std::string>> party;
        std::vector<std::string> opened;
    };
    // An empty parameter takes a default, such as Box for Shop or Parts for RankUp. Gear screens
    // open for the first filled slot: with "5" in slot 2 and "6" in slot 3, Rune gives "Equip Rune
    // 5". An empty expected list means that no screen may open.
    const std::vector<Case> cases = {
        {ShortcutType::Shop, "", {}, {"Shop Box"}},
        {ShortcutType::Shop, "Exchange", {}, {"Shop Exchange"}},
        {ShortcutType::Character, "4", {}, {"CharacterInfo Slot1 4"}},
        {ShortcutType::Parts, "", {{1, "4"}, {2, "5"}}, {"Equip Parts 4"}},
        {ShortcutType::Rune, "", {{2, "5"}, {3, "6"}}, {"Equip Rune 5"}},
        {ShortcutType::Relic, "", {{3, "6"}}, {"Equip Relic 6"}},
        {ShortcutType::Parts, "", {}, {}},
        {ShortcutType::Map, "", {}, {"MapInfo Chapter_1 lobby"}},
        {ShortcutType::Dungeon, "", {}, {"Select Dungeon"}},
        {ShortcutType::Challenge, "", {}, {"Select Challenge"}},
        {ShortcutType::Rift, "", {}, {"Select Rift"}},
        {ShortcutType::Sanctuary, "", {}, {"Select Sanctuary"}},
        {ShortcutType::Summon, "", {}, {"Summon CharacterBox"}},
        {ShortcutType::Summon, "RuneBox", {}, {"Summon RuneBox"}},
        {ShortcutType::Party, "", {}, {"Party"}},
        {ShortcutType::Quest, "", {}, {"Quest Daily"}},
        {ShortcutType::Patrol, "", {}, {"Patrol"}},
        {ShortcutType::RankUp, "", {}, {"RankUp Parts"}},
        {ShortcutType::RankUp, "Parts", {}, {"RankUp Parts"}},
        {ShortcutType::RankUp, "Rune", {}, {"RankUp Rune"}},
        {ShortcutType::RankUp, "Relic", {}, {"RankUp Relic"}},
        {ShortcutType::RankUp, "Character", {}, {}},
        {ShortcutType::Lobby, "", {}, {}},
        {ShortcutType::Event, "", {}, {}},
        {ShortcutType::Amplify, "", {}, {}},
        {ShortcutType::Undefined, "", {}, {}},
    };
    for (const Case& c : cases) {
        Party(c.party);
        const ShortcutInfo info{c.type, c.param};
        ShortcutHelper::Play(&info);
        EXPECT_EQ(calls_, c.opened) << platform::EnumToString(c.type) << " " << c.param;
        // The list is shared by the cases, so lines left here would make the next comparison fail.
        calls_.clear();
    }
}

TEST_F(ShortcutHelperTest, OpenPopupsCloseFirstAndNoShortcutDoesNothing) {
    auto reward = std::make_shared<QARVO::StaticData::RewardInfo>();
    reward->MergeMoney(MoneyType::Jewel, 5);
    UI::RewardPopup::Show(reward);
    // Stops the test on a timeout, because the next line uses the popup.
    ASSERT_TRUE(WaitUntil([] { return UI::BasePopup::LastPopup() != nullptr; }, "a popup on top"));
    dynamic_cast<UI::RewardPopup*>(UI::BasePopup::LastPopup())->OnClick_SkipTweening();
    // The null shortcut has to come first: once Patrol has closed the popups, there would be
    // nothing left to show that null leaves them open.
    ShortcutHelper::Play(nullptr);
    EXPECT_FALSE(UI::BasePopup::IsPopupAllClosed());
    const ShortcutInfo patrol{ShortcutType::Patrol, ""};
    ShortcutHelper::Play(&patrol);
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());
    EXPECT_EQ(calls_.back(), "Patrol");
}

}  // namespace
