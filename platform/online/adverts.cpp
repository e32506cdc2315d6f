/*
 * Answers the consent and advert calls from one process-wide state. Calls that take a completion
 * callback post it to the main thread, while Show runs its callback directly, before it returns.
 * What a setter or Configure stores stays until it is set again, so one test's settings reach the
 * next.
 */
#include "platform/online/adverts.h"

#include <utility>

#include "platform/async/main_thread.h"

namespace platform::online {
namespace {

struct AdvertState {
    std::optional<std::string> updateError;
    bool canRequestAds = true;
    AdvertRequestConfiguration configuration;
    int loads = 0;
};

AdvertState& State() {
    static AdvertState state;
    return state;
}

// The error is taken when the call is made, so a later SetUpdateError does not change an answer
// already queued.
void AnswerLater(ConsentService::Done done, std::optional<std::string> error) {
    MainThread::Post([done = std::move(done), error = std::move(error)] {
        if (done) done(error);
    });
}

}  // namespace

void ConsentService::RequestInfoUpdate(bool /*tagForUnderAgeOfConsent*/, Done done) { AnswerLater(std::move(done), State().updateError); }

void ConsentService::LoadAndShowConsentFormIfRequired(Done done) { AnswerLater(std::move(done), std::nullopt); }

void ConsentService::ShowPrivacyOptionsForm(Done done) { AnswerLater(std::move(done), std::nullopt); }

bool ConsentService::CanRequestAds() { return State().canRequestAds; }

void ConsentService::SetUpdateError(std::optional<std::string> error) { State().updateError = std::move(error); }

void ConsentService::SetCanRequestAds(bool value) { State().canRequestAds = value; }

// A destroyed advert gives no reward; otherwise each call grants one again.
void RewardedAd::Show(const std::function<void()>& onReward) {
    if (!destroyed_ && onReward) onReward();
}

void AdvertPlatform::Configure(AdvertRequestConfiguration configuration, bool /*iosAppPauseOnBackground*/, bool /*raiseAdEventsOnMainThread*/) {
    State().configuration = std::move(configuration);
}

const AdvertRequestConfiguration& AdvertPlatform::Configuration() { return State().configuration; }

void AdvertPlatform::Initialize(std::function<void(std::optional<InitializationStatus>)> done) {
    MainThread::Post([done = std::move(done)] {
        if (done) done(InitializationStatus{});
    });
}

void AdvertPlatform::LoadRewardedAd(const std::string& /*unitId*/,
                                    std::function<void(std::shared_ptr<RewardedAd>, std::optional<std::string>)> done) {
    // Counted when the load is asked for, before its answer arrives.
    ++State().loads;
    MainThread::Post([done = std::move(done)] {
        // Each load gets its own advert, so destroying one leaves the others usable.
        if (done) done(std::make_shared<RewardedAd>(), std::nullopt);
    });
}

int AdvertPlatform::LoadCount() { return State().loads; }

}  // namespace platform::online
