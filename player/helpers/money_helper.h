#pragma once

#include <cstdint>

#include "data/static_data/shop_vocabulary.h"
#include "data/vocabulary/money_type.h"
#include "player/db/error_code.h"

namespace QARVO::Model::DB {
class IDocumentBatch;
}

namespace QARVO::Server::InternalService {
class LogAndProgress;
}

// Spending jewels or gold for the shop.
class MoneyHelper {
public:
    static MoneyType ConvertToMoneyType(PaymentType type);

    // Spends `amount` of the cached balance of `type` (Jewel or Gold) on a copy, queues the copy and
    // caches it, and only then tells the top bar, so that listeners read the new balance.
    // InvalidCondition for other kinds and NotEnough for a short balance, leaving cache and batch as
    // they were.
    static ErrorCode UseMoney(QARVO::Model::DB::IDocumentBatch& batch, MoneyType type, int64_t amount,
                              QARVO::Server::InternalService::LogAndProgress* progress);
};
