#pragma once

#include <optional>

namespace QARVO::Model::DB {

// A design record that a document looks up on first use and keeps. A copy of the document starts
// without it, since copies may change the fields the lookup depends on. A lookup that finds nothing
// keeps nothing, so the next read looks again.
//
// Lifetime: the record belongs to the design data store and stays valid until the store is unloaded.
template <class TRecord>
class CachedLookup {
public:
    CachedLookup() = default;
    CachedLookup(const CachedLookup&) {}
    CachedLookup& operator=(const CachedLookup&) {
        record_ = nullptr;
        return *this;
    }

    template <class Lookup>
    const TRecord* Get(Lookup lookup) const {
        if (record_ == nullptr) record_ = lookup();
        return record_;
    }

private:
    mutable const TRecord* record_ = nullptr;
};

// A value a document derives from its fields on first read and keeps; a copy derives it again.
template <class TValue>
class CachedValue {
public:
    CachedValue() = default;
    CachedValue(const CachedValue&) {}
    CachedValue& operator=(const CachedValue&) {
        value_.reset();
        return *this;
    }

    template <class Compute>
    const TValue& Get(Compute compute) const {
        if (!value_) value_ = compute();
        return *value_;
    }

private:
    mutable std::optional<TValue> value_;
};

}  // namespace QARVO::Model::DB
