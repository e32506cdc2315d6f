/*
 * Draws each token's serial from one process-wide atomic counter that starts at 1; copying a token
 * draws a new one too.
 */
#include "foundation/event_disp/subscriber_token.h"

#include <atomic>

namespace QARVO::EventDisp {
namespace {

uint64_t NextSerial() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

SubscriberToken::SubscriberToken() : serial_(std::make_shared<const uint64_t>(NextSerial())) {}

SubscriberToken::SubscriberToken(const SubscriberToken&) : SubscriberToken() {}

}  // namespace QARVO::EventDisp
