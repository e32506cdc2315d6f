#include "foundation/context/context_store.h"

namespace QARVO {

namespace {

ContextStore*& CurrentStore() {
    static ContextStore* current = nullptr;
    return current;
}

ContextStore& ProcessStore() {
    // Never destroyed: objects of the process's store may be reached by other statics' destructors at exit.
    static ContextStore* const store = new ContextStore();
    return *store;
}

}  // namespace

void ContextStore::ReleaseAll() {
    while (!made_.empty()) {
        const size_t index = made_.back();
        made_.pop_back();
        Entry& entry = entries_[index];
        if (!entry.object) continue;
        const Release release = entry.release;
        // The release runs while this store is current, so what it reaches is this store's.
        ContextStore* previous = MakeCurrent(*this);
        release(*this);
        Restore(previous);
        // A release that kept the object (or left its slot filled) still lets go of it here.
        if (index < entries_.size() && entries_[index].object) entries_[index].object.reset();
    }
}

ContextStore& ContextStore::Current() {
    ContextStore* current = CurrentStore();
    return current ? *current : ProcessStore();
}

ContextStore* ContextStore::MakeCurrent(ContextStore& store) {
    ContextStore* previous = CurrentStore();
    CurrentStore() = &store;
    return previous;
}

void ContextStore::Restore(ContextStore* previous) { CurrentStore() = previous; }

size_t ContextStore::NextIndex() {
    static size_t next = 0;
    return next++;
}

}  // namespace QARVO
