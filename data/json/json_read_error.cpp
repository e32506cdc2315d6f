/*
 * Builds the error's path from the inside out and refreshes the message after each step.
 */
#include "data/json/json_read_error.h"

void JsonReadError::AddMemberContext(std::string_view member) {
    // Put before "[3]", the member "Rewards" gives "Rewards[3]"; before "Count" it gives
    // "Rewards.Count".
    if (path_.empty() || path_.front() == '[') {
        path_.insert(0, member);
    } else {
        path_.insert(0, std::string(member) + ".");
    }
    Compose();
}

void JsonReadError::AddIndexContext(size_t index) {
    const std::string element = "[" + std::to_string(index) + "]";
    path_.insert(0, path_.empty() || path_.front() == '[' ? element : element + ".");
    Compose();
}

void JsonReadError::Compose() { message_ = path_.empty() ? detail_ : path_ + ": " + detail_; }
