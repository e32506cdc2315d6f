/*
 * Declares the popup that holds the monthly pass tiers and their shared entrance animation. Init
 * is the entry point once the popup is open, while RefreshData is the part that can be repeated on
 * its own.
 */
#pragma once

#include "lobby/screens/pass/monthly_fee_element.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby::Shop {

// The four monthly pass tiers side by side, each with its benefits and its daily reward; the tiers
// and the terms button pop in one after another.
class MonthlyFeePopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "MonthlyFeePopup";
    // Handed to the popup opener and reset to null in OnDestroy, so check it before use.
    static inline MonthlyFeePopup* Instance = nullptr;
    static constexpr double kPopSeconds = 0.2;
    // Half of kPopSeconds, so each pop starts while the one before it is still growing. A step as
    // long as the pop would play them strictly in turn.
    static constexpr double kPopStep = 0.1;

    // Fire-and-forget.
    static void Show();

    void Init();
    void RefreshData();
    void OnMonthlyFeeReceive();

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        // Init dereferences all four tiers, hence Required; the terms button is tested for null
        // wherever it is used.
        fields.Reference("_normal", &MonthlyFeePopup::_normal, platform::Need::Required)
            .Reference("_premium", &MonthlyFeePopup::_premium, platform::Need::Required)
            .Reference("_jewel_VIP", &MonthlyFeePopup::_jewel_VIP, platform::Need::Required)
            .Reference("_jewel_VVIP", &MonthlyFeePopup::_jewel_VVIP, platform::Need::Required)
            .Reference("_termsOfServiceBt", &MonthlyFeePopup::_termsOfServiceBt);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Task<void> Open();

    platform::Ref<Pass::MonthlyFeeElement> _normal;
    platform::Ref<Pass::MonthlyFeeElement> _premium;
    platform::Ref<Pass::MonthlyFeeElement> _jewel_VIP;
    platform::Ref<Pass::MonthlyFeeElement> _jewel_VVIP;
    platform::Ref<platform::Button> _termsOfServiceBt;
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::Shop
