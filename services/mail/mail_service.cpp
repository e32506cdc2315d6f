/*
 * Lists a player's mails and claims them one at a time. GetMailList reads the stored mails,
 * returns those that can still be claimed and deletes the rest when their rewards can be judged.
 * ReceiveMail marks a mail as received and grants its reward through RewardService, with both in
 * one batch that is committed at the end.
 */
#include "services/mail/mail_service.h"

#include <utility>

#include "cloud/tabulon_manager.h"
#include "data/static_data/fixed_reward_info.h"
#include "foundation/cipher/aes_encryption.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "player/my_info/my_info.h"
#include "services/internal/reward_service.h"
#include "services/neighbours/service_neighbours.h"

namespace QARVO::Server::Service {
namespace {

using Model::DB::Mail;

// Without the cipher or the check word no reward reads, and an unreadable mail is no proof of a bad one.
bool CanReadRewards(const ServerSettings& settings) {
    if (!settings.EncryptMailKey || settings.EncryptMailKey->empty()) return false;
    try {
        // A trial call whose result is dropped: only the configuration exception matters, and
        // other exceptions pass through to the caller.
        AESEncryption::Encrypt("");
    } catch (const CipherConfigurationError&) {
        return false;
    }
    return true;
}

}  // namespace

platform::Task<std::vector<MailService::MailRef>> MailService::GetMailList() {
    auto& tabulon = TabulonManager::Instance();
    const std::vector<MailRef> stored = co_await tabulon.GetAll<Mail>();
    const ServerSettings& settings = TabulonManager::Instance().Settings();
    const bool canRead = CanReadRewards(settings);
    std::vector<MailRef> claimable;
    std::vector<MailRef> purge;
    for (const auto& mail : stored) {
        if (!mail) continue;
        // A null reward means it could not be resolved, so such a mail is not offered.
        if (!mail->Received && mail->RewardInfo(settings) != nullptr) {
            claimable.push_back(mail);
        } else if (canRead) {
            // Without readable rewards nothing is purged, not even received mails; they remain
            // stored until a listing that can read.
            purge.push_back(mail);
        }
    }
    if (!purge.empty()) {
        auto deleting = TabulonManager::Instance().DelList<Mail>(&purge);
        co_await deleting;
    }
    co_return claimable;
}

// The argument supplies only the serial; the cached mail decides whether a claim is still open, so
// a stale reference to a mail already received has no effect.
platform::Task<void> MailService::ReceiveMail(MailRef mail) {
    if (!mail) co_return;
    const MailRef cached = MyInfo::Mails().Get(mail->Serial);
    if (!cached || cached->Received) co_return;
    auto& tabulon = TabulonManager::Instance();
    auto batch = tabulon.GetBatch();
    auto received = std::make_shared<Mail>(*cached);
    received->Received = true;
    tabulon.AddSetBatch(&batch, received);
    // Cached as received before the first suspension, so a second claim made while the commit is
    // pending stops at the check above.
    MyInfo::Mails().Set(received->Serial, received);
    InternalService::LogAndProgress progress;
    const StaticData::FixedRewardInfo* reward = received->RewardInfo(tabulon.Settings());
    // A mail without goods is still marked as received; only the grant is skipped.
    if (reward != nullptr && !reward->IsEmpty()) {
        auto granted = InternalService::RewardService::RewardRewardInfo(batch, clock_, reward, nullptr, 1, ReasonType::Mail_Reward,
                                                                        progress, true);
        if (granted) ServiceNeighbours::RewardPopup(granted);
    }
    // Runs after the grant, which fills `progress`, and before the commit, so the counters travel
    // in the same batch as the goods.
    progress.Execute(batch, clock_);
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnMailReceive);
    auto commit = tabulon.CommitBatch(&batch);
    co_await commit;
}

}  // namespace QARVO::Server::Service
