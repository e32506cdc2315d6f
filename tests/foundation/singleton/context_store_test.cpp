/*
 * Checks that each ContextStore holds its own singletons and ends them in the reverse order of
 * their making. The test types add a word to the shared Ended() list in their destructors, so that
 * list shows the order. A test makes a local store current, uses Instance() or Get, and restores
 * the previous store before the local one goes out of scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/context/context_store.h"
#include "foundation/singleton.h"

namespace context_store_test {

std::vector<std::string>& Ended() {
    static std::vector<std::string> ended;
    return ended;
}

class Bus : public Singleton<Bus> {
public:
    ~Bus() override { Ended().push_back("bus"); }
    int subscribers = 0;
};

// Subscribes to the bus while it is made and leaves it when released, as the service registry does.
class Registry : public Singleton<Registry> {
public:
    // Asking for the bus here completes its making before the registry's own, which places the
    // registry later in the order and so earlier at the end.
    Registry() { ++Bus::Instance().subscribers; }
    ~Registry() override { Ended().push_back("registry"); }
    void Release() override {
        --Bus::Instance().subscribers;
        // The base call comes last because it can end this object.
        Singleton<Registry>::Release();
    }
};

struct Cache {
    ~Cache() { Ended().push_back("cache"); }
    int value = 0;
};

class ContextStoreTest : public testing::Test {
protected:
    ContextStoreTest() { Ended().clear(); }
};

TEST_F(ContextStoreTest, EndsItsObjectsLastMadeFirstSoAReleaseStillReachesWhatItNeeds) {
    {
        QARVO::ContextStore store;
        QARVO::ContextStore* previous = QARVO::ContextStore::MakeCurrent(store);
        store.Get<Cache>().value = 1;
        Registry::Instance();  // makes the bus while it is made: the bus's making ends first
        EXPECT_EQ(Bus::Instance().subscribers, 1);
        QARVO::ContextStore::Restore(previous);
        // Restoring the previous store ends nothing; the objects go when the local store's scope
        // closes.
        EXPECT_TRUE(Ended().empty());
    }
    // The registry left the bus (which still existed) before the bus ended.
    EXPECT_EQ(Ended(), (std::vector<std::string>{"registry", "bus", "cache"}));
}

TEST_F(ContextStoreTest, EachStoreHasItsOwnObjectsAndTheOldOnesComeBackWithTheirStore) {
    Bus& outer = Bus::Instance();
    // The 5 marks this bus, so a fresh one, which starts at 0, can be told from it.
    outer.subscribers = 5;
    {
        QARVO::ContextStore store;
        QARVO::ContextStore* previous = QARVO::ContextStore::MakeCurrent(store);
        EXPECT_FALSE(Bus::IsInit());
        EXPECT_NE(&Bus::Instance(), &outer);
        EXPECT_EQ(Bus::Instance().subscribers, 0);
        QARVO::ContextStore::Restore(previous);
    }
    EXPECT_EQ(&Bus::Instance(), &outer);
    EXPECT_EQ(Bus::Instance().subscribers, 5);
    // This bus was made outside the local store, so the test has to release it itself.
    outer.Release();
}

TEST_F(ContextStoreTest, AnObjectReleasedAndMadeAgainEndsInTheOrderOfItsNewMaking) {
    {
        QARVO::ContextStore store;
        QARVO::ContextStore* previous = QARVO::ContextStore::MakeCurrent(store);
        Bus::Instance();
        store.Get<Cache>();
        // The order of making was bus, cache; after this release and the next use it is cache,
        // bus. The list therefore reads bus for the release, then bus and cache when the store
        // ends.
        Bus::Instance().Release();
        EXPECT_EQ(Ended(), std::vector<std::string>{"bus"});
        Bus::Instance().subscribers = 2;  // made again, after the cache
        QARVO::ContextStore::Restore(previous);
    }
    EXPECT_EQ(Ended(), (std::vector<std::string>{"bus", "bus", "cache"}));
}

}  // namespace context_store_test
