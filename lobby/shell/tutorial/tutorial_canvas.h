#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "lobby/shell/tutorial/tutorial_view.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby {

class ITutorialLobby;

// The tutorial overlay as the screen shows it: inside the tutorial group the dimming, the raise
// layer for the control pointed at, the hand, the narration panel, the full-screen narration and the
// two step buttons; beside it the content unlock panel. Texts type in over half a second. Made from
// its template once and kept across scene loads. Main thread only.
class TutorialCanvas : public platform::Component, public ITutorialView, public EventDisp::EventSubscriber {
public:
    static constexpr const char* kTemplate = "Prefabs/TutorialCanvas";
    static constexpr float kTypingSeconds = 0.5f;
    // The unlock panel shows its icon this long before the tap that sends it to its lobby icon.
    static constexpr float kUnlockShowSeconds = 0.8f;
    static constexpr float kUnlockFlySeconds = 0.4f;

    // Makes the canvas from its template and installs the tutorial director over it, the given lobby
    // (which outlives the run) and the tutorial service; false, logged, without the template.
    static bool InstallFromTemplate(ITutorialLobby& lobby);

    void ActiveNarrationPanel(bool value, CodeLocale text, const std::string& characterId, uint8_t rank) override;
    void ActiveFullNarationPanel(bool value, const std::string& bgPath, CodeLocale text) override;
    void ShowTutorial(platform::SceneObject& target, bool handActive, int32_t rotationZ) override;
    void HideTutorial() override;
    void ShowUnLockIcon(const std::string& desc, const UnlockTarget& target) override;
    void ActiveBG(bool value) override;
    void ActiveClearButton(bool value) override;
    void ActiveFrontClearButton(bool value) override;
    bool CompleteTyping() override;

    void OnClick_UnlockEnd();
    const EventDisp::EventHandlerList& Handlers() const override;
    platform::SceneObject* RaisedTarget() const { return target.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_GrTutorial", &TutorialCanvas::_GrTutorial, platform::Need::Required)
            .Reference("_BG", &TutorialCanvas::_BG)
            .Reference("_StepClearButton", &TutorialCanvas::_StepClearButton)
            .Reference("_FrontStepClearButton", &TutorialCanvas::_FrontStepClearButton)
            .Reference("_Root", &TutorialCanvas::_Root, platform::Need::Required)
            .Reference("_Hand", &TutorialCanvas::_Hand)
            .Reference("_UnlockPanel", &TutorialCanvas::_UnlockPanel)
            .Reference("_UnlockDesc", &TutorialCanvas::_UnlockDesc)
            .Reference("_UnlockIcon", &TutorialCanvas::_UnlockIcon)
            .Reference("_UnlockEndBt", &TutorialCanvas::_UnlockEndBt)
            .Reference("_NarrationPanel", &TutorialCanvas::_NarrationPanel)
            .Reference("_characterImage", &TutorialCanvas::_characterImage)
            .Reference("_characterName", &TutorialCanvas::_characterName)
            .Reference("_NarrationText", &TutorialCanvas::_NarrationText)
            .Reference("_grFullNarration", &TutorialCanvas::_grFullNarration)
            .Reference("_fullNarrationBg", &TutorialCanvas::_fullNarrationBg)
            .Reference("_fullNarrationText", &TutorialCanvas::_fullNarrationText);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A battle that finished loading asks for its tutorials, once its own handlers have resumed play time.
    void OnLoadingComplete(std::shared_ptr<EventDisp::EventParamType> param);
    // A real battle's world reaches the main chain through its wave starts.
    void OnWorldInitialize(std::shared_ptr<EventDisp::WorldInitializeParam> param);
    void OnUpdateWaveCountDown(std::shared_ptr<EventDisp::EventParamType> param);

    struct Typing {
        platform::Ref<QvText> text;
        std::string full;
        float elapsed = 0;
    };

    void StartTyping(QvText* text, CodeLocale codeLocale);
    void ShowTyped();
    void SetHand(bool active, int32_t rotationZ);

    platform::Ref<platform::SceneObject> _GrTutorial, _BG, _Root, _Hand, _UnlockPanel, _NarrationPanel, _grFullNarration;
    platform::Ref<platform::Button> _StepClearButton, _FrontStepClearButton, _UnlockEndBt;
    platform::Ref<QvText> _UnlockDesc, _characterName, _NarrationText, _fullNarrationText;
    platform::Ref<platform::Image> _UnlockIcon, _characterImage, _fullNarrationBg;

    platform::Ref<platform::SceneObject> target, targetParent;
    platform::Ref<platform::Component> parentLayouyGroup, parentSizeFitter;
    int32_t siblingIdx = -1;
    std::unique_ptr<Typing> typing;
    // The unlock panel's clock: showing, then flying; negative while idle.
    float unlockShown = -1;
    float unlockFlying = -1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace QARVO::Lobby
