#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/sprite_frame.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/base_popup.h"
#include "ui/popup/ui_touch_close.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Common::UI {

// The bubble a tap on a reward cell opens: the good's icon, name and description, and an optional
// action button, placed below what was tapped and kept inside the screen. A touch outside the bubble
// closes it. It sorts three above the popup it was opened from.
class ItemTooltip : public ::UI::BasePopup {
public:
    static constexpr const char* Path = "ItemTooltip";
    static constexpr float kDefaultIconSize = 90;
    static constexpr int32_t kOrderAboveTop = 3;

    struct Param {
        std::string Key;
        std::shared_ptr<const platform::SpriteFrame> Icon;
        // 0 means kDefaultIconSize.
        float IconSize = 0;
        std::string Name;
        std::string Desc;
        platform::Ref<platform::SceneObject> Target;
        bool IsFullPopup = false;
        bool ShowLobby = false;
        std::function<void()> ButtonParam;
    };

    // The rectangle the bubble's anchored position is kept in.
    struct Area {
        float xMin = 0;
        float xMax = 0;
        float yMin = 0;
        float yMax = 0;
    };

    // Fire-and-forget; `path` empty takes Path.
    static void Show(Param param, std::string path = {}, std::function<void()> onClose = {});
    // The sorting order a tooltip takes over the popup now on top.
    static int32_t OrderAboveTop();
    // The area of a bubble of that size in a canvas of that size, and a position clamped into it per
    // axis (lower bound first, so a bubble larger than the canvas sits at the upper bound).
    static Area AreaFor(platform::Vector2 canvasSize, platform::Vector2 bubbleSize);
    static platform::Vector2 Clamp(platform::Vector2 anchored, const Area& area);

    virtual void SetData(Param param);
    void OnClick_Button();

    platform::RectTransform* Content() const { return _content.Get(); }
    platform::Vector2 Offset() const { return _offset; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        ::UI::BasePopup::DeclareFields(fields);
        fields.Value("_offset", &ItemTooltip::_offset)
            .Reference("_content", &ItemTooltip::_content, platform::Need::Required)
            .Reference("_canvasGroup", &ItemTooltip::_canvasGroup)
            .Reference("_icon", &ItemTooltip::_icon)
            .Reference("_sIcon", &ItemTooltip::_sIcon)
            .Reference("_name", &ItemTooltip::_name)
            .Reference("_grDesc", &ItemTooltip::_grDesc)
            .Reference("_desc", &ItemTooltip::_desc)
            .Reference("_touchClose", &ItemTooltip::_touchClose)
            .Reference("_grButton", &ItemTooltip::_grButton)
            .Reference("_actionBt", &ItemTooltip::_actionBt);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Task<void> Open(Param param, std::string path, std::function<void()> onClose);
    platform::FrameRoutine Reposition();

    platform::Vector2 _offset{0, -35};
    platform::Ref<platform::RectTransform> _content;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::SceneObject> _sIcon;
    platform::Ref<QvText> _name;
    platform::Ref<platform::SceneObject> _grDesc;
    platform::Ref<QvText> _desc;
    platform::Ref<::UI::UITouchClose> _touchClose;
    platform::Ref<platform::SceneObject> _grButton;
    platform::Ref<platform::Button> _actionBt;
    platform::Ref<platform::SceneObject> _target;
    platform::Ref<platform::RectTransform> _canvasRect;
    Area _area;
    std::function<void()> _onClick;
};

}  // namespace QARVO::Common::UI
