#pragma once

#include <cstdint>
#include <memory>

#include "data/vocabulary/money_type.h"
#include "foundation/event_disp/params/top_info_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::StaticData {
class RewardInfo;
}

namespace QARVO::Lobby::MainView::Top {

// One balance of the lobby top bar. A reward that raises it sends flying icons to it, and the number
// rolls to the new value when the first icon lands; a plain refresh ends any roll on the cached balance.
class TopInfoElement : public platform::Component {
public:
    static constexpr double kRollSeconds = 0.5;

    ::TopInfoType TopInfoType() const { return _topInfoType; }
    ::MoneyType MoneyType() const;
    int64_t CurrentValue() const { return currentValue_; }
    bool IsFlying() const { return isFlying_; }

    virtual void SetData(bool login);
    virtual void RefreshValue(const StaticData::RewardInfo* rewardInfo, bool useIncomeGold);
    virtual void OnFlyingComplete(int64_t before, int64_t after);
    void OnClick_Top();

    // The amount of the bundle that goes to a balance of this money kind.
    static int64_t RewardAmount(const StaticData::RewardInfo& rewardInfo, ::MoneyType type, bool useIncomeGold);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_topInfoType", &TopInfoElement::_topInfoType)
            .Reference("_button", &TopInfoElement::_button)
            .Reference("_icon", &TopInfoElement::_icon)
            .Reference("_flyingTarget", &TopInfoElement::_flyingTarget);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    ::TopInfoType _topInfoType = ::TopInfoType::Undefined;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::RectTransform> _flyingTarget;
    int64_t currentValue_ = 0;
    bool isFlying_ = false;
};

// A money balance: the cached total, free and paid together.
class MoneyElement : public TopInfoElement {
public:
    void SetData(bool login) override;
    void OnFlyingComplete(int64_t before, int64_t after) override;
    std::string ValueText() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        TopInfoElement::DeclareFields(fields);
        fields.Reference("_value", &MoneyElement::_value);
    }

protected:
    platform::Ref<platform::Text> _value;
    platform::Tween _sequence;
};

// The stamina balance with its maximum and the countdown to the next point, which asks the stamina
// service for the stamina due when it runs out.
class StaminaElement : public MoneyElement {
public:
    static constexpr int64_t kBaseMaxStamina = 30;
    static constexpr double kRestoreSeconds = 300;

    void SetData(bool login) override;
    void RefreshValue(const StaticData::RewardInfo* rewardInfo, bool useIncomeGold) override;
    void ToggleShow(bool isShow);
    bool IsCountingDown() const { return _updateRemainTime; }
    std::string TimeText() const;
    bool IsTimePanelShown() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        MoneyElement::DeclareFields(fields);
        fields.Reference("_staminaTimePanel", &StaminaElement::_staminaTimePanel)
            .Reference("_timeText", &StaminaElement::_timeText)
            .Reference("_maxValue", &StaminaElement::_maxValue)
            .Reference("_canvasGroup", &StaminaElement::_canvasGroup);
    }

protected:
    void Update() override;

private:
    void SetStamina();
    void SetMaxText();
    double ElapsedSeconds() const;
    void ShowRemainTime(double elapsed);
    void AskStaminaByTime();

    platform::Ref<platform::SceneObject> _staminaTimePanel;
    platform::Ref<platform::Text> _timeText;
    platform::Ref<platform::Text> _maxValue;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    bool _updateRemainTime = false;
    float unScaledTime = 0;
};

}  // namespace QARVO::Lobby::MainView::Top
