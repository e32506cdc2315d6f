#pragma once

#include <optional>
#include <string>

#include "platform/datetime/date_time.h"

// The narrow interfaces through which the design data store talks to records once every table has
// loaded. Per record, in this order: Verify (keyed tables only), PostProcess, PeriodInit.

// Checks the record against the other tables. Clears `log`, answers true when the record is sound, and
// otherwise appends what is wrong ("key is not in FixedRewardInfo. FixedRewardId: x") and answers false.
class IVerifiable {
public:
    virtual ~IVerifiable() = default;
    virtual bool Verify(std::string& log) const = 0;
};

// Links the record to other records: resolves reward ids, gathers child rows, builds its own lookups.
class IPostProcessable {
public:
    virtual ~IPostProcessable() = default;
    virtual void PostProcess() = 0;
};

// A record with a date window: PeriodInit prepares it after loading and remembers its bounds,
// PeriodReset restores them, InPeriod includes both ends.
class IHasPeriod {
public:
    virtual ~IHasPeriod() = default;
    virtual void PeriodInit() = 0;
    virtual void PeriodReset() = 0;
    virtual bool InPeriod(platform::DateTime dateTime) const = 0;
};

// A data-set record that answers true is left out when the store takes its data set in.
class INonPublic {
public:
    virtual ~INonPublic() = default;
    virtual bool IsNonPublic() const = 0;
};

// The designer's comment of a record.
class IHasComment {
public:
    virtual ~IHasComment() = default;
    virtual std::optional<std::string> GetComment() const = 0;
};

// IKey<> marks a data-set record (the store keeps every one it takes in, for its post-load pass);
// IKey<T> adds the key the store files it under.
template <class T = void>
class IKey;

template <>
class IKey<void> : public IHasComment {};

template <class T>
class IKey : public IKey<void> {
public:
    virtual T Key() const = 0;
};

// A data-set record keyed by text.
class IdKey : public IKey<std::string> {};

// A data-set record that builds a live object from a JSON text of its own when it is read. A record
// whose object is missing (the text is empty or does not read) answers why, and the store leaves it
// out, so that no reader meets a record without its object.
class ILiveObjectRecord {
public:
    virtual ~ILiveObjectRecord() = default;
    virtual std::optional<std::string> LiveObjectFault() const = 0;
};
