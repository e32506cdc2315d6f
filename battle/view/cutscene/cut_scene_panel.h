#pragma once

#include <memory>
#include <string>

#include "data/collections/insertion_ordered_map.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Play::Manager {
class IEffectTemplateSource;
}

// The ultimate's cut-in: a full-screen effect with the ultimate's caption, one ready-made effect per
// character. Its class-wide ready flag paces ultimates: it drops when a cut-in starts and rises a
// short wait of play time later; automatic play and the skill buttons use ultimates only while it is up.
class CutScenePanel : public platform::Component, public QARVO::EventDisp::EventSubscriber {
public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kFeverWaitTime = 0.1f;
    inline static bool IsReady = true;

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

    void OnLoadCutScene(std::shared_ptr<QARVO::EventDisp::LoadCutSceneParam> param);
    void OnShowCutScene(std::shared_ptr<QARVO::EventDisp::ShowCutSceneParam> param);
    void FeverTimeStatusChanged(bool active);

    // Where the cut-in effects come from; the shipped content unless set.
    void SetTemplateSource(std::shared_ptr<QARVO::Play::Manager::IEffectTemplateSource> source);
    bool HasCutScene(const std::string& characterId) const { return _cutSceneEffect.Contains(characterId); }
    // The character's cut-in object while one is loaded. Valid while the panel lives.
    platform::SceneObject* CutSceneObject(const std::string& characterId) const;
    float WaitTime() const { return _waitTime; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_Text", &CutScenePanel::_Text)
            .Value("_waitTime", &CutScenePanel::_waitTime)
            .Reference("_animator", &CutScenePanel::_animator)
            .Reference("_effectRoot", &CutScenePanel::_effectRoot);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Load(const std::string& characterId, const std::string& effectId);

    platform::Ref<QvText> _Text;
    float _waitTime = 0.3f;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::RectTransform> _effectRoot;
    float _originWaitTime = 0.3f;
    float _curWaitTime = 0;
    InsertionOrderedMap<std::string, platform::Ref<platform::SceneObject>> _cutSceneEffect;
    std::shared_ptr<QARVO::Play::Manager::IEffectTemplateSource> _source;
    // Counts shows, so that the hiding step of an earlier show leaves a later one alone.
    int32_t _shows = 0;
};
