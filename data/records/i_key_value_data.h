#pragma once

// A record of a keyed design table: Key is where the table files it. The table reads it once, when the
// record is added, and again to name a record that fails verification. A record may answer several
// key types (an integer id is also its own text key); callers pick one through this interface.
template <class T>
class IKeyValueData {
public:
    virtual ~IKeyValueData() = default;
    virtual T Key() const = 0;
};
