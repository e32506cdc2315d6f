/*
 * Keeps the balances of the top bar and animates them after a reward. RefreshValue works out this
 * element's share, adds it to currentValue_ and launches icons; their landing calls
 * OnFlyingComplete, where a money element rolls its number. SetData ends that cycle by dropping
 * the roll and reading the cached balance again. The two paths meet in isFlying_: a refresh during
 * a flight clears it, and the late landing then shows the cached balance instead of rolling. The
 * stamina element adds a countdown in Update, which asks the service when it runs out and starts
 * again only through SetData.
 */
#include "lobby/shell/top/top_info_element.h"

#include <cmath>
#include <string>

#include "app/game_manager.h"
#include "app/services/service_manager.h"
#include "data/static_data/shortcut_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/extensions/number_text.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/top/ui_move_icons.h"
#include "platform/async/fire_and_forget.h"
#include "platform/datetime/time_span.h"
#include "platform/format/format.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/goods/reward_info.h"
#include "player/helpers/money_type_helper.h"
#include "player/helpers/top_info_helper.h"
#include "player/monthly_pass/monthly_fee_helper.h"
#include "player/my_info/my_info.h"
#include "services/neighbours/service_neighbours.h"
#include "ui/helpers/shortcut_helper.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby::MainView::Top {
namespace {

// Key of the record whose reward time the countdown is measured from.
const char* kRestoreStamina = "RestoreStamina";

// An absent record also gives 0, so code that must tell it from an empty balance checks GetMoney
// itself.
int64_t CachedTotal(::MoneyType type) {
    const auto money = MyInfo::GetMoney(type);
    return money ? money->Value() : 0;
}

// The kind sets the size and sound of the flying icons; money without a kind of its own borrows
// gold's.
MoveIconType IconKind(::MoneyType type) {
    switch (type) {
        case ::MoneyType::Jewel: return MoveIconType::Jewel;
        case ::MoneyType::Gold: return MoveIconType::Gold;
        case ::MoneyType::Stamina: return MoveIconType::Stamina;
        default: return MoveIconType::Gold;
    }
}

}  // namespace

::MoneyType TopInfoElement::MoneyType() const { return TopInfoHelper::ToMoneyType(_topInfoType); }

void TopInfoElement::Awake() {
    if (platform::Button* button = _button.Get()) button->onClick.AddListener([this] { OnClick_Top(); });
}

