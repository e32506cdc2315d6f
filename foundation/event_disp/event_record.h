#pragma once

namespace QARVO::EventDisp {

// Root of every record that the buses carry by reference. It lets the bus check at run time that a
// sent record fits the record type a handler declares (that class or one derived from it).
class EventRecord {
public:
    virtual ~EventRecord() = default;

protected:
    EventRecord() = default;
    EventRecord(const EventRecord&) = default;
    EventRecord& operator=(const EventRecord&) = default;
};

// Base of the parameter records of the event catalogue; a handler that ignores its parameter
// declares this type, and then accepts every record derived from it and none.
class EventParamType : public EventRecord {
protected:
    EventParamType() = default;
};

}  // namespace QARVO::EventDisp
