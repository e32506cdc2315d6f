#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::online {

// The user-consent service and the rewarded-advert platform as this machine offers them: consent is
// granted without a form, the platform initialises at once with no mediation adapters, adverts load
// at once and a shown advert grants its reward at once. Every answer comes on the main thread after
// the call returns. Tests may make the consent update fail or refuse adverts. Main thread only.

// Settings sent with every advert request.
struct AdvertRequestConfiguration {
    bool tagForChildDirectedTreatment = false;
    bool tagForUnderAgeOfConsent = false;
    std::string maxAdContentRating;
};

class ConsentService {
public:
    using Done = std::function<void(std::optional<std::string> error)>;

    static void RequestInfoUpdate(bool tagForUnderAgeOfConsent, Done done);
    // Shows the form only when one is required (never here), then answers.
    static void LoadAndShowConsentFormIfRequired(Done done);
    static void ShowPrivacyOptionsForm(Done done);
    static bool CanRequestAds();
    static bool PrivacyOptionsRequired() { return false; }

    // For tests: the error the next info updates answer with (none by default), and whether adverts
    // may be requested (yes by default).
    static void SetUpdateError(std::optional<std::string> error);
    static void SetCanRequestAds(bool value);
};

// One loaded rewarded advert.
class RewardedAd {
public:
    bool CanShowAd() const { return !destroyed_; }
    // Runs `onReward` at once: the advert has been watched.
    void Show(const std::function<void()>& onReward);
    void Destroy() { destroyed_ = true; }
    std::string ResponseInfo() const { return "local rewarded advert"; }

private:
    bool destroyed_ = false;
};

class AdvertPlatform {
public:
    // The mediation adapters and their states; none here.
    struct InitializationStatus {
        std::vector<std::pair<std::string, std::string>> adapters;
    };

    static void Configure(AdvertRequestConfiguration configuration, bool iosAppPauseOnBackground, bool raiseAdEventsOnMainThread);
    static const AdvertRequestConfiguration& Configuration();
    static void Initialize(std::function<void(std::optional<InitializationStatus>)> done);
    // Answers with a loaded advert, or with an error.
    static void LoadRewardedAd(const std::string& unitId, std::function<void(std::shared_ptr<RewardedAd>, std::optional<std::string>)> done);
    // How many loads were asked in this process.
    static int LoadCount();
};

}  // namespace platform::online
