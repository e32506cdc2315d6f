#include <gtest/gtest.h>

#include "battle/view/actor/upright_figure.h"
#include "battle/view/actor/view_actor_controllers.h"
#include "battle/view/actor/view_actor_templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::Actor::UprightFigure;
using QARVO::Play::Actor::ViewMonsterController;

// A monster's object of the window's templates, turned as the battle turns a walker's model.
class UprightFigureTest : public ::testing::Test {
protected:
    UprightFigureTest() {
        QARVO::Play::Actor::ViewActorTemplates templates;
        auto loaded = templates.Load(QARVO::Asset::LabelType::monster, "Monster_mon_wolf");
        object = &loaded.Result()->Instantiate(platform::SceneObject::Create("actors"));
        object->GetTransform().SetPosition({1, 2, 0});
        object->GetTransform().SetLocalScale({1.1f, 1.1f, 1});
        controller = object->GetComponent<ViewMonsterController>();
    }

    platform::GameLoop loop;
    platform::SceneObject* object = nullptr;
    ViewMonsterController* controller = nullptr;
};

TEST_F(UprightFigureTest, TheFigureStaysUprightOverTheFootAndFacesTheSideItWalks) {
    ASSERT_TRUE(controller != nullptr && controller->model != nullptr && controller->sprite != nullptr);
    platform::Transform& figure = controller->sprite->GetTransform();
    auto* upright = controller->sprite->Owner().GetComponent<UprightFigure>();
    ASSERT_NE(upright, nullptr);
    struct Turn {
        float facing;  // degrees; the walk goes along (-cos, -sin)
        bool facesLeft;
    };
    // In walking order along a path: vertical legs keep the side of the leg before.
    const Turn turns[] = {{0, true}, {90, true}, {180, false}, {270, false}, {300, true}, {45, true}, {135, false}};
    float height = 0;
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.facing);
        controller->model->SetLocalRotation(turn.facing + 90);
        loop.RunFrames(1, 1.0 / 60);
        // The model keeps its turn: the battle reads the actor's angle from it.
        EXPECT_FLOAT_EQ(controller->model->LocalRotation(), turn.facing + 90);
        EXPECT_NEAR(figure.Rotation(), 0, 1e-4);
        EXPECT_EQ(upright->FacesLeft(), turn.facesLeft);
        EXPECT_EQ(figure.LossyScale().x < 0, turn.facesLeft);
        EXPECT_NEAR(figure.Position().x, 1, 1e-4);
        EXPECT_GT(figure.Position().y, 2.5f);
        if (height == 0) height = figure.Position().y;
        EXPECT_NEAR(figure.Position().y, height, 1e-4);
    }
}

}  // namespace
