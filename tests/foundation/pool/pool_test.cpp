/*
 * Compares the growth, reuse and return rules of four pool classes that all hand out Chip objects.
 * Two probes make the pools' work visible: a counter raised by the factory, and the list of hooks
 * a Chip went through. Pool reports a return through a callback, PoolManager through the object's
 * own hooks, and ExPool finds its objects by predicate or index. The untyped interface passes
 * objects as std::any, so its tests also cover values of a foreign type.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/pool/ex_pool.h"
#include "foundation/pool/pool.h"
#include "foundation/pool/pool_manager.h"
#include "foundation/pool/pooling_utility.h"
#include "foundation/pool/ui_pool_manager.h"

namespace {

// A poolable object that writes down the hooks it went through.
class Chip : public IPoolable {
public:
    void OnPrepare() override { hooks.push_back("prepare"); }
    void OnReturn() override { hooks.push_back("return"); }
    // Kept in call order, so tests can check the sequence and not just the number of calls.
    std::vector<std::string> hooks;
};

using ChipRef = std::shared_ptr<Chip>;

// Takes `gets` objects without giving any back and returns how many objects had been made after
// each take that found the pool empty.
std::vector<int> GrowthTotals(const std::function<void()>& get, const int& made, int gets) {
    // `made` refers to the caller's counter, which `get` raises during the loop; taken by value it
    // would never change and no growth would be seen.
    std::vector<int> totals;
    for (int i = 0; i < gets; ++i) {
        const int before = made;
        get();
        if (made != before) totals.push_back(made);
    }
    return totals;
}

struct GrowthCase {
    const char* pool;
    std::vector<int> totals;
};

class PoolGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(PoolGrowth, FollowsItsStepRule) {
    int made = 0;
    auto make = [&made] {
        ++made;
        return std::make_shared<Chip>();
    };
    // All four pools are built for each case, but only the named one is used. They share one
    // counter, so the expected totals hold only because building a pool makes no objects.
    const std::string pool = GetParam().pool;
    Pool<ChipRef> plain(make, nullptr);
    PoolManager<ChipRef> poolable(make, true);
    UIPoolManager<ChipRef> ui(make);
    QARVO::Utill::Lib::ExPool<ChipRef> listed(7, [&](int32_t) { return make(); });
    std::function<void()> get = [&] {
        if (pool == "Pool") plain.Get();
        if (pool == "PoolManager") poolable.Get();
        if (pool == "UIPoolManager") ui.Get();
        if (pool == "ExPool") listed.Get();
    };

    EXPECT_EQ(GrowthTotals(get, made, 16), GetParam().totals);
}

// Pool and ExPool grow by one up to 6 and then by five: 6, 11, 16. The other two start with 2 and
// then add half of what exists, rounded down but at least 1: 4 + 2 = 6, 6 + 3 = 9, 9 + 4 = 13, 13
// + 6 = 19. Sixteen takes are enough to reach the last step of each rule.
INSTANTIATE_TEST_SUITE_P(Pools, PoolGrowth,
                         ::testing::Values(GrowthCase{"Pool", {1, 2, 3, 4, 5, 6, 11, 16}},
                                           GrowthCase{"ExPool", {1, 2, 3, 4, 5, 6, 11, 16}},
                                           GrowthCase{"PoolManager", {2, 3, 4, 6, 9, 13, 19}},
                                           GrowthCase{"UIPoolManager", {2, 3, 4, 6, 9, 13, 19}}),
                         [](const auto& info) { return std::string(info.param.pool); });

TEST(PoolManagerPool, AfterReservingOneItMakesOneMoreWhenEmpty) {
    int made = 0;
    PoolManager<ChipRef> pool(
        [&made] {
            ++made;
            return std::make_shared<Chip>();
        },
        false);
    // The reserved object serves the first Get, and the second adds one. Without the reserve, the
    // first Get would have made two at once.
    pool.Reserve(1);
    pool.Get();
    pool.Get();

    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.AllInstanceCount, 2);
}

// A new object goes through OnReturn before its first OnPrepare, so OnReturn must cope with an
// object that was never in use. That is why both lists begin with "return".
TEST(PoolManagerPool, ResetsEveryObjectBeforeItIsFirstHandedOut) {
    PoolManager<ChipRef> pool([] { return std::make_shared<Chip>(); }, false);
    ChipRef first = pool.Get();
    ChipRef second = pool.Get();
    pool.Return(first);

    EXPECT_EQ(first->hooks, (std::vector<std::string>{"return", "prepare", "return"}));
    EXPECT_EQ(second->hooks, (std::vector<std::string>{"return", "prepare"}));
}

// A stranger, a null pointer and a second return of the same object are all ignored without
// running a hook. The single "return" after "prepare" shows that only the first return of `out`
// counted.
TEST(PoolManagerPool, InSafeModeIgnoresObjectsItDidNotHandOut) {
    PoolManager<ChipRef> safe([] { return std::make_shared<Chip>(); }, false);
    auto stranger = std::make_shared<Chip>();
    ChipRef out = safe.Get();

    safe.Return(stranger);
    safe.Return(nullptr);
    safe.Return(out);
    safe.Return(out);

    EXPECT_TRUE(stranger->hooks.empty());
    EXPECT_EQ(out->hooks, (std::vector<std::string>{"return", "prepare", "return"}));
    EXPECT_FALSE(safe.NeedReturn(out));
}

// The second return and the null one are dropped before the callback. Were the object stored
// twice, two users could later receive the same one.
TEST(PlainPool, ReturningAnObjectTwiceRunsTheReturnCallbackOnce) {
    int returned = 0;
    Pool<ChipRef> pool([] { return std::make_shared<Chip>(); }, [&returned](ChipRef) { ++returned; });
    ChipRef out = pool.Get();

    pool.Return(out);
    pool.Return(out);
    pool.Return(nullptr);

    EXPECT_EQ(returned, 1);
    EXPECT_EQ(pool.Get(), out);
}

TEST(PlainPool, AfterClearItMakesNewObjects) {
    int made = 0;
    Pool<ChipRef> pool(
        [&made] {
            ++made;
            return std::make_shared<Chip>();
        },
        nullptr);
    ChipRef kept = pool.Get();
    pool.Return(kept);
    pool.Clear();

    // `kept` still owns the old object, so its address cannot be reused by a new one and the
    // comparison is reliable.
    EXPECT_NE(pool.Get(), kept);
    EXPECT_EQ(made, 2);
}

// Runs the callback for both objects, and afterwards neither is counted as in use.
TEST(PlainPool, ReturnAllGivesBackEveryObjectInUse) {
    int returned = 0;
    Pool<ChipRef> pool([] { return std::make_shared<Chip>(); }, [&returned](ChipRef) { ++returned; });
    ChipRef first = pool.Get();
    ChipRef second = pool.Get();

    pool.ReturnAll();

    EXPECT_EQ(returned, 2);
    EXPECT_FALSE(pool.NeedReturn(first));
    EXPECT_FALSE(pool.NeedReturn(second));
}

TEST(UntypedPool, IgnoresAReturnOfAnotherClass) {
    int returned = 0;
    Pool<ChipRef> pool([] { return std::make_shared<Chip>(); }, [&returned](ChipRef) { ++returned; });
    IPoolManager& untyped = pool;
    std::any out = untyped.GetObject();

    // A std::any holding a string is ignored instead of raising std::bad_any_cast.
    untyped.ReturnObject(std::string("not a chip"));
    EXPECT_EQ(returned, 0);
    untyped.ReturnObject(out);
    EXPECT_EQ(returned, 1);
}

// A class of its own, so that registering it leaves Chip unregistered for the refusal test,
// whichever of the two runs first.
class ChipSpark : public Chip {};

TEST(PoolingUtilityPools, HandOutObjectsOfTheRegisteredClassInSafeMode) {
    PoolingUtility::Register<ChipSpark>();
    std::unique_ptr<IPoolManager> pool = PoolingUtility::CreatePoolManagerDefault(typeid(ChipSpark));
    // std::any_cast needs the exact stored type, which is the pointer to the interface and not to
    // ChipSpark.
    auto out = std::any_cast<std::shared_ptr<IPoolable>>(pool->GetObject());

    ASSERT_NE(std::dynamic_pointer_cast<ChipSpark>(out), nullptr);
    // Wrapped in the pointer type the pool uses, so that it is turned away for not having been
    // handed out rather than for its type.
    pool->ReturnObject(std::shared_ptr<IPoolable>(std::make_shared<ChipSpark>()));
    EXPECT_EQ(std::dynamic_pointer_cast<ChipSpark>(out)->hooks, (std::vector<std::string>{"return", "prepare"}));
    pool->ReturnObject(out);
    EXPECT_EQ(std::dynamic_pointer_cast<ChipSpark>(out)->hooks.back(), "return");
}

TEST(PoolingUtilityPools, RefuseAClassThatWasNeverRegistered) {
    EXPECT_FALSE(PoolingUtility::IsRegistered(typeid(Chip)));
    EXPECT_THROW(PoolingUtility::CreatePoolManagerDefault(typeid(Chip)), std::invalid_argument);
}

// Find returns the index and fills `found`; without a match it returns -1 and resets `found` to
// null. That -1 may be passed straight to Return, which answers false, whereas an index past the
// end, such as 5 with two objects, throws. Count still says 2 after a return, so it is not the
// number in use.
TEST(ListedPool, FindsAmongTheObjectsHandedOut) {
    QARVO::Utill::Lib::ExPool<ChipRef> pool(3, [](int32_t) { return std::make_shared<Chip>(); });
    ChipRef first = pool.Get();
    ChipRef second = pool.Get();
    ChipRef found;

    EXPECT_EQ(pool.Find([&](const ChipRef& chip) { return chip == second; }, found), 1);
    EXPECT_EQ(found, second);
    EXPECT_EQ(pool.Find([](const ChipRef&) { return false; }, found), -1);
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(pool.Return(-1));
    EXPECT_TRUE(pool.Return([&](const ChipRef& chip) { return chip == first; }));
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_THROW(pool.Return(5), std::out_of_range);
}

}  // namespace
