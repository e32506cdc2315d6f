/*
 * Shows or hides one badge object and ties the view to RedDotManager under its type name. A view
 * with an empty name skips both registering and unregistering.
 */
#include "lobby/shell/red_dot/red_dot_view.h"

#include "lobby/shell/red_dot/red_dot_manager.h"
#include "platform/render/material_look.h"

namespace QARVO::Lobby::RedDot {

void RedDotView::Awake() {
    // A view already set through Bind or Active keeps that state; otherwise it starts dark,
    // whatever the template shows.
    if (!_inited) Active(false);
    Register();
}

void RedDotView::Active(bool value) {
    _inited = true;
    if (platform::SceneObject* dot = _RedDot.Get()) dot->SetActive(value);
    if (platform::Image* highlight = _HighlightImage.Get()) {
        // The highlight stays after the badge goes dark.
        const platform::MaterialLook* look = platform::MaterialLooks::Find(kHighlightMaterial);
        // The material is swapped only on lighting and only if it was found.
        if (look && value) highlight->SetMaterial(look);
    }
}

bool RedDotView::IsLit() const {
    const platform::SceneObject* dot = _RedDot.Get();
    return dot && dot->ActiveSelf();
}

void RedDotView::Register() {
    if (!_RedDotType.empty()) RedDotManager::Instance().RegisterView(_RedDotType, *this);
}

void RedDotView::SetRedDotType(const std::string& type) {
    _RedDotType = type;
    Register();
}

void RedDotView::Unregister() {
    if (!_RedDotType.empty()) RedDotManager::Instance().UnRegisterView(_RedDotType, *this);
}

}  // namespace QARVO::Lobby::RedDot
