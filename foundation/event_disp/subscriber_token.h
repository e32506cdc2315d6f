#pragma once

#include <cstdint>
#include <memory>

namespace QARVO::EventDisp {

// The registration token a subscriber keeps for as long as it lives. A bus records the serial
// (never reused, so a new object at a freed address is never mistaken for an old one) and watches
// the liveness, so that it skips, and never calls, a subscriber that was destroyed while still in
// its tables. A copied or moved subscriber is a new subscriber and gets a token of its own.
class SubscriberToken {
public:
    SubscriberToken();
    SubscriberToken(const SubscriberToken&);
    SubscriberToken& operator=(const SubscriberToken&) { return *this; }

    uint64_t Serial() const { return *serial_; }
    std::weak_ptr<const uint64_t> Liveness() const { return serial_; }

private:
    std::shared_ptr<const uint64_t> serial_;
};

}  // namespace QARVO::EventDisp
