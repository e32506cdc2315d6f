/*
 * Logs and counts review requests; the count lasts as long as the process.
 */
#include "platform/online/review_prompt.h"

#include "platform/core/log.h"

namespace platform::online {
namespace {
int requests = 0;
}

void ReviewPrompt::RequestReview() {
    ++requests;
    Log::Info("Review prompt asked");
}

int ReviewPrompt::RequestCount() { return requests; }

}  // namespace platform::online
