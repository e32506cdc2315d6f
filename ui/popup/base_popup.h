#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/event_disp/params/top_info_type.h"
#include "platform/async/settled.h"
#include "platform/async/task.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/templates/ui_template.h"
#include "ui/popup/base_ui.h"

namespace UI {

// Base of every window that opens over a screen. A popup is made from its UI template (which brings
// its own canvas), placed under one of the game manager's three popup canvases, and kept on one
// process-wide stack whose top is the popup in front. Opening one sorts it above the one below, may
// hide that one, tells the lobby whether it stays visible and sets the top bar; closing it undoes
// that for the new top.
//
// Each popup class keeps its template name in a static `Path` and opens through a static,
// fire-and-forget Show that awaits CreateAsync, calls OnShow(-1, false, ...) and fills itself.
//
// Lifetime: a popup lives from its creation to the end of the frame in which OnClose destroys its
// object; the stack refers to it without owning it. Main thread only.
class BasePopup : public BaseUI {
public:
    // The step between the orders of stacked popups.
    virtual int32_t AdditionalPopupOrder() const { return 2; }
    // Places the popup under its popup canvas, sorts it and puts it on top of the stack.
    virtual void OnShow(int32_t sortingOrder, bool preventHide, TopInfoType topInfoType);
    // The last step of closing: forgets the close button's listeners and destroys the popup.
    virtual void OnClose();
    // Takes the popup off the stack and gives the new top back what this one took from it.
    virtual void Close();
    // Called when a popup above hides this one (false) or shows it again (true).
    virtual void EnableChildCanvas(bool /*enable*/) {}
    // Called when the popup becomes the top again after the popup above it closed.
    virtual void Refresh() {}

    void SetHideOtherPopup(bool hide) { _hideOtherPopup = hide; }
    void SetFullPopup(bool full) { _isFullPopup = full; }
    void SetShowLobby(bool show) { _isShowLobby = show; }
    // Closes through Close, for binding to a control.
    void CloseByBackButton() { Close(); }
    // Sends LeaveLobby when this popup does not show the lobby.
    void LeaveLobby() const;

    bool IsSystemPopup() const { return _isSystemPopup; }
    bool IsShowLobby() const { return _isShowLobby; }
    bool IsFullPopup() const { return _isFullPopup; }
    bool HideOtherPopup() const { return _hideOtherPopup; }
    bool NeedUserInteraction() const { return _needUserInteraction; }
    bool ShowFade() const { return _showFade; }
    platform::Button* CloseButton() const { return _closeButton.Get(); }
    bool IsClosed() const { return _isClosed; }
    bool IsHide() const { return isHide_; }
    bool PreventHide() const { return preventHide_; }
    int32_t Order() const { return _order; }
    // The popup's own canvas; nullptr when its template has none.
    platform::Canvas* Canvas() const { return canvas_.Get(); }

    // Run at the very end of Close, so that the opener learns that the popup went away.
    std::function<void()> OnCloseEvent;

    // The top of the stack; nullptr when the stack is empty or its top entry has been destroyed.
    static BasePopup* LastPopup();
    static bool IsPopupAllClosed() { return _popups.empty(); }
    // The back key's action: the topmost popup that still lives is closed on its behalf; entries of
    // destroyed popups on the way are dropped.
    static void ClosePopup();
    static void CloseByBackButton(BasePopup& basePopup);
    // Closes every open popup, as many rounds as the stack held entries; a popup that refuses to
    // close stays.
    static void CloseAllPopup();
    // The stack, bottom first, and the order counter.
    static const std::vector<platform::Ref<BasePopup>>& Popups() { return _popups; }
    static int32_t PopupOrder() { return _popupOrder; }
    // Forgets the stack, the order counter and the creation guard, as at the start of the process: for
    // a new game loop, whose scene holds none of the popups an earlier one had.
    static void ResetStack();

    // Set while CreateAsync awaits a template: one popup is created at a time.
    static inline bool CreatingPopup = false;

    // The popup of class T made from the UI template `name`. None when the class on top is already
    // that name, while another creation runs (the request is dropped, not queued), or when the
    // template is missing or has no T on its root. A failed load reaches the caller; the guard is
    // cleared either way.
    template <class T>
    static platform::Task<platform::Ref<T>> CreateAsync(std::string name) {
        if (BasePopup* top = LastPopup(); top && ClassName(*top) == name) co_return platform::Ref<T>();
        if (CreatingPopup) co_return platform::Ref<T>();
        CreatingPopup = true;
        auto loading = LoadTemplate(name);
        co_await platform::Settled(loading);
        if (!loading.IsCompletedSuccessfully()) CreatingPopup = false;
        std::shared_ptr<const platform::UiTemplate> popupTemplate = loading.Result();
        T* created = Instantiate<T>(popupTemplate.get());
        CreatingPopup = false;
        co_return platform::Ref<T>(created);
    }

    // The two message boxes, made at once from the built-in resources, whatever else is being
    // created; none for any other name.
    template <class T>
    static T* Create(std::string_view name) {
        return Instantiate<T>(BuiltInTemplate(name).get());
    }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_isSystemPopup", &BasePopup::_isSystemPopup)
            .Value("_isShowLobby", &BasePopup::_isShowLobby)
            .Value("_isFullPopup", &BasePopup::_isFullPopup)
            .Value("_hideOtherPopup", &BasePopup::_hideOtherPopup)
            .Value("_needUserInteraction", &BasePopup::_needUserInteraction)
            .Value("_showFade", &BasePopup::_showFade)
            .Reference("_closeButton", &BasePopup::_closeButton);
    }

protected:
    // Takes the popup's canvas and registers it on the event bus.
    void Awake() override;
    // Takes it off the stack and off the event bus.
    void OnDestroy() override;

    bool _isSystemPopup = false;
    bool _isShowLobby = false;
    bool _isFullPopup = false;
    bool _hideOtherPopup = false;
    bool _needUserInteraction = false;
    bool _showFade = false;
    platform::Ref<platform::Button> _closeButton;

private:
    // The class name without its namespace ("MessageBox").
    static std::string ClassName(const BasePopup& popup);
    static platform::Task<std::shared_ptr<const platform::UiTemplate>> LoadTemplate(std::string name);
    static std::shared_ptr<const platform::UiTemplate> BuiltInTemplate(std::string_view name);

    // A new instance of the template as a root of the scene, last among its siblings; nullptr (and
    // nothing left behind) when there is no template or its root has no T.
    template <class T>
    static T* Instantiate(const platform::UiTemplate* popupTemplate) {
        return popupTemplate ? popupTemplate->Instantiate<T>(nullptr) : nullptr;
    }

    // The popup canvas this popup goes under: system, full-screen or normal.
    platform::Canvas* ParentCanvas() const;
    // Puts the popup under the canvas, covering it.
    void StretchUnder(platform::Canvas& parent);
    void Stretch();
    void HideBelow(BasePopup& below);
    void ShowAgain(BasePopup& below);

    static inline int32_t _popupOrder = 0;
    static inline std::vector<platform::Ref<BasePopup>> _popups;

    bool _isClosed = false;
    bool isHide_ = false;
    bool preventHide_ = false;
    int32_t _order = 0;
    platform::Ref<platform::Canvas> canvas_;
};

}  // namespace UI
