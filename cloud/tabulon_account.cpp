/*
 * Reads, merge-writes and watches one account document. Reads and writes go through the shared
 * CommitPipeline; the watch registers directly with the pipeline's client, after waiting for
 * earlier commits. Each watch has its own SessionListener, held by the object and by the coroutine
 * that starts the watch, so stopping works both before and after the registration exists.
 * Snapshots pass through NamesAnotherDevice, and the first that names another sign-in id ends the
 * watch and runs the callback.
 */
#include "cloud/tabulon_account.h"

#include <optional>
#include <string_view>
#include <utility>

#include "cloud/model_from_document.h"
#include "platform/docdb/docdb_error.h"
#include "player/db/document_fields.h"
#include "player/my_info/my_info.h"

namespace QARVO::Server {

// State of one watch, shared with the coroutine that starts it. The registration is filled in only
// after the wait for commits, so `stopped` carries a stop that comes earlier.
struct TabulonAccount::SessionListener {
    bool stopped = false;
    bool fired = false;
    platform::ListenerRegistration registration;

    void Stop() {
        stopped = true;
        registration.Remove();
    }
};

namespace {

using Model::DB::Account;

// Whether the snapshot's session key was written by another sign-in id than this device's. A
// missing or unreadable document, an empty key, or no signed-in device says no.
bool NamesAnotherDevice(const std::optional<platform::Document>& document) {
    if (!document || !MyInfo::Auth()) return false;
    std::shared_ptr<Account> account;
    try {
        account = ModelFromDocument<Account>(*document);
    } catch (const platform::DocDbError&) {
        return false;
    }
    if (account->SessionKey.empty()) return false;
    const std::string_view key = account->SessionKey;
    // The part before the first '@' is the sign-in id: "abc@17" gives "abc". With no '@', find
    // returns npos and substr keeps the whole key.
    return key.substr(0, key.find('@')) != MyInfo::Auth()->AuthId;
}

platform::Task<std::shared_ptr<Account>> ReadAccount(std::shared_ptr<CommitPipeline> pipeline,
                                                     platform::DocumentPath docRef) {
    auto document = co_await pipeline->Get(std::move(docRef));
    if (!document) co_return nullptr;
    co_return ModelFromDocument<Account>(*document);
}

platform::Write MergeWriteOf(const platform::DocumentPath& docRef, const Account& account) {
    return platform::Write{platform::WriteKind::Merge, docRef, Model::DB::ToDocumentFields(account)};
}

}  // namespace

TabulonAccount::TabulonAccount(std::shared_ptr<CommitPipeline> pipeline) : pipeline_(std::move(pipeline)) {}

TabulonAccount::~TabulonAccount() { Release(); }

platform::Task<std::shared_ptr<Account>> TabulonAccount::GetAccount(platform::DocumentPath docRef) const {
    return ReadAccount(pipeline_, std::move(docRef));
}

platform::Task<bool> TabulonAccount::SetAccount(const platform::DocumentPath& docRef,
                                                const std::shared_ptr<Account>& account) const {
    if (!account) return platform::Task<bool>::FromResult(false);
    return TrueOnceCommitted(pipeline_->Commit({MergeWriteOf(docRef, *account)}));
}

bool TabulonAccount::AddSetBatchAccount(TabulonBatch* batch, const platform::DocumentPath& docRef,
                                        const std::shared_ptr<Account>& account) const {
    if (!batch || !account) return false;
    batch->QueueMerge(docRef, Model::DB::ToDocumentFields(*account));
    return true;
}

void TabulonAccount::ListenAccountDoc(platform::DocumentPath docRef, std::function<void()> onDuplicatedLogIn) {
    Release();
    // A new state for each watch: a coroutine still waiting for an earlier one keeps its own
    // stopped state and cannot start under the new watch.
    _sessionListener = std::make_shared<SessionListener>();
    platform::FireAndForget(
        StartWhenCommitted(pipeline_, _sessionListener, std::move(docRef), std::move(onDuplicatedLogIn)),
        "the account document listener");
}

platform::Task<void> TabulonAccount::StartWhenCommitted(std::shared_ptr<CommitPipeline> pipeline,
                                                        std::shared_ptr<SessionListener> listener,
                                                        platform::DocumentPath docRef,
                                                        std::function<void()> onDuplicatedLogIn) {
    co_await pipeline->WhenCommitted();
    // Release may have run during the wait; registering now would leave a listener that nobody
    // removes.
    if (listener->stopped) co_return;
    // The callback holds the state weakly, so it does not prolong the watch's life: once Release
    // has dropped the state, a late snapshot finds nothing to lock and returns.
    std::weak_ptr<SessionListener> weak = listener;
    listener->registration = pipeline->Client().Listen(docRef, [weak, onDuplicatedLogIn = std::move(onDuplicatedLogIn)](
                                                                   const std::optional<platform::Document>& document) {
        auto alive = weak.lock();
        if (!alive || alive->fired || !NamesAnotherDevice(document)) return;
        // Once: the box it opens must not come back with every later snapshot.
        alive->fired = true;
        // Removed before the callback runs, which may itself call Release or ListenAccountDoc;
        // `alive` keeps this state valid meanwhile.
        alive->registration.Remove();
        if (onDuplicatedLogIn) onDuplicatedLogIn();
    });
}

void TabulonAccount::Release() {
    if (!_sessionListener) return;
    _sessionListener->Stop();
    _sessionListener.reset();
}

}  // namespace QARVO::Server
