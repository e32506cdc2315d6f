#pragma once

#include "foundation/context/context_store.h"

namespace test_support {

// A fresh set of the game's managers and player cache for one test, as a new run has them: current while
// the holder lives, ended (last made first) with it, after which the process's are current again. A
// fixture declares it before anything that reaches those objects.
class FreshContext {
public:
    FreshContext() : previous_(QARVO::ContextStore::MakeCurrent(store_)) {}
    ~FreshContext() {
        store_.ReleaseAll();
        QARVO::ContextStore::Restore(previous_);
    }
    FreshContext(const FreshContext&) = delete;
    FreshContext& operator=(const FreshContext&) = delete;

private:
    QARVO::ContextStore store_;
    QARVO::ContextStore* previous_;
};

}  // namespace test_support
