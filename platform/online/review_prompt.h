#pragma once

namespace platform::online {

// The platform's in-app review prompt. This machine has no store to review in: the request is
// logged and counted, nothing is shown.
class ReviewPrompt {
public:
    static void RequestReview();
    static int RequestCount();
};

}  // namespace platform::online