// The click listener captures this, so it must not outlive the element.
void TopInfoElement::OnDestroy() {
    if (platform::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
}

void TopInfoElement::SetData(bool /*login*/) { isFlying_ = false; }

// The gold rate is applied and truncated entry by entry. At a rate of 1.5, two entries of 3 gold
// give 4 + 4 = 8, not the 9 that truncating the sum would give.
int64_t TopInfoElement::RewardAmount(const StaticData::RewardInfo& rewardInfo, ::MoneyType type, bool useIncomeGold) {
    if (!rewardInfo.Monies) return 0;
    int64_t amount = 0;
    for (const auto& money : *rewardInfo.Monies) {
        // Entries are matched by their free kind, so an entry of another type still counts if it
        // maps to this balance.
        if (MoneyTypeHelper::GetFreeMoneyType(money.Type) != type) continue;
        if (money.Type == ::MoneyType::Gold && useIncomeGold) {
            amount += static_cast<int64_t>(std::trunc(static_cast<double>(money.Value) * MonthlyFeeHelper::GetIncomeGold()));
        } else {
            amount += money.Value;
        }
    }
    return amount;
}

void TopInfoElement::RefreshValue(const StaticData::RewardInfo* rewardInfo, bool useIncomeGold) {
    // Set first because the landing callback can run inside this very call, and OnFlyingComplete
    // reads the flag.
    isFlying_ = true;
    const int64_t amount = rewardInfo ? RewardAmount(*rewardInfo, MoneyType(), useIncomeGold) : 0;
    // Nothing in the bundle is for this balance, so it falls back to a plain refresh, which also
    // clears the flag.
    if (!rewardInfo || !rewardInfo->Monies || amount <= 0) {
        SetData(false);
        return;
    }
    // The start is the running value and not the cache, so overlapping rewards chain: from 100, a
    // reward of 20 rolls 100 to 120 and a following 30 rolls 120 to 150.
    const int64_t before = currentValue_;
    currentValue_ += amount;
    UIMoveIcons* icons = UIMoveIcons::Live();  // the one the lobby root holds
    platform::Image* icon = _icon.Get();
    const platform::Vector2 to = _flyingTarget ? _flyingTarget->WorldPosition() : platform::Vector2{};
    // The flight can outlast this element, so the callback holds a reference it can test instead
    // of this.
    platform::Ref<TopInfoElement> self(this);
    auto landed = [self, before, amount] {
        if (TopInfoElement* live = self.Get()) live->OnFlyingComplete(before, before + amount);
    };
    // With no icon layer there is no flight to wait for, and the number rolls at once.
    if (!icons) {
        landed();
        return;
    }
    // The callback is passed as the start callback, which runs when the first icon arrives and not
    // when the last one does.
    icons->SetData(icon ? icon->Sprite() : nullptr, IconKind(MoneyType()), amount, to, landed, {}, false);
}

void TopInfoElement::OnFlyingComplete(int64_t /*before*/, int64_t /*after*/) {}

void TopInfoElement::OnClick_Top() {
    // With the shop already on top, a tap is ignored and does not open it again.
    if (::UI::BasePopup* top = ::UI::BasePopup::LastPopup(); top && top->Owner().Name() == "ShopPopup") return;
    // A locked shop or summon stays shut here as it does behind its lobby icon, with the icon's toast.
    auto play = [](ShortcutType type, const char* category) {
        const ContentIconType content = type == ShortcutType::Summon ? ContentIconType::Summon : ContentIconType::Shop;
        if (MainView::UIContentIcon::IsLockedNow(content)) {
            if (const auto toast = MainView::UIContentIcon::LockToast(content)) Server::Service::ServiceNeighbours::Toast(*toast);
            return;
        }
        const ShortcutInfo shortcut{type, category};
        ShortcutHelper::Play(&shortcut);
    };
    switch (_topInfoType) {
        case ::TopInfoType::Stamina: play(ShortcutType::Shop, "Free"); break;
        case ::TopInfoType::Jewel:
            // In Japanese a jewel tap opens the paid and free breakdown instead of the shop; the
            // message reaches LobbyTopMain, which shows the panel.
            if (LocaleManager::Instance().CurrentLanguage == platform::SystemLanguage::Japanese) {
                EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnShowMoneyDetail);
                break;
            }
            play(ShortcutType::Shop, "Money");
            break;
        case ::TopInfoType::Gold: play(ShortcutType::Shop, "Money"); break;
        case ::TopInfoType::CharacterPiece:
        case ::TopInfoType::CharacterSoul: play(ShortcutType::Summon, "CharacterBox"); break;
        default: break;
    }
}

void MoneyElement::SetData(bool login) {
    // The roll is ended before the label is written, since a later step of it would overwrite the
    // cached balance.
    _sequence.Complete();
    _sequence = {};
    currentValue_ = CachedTotal(MoneyType());
    if (platform::Text* value = _value.Get()) value->SetText(Extensions::ToCommaString(currentValue_));
    TopInfoElement::SetData(login);
}

void MoneyElement::OnFlyingComplete(int64_t before, int64_t after) {
    // A refresh came in while the icons were flying, so before and after are out of date and the
    // cache is shown instead.
    if (!isFlying_) {
        SetData(false);
        return;
    }
    // The step function holds only the label's reference, so it does not depend on this element
    // being alive.
    platform::Ref<platform::Text> value = _value;
    _sequence = platform::TweenFloat(static_cast<float>(before), static_cast<float>(after), kRollSeconds, [value](float shown) {
        if (platform::Text* live = value.Get()) live->SetText(Extensions::ToCommaString(static_cast<int64_t>(std::llround(shown))));
    });
}

std::string MoneyElement::ValueText() const {
    const platform::Text* value = _value.Get();
    return value ? value->GetText() : std::string();
}

