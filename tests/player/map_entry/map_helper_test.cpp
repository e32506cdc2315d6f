/*
 * Checks the rules that decide whether a party may enter a stage, and what the player is told on a
 * refusal. The stage, part, rune and character tables are loaded once for the suite, then small
 * helpers write rows straight into the MyInfo cache to set up one player at a time. MapHelper
 * reports through a recorder, so a test compares both the returned bool and the recorded lines.
 * The combine data must be refreshed after the inventory is arranged and before CanPlay is asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/locale/locale_manager.h"
#include "player/combine/combine_helper.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/equipment.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/db/rune.h"
#include "player/map_entry/map_helper.h"
#include "player/my_info/my_info.h"
#include "player/rules_support/design_tables.h"
#include "support/fresh_context.h"

namespace {

using Combine = EnhanceHelper::CombineHelper;
using QARVO::Model::DB::Character;
using QARVO::Model::DB::Consume;

// Builds one MapDetailInfo row by plain joining, so the arguments must hold nothing that JSON
// would need escaped. `extra` is pasted right after the PrevMapId value and has to bring its own
// leading comma, as `, "UpdateLock": true` does.
std::string Stage(const std::string& id, const std::string& group, int number, const std::string& prev, const std::string& extra = "") {
    return R"({"Id": ")" + id + R"(", "GroupType": ")" + group + R"(", "MapUI": {"Number": )" + std::to_string(number) +
           R"(}, "PrevMapId": ")" + prev + "\"" + extra + "}";
}

// The Sanctuary_24 numbers 1, 2, 3, 12, 13 and 20 lie on both sides of the points where the needed
// level starts and stops growing. Changing a number or a PrevMapId here changes what the cases
// below expect.
bool LoadStages() {
    const std::vector<std::string> stages = {
        Stage("Chapter_1", "Chapter_1", 1, ""),
        Stage("Chapter_2", "Chapter_1", 2, "Chapter_1"),
        Stage("Chapter_9", "Chapter_1", 9, "Chapter_2", R"(, "UpdateLock": true)"),
        Stage("Dungeon_1_1", "Dungeon_1", 1, ""),
        Stage("Dungeon_1_2", "Dungeon_1", 2, "", R"(, "BenCharacters": ["7"])"),
        Stage("Dungeon_1_3", "Dungeon_1", 3, "", R"(, "NeedCharacters": ["8", "9"])"),
        Stage("Sanctuary_24_1", "Sanctuary_24", 1, ""),
        Stage("Sanctuary_24_2", "Sanctuary_24", 2, ""),
        Stage("Sanctuary_24_3", "Sanctuary_24", 3, ""),
        Stage("Sanctuary_24_12", "Sanctuary_24", 12, ""),
        Stage("Sanctuary_24_13", "Sanctuary_24", 13, ""),
        Stage("Sanctuary_24_20", "Sanctuary_24", 20, ""),
        Stage("Sanctuary_0", "Sanctuary", 3, ""),
    };
    std::string table = "[";
    // Only the opening bracket makes the size 1, so the first row gets no comma and each later one
    // does; JSON allows none at the end.
    for (const auto& stage : stages) table += (table.size() > 1 ? "," : "") + stage;
    table += "]";
    // The Comment of character 24 differs from the name SetUp adds to the locale data, so a toast
    // with "Sage" proves that the name came from there.
    return DesignTables::Load(
        {{"MapDetailInfo", table},
         {"MainStatInfo", DesignTables::MainStatRowsForEveryGrade({"Glove", "RuneHp"})},
         {"PartsInfo", R"([{"Id": "Eq_Parts_Glove_01", "CommonId": "Eq_Parts_Glove", "EquipmentSlotType": "Glove", "OptionInfo": []},
                           {"Id": "Eq_Parts_Glove_S", "CommonId": "", "EquipmentSlotType": "Glove", "OptionInfo": []}])"},
         {"RuneInfo", R"([{"Id": "Eq_Rune_Plain", "CommonId": "Eq_Rune_Plain", "StatusType": "MaxHp", "MainStatId": "RuneHp"},
                          {"Id": "Eq_Rune_S", "CommonId": "", "StatusType": "MaxHp", "MainStatId": "RuneHp"}])"}},
        {{"CharacterInfo", R"({"Datas": [{"Id": "24", "Comment": "Sanctuary keeper"}]})"}});
}

// The refusals MapHelper shows, written down.
class RecordingNotices : public IMapEntryNotices {
public:
    // Keeps the enum name rather than the translated text, so the expectations don't depend on a
    // language. With arguments, the first two follow as a pair: a name and a level give
    // "Service_UI_Map_LockCharacterLevel Sage/10".
    void ShowToast(CodeLocale text, std::span<const LocaleArg> args) override {
        std::string line(platform::EnumName(text));
        if (!args.empty()) line += " " + LocaleManager::Instance().FormatParams("{0}/{1}", args);
        shown.push_back(line);
    }
    // Records the offer and combines nothing, so the inventory stays as the case arranged it.
    void OfferCombineAll(CombineKind kind) override { shown.push_back(kind == CombineKind::Parts ? "offer parts" : "offer runes"); }

    // Toasts and offers share one list in call order, so comparing the whole list also catches a
    // notice too many.
    std::vector<std::string> shown;
};

// Slot 0 means owned but not in the party: Own("8", 1) leaves 8 out, while Own("9", 1, 3) puts the
// same object in both tables. A call with slot 0 doesn't take a character out of the party.
void Own(const std::string& id, int32_t level, uint8_t partySlot = 0) {
    auto character = std::make_shared<Character>(id);
    character->Level = level;
    character->EquippedSlot = partySlot;
    MyInfo::Characters().Set(id, character);
    if (partySlot != 0) MyInfo::EquippedCharacters().Set(partySlot, character);
}

// A count of 0 still stores a document, which is how a case takes away the ticket SetUp gave.
void Hold(const std::string& id, int32_t count) { MyInfo::Consumes().Set(id, std::make_shared<Consume>(id, count)); }

void Stamina(int64_t amount) {
    MyInfo::Monies().Set(MoneyType::Stamina, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Stamina, amount, 0));
}

// The star count matters, not just the clear: two stars keep a barred character out, three let it
// in.
void Cleared(const std::string& stage, int32_t stars) {
    MyInfo::MapClears().Set(stage, std::make_shared<QARVO::Model::DB::MapClear>(stage, stars));
}

// `count` unworn pieces of one grade: S-rank ones, which combine-all leaves alone, but for three of
// the plain kind when `combinable`.
template <class TPiece>
void Unworn(MyInfo::Table<int64_t, TPiece>& cache, int count, bool combinable, const std::string& plain, const std::string& sRank) {
    for (int n = 0; n < count; ++n) {
        auto piece = std::make_shared<TPiece>(n < 3 && combinable ? plain : sRank);
        // The serial is also the table key, so it must differ for each piece or the count would
        // fall short of 201.
        piece->Serial = n + 1;
        piece->GradeNo = static_cast<uint8_t>(::Grade::Common);
        cache.Set(piece->Serial, piece);
    }
}

// Starts from a player who can enter Chapter_1: character 1 in the party, stamina for two entries
// and one dungeon ticket. A case then changes only what it is about.
class MapEntry : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStages()); }

    // Also called by hand for each case in the CanPlay test, so it must rebuild the whole baseline
    // and bear repeated calls.
    void SetUp() override {
        LocaleManager::Instance().AddLocaleData("Data_CharacterData_24_Name,Sage");
        MapHelper::SetNotices(notices_);
        Own("1", 30, 1);
        Stamina(10);
        Hold("mat_tk_dungeon_1", 1);
        Refresh();
    }

    // Takes the recorder back out of MapHelper, whose calls are static and not tied to a fixture.
    // Members are destroyed after TearDown, so context_ is still alive for this refresh.
    void TearDown() override {
        MapHelper::SetNotices(nullptr);
        Refresh();
    }

    static void Refresh() {
        Combine::RefreshPartsData();
        Combine::RefreshRuneData();
    }

    std::shared_ptr<RecordingNotices> notices_ = std::make_shared<RecordingNotices>();
};

// `arrange` runs on top of the SetUp baseline, and `shown` is the complete list of expected
// notices, empty when the stage can be played.
struct Case {
    const char* name;
    std::string stage;
    std::function<void()> arrange;
    bool canPlay;
    std::vector<std::string> shown;
};

// Each refusal expects exactly one line, so CanPlay must stop at its first failing check. Limits
// are tried from both sides: 4 and 5 stamina, two and three soul stones, 200 and 201 unworn
// pieces.
TEST_F(MapEntry, CanPlayTellsTheFirstFailingCheck) {
    const std::vector<Case> cases = {
        {"a stage the table lacks", "Nowhere", [] {}, false, {"Service_UI_Map_WaitNextUpdate"}},
        {"a stage for a later update", "Chapter_9", [] { Cleared("Chapter_2", 3); }, false, {"Service_UI_Map_WaitNextUpdate"}},
        {"a stage not unlocked yet", "Chapter_2", [] {}, false, {"Service_UI_Map_NoLicense"}},
        {"a chapter stage with 4 stamina", "Chapter_1", [] { Stamina(4); }, false, {"Service_UI_NotEnough_Stamina"}},
        {"a chapter stage with 5 stamina", "Chapter_1", [] { Stamina(5); }, true, {}},
        {"a chapter stage with no stamina document", "Chapter_1", [] { MyInfo::Monies().Clear(); }, false, {"Service_UI_NotEnough_Stamina"}},
        {"a dungeon stage with 0 stamina", "Dungeon_1_1", [] { Stamina(0); }, true, {}},
        {"a dungeon stage without its ticket", "Dungeon_1_1", [] { Hold("mat_tk_dungeon_1", 0); }, false, {"Service_UI_NotEnough_Ticket"}},
        {"a sanctuary stage with two soul stones", "Sanctuary_24_1",
         [] {
             // No sanctuary ticket is held here or in the next case, so the third stone alone
             // turns the refusal into an entry.
             Hold("mat_Epic_S_SoulStone_24", 2);
             Own("24", 1);
         },
         false, {"Service_UI_NotEnough_Ticket"}},
        {"a sanctuary stage with three soul stones", "Sanctuary_24_1",
         [] {
             Hold("mat_Epic_S_SoulStone_24", 3);
             Own("24", 1);
         },
         true, {}},
        {"a sanctuary stage with its ticket", "Sanctuary_24_1",
         [] {
             Hold("mat_tk_sanctuary", 1);
             Own("24", 1);
         },
         true, {}},
        {"a sanctuary character not owned", "Sanctuary_24_3", [] { Hold("mat_tk_sanctuary", 1); }, false,
         {"Service_UI_Map_LockCharacterLevel Sage/10"}},
        {"a stage of the sanctuaries' base group, which names no character", "Sanctuary_0", [] { Hold("mat_tk_sanctuary", 1); },
         false, {"Service_UI_Map_LockCharacterLevel /10"}},
        {"a three-star stage with a barred character in the party", "Dungeon_1_2",
         [] {
             Own("7", 1, 2);
             Cleared("Dungeon_1_2", 3);
         },
         true, {}},
        {"a two-star stage with a barred character in the party", "Dungeon_1_2",
         [] {
             Own("7", 1, 2);
             Cleared("Dungeon_1_2", 2);
         },
         false, {"Service_UI_Use_BanCharacter"}},
        {"none of the needed characters in the party", "Dungeon_1_3", [] { Own("8", 1); }, false, {"Service_UI_NotUse_NeedCharacter"}},
        {"either needed character in the party", "Dungeon_1_3", [] { Own("9", 1, 3); }, true, {}},
        {"an empty party", "Chapter_1", [] { MyInfo::EquippedCharacters().Clear(); }, false, {"Service_UI_NotExistEquppedCharacter"}},
        {"201 unworn parts that cannot combine", "Chapter_1",
         [] { Unworn(MyInfo::Equipments(), 201, false, "Eq_Parts_Glove_01", "Eq_Parts_Glove_S"); }, true, {}},
        {"201 unworn parts that can combine", "Chapter_1",
         [] { Unworn(MyInfo::Equipments(), 201, true, "Eq_Parts_Glove_01", "Eq_Parts_Glove_S"); }, false, {"offer parts"}},
        {"200 unworn parts that can combine", "Chapter_1",
         [] { Unworn(MyInfo::Equipments(), 200, true, "Eq_Parts_Glove_01", "Eq_Parts_Glove_S"); }, true, {}},
        {"201 unworn runes that can combine", "Chapter_1", [] { Unworn(MyInfo::Runes(), 201, true, "Eq_Rune_Plain", "Eq_Rune_S"); },
         false, {"offer runes"}},
    };
    for (const Case& c : cases) {
        // All cases run inside one test, so the cache left by the previous case has to be emptied
        // before the baseline goes in.
        MyInfo::Cache() = PlayerCache();
        SetUp();
        c.arrange();
        // SetUp refreshed before `arrange` ran, so without this second call the combine data would
        // not have been refreshed for the pieces just added.
        Refresh();
        EXPECT_EQ(MapHelper::CanPlay(c.stage), c.canPlay) << c.name;
        EXPECT_EQ(notices_->shown, c.shown) << c.name;
        // SetUp doesn't empty the recorder; left alone, this line would turn up in the next case's
        // comparison.
        notices_->shown.clear();
    }
}

// From the third stage on the needed level is 10 * (number - 2), up to 105: stage 12 needs 100,
// while stage 13 would come to 110 and needs 105, as stage 20 does.
TEST_F(MapEntry, ASanctuaryStageNeedsItsCharacterAtTenLevelsAStageFromTheThird) {
    Hold("mat_tk_sanctuary", 1);
    struct Level {
        const char* stage;
        int32_t needed;
    };
    for (const Level& l : {Level{"Sanctuary_24_1", 0}, Level{"Sanctuary_24_2", 0}, Level{"Sanctuary_24_3", 10},
                           Level{"Sanctuary_24_12", 100}, Level{"Sanctuary_24_13", 105}, Level{"Sanctuary_24_20", 105}}) {
        Own("24", l.needed);
        // True means that nothing stands in the way, in spite of the method's name.
        EXPECT_TRUE(MapHelper::CheckErrorPlayMap(l.stage)) << l.stage;
        // A stage that needs no level has no level below it to try; the next step would own the
        // character at -1.
        if (l.needed == 0) continue;
        Own("24", l.needed - 1);
        EXPECT_FALSE(MapHelper::CheckErrorPlayMap(l.stage)) << l.stage;
        EXPECT_EQ(notices_->shown, std::vector<std::string>{"Service_UI_Map_LockCharacterLevel Sage/" + std::to_string(l.needed)})
            << l.stage;
        notices_->shown.clear();
    }
}

TEST_F(MapEntry, TheStaminaRulesOfAGroup) {
    for (const MapGroupType group : {MapGroupType::Chapter, MapGroupType::Chapter_1, MapGroupType::Chapter_4}) {
        EXPECT_EQ(MapHelper::GetStaminaCost(group), 5) << platform::EnumName(group);
    }
    // Chapter_End costs nothing although its name starts like the chapters that cost 5.
    for (const MapGroupType group : {MapGroupType::Chapter_End, MapGroupType::Dungeon_1, MapGroupType::Sanctuary_24, MapGroupType::Raid}) {
        EXPECT_EQ(MapHelper::GetStaminaCost(group), 0) << platform::EnumName(group);
    }
    Stamina(4);
    EXPECT_FALSE(MapHelper::CanUseStamina());
    Stamina(5);
    EXPECT_TRUE(MapHelper::CanUseStamina());
    MyInfo::Monies().Clear();
    EXPECT_FALSE(MapHelper::CanUseStamina());
    // The stamina document is gone by now, so the true for Chapter_1 shows that this check doesn't
    // ask for stamina. A stage the table lacks is refused.
    EXPECT_FALSE(MapHelper::CheckEpisodeEntryLimit("Nowhere"));
    EXPECT_TRUE(MapHelper::CheckEpisodeEntryLimit("Chapter_1"));
}

}  // namespace
