/*
 * Checks that a plain Singleton is made on first use, dropped by Release and made afresh on the
 * next use, and that an overriding Release can clear its own state before calling the base.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/singleton.h"

namespace singleton_test {

class Ledger : public Singleton<Ledger> {
public:
    int entries = 0;
};

// Clears what it holds before letting the base drop it.
class Cache : public Singleton<Cache> {
public:
    std::shared_ptr<int> held = std::make_shared<int>(7);
    void Release() override {
        held.reset();
        Singleton<Cache>::Release();
    }
};

TEST(PlainSingleton, IsCreatedOnFirstUseAndAfreshAfterRelease) {
    EXPECT_FALSE(Ledger::IsInit());
    Ledger::Instance().entries = 3;
    EXPECT_TRUE(Ledger::IsInit());
    // Keeps the released object alive, so its address can't be reused and the comparison with the
    // new instance means something.
    std::shared_ptr<Ledger> before = Ledger::Shared();

    Ledger::Instance().Release();

    EXPECT_FALSE(Ledger::IsInit());
    EXPECT_NE(&Ledger::Instance(), before.get());
    EXPECT_EQ(Ledger::Instance().entries, 0);
    EXPECT_EQ(before->entries, 3);
}

TEST(PlainSingleton, AnOverriddenReleaseClearsItsOwnStateToo) {
    std::shared_ptr<Cache> before = Cache::Shared();
    // `before` keeps the cache itself alive, so this can expire only through the reset in Release.
    std::weak_ptr<int> held = before->held;

    Cache::Instance().Release();

    EXPECT_TRUE(held.expired());
    EXPECT_FALSE(Cache::IsInit());
}

}  // namespace singleton_test
