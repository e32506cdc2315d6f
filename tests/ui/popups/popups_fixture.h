#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/support/app_ui_fixture.h"
#include "app/support/bus_journal.h"
#include "probe_popups.h"
#include "ui/popup/back_button_controller.h"
#include "ui/popup/base_popup.h"

// The app shell's UI with the test popups' templates and the back key's controller.
class PopupsFixture : public AppUiFixture {
protected:
    PopupsFixture() {
        RegisterProbePopups();
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QARVO_TEST_DIR) / "templates")) {
            AddUiTemplate(entry.path());
        }
        InstallTemplates();
        platform::SceneObject::Create("Back key").AddComponent<UI::BackButtonController>();
        driver_->AdvanceFrames(1);
        journal_.Take();
    }

    // Shows a popup the way its static Show does and gives it once it is on top.
    template <class T>
    T* Open(std::function<void(T&)> configure = {}, TopInfoType topInfo = TopInfoType::Undefined) {
        const size_t before = UI::BasePopup::Popups().size();
        ShowProbe<T>(std::move(configure), topInfo);
        const testing::AssertionResult shown = WaitUntil([before] { return !UI::BasePopup::CreatingPopup && UI::BasePopup::Popups().size() > before; },
                                                         "a " + test_support::TypeName<T>() + " above the popups there were");
        if (!shown) ADD_FAILURE() << shown.message();
        return dynamic_cast<T*>(UI::BasePopup::LastPopup());
    }

    void PressBackKey() {
        driver_->PressBackKey();
        driver_->AdvanceFrames(1);
    }

    // The lobby events written since the last look.
    std::vector<std::string> LobbyEvents() {
        std::vector<std::string> lobby;
        for (const std::string& entry : journal_.Take()) {
            if (entry == "EnterLobby" || entry == "LeaveLobby") lobby.push_back(entry);
        }
        return lobby;
    }

    BusJournal journal_;
};
