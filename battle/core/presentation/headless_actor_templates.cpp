/*
 * Builds actor objects that have physics but nothing to see. Load picks a template by label and
 * returns it in an already finished task; the template's Instantiate then makes a new child of the
 * given parent and points its controller at the model and collider just made. The templates hold
 * no state, so one can serve any number of copies.
 */
#include "battle/core/presentation/headless_actor_templates.h"

#include "battle/core/presentation/actor_controllers.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play {
namespace {

constexpr float kBodyRadius = 0.3f;

// A controller that names the model child and the body collider of its object.
template <class TController>
class HeadlessController : public TController {
public:
    platform::Transform* ModelTransform() const override { return model; }
    ::HpBar* HpBar() const override { return nullptr; }
    platform::Collider2D* BodyCollider() const override { return body; }
    // The centre is the body collider itself, so a headless monster does have one, and both
    // accessors give the same pointer.
    platform::Collider2D* CenterCollider() const override { return body; }

    // Both are null until Instantiate sets them, which it does after AddComponent has returned.
    // They point to parts of the controller's own object and are not owned here.
    platform::Transform* model = nullptr;
    platform::Collider2D* body = nullptr;
};

template <class TController>
class HeadlessTemplate : public GSystem::IActorTemplate {
public:
    platform::SceneObject& Instantiate(platform::SceneObject& parent) const override {
        platform::SceneObject& object = parent.CreateChild("actor");
        object.AddComponent<platform::Rigidbody2D>();
        platform::SceneObject& model = object.CreateChild("model");
        // The body collider sits on the root, beside the contact relay the summon system gives a monster there.
        auto& collider = object.AddComponent<platform::Collider2D>();
        collider.SetCircle(kBodyRadius);
        auto& controller = object.AddComponent<HeadlessController<TController>>();
        controller.model = &model.GetTransform();
        controller.body = &collider;
        return object;
    }
};

}  // namespace

platform::Task<std::shared_ptr<const GSystem::IActorTemplate>> HeadlessActorTemplates::Load(Asset::LabelType label, std::string /*key*/) {
    std::shared_ptr<const GSystem::IActorTemplate> actorTemplate;
    if (label == Asset::LabelType::character) {
        actorTemplate = std::make_shared<HeadlessTemplate<CharacterController>>();
    } else {
        // Every label other than character gets the monster template.
        actorTemplate = std::make_shared<HeadlessTemplate<MonsterController>>();
    }
    return platform::Task<std::shared_ptr<const GSystem::IActorTemplate>>::FromResult(std::move(actorTemplate));
}

}  // namespace QARVO::Play
