#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace QARVO {

// The objects of one game run that the game reaches by their kind from anywhere (the event buses, the
// service registry, the store manager, the player cache, ...), one per kind. The game's context owns one
// store and makes it current while it lives; without a context (tools, tests of one part) a store of the
// process is current. An object is made on first use and noted in the order its making finished, so that
// the store's end releases them last made first: an object that reached another while it was made (a
// registry subscribing to the bus) goes before it. Main thread only; no lock.
class ContextStore {
public:
    ContextStore() = default;
    ContextStore(const ContextStore&) = delete;
    ContextStore& operator=(const ContextStore&) = delete;
    ~ContextStore() { ReleaseAll(); }

    // Releases every object, last made first, each while this store is current; an object that a release
    // makes again is released too.
    void ReleaseAll();

    // The store that the kinds' static names reach now.
    static ContextStore& Current();
    // Makes `store` current until Restore is given what this returned.
    static ContextStore* MakeCurrent(ContextStore& store);
    static void Restore(ContextStore* previous);

    // How the store's end lets go of an object: by default it drops its hold; a kind whose release clears
    // its own state first (a registry unsubscribing) passes that.
    using Release = void (*)(ContextStore&);

    // The object of kind T, made with `make` (a function returning std::shared_ptr<T>) when there is none.
    template <class T, class Make>
    T& GetOrMake(Make&& make, Release release = nullptr) {
        if (Entry* entry = Find(IndexOf<T>()); entry && entry->object) return *static_cast<T*>(entry->object.get());
        std::shared_ptr<T> made = make();
        Entry& entry = EntryOf(IndexOf<T>());
        // Making it may have reached for it again (a constructor asking for its own kind): keep the first.
        if (!entry.object) {
            entry.object = std::move(made);
            entry.release = release ? release : [](ContextStore& store) { store.template Forget<T>(); };
            std::erase(made_, IndexOf<T>());
            made_.push_back(IndexOf<T>());
        }
        return *static_cast<T*>(entry.object.get());
    }

    // The object of kind T, made by its default constructor when there is none.
    template <class T>
    T& Get() {
        return GetOrMake<T>([] { return std::make_shared<T>(); });
    }

    template <class T>
    std::shared_ptr<T> Shared() {
        Get<T>();
        return std::static_pointer_cast<T>(EntryOf(IndexOf<T>()).object);
    }

    template <class T>
    bool Has() const {
        const Entry* entry = Find(IndexOf<T>());
        return entry && entry->object;
    }

    // Drops the store's hold of the object of kind T; it is destroyed here unless someone else holds it.
    template <class T>
    void Forget() {
        const size_t index = IndexOf<T>();
        if (index >= entries_.size()) return;
        // Moved out first, so that a destructor reaching for its own kind finds the slot empty.
        std::shared_ptr<void> dropped = std::move(entries_[index].object);
        entries_[index].release = nullptr;
    }

private:
    struct Entry {
        std::shared_ptr<void> object;
        Release release = nullptr;
    };

    static size_t NextIndex();

    template <class T>
    static size_t IndexOf() {
        static const size_t index = NextIndex();
        return index;
    }

    Entry* Find(size_t index) { return index < entries_.size() ? &entries_[index] : nullptr; }
    const Entry* Find(size_t index) const { return index < entries_.size() ? &entries_[index] : nullptr; }

    Entry& EntryOf(size_t index) {
        if (index >= entries_.size()) entries_.resize(index + 1);
        return entries_[index];
    }

    std::vector<Entry> entries_;
    // Indexes of the objects in the order their making finished (each once); may hold forgotten ones.
    std::vector<size_t> made_;
};

}  // namespace QARVO
