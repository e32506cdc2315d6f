#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

// The full-screen overlay that blocks input while the game waits for a network answer. After 3 s
// without reachability it shows its disconnected notice. Show and Close do not count: one Close hides
// it whatever number of Shows came before. Main thread only.
class NetworkLock : public platform::Component {
public:
    static constexpr const char* ResourcePath = "Prefabs/NetworkLock";
    static constexpr float kDisconnectedNoticeSeconds = 3.0F;

    // The live overlay, made (hidden) in the current scene when there is none; nullptr, logged, when
    // the template is missing.
    static NetworkLock* Instance();
    static void Show();
    static void Close();
    // A new overlay kept across scene loads.
    static void SetInstance(bool active);
    static bool IsShown();

    bool IsDisconnectedNoticeShown() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_disconnetedText", &NetworkLock::_disconnetedText, platform::Need::Required);
    }

protected:
    void Update() override;

private:
    static NetworkLock* Make(bool active);
    void SetNotice(bool shown);

    inline static platform::Ref<NetworkLock> _instance;
    platform::Ref<QvText> _disconnetedText;
    float _disconnectedTime = 0;
};
