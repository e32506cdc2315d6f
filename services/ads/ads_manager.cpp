/*
 * Takes the advert platform through its start-up and keeps a list of slots that each hold at most
 * one loaded rewarded advert. Start-up is a chain of callbacks, from consent information to the
 * consent form to platform initialisation, and each step begins only when the one before reports
 * no error. Filling the slots is a separate call, and ShowAd uses neither the chain nor the slots.
 */
#include "services/ads/ads_manager.h"

#include "platform/core/log.h"
#include "platform/scene/ref.h"

namespace QARVO::VendraAds {

bool RewardedAdController::LoadAd() {
    // Tested before DestroyAd, which lowers the flag and would let a second load start while the
    // first is still unanswered.
    if (_LoadingNow) return false;
    DestroyAd();
    // Raised only after DestroyAd, for the same reason: the other order would leave the slot
    // looking idle during the load.
    _LoadingNow = true;
    onRewardAction = nullptr;
    platform::online::AdvertPlatform::LoadRewardedAd(
        AdsConfig::UnitId(), [this, alive = std::weak_ptr<bool>(alive_)](std::shared_ptr<platform::online::RewardedAd> ad,
                                                                         std::optional<std::string> error) {
            if (alive.expired()) return;
            // Lowered before the error checks, so a failed load leaves the slot empty but free for
            // another LoadAd.
            _LoadingNow = false;
            if (error) {
                platform::Log::Error("Rewarded ad failed to load an ad with error : " + *error);
                return;
            }
            if (!ad) {
                platform::Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
                return;
            }
            platform::Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
            rewardedAd_ = std::move(ad);
        });
    return true;
}

void RewardedAdController::DestroyAd() {
    if (rewardedAd_) {
        platform::Log::Info("Destroying rewarded ad.");
        // The pointer is shared, so dropping it need not end the advert; Destroy is therefore
        // called first.
        rewardedAd_->Destroy();
        rewardedAd_.reset();
    }
    _LoadingNow = false;
}

void AdsManager::Init() { Owner().KeepAcrossSceneLoads(); }

void AdsManager::OnDestroy() {
    for (auto& slot : _rewardAds) slot->DestroyAd();
    SingletonForComponent::OnDestroy();
}

platform::FrameRoutine AdsManager::InitConsent() {
    if (_isInitializing) co_return;
    if (!_isInitialized) {
        _isInitializing = true;
        platform::online::AdvertPlatform::Configure({true, true, "PG"}, true, true);
        // The answer may arrive after this component is gone, so the callback holds a Ref and
        // looks the manager up again instead of capturing this.
        platform::Ref<AdsManager> self(this);
        platform::online::ConsentService::RequestInfoUpdate(true, [self](std::optional<std::string> error) {
            if (AdsManager* live = self.Get()) live->OnConsentInfoUpdated(error);
        });
    }
    co_yield platform::WaitNextFrame{};
}

void AdsManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        platform::Log::Error(*error);
        return;
    }
    platform::Ref<AdsManager> self(this);
    platform::online::ConsentService::LoadAndShowConsentFormIfRequired([self](std::optional<std::string> formError) {
        AdsManager* live = self.Get();
        if (!live) return;
        if (formError) {
            platform::Log::Error(*formError);
            return;
        }
        // Without permission to request adverts the platform is not initialised, and the flag is
        // lowered so that InitConsent can start the flow again.
        if (!platform::online::ConsentService::CanRequestAds()) {
            live->_isInitializing = false;
            return;
        }
        platform::online::AdvertPlatform::Initialize([self](std::optional<platform::online::AdvertPlatform::InitializationStatus> status) {
            AdsManager* manager = self.Get();
            if (!manager) return;
            if (!status) {
                platform::Log::Error("The advert platform failed to initialise");
                return;
            }
            for (const auto& [name, state] : status->adapters) platform::Log::Info("Adapter " + name + " is " + state);
            manager->_isInitialized = true;
        });
    });
}

void AdsManager::ShowPrivacyOptionsForm() {
    platform::Log::Info("Showing privacy options form.");
    platform::online::ConsentService::ShowPrivacyOptionsForm([](std::optional<std::string> error) {
        if (error) platform::Log::Error("Error showing privacy options form with error: " + *error);
    });
}

void AdsManager::PreLoadAds(int adCount) {
    Owner().KeepAcrossSceneLoads();
    // Repeating a call with the same count adds nothing, and a count of zero or less returns here
    // too.
    if (static_cast<int>(_rewardAds.size()) >= adCount) return;
    for (int id = 0; id < adCount; ++id) _rewardAds.push_back(std::make_unique<RewardedAdController>(id));
    // Only the first slot starts loading: after PreLoadAds(3) on an empty list, slots 1 and 2 stay
    // empty until their own LoadAd.
    if (!_rewardAds.empty()) _rewardAds.front()->LoadAd();
}

void AdsManager::ShowAd(const std::function<void()>& onReward) {
    if (onReward) onReward();
}

}  // namespace QARVO::VendraAds
