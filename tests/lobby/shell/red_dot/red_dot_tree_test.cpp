/*
 * Checks how counts held by a tree of badge models decide which views are lit. A test writes
 * numbers into one shared map, has the models count through Init() or RefreshModel(), then
 * compares the names of the lit views. Writing to the map changes no model by itself, because a
 * model reads its number only in Refresh(). Models and views meet in the RedDotManager singleton,
 * so the fixture has to release it after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lobby/shell/red_dot/abstract_red_dot_model.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"

namespace {

using namespace QARVO::Lobby::RedDot;
using T = RedDotType;

// Counts whatever the test sets for its type.
class Counted : public AbstractRedDotModel {
public:
    // The map is kept by reference, so it must outlive the model, and numbers set after
    // construction are still seen at the next Refresh().
    Counted(AbstractRedDotModel* parent, RedDotType type, std::map<RedDotType, int>& counts)
        : AbstractRedDotModel(parent), type_(type), counts_(counts) {}
    RedDotType Type() const override { return type_; }
    // Reading through operator[] inserts 0 for a type the test never set, so untouched badges
    // count as zero.
    void Refresh() override { RedDotCount = counts_[type_]; }

private:
    RedDotType type_;
    std::map<RedDotType, int>& counts_;
};

// The map branch of the lobby's tree and the shop with its two tabs, each badge with a view.
class BadgeTree : public ::testing::Test {
protected:
    // Builds models and views but counts nothing. Init() is left to the tests, so that they can
    // fill counts first.
    BadgeTree() {
        map = std::make_unique<Counted>(nullptr, T::MapIcon, counts);
        map->Add<Counted>(T::DungeonIcon, counts);
        Counted& challenge = map->Add<Counted>(T::ChallengeIcon, counts);
        challenge.Add<Counted>(T::Challenge_Infinity, counts);
        challenge.Add<Counted>(T::Challenge_Raid, counts);
        shop = std::make_unique<Counted>(nullptr, T::ShopIcon, counts);
        shop->Add<Counted>(T::ExchangeTab, counts);
        shop->Add<Counted>(T::PackageTab, counts);
        for (const char* name : {"MapIcon", "DungeonIcon", "ChallengeIcon", "Challenge_Infinity", "Challenge_Raid", "ShopIcon",
                                 "ExchangeTab", "PackageTab"}) {
            views[name] = &MakeView(name);
        }
    }
    // The destructor body runs before the members are destroyed, so the models, the views and the
    // loop still exist while the singleton is released.
    ~BadgeTree() override { RedDotManager::Instance().Release(); }

    // The name serves both as the object's name and as the text that selects the badge type. The
    // new view is not put into views; the constructor does that itself, so views made later by a
    // test stay out of Lit().
    RedDotView& MakeView(const std::string& name) {
        platform::SceneObject& object = platform::SceneObject::Create(name);
        RedDotView& view = object.AddComponent<RedDotView>();
        view.Bind(object.CreateChild("Dot"));
        view.SetRedDotType(name);
        return view;
    }

    // The names come out in the key order of the map, so expected lists must be sorted by
    // character code. ChallengeIcon comes before Challenge_Infinity because 'I' sorts before '_'.
    std::vector<std::string> Lit() const {
        std::vector<std::string> lit;
        for (const auto& [name, view] : views) {
            if (view->IsLit()) lit.push_back(name);
        }
        return lit;
    }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    // Declared before the two model trees, so it is destroyed after them and their references stay
    // valid.
    std::map<RedDotType, int> counts;
    std::unique_ptr<Counted> map;
    std::unique_ptr<Counted> shop;
    // Plain pointers that own nothing. Lit() follows each of them, so an entry must not be read
    // once its object is destroyed.
    std::map<std::string, RedDotView*> views;
};

using Names = std::vector<std::string>;

// One case: before is in place when Init() counts, after is laid over it, and then a single type
// is refreshed. The lit names must be in sorted order.
struct Propagation {
    const char* name;
    std::map<RedDotType, int> before;
    std::map<RedDotType, int> after;
    RedDotType refreshed;
    Names lit;
};

class BadgePropagation : public BadgeTree, public ::testing::WithParamInterface<Propagation> {};

TEST_P(BadgePropagation, LightsFromTheCountedNodeUpToTheRoot) {
    const Propagation& c = GetParam();
    counts = c.before;
    map->Init();
    shop->Init();
    // Overwrites just the types named in after; the others keep their number from before. No model
    // sees the change until the refresh below.
    for (const auto& [type, count] : c.after) counts[type] = count;

    RedDotManager::Instance().RefreshModel(c.refreshed);

    EXPECT_EQ(Lit(), c.lit);
}

// With Raid going from 2 to 0 while Infinity stays at 1, Challenge_Raid goes dark but
// ChallengeIcon and MapIcon remain lit through the other child. A count on ShopIcon does not
// travel down to its tabs. Setting ChallengeIcon to 4 and refreshing Raid lights nothing, since
// the walk upwards does not call the parent's own Refresh(). The last case refreshes a type with
// no model in these trees, so DungeonIcon keeps its old 1 although the map already says 0.
INSTANTIATE_TEST_SUITE_P(
    Tree, BadgePropagation,
    ::testing::Values(
        Propagation{"RaidAt2LightsChallengeAndMap", {}, {{T::Challenge_Raid, 2}}, T::Challenge_Raid,
                    Names{"ChallengeIcon", "Challenge_Raid", "MapIcon"}},
        Propagation{"RaidDropsWhileInfinityCounts",
                    {{T::Challenge_Raid, 2}, {T::Challenge_Infinity, 1}},
                    {{T::Challenge_Raid, 0}},
                    T::Challenge_Raid,
                    Names{"ChallengeIcon", "Challenge_Infinity", "MapIcon"}},
        Propagation{"RaidDropsWithNothingElse", {{T::Challenge_Raid, 2}}, {{T::Challenge_Raid, 0}}, T::Challenge_Raid, Names{}},
        Propagation{"ShopCountsItselfTabsStayDark", {}, {{T::ShopIcon, 1}}, T::ShopIcon, Names{"ShopIcon"}},
        Propagation{"ParentIsNotRecountedByAChild", {}, {{T::ChallengeIcon, 4}}, T::Challenge_Raid, Names{}},
        Propagation{"ATypeWithoutAModelDoesNothing", {{T::DungeonIcon, 1}}, {{T::DungeonIcon, 0}}, T::GrowthFoundPage2,
                    Names{"DungeonIcon", "MapIcon"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadgeTree, InitCountsChildrenFirstAndRegistersTheWholeSubtree) {
    counts[T::Challenge_Infinity] = 1;
    map->Init();

    // Children keep the order of the Add() calls: index 1 under MapIcon is ChallengeIcon, and
    // index 1 under that is Challenge_Raid.
    EXPECT_EQ(RedDotManager::Instance().FindModel(T::Challenge_Raid), map->ChildModels[1]->ChildModels[1].get());
    EXPECT_TRUE(RedDotManager::Instance().CanActiveView(T::MapIcon));
    EXPECT_FALSE(RedDotManager::Instance().CanActiveView(T::DungeonIcon));
    // This type has no model in the fixture; the answer is false rather than a failure.
    EXPECT_FALSE(RedDotManager::Instance().CanActiveView(T::MailIcon));
    EXPECT_EQ(Lit(), (Names{"ChallengeIcon", "Challenge_Infinity", "MapIcon"}));
}

struct LateView {
    const char* name;
    std::string viewName;
    bool registered;
    bool lit;
};

class LateRegistration : public BadgeTree, public ::testing::WithParamInterface<LateView> {};

TEST_P(LateRegistration, AViewMadeAfterTheCountShowsTheCurrentStateAtOnce) {
    const LateView& c = GetParam();
    counts[T::Challenge_Raid] = 3;
    map->Init();

    RedDotView& late = MakeView(c.viewName);
    loop.RunFrames(1, 1.0 / 60);

    EXPECT_EQ(late.IsLit(), c.lit);
    // The MapIcon slot should hold the new view only in the LitAncestor case. DarkSibling
    // registers too, but under its own type, so the fixture's view keeps the MapIcon slot.
    EXPECT_EQ(RedDotManager::Instance().FindView(T::MapIcon) == &late, c.registered && c.viewName == "MapIcon");
}

// Raid at 3 lights MapIcon through ChallengeIcon but leaves DungeonIcon dark. Names must match in
// case, so "mapicon" is neither registered nor lit.
INSTANTIATE_TEST_SUITE_P(Views, LateRegistration,
                         ::testing::Values(LateView{"LitAncestor", "MapIcon", true, true},
                                           LateView{"DarkSibling", "DungeonIcon", true, false},
                                           LateView{"LowerCaseNameIsIgnored", "mapicon", false, false},
                                           LateView{"UndefinedIsIgnored", "_Undefined", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadgeTree, OnlyTheLatestViewOfATypeIsDrivenAndADestroyedOneIsSkipped) {
    map->Init();
    RedDotView& older = *views["MapIcon"];
    // Takes over the MapIcon slot from the view the fixture made; the older view still exists but
    // gets no more updates.
    RedDotView& newer = MakeView("MapIcon");
    counts[T::DungeonIcon] = 1;

    RedDotManager::Instance().RefreshModel(T::DungeonIcon);
    EXPECT_TRUE(newer.IsLit());
    EXPECT_FALSE(older.IsLit());

    platform::Destroy(newer.Owner());
    loop.RunFrames(1, 1.0 / 60);
    views.erase("MapIcon");
    counts[T::DungeonIcon] = 0;
    // The refresh climbs to MapIcon while its registered view is gone. It must get through without
    // that view, and the older one does not get the slot back.
    RedDotManager::Instance().RefreshModel(T::DungeonIcon);
    EXPECT_EQ(RedDotManager::Instance().FindView(T::MapIcon), nullptr);
}

TEST_F(BadgeTree, AnUnnamedViewIsLitOnlyByItsScreen) {
    platform::SceneObject& object = platform::SceneObject::Create("Slot");
    RedDotView& view = object.AddComponent<RedDotView>();
    view.Bind(object.CreateChild("Dot"));
    // No type was set, so no model drives this view. It stays dark through a frame until
    // Active(true) is called on it directly.
    loop.RunFrames(1, 1.0 / 60);
    EXPECT_FALSE(view.IsLit());

    view.Active(true);
    EXPECT_TRUE(view.IsLit());
}

}  // namespace
