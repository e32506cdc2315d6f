#pragma once

#include "platform/ui/graphic.h"
#include "ui/rewards/reward_element.h"

namespace QARVO::Common::UI {

// The cell of the reward reveal: shown closed first, then opened with the glow of its grade family.
class RewardContainerElement : public RewardElement {
public:
    void SetEmpty();
    void Play();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        RewardElement::DeclareFields(fields);
        fields.Reference("_particle", &RewardContainerElement::_particle)
            .Reference("_particleFX", &RewardContainerElement::_particleFX)
            .Reference("_epicParticle", &RewardContainerElement::_epicParticle)
            .Reference("_uniqueParticle", &RewardContainerElement::_uniqueParticle)
            .Reference("_legendaryParticle", &RewardContainerElement::_legendaryParticle);
    }

private:
    void TintParticles();

    platform::Ref<platform::SceneObject> _particle;
    platform::Ref<platform::Graphic> _particleFX;
    platform::Ref<platform::SceneObject> _epicParticle;
    platform::Ref<platform::SceneObject> _uniqueParticle;
    platform::Ref<platform::SceneObject> _legendaryParticle;
};

// The cell of the box opening: a closed card tinted by its grade, whose face flips open.
class BoxRewardItemElement : public RewardElement {
public:
    static constexpr float kFlipSeconds = 0.5f;

    void SetEmpty();
    void Play();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        RewardElement::DeclareFields(fields);
        fields.Reference("_grEmpty", &BoxRewardItemElement::_grEmpty)
            .Reference("_emptyGrade", &BoxRewardItemElement::_emptyGrade)
            .Reference("_grElement", &BoxRewardItemElement::_grElement)
            .Reference("_particle", &BoxRewardItemElement::_particle)
            .Reference("_particleFX", &BoxRewardItemElement::_particleFX)
            .Reference("_epicParticle", &BoxRewardItemElement::_epicParticle)
            .Reference("_uniqueParticle", &BoxRewardItemElement::_uniqueParticle);
    }

private:
    // The face seen edge-on: the UI turns only about the view axis, so edge-on is a zero width.
    void TurnEdgeOn();

    platform::Ref<platform::SceneObject> _grEmpty;
    platform::Ref<platform::Graphic> _emptyGrade;
    platform::Ref<platform::SceneObject> _grElement;
    platform::Ref<platform::SceneObject> _particle;
    platform::Ref<platform::Graphic> _particleFX;
    platform::Ref<platform::SceneObject> _epicParticle;
    platform::Ref<platform::SceneObject> _uniqueParticle;
};

}  // namespace QARVO::Common::UI
