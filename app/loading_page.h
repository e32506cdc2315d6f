#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/loading_context.h"

// The loading overlay as the game manager drives it: it shows one loading context at a time, follows
// its progress every frame, and when the progress shown reaches 100 it lets the context go, sends
// LoadingComplete and hides.
//
// A page installs itself when it is created and removes itself when it goes; the game manager shows
// the installed page, else the page the installed maker makes, else the stand-in page.
class ILoadingPage {
public:
    virtual ~ILoadingPage() = default;

    // Makes the page visible and blocking, with this context.
    virtual void Show(std::shared_ptr<LoadingContext> context) = 0;
    // The context shown; none while the page shows none.
    virtual std::shared_ptr<LoadingContext> Context() const = 0;
    virtual void SetVerision(std::string version) = 0;

    // Nullptr when no page is installed.
    static ILoadingPage* Installed() { return installed_; }
    static void Install(ILoadingPage* page) { installed_ = page; }
    // Removes the page only when it is the one installed.
    static void Uninstall(const ILoadingPage* page) {
        if (installed_ == page) installed_ = nullptr;
    }

    // Makes the game's page on first use (the lobby installs it at start-up); nullptr when it cannot.
    static void InstallMaker(std::function<ILoadingPage*()> maker) { maker_ = std::move(maker); }
    static ILoadingPage* Make() { return maker_ ? maker_() : nullptr; }
    static bool HasMaker() { return static_cast<bool>(maker_); }

private:
    inline static ILoadingPage* installed_ = nullptr;
    inline static std::function<ILoadingPage*()> maker_;
};
