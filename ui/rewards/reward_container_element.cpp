/*
 * Shows a reward cell in two steps, closed by SetEmpty and then revealed by Play. Both read the
 * Grade kept by the base class, so the cell needs its data fill before either call. The grade's
 * number picks which glow objects are on. RewardContainerElement just switches objects, while
 * BoxRewardItemElement also widens its face from zero width.
 */
#include "ui/rewards/reward_container_element.h"

#include "data/vocabulary/item_type_helper.h"
#include "platform/scene/set_active.h"
#include "platform/tween/transform_tweens.h"

namespace QARVO::Common::UI {
namespace {

int32_t GradeNumber(::Grade grade) { return static_cast<int32_t>(grade); }

}  // namespace

void RewardContainerElement::TintParticles() {
    if (platform::Graphic* fx = _particleFX.Get()) {
        fx->SetColor(ItemTypeHelper::ToGradeColor(Grade));
        fx->Owner().SetActive(false);
    }
}

void RewardContainerElement::SetEmpty() {
    SetActive(_particle, false);
    if (platform::Graphic* fx = _particleFX.Get()) fx->Owner().SetActive(false);
    if (GradeNumber(Grade) > 6) TintParticles();
    SetActive(_epicParticle, false);
    SetActive(_uniqueParticle, false);
    SetActive(_legendaryParticle, false);
}

// Sets all three family glows on every call, so a reused cell drops its former one. Grade 9 lights
// epic, 15 unique, 21 legendary and 7 none of them.
void RewardContainerElement::Play() {
    const int32_t grade = GradeNumber(Grade);
    if (grade >= 8) TintParticles();
    SetActive(_epicParticle, grade >= 8 && grade <= 10);
    SetActive(_uniqueParticle, grade >= 11 && grade <= 20);
    SetActive(_legendaryParticle, grade > 20);
    SetActive(_particle, true);
}

void BoxRewardItemElement::TurnEdgeOn() {
    platform::SceneObject* face = _grElement.Get();
    if (!face) return;
    platform::Vector3 scale = face->GetTransform().LocalScale();
    scale.x = 0;
    face->GetTransform().SetLocalScale(scale);
}

void BoxRewardItemElement::SetEmpty() {
    const platform::Color gradeColor = ItemTypeHelper::ToGradeColor(Grade);
    SetActive(_particle, true);
    // Off first, then on again for grades above 6, so a reused cell of a lower grade loses the old
    // effect.
    if (platform::Graphic* fx = _particleFX.Get()) fx->Owner().SetActive(false);
    SetActive(_grEmpty, true);
    if (platform::Graphic* tint = _emptyGrade.Get()) tint->SetColor(gradeColor);
    if (GradeNumber(Grade) > 6) {
        if (platform::Graphic* fx = _particleFX.Get()) {
            fx->SetColor(gradeColor);
            fx->Owner().SetActive(true);
        }
    }
    TurnEdgeOn();
    SetActive(_epicParticle, false);
    SetActive(_uniqueParticle, false);
}

void BoxRewardItemElement::Play() {
    // Folds the face again so the tween starts at zero width even when the face is already open.
    TurnEdgeOn();
    if (platform::SceneObject* face = _grElement.Get()) {
        platform::Vector3 open = face->GetTransform().LocalScale();
        open.x = 1;
        platform::ScaleTo(*face, open, kFlipSeconds);
    }
    SetActive(_epicParticle, Grade == ::Grade::Epic_2);
    const int32_t grade = GradeNumber(Grade);
    SetActive(_uniqueParticle, grade >= 11 && grade <= 13);
}

}  // namespace QARVO::Common::UI
