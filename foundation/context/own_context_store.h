#pragma once

#include "foundation/context/context_store.h"

namespace QARVO {

// A store of one's own, current while its holder lives: the kinds' static names reach its objects. Its end
// releases them (last made first) and makes the earlier store current again; a holder that must do more
// while its objects are gone and its store still current releases them first (ReleaseAll).
class OwnContextStore {
public:
    OwnContextStore() : previous_(ContextStore::MakeCurrent(store_)) {}
    ~OwnContextStore() {
        store_.ReleaseAll();
        ContextStore::Restore(previous_);
    }
    OwnContextStore(const OwnContextStore&) = delete;
    OwnContextStore& operator=(const OwnContextStore&) = delete;

    void ReleaseAll() { store_.ReleaseAll(); }

private:
    ContextStore store_;
    ContextStore* previous_;
};

}  // namespace QARVO
