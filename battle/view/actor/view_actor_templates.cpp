#include "battle/view/actor/view_actor_templates.h"

#include <utility>

#include "battle/view/actor/view_actor_controllers.h"
#include "foundation/sprites/constant.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::Actor {
namespace {

constexpr float kBodyRadius = 0.3f;
constexpr float kCenterRadius = 0.1f;

template <class TController>
class ViewTemplate : public GSystem::IActorTemplate {
public:
    ViewTemplate(bool character, std::shared_ptr<const platform::SpriteFrame> sprite) : _character(character), _sprite(std::move(sprite)) {}

    platform::SceneObject& Instantiate(platform::SceneObject& parent) const override {
        platform::SceneObject& object = parent.CreateChild("actor");
        object.AddComponent<platform::Rigidbody2D>();
        platform::SceneObject& model = object.CreateChild("model");
        platform::SceneObject& look = model.CreateChild("sprite");
        look.GetTransform().SetLocalPosition({0, 0.45f, 0});
        auto& renderer = look.AddComponent<platform::SpriteRenderer>();
        renderer.SetSprite(_sprite);
        // The body collider sits on the root, beside the contact relay the summon system gives a monster there.
        auto& body = object.AddComponent<platform::Collider2D>();
        body.SetCircle(kBodyRadius);
        auto& controller = object.AddComponent<TController>();
        controller.model = &model.GetTransform();
        controller.body = &body;
        controller.center = &body;
        controller.sprite = &renderer;
        if (_character) {
            auto& center = object.CreateChild("center").AddComponent<platform::Collider2D>();
            center.SetCircle(kCenterRadius);
            controller.center = &center;
        }
        return object;
    }

private:
    bool _character;
    std::shared_ptr<const platform::SpriteFrame> _sprite;
};

// "{ActorType}_{id}" gives the id.
std::string IdOf(const std::string& key) {
    const size_t at = key.find('_');
    return at == std::string::npos ? key : key.substr(at + 1);
}

}  // namespace

platform::Task<std::shared_ptr<const GSystem::IActorTemplate>> ViewActorTemplates::Load(Asset::LabelType label, std::string key) {
    std::shared_ptr<const GSystem::IActorTemplate> actorTemplate;
    const std::string id = IdOf(key);
    if (label == Asset::LabelType::character) {
        actorTemplate = std::make_shared<ViewTemplate<ViewCharacterController>>(true, UI::Constant::GetCharacterSprite(id, 0));
    } else {
        actorTemplate = std::make_shared<ViewTemplate<ViewMonsterController>>(false, UI::Constant::GetMonsterSprite(id));
    }
    return platform::Task<std::shared_ptr<const GSystem::IActorTemplate>>::FromResult(std::move(actorTemplate));
}

}  // namespace QARVO::Play::Actor
