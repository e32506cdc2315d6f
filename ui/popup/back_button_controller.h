#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace UI {

// The back key (Escape, or a phone's back button): it closes the top popup on the popup's behalf, or,
// with no popup open in the lobby, asks whether to quit. It does nothing while a scene loads or the
// main tutorial runs, and in the battle with no popup open.
class BackButtonController : public platform::Component {
public:
    static BackButtonController* Instance() { return _instance.Get(); }

protected:
    void Awake() override { _instance = platform::Ref<BackButtonController>(this); }
    void Update() override;

private:
    static inline platform::Ref<BackButtonController> _instance;
};

}  // namespace UI
