/*
 * Keeps one balance in two parts and announces its use. Use runs Spend and, only if that succeeds,
 * NotifyUse; a caller of Spend has to call NotifyUse itself. The event names the kind of money and
 * carries no amount.
 */
#include "player/db/money.h"

#include <memory>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "player/helpers/top_info_helper.h"
#include "player/db/log_and_progress.h"

namespace QARVO::Model::DB {

Money::Money(::MoneyType type, int64_t free, int64_t paid) : Type(platform::EnumToString(type)), Free(free), Paid(paid) {}

int64_t Money::Value() const { return Free + Paid; }

::MoneyType Money::MoneyType() const { return platform::EnumParse<::MoneyType>(Type).value_or(::MoneyType::Undefined); }

Money& Money::Add(int64_t delta, Server::InternalService::LogAndProgress*, bool paid) {
    (paid ? Paid : Free) += delta;
    return *this;
}

bool Money::Use(int64_t delta, Server::InternalService::LogAndProgress* progress) {
    if (!Spend(delta, progress)) return false;
    NotifyUse();
    return true;
}

bool Money::Spend(int64_t delta, Server::InternalService::LogAndProgress* progress) {
    // Nothing is changed or recorded before this test, so a refused spend leaves no trace in the
    // balance or the progress.
    if (Value() < delta) return false;
    if (progress != nullptr) progress->MoneyChange(MoneyType(), delta, false);
    if (Free >= delta) {
        Free -= delta;
    } else if (Free > 0) {
        // With Free 30, Paid 100 and a delta of 50, Paid gives the missing 20 and ends at 80. Free
        // must still hold its old value here, so it is zeroed afterwards.
        Paid -= delta - Free;
        Free = 0;
    } else {
        Paid -= delta;
    }
    return true;
}

void Money::NotifyUse() const {
    auto param = std::make_shared<EventDisp::RefreshTopInfoParam>();
    param->TopInfoType = TopInfoHelper::ToTopInfoType(MoneyType());
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnUseMoney, param);
}

std::string Money::GetToString() const {
    return "Money => Type : " + Type + ", Free : " + std::to_string(Free) + ", Paid : " + std::to_string(Paid);
}

}  // namespace QARVO::Model::DB
