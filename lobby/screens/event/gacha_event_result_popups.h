#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/static_data/unloaded_event_rows.h"
#include "data/vocabulary/grade.h"
#include "platform/anim/animator.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "player/goods/reward_info.h"
#include "ui/helpers/game_object_variation.h"
#include "ui/popup/base_popup.h"
#include "ui/visual/ui_variation.h"

namespace QARVO::Lobby::Event {

// The best grade among a drawn bundle's items (each item's drawn grade, else its row's): none when
// there is no bundle or it has no item list, Undefined for an empty list.
std::optional<::Grade> HighestGrade(const StaticData::RewardInfo* rewardInfo);

// The box opening of a gacha draw: the box takes the look of the best grade drawn, plays its
// opening and then the plain reward popup; a tap skips to the reward popup.
class GachaEventV1ResultPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "GachaEventV1ResultPopup";
    static constexpr const char* kNoneKey = "none";
    static inline GachaEventV1ResultPopup* Instance = nullptr;

    // Fire-and-forget.
    static void Show(const StaticData::GachaEventInfo& gachaEventInfo, std::shared_ptr<StaticData::RewardInfo> rewardInfo);

    void SetData(const StaticData::GachaEventInfo& gachaEventInfo, std::shared_ptr<StaticData::RewardInfo> rewardInfo);
    void OnClick_Skip();

    const platform::Sequence& Timeline() const { return _sequence; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Value("_boxAnimationTime", &GachaEventV1ResultPopup::_boxAnimationTime)
            .Value("_endWaitTime", &GachaEventV1ResultPopup::_endWaitTime)
            .Reference("_animator", &GachaEventV1ResultPopup::_animator)
            .Reference("_variation", &GachaEventV1ResultPopup::_variation, platform::Need::Required)
            .Reference("_skipPanel", &GachaEventV1ResultPopup::_skipPanel, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Task<void> Open(std::string gachaEventId, std::shared_ptr<StaticData::RewardInfo> rewardInfo);
    void Finish();

    float _boxAnimationTime = 0;
    float _endWaitTime = 0;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<::UI::GameObjectVariation> _variation;
    platform::Ref<platform::Button> _skipPanel;
    const StaticData::GachaEventInfo* _gachaEventInfo = nullptr;
    std::shared_ptr<StaticData::RewardInfo> _rewardInfo;
    platform::Sequence _sequence;
};

// The capsule machine's capsule: once a skip was asked for, it starts at its end whenever it shows.
class GachaEventV2Animation : public platform::Component {
public:
    void SetSkip(bool onSkip) { _onSkip = onSkip; }
    bool OnSkip() const { return _onSkip; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_animator", &GachaEventV2Animation::_animator);
    }

protected:
    void OnEnable() override;

private:
    platform::Ref<platform::Animator> _animator;
    bool _onSkip = false;
};

// The capsule machine of a gacha draw: effect, capsule colours and sound follow the best grade
// drawn (the legendary sound only for the base legendary grade), then the plain reward popup; a tap
// skips to it.
class GachaEventV2ResultPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "GachaEventV2ResultPopup";
    static inline GachaEventV2ResultPopup* Instance = nullptr;

    // Fire-and-forget.
    static void Show(const StaticData::GachaEventInfo& gachaEventInfo, std::shared_ptr<StaticData::RewardInfo> rewardInfo);

    void SetData(const StaticData::GachaEventInfo& gachaEventInfo, std::shared_ptr<StaticData::RewardInfo> rewardInfo);
    void OnClick_Skip();

    const platform::Sequence& Timeline() const { return _sequence; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Value("_animationTime", &GachaEventV2ResultPopup::_animationTime)
            .Value("_endWaitTime", &GachaEventV2ResultPopup::_endWaitTime)
            .Reference("_machineAnimator", &GachaEventV2ResultPopup::_machineAnimator)
            .Reference("_animation", &GachaEventV2ResultPopup::_animation)
            .Reference("_effectVariation", &GachaEventV2ResultPopup::_effectVariation, platform::Need::Required)
            .ReferenceList("_variations", &GachaEventV2ResultPopup::_variations)
            .Reference("_legendarySound", &GachaEventV2ResultPopup::_legendarySound, platform::Need::Required)
            .Reference("_commonSound", &GachaEventV2ResultPopup::_commonSound, platform::Need::Required)
            .Reference("_skipPanel", &GachaEventV2ResultPopup::_skipPanel, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Task<void> Open(std::string gachaEventId, std::shared_ptr<StaticData::RewardInfo> rewardInfo);
    void Finish();

    float _animationTime = 0;
    float _endWaitTime = 0;
    platform::Ref<platform::Animator> _machineAnimator;
    platform::Ref<GachaEventV2Animation> _animation;
    platform::Ref<::UI::GameObjectVariation> _effectVariation;
    std::vector<platform::Ref<::UI::ImageVariation>> _variations;
    platform::Ref<platform::SceneObject> _legendarySound;
    platform::Ref<platform::SceneObject> _commonSound;
    platform::Ref<platform::Button> _skipPanel;
    const StaticData::GachaEventInfo* _gachaEventInfo = nullptr;
    std::shared_ptr<StaticData::RewardInfo> _rewardInfo;
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::Event
