/*
 * Turns a money spend into a progress delta, sent through the virtual AddProgress so that an
 * override sees it.
 */
#include "player/db/log_and_progress.h"

namespace QARVO::Server::InternalService {

namespace {

std::string_view SpendKey(MoneyType type) {
    switch (type) {
        case MoneyType::Gold: return "Use_Gold";
        case MoneyType::Jewel: return "Use_Jewel";
        case MoneyType::Stamina: return "Use_Stamina";
        default: return {};
    }
}

uint64_t Magnitude(int64_t amount) {
    // Negating as unsigned avoids signed overflow: -5 gives 5, and the lowest int64_t gives 2^63.
    return amount < 0 ? uint64_t{0} - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
}

}  // namespace

void LogAndProgress::MoneyChange(MoneyType type, int64_t amount, bool isGain) {
    const std::string_view key = SpendKey(type);
    if (isGain || amount == 0 || key.empty()) return;
    AddProgress(key, Magnitude(amount));
}

}  // namespace QARVO::Server::InternalService
