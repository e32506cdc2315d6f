#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/ui/templates/component_types.h"
#include "ui/popup/base_popup.h"
#include "ui/popup/character_top_info_popup.h"
#include "ui/popup/popup_opening.h"

// Popups of the tests' own, each made from the template of its name in templates/.
class ProbePopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "ProbePopup";

    int refreshes = 0;
    std::vector<bool> childCanvasCalls;
    // Stands for a popup whose closing animation still runs.
    bool refuseClose = false;

    void MakeSystemPopup(bool system) { _isSystemPopup = system; }
    void Refresh() override { ++refreshes; }
    void EnableChildCanvas(bool enable) override { childCanvasCalls.push_back(enable); }
    void Close() override {
        if (!refuseClose) BasePopup::Close();
    }
};

class SecondPopup : public ProbePopup {
public:
    static constexpr const char* Path = "SecondPopup";
};

class ThirdPopup : public ProbePopup {
public:
    static constexpr const char* Path = "ThirdPopup";
};

class CharacterProbePopup : public ProbePopup, public UI::ICharacterTopInfoPopup {
public:
    static constexpr const char* Path = "CharacterProbePopup";
};

// Its template says that the back key may not close it.
class ModalPopup : public ProbePopup {
public:
    static constexpr const char* Path = "ModalPopup";
};

inline void RegisterProbePopups() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    platform::ComponentTypes::Register<ProbePopup>("ProbePopup");
    platform::ComponentTypes::Register<SecondPopup>("SecondPopup");
    platform::ComponentTypes::Register<ThirdPopup>("ThirdPopup");
    platform::ComponentTypes::Register<CharacterProbePopup>("CharacterProbePopup");
    platform::ComponentTypes::Register<ModalPopup>("ModalPopup");
}

// The static Show every popup class has: create, let the opener set flags, show on top.
template <class T>
void ShowProbe(std::function<void(T&)> configure = {}, TopInfoType topInfo = TopInfoType::Undefined) {
    platform::FireAndForget(UI::OpenPopup<T>(T::Path, {.beforeShow = std::move(configure), .topInfo = topInfo}), "test popup");
}