// Replaces the money version instead of calling it, so it has to end the roll and clear isFlying_
// itself.
void StaminaElement::SetData(bool login) {
    _sequence.Complete();
    _sequence = {};
    currentValue_ = CachedTotal(::MoneyType::Stamina);
    SetStamina();
    if (login) {
        // At login the countdown is held back while the service is asked; a later SetData(false)
        // starts it.
        _updateRemainTime = false;
        AskStaminaByTime();
    } else if (!_updateRemainTime && MyInfo::GetMoney(::MoneyType::Stamina)) {
        // Written right away, because Update writes only once its counter has reached a second.
        ShowRemainTime(ElapsedSeconds());
        _updateRemainTime = true;
    }
    if (auto* rect = Owner().GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    isFlying_ = false;
}

void StaminaElement::RefreshValue(const StaticData::RewardInfo* rewardInfo, bool useIncomeGold) {
    // On the flying path the base method writes no text, so the maximum is brought up to date
    // here.
    SetMaxText();
    TopInfoElement::RefreshValue(rewardInfo, useIncomeGold);
}

void StaminaElement::SetMaxText() {
    const int64_t maximum = kBaseMaxStamina + MonthlyFeeHelper::GetAddMaxStamina();
    if (platform::Text* text = _maxValue.Get()) text->SetText(platform::Format("/{0}", maximum));
}

void StaminaElement::SetStamina() {
    // Without a stamina record the countdown stops and the texts keep their last content.
    if (!MyInfo::GetMoney(::MoneyType::Stamina)) {
        _updateRemainTime = false;
        return;
    }
    const int64_t maximum = kBaseMaxStamina + MonthlyFeeHelper::GetAddMaxStamina();
    if (platform::Text* value = _value.Get()) value->SetText(platform::Format("{0}", currentValue_));
    SetMaxText();
    // The panel shows only below the maximum: with no addition to the base of 30, a balance of 29
    // shows it and 30 hides it.
    if (platform::SceneObject* panel = _staminaTimePanel.Get()) panel->SetActive(CachedTotal(::MoneyType::Stamina) < maximum);
}

double StaminaElement::ElapsedSeconds() const {
    const auto* record = MyInfo::TimeRewards().Find(kRestoreStamina);
    // With no record the wait counts as just begun, which shows the full five minutes.
    if (record == nullptr || !*record) return 0;
    return (GameManager::Instance().ServerTime().Utc - (*record)->RewardTime).TotalSeconds();
}

// Fractions are cut off: 12.5 seconds elapsed leave 287.5, so 287 is shown as 04:47. Past 300
// seconds it stays at 00:00.
void StaminaElement::ShowRemainTime(double elapsed) {
    const double remain = std::max(0.0, kRestoreSeconds - elapsed);
    const auto seconds = static_cast<int64_t>(remain);
    auto twoDigits = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    if (platform::Text* text = _timeText.Get()) text->SetText(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

// The answer is not awaited here, and this call does not restart the countdown.
void StaminaElement::AskStaminaByTime() {
    PlayerServices* player = ServiceManager::Instance().Player.get();
    if (player) platform::FireAndForget(player->Stamina.AddByTime(), "the stamina by time");
}

void StaminaElement::Update() {
    if (!_updateRemainTime) return;
    unScaledTime += platform::GameLoop::Current().GetClock().UnscaledDeltaTime();
    if (unScaledTime < 1.0F) return;
    // The fraction above a second is dropped without causing drift, since the remaining time is
    // worked out from the server time on each pass.
    unScaledTime = 0;
    const double elapsed = ElapsedSeconds();
    if (elapsed >= kRestoreSeconds) {
        // Cleared before asking, so the service gets one request and not another each second while
        // the answer is pending.
        _updateRemainTime = false;
        AskStaminaByTime();
        return;
    }
    ShowRemainTime(elapsed);
}

// All three settings are needed: at zero alpha alone the element would be invisible but could
// still take taps.
void StaminaElement::ToggleShow(bool isShow) {
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(isShow ? 1.0F : 0.0F);
    group->SetInteractable(isShow);
    group->SetBlocksRaycasts(isShow);
}

std::string StaminaElement::TimeText() const {
    const platform::Text* text = _timeText.Get();
    return text ? text->GetText() : std::string();
}

// Reports the panel's own flag; it does not tell whether ToggleShow has hidden the whole element.
bool StaminaElement::IsTimePanelShown() const {
    const platform::SceneObject* panel = _staminaTimePanel.Get();
    return panel && panel->ActiveSelf();
}

}  // namespace QARVO::Lobby::MainView::Top
