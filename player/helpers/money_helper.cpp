/*
 * Converts shop payment kinds to money kinds and spends from the cached balances.
 */
#include "player/helpers/money_helper.h"

#include <memory>

#include "player/document_batch.h"
#include "player/my_info/my_info.h"

MoneyType MoneyHelper::ConvertToMoneyType(PaymentType type) {
    switch (type) {
        case PaymentType::Jewel: return MoneyType::Jewel;
        case PaymentType::Gold: return MoneyType::Gold;
        default: return MoneyType::Undefined;
    }
}

ErrorCode MoneyHelper::UseMoney(QARVO::Model::DB::IDocumentBatch& batch, MoneyType type, int64_t amount,
                                QARVO::Server::InternalService::LogAndProgress* progress) {
    // This also catches the Undefined that ConvertToMoneyType gives for other payments, before any
    // balance is looked up.
    if (type != MoneyType::Jewel && type != MoneyType::Gold) return ErrorCode::InvalidCondition;
    auto spent = std::make_shared<QARVO::Model::DB::Money>(*MyInfo::GetMoney(type));
    // The progress object is handed on to Spend and not touched here.
    if (!spent->Spend(amount, progress)) return ErrorCode::NotEnough;
    batch.AddSetBatch(*spent);
    MyInfo::Monies().Set(type, spent);
    spent->NotifyUse();
    return ErrorCode::SUCCESS;
}
