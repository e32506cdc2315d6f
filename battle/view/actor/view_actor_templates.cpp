/*
 * Turns an actor key into a template that builds the actor's object tree on demand. Load cuts the
 * id out of the key, picks the controller type by label, gathers the sprite and the clips, and
 * hands back a finished task. Each Instantiate call then makes new objects and links their
 * components by plain pointers, so those links hold only while the object tree lives. The template
 * itself is not changed by making a copy, so one template can serve many actors.
 */
#include "battle/view/actor/view_actor_templates.h"

#include <utility>
#include <vector>

#include "battle/view/actor/actor_rigs.h"
#include "battle/view/actor/sprite_animator.h"
#include "battle/view/actor/upright_figure.h"
#include "battle/view/actor/view_actor_controllers.h"
#include "battle/view/actor/view_animation_controller.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "ui/sprites/constant.h"

namespace QARVO::Play::Actor {
namespace {

constexpr float kBodyRadius = 0.3f;
constexpr float kCenterRadius = 0.1f;
// Rig frames are 64 pixels at the renderer's 100 pixels a unit.
constexpr float kFigureScale = 2.2f;
// 64 pixels at 100 a unit are 0.64 units, and 0.64 * 2.2 = 1.408 units; half of that, 0.704, is
// what the upright figure is given.
constexpr float kFigureHeight = 0.64f * kFigureScale;

// TController must be a component with public model, body, center and sprite pointers, since
// Instantiate fills them by name.
template <class TController>
class ViewTemplate : public GSystem::IActorTemplate {
public:
    ViewTemplate(bool character, std::shared_ptr<const platform::SpriteFrame> sprite, std::vector<SpriteClip> clips)
        : _character(character), _sprite(std::move(sprite)), _clips(std::move(clips)) {}

    platform::SceneObject& Instantiate(platform::SceneObject& parent) const override {
        platform::SceneObject& object = parent.CreateChild("actor");
        object.AddComponent<platform::Rigidbody2D>();
        platform::SceneObject& model = object.CreateChild("model");
        platform::SceneObject& look = model.CreateChild("sprite");
        // The figure stands upright on the object's point, about 1.4 units tall, under the bar 1.5 units
        // up, however the model turns.
        look.AddComponent<UprightFigure>().Set(&model.GetTransform(), kFigureHeight / 2, kFigureScale);
        auto& renderer = look.AddComponent<platform::SpriteRenderer>();
        // The first frame of the first clip is preferred, so the actor already shows a pose before
        // the animator has run. Only the first clip is looked at: if it has no frames, the plain
        // sprite is used even when later clips have some.
        renderer.SetSprite(_clips.empty() || _clips.front().Frames.empty() ? _sprite : _clips.front().Frames.front());
        auto& animator = look.AddComponent<SpriteAnimator>();
        animator.SetRenderer(&renderer);
        for (const SpriteClip& clip : _clips) animator.AddClip(clip);
        // The battle finds the animator driver on the actor's own object.
        object.AddComponent<ViewAnimationController>().SetAnimator(&animator);
        // The body collider sits on the root, beside the contact relay the summon system gives a monster there.
        auto& body = object.AddComponent<platform::Collider2D>();
        body.SetCircle(kBodyRadius);
        auto& controller = object.AddComponent<TController>();
        // These pointers are set after the component is made, so the controller's constructor
        // still sees them null.
        controller.model = &model.GetTransform();
        controller.body = &body;
        // Without a center collider of its own, an actor answers with the body circle of radius
        // 0.3 for both. A character gets a separate child circle of radius 0.1 just below.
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
    std::vector<SpriteClip> _clips;
};

// "{ActorType}_{id}" gives the id.
std::string IdOf(const std::string& key) {
    // Splits at the first underscore only: "A_12" gives "12" and "A_1_2" gives "1_2". A key
    // without an underscore is taken whole as the id.
    const size_t at = key.find('_');
    return at == std::string::npos ? key : key.substr(at + 1);
}

}  // namespace

platform::Task<std::shared_ptr<const GSystem::IActorTemplate>> ViewActorTemplates::Load(Asset::LabelType label, std::string key) {
    std::shared_ptr<const GSystem::IActorTemplate> actorTemplate;
    const std::string id = IdOf(key);
    // Every label other than character takes the monster branch. The id also names the clips, so
    // id "7" asks for "character_7" or "mons_7".
    if (label == Asset::LabelType::character) {
        actorTemplate = std::make_shared<ViewTemplate<ViewCharacterController>>(true, UI::Constant::GetCharacterSprite(id, 0),
                                                                                ActorRigs::ClipsOf("character_" + id));
    } else {
        actorTemplate = std::make_shared<ViewTemplate<ViewMonsterController>>(false, UI::Constant::GetMonsterSprite(id),
                                                                              ActorRigs::ClipsOf("mons_" + id));
    }
    return platform::Task<std::shared_ptr<const GSystem::IActorTemplate>>::FromResult(std::move(actorTemplate));
}

}  // namespace QARVO::Play::Actor
