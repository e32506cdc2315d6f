#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton_for_component.h"
#include "platform/online/adverts.h"
#include "platform/scene/frame_routine.h"

namespace QARVO::VendraAds {

// The advert unit settings.
struct AdsConfig {
    inline static std::string And = "qarvo-rewarded-android";
    inline static std::string Ios = "qarvo-rewarded-ios";
    // One-second waits an advert show allows for a freshly loaded advert.
    static constexpr int LNSRetry = 2;
    static const std::string& UnitId() { return And; }
};

// One rewarded-advert slot.
class RewardedAdController {
public:
    explicit RewardedAdController(int sId) : SId(sId) {}

    const int SId;
    bool Ready() const { return rewardedAd_ && rewardedAd_->CanShowAd(); }
    bool IsLoading() const { return _LoadingNow; }
    // False when a load is already under way.
    bool LoadAd();
    void DestroyAd();

private:
    bool _LoadingNow = false;
    std::shared_ptr<platform::online::RewardedAd> rewardedAd_;
    std::function<void()> onRewardAction;
    // Lets a load that answers after the slot was dropped do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The advert service: the consent flow at start-up, one preloaded slot, and ShowAd, which grants the
// reward at once since adverts are skipped for every player. Main thread only.
class AdsManager : public SingletonForComponent<AdsManager> {
public:
    // True while an advert is on screen; adverts are skipped, so it stays false.
    inline static bool IsShowing = false;

    // Starts the consent flow and ends one frame later without waiting for it.
    platform::FrameRoutine InitConsent();
    void ShowPrivacyOptionsForm();
    void PreLoadAds(int adCount);
    // Runs `onReward` at once, inside the call, when one is given.
    void ShowAd(const std::function<void()>& onReward);

    bool IsInitialized() const { return _isInitialized; }
    bool IsInitializing() const { return _isInitializing; }
    const std::vector<std::unique_ptr<RewardedAdController>>& Slots() const { return _rewardAds; }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);

    bool _isInitialized = false;
    bool _isInitializing = false;
    std::vector<std::unique_ptr<RewardedAdController>> _rewardAds;
};

}  // namespace QARVO::VendraAds
