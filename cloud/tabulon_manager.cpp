/*
 * Opens the document database for one environment, binds the paths of the signed-in account and
 * passes operations on to store objects. InitTabulonInstance builds those objects around one
 * pipeline, Init fills the environment's paths and starts the settings read, and InitUserRef fills
 * the account's paths. Operations first check that the stage they need has run, and otherwise
 * answer with a failed task, a throw or false. The coroutines are static and take a weak reference
 * or copies, so a pending read does not keep the manager alive.
 */
#include "cloud/tabulon_manager.h"

#include <array>
#include <utility>

#include "cloud/model_from_document.h"
#include "cloud/tabulon_paths.h"
#include "foundation/cipher/aes_encryption.h"
#include "platform/core/application_version.h"
#include "platform/docdb/docdb_error.h"

namespace QARVO::Server {
namespace {

using TextSetting = std::optional<std::string> ServerSettings::*;

// Pairs a field name in the settings document with the ServerSettings member it fills.
// SettingsFrom and MissingTexts walk the same table, so an entry added there is both read and
// required.
struct NamedSetting {
    std::string_view name;
    TextSetting setting;
};

// In the order the settings document is read.
constexpr std::array<NamedSetting, 4> kSettingTexts{{{"AESKEY", &ServerSettings::AESKEY},
                                                     {"AESVAL", &ServerSettings::AESVAL},
                                                     {"EncryptOIDKey", &ServerSettings::EncryptOIDKey},
                                                     {"EncryptMailKey", &ServerSettings::EncryptMailKey}}};

// `kept` with every text the document holds in place of the kept one. A field that is not text
// fails the read (DocDbError naming the types, never the value) and changes nothing.
ServerSettings SettingsFrom(const platform::Document& document, ServerSettings kept) {
    for (const auto& [name, setting] : kSettingTexts) {
        if (const auto found = document.fields.find(name); found != document.fields.end()) {
            // Writes go to the by-value copy, so when AsString throws on a later field, the
            // replacements already made are lost with the copy and the caller's settings stay
            // whole.
            kept.*setting = found->second.AsString();
        }
    }
    return kept;
}

std::string MissingTexts(const ServerSettings& settings) {
    std::string missing;
    for (const auto& [name, setting] : kSettingTexts) {
        // Only presence counts: an optional holding an empty text is not missing. With AESVAL and
        // EncryptMailKey unset the result is "AESVAL, EncryptMailKey"; with all four set it is
        // empty, which ReadSettings takes as success.
        if (settings.*setting) continue;
        if (!missing.empty()) missing += ", ";
        missing += name;
    }
    return missing;
}

}  // namespace

TabulonManager::TabulonManager() : colRefs_(std::make_shared<ModelCollections>()) {}

void TabulonManager::InitTabulonInstance(std::shared_ptr<CommitPipeline> pipeline) {
    pipeline_ = std::move(pipeline);
    // Shares the colRefs_ object itself, which is why InitUserRef overwrites its contents instead
    // of pointing colRefs_ at a new one.
    crud_ = std::make_unique<TabulonCRUD>(pipeline_, colRefs_);
    // Must be held by shared_ptr because its CheckVersion calls shared_from_this. A new object
    // also starts with ReviewServerTutorialDone false again.
    versionCheck_ = std::make_shared<TabulonVersionCheck>(pipeline_, std::string(platform::ApplicationVersion()));
    account_ = std::make_unique<TabulonAccount>(pipeline_);
    auth_ = std::make_unique<TabulonAuth>(pipeline_);
    signIn_ = std::make_unique<ServerSignIn>(pipeline_);
}

platform::DocDbClient* TabulonManager::TabulonDB() const { return pipeline_ ? &pipeline_->Client() : nullptr; }

platform::Task<QARVO::VersionCheckType> TabulonManager::CheckVersion(ServerType serverType) {
    return versionCheck_ ? versionCheck_->CheckVersion(serverType) : NotOpened<QARVO::VersionCheckType>();
}

bool TabulonManager::IsReviewServerTutorialDone() const {
    return versionCheck_ && versionCheck_->ReviewServerTutorialDone;
}

// The paths are set before the pipeline is checked, so they are in place even when the returned
// task fails as not opened, and while the settings are still being read.
platform::Task<void> TabulonManager::Init(ServerType serverType) {
    _serverType = serverType;
    AuthColRef = TabulonPaths::AuthCollection(serverType);
    CounterUserDocRef = TabulonPaths::CounterUserDocument(serverType);
    CouponColRef = TabulonPaths::CouponCollection(serverType);
    if (!pipeline_) return NotOpened<void>();
    return ReadSettings(weak_from_this(), pipeline_, serverType);
}

// The pipeline copy serves the read even if the manager is released during the wait. The manager
// is locked only afterwards, and nothing suspends from there to the end, so it cannot vanish
// midway.
platform::Task<void> TabulonManager::ReadSettings(std::weak_ptr<TabulonManager> weak,
                                                  std::shared_ptr<CommitPipeline> pipeline, ServerType serverType) {
    const auto document = co_await pipeline->Get(TabulonPaths::SettingsDocument(serverType));
    auto self = weak.lock();
    // A manager released meanwhile hands nothing to the cipher: its successor reads again.
    if (!self) co_return;
    // Without a document the kept texts stay as they were and still go through the cipher setup
    // and the check below, so a missing document fails only if a text is unset.
    if (document) self->settings_ = SettingsFrom(*document, self->settings_);
    AESEncryption::Configure(self->settings_);
    if (const std::string missing = MissingTexts(self->settings_); !missing.empty()) {
        throw CipherConfigurationError("the settings document " +
                                       TabulonPaths::SettingsDocument(serverType).ToString() + " lacks " + missing);
    }
}

// All three paths are built before any member changes, so a refused value, such as an empty
// countryServer, leaves the earlier account's binding intact. The environment comes from the last
// Init; without one the paths would be those of Dev, the default of _serverType.
void TabulonManager::InitUserRef(const std::string& countryServer, int64_t oidAccount) {
    auto account = TabulonPaths::AccountDocument(_serverType, countryServer, oidAccount);
    auto ranking = TabulonPaths::RankingCollection(_serverType, countryServer);
    auto friends = TabulonPaths::FriendCollection(_serverType, countryServer);
    *colRefs_ = CollectionsUnder(account);
    AccountDocRef = std::move(account);
    RankingColRef = std::move(ranking);
    FriendColRef = std::move(friends);
}

// The base call comes last: it drops the instance, after which this object may be gone and its
// members must not be touched.
void TabulonManager::Release() {
    if (account_) account_->Release();
    if (auth_) auth_->Release();
    Singleton<TabulonManager>::Release();
}

platform::Task<std::shared_ptr<Model::DB::Coupon>> TabulonManager::GetCoupon(std::string couponId) {
    if (!pipeline_) return NotOpened<std::shared_ptr<Model::DB::Coupon>>();
    if (!CouponColRef) {
        return platform::Task<std::shared_ptr<Model::DB::Coupon>>::FromException(
            std::make_exception_ptr(platform::DocDbError(platform::DocDbErrorCode::FailedPrecondition,
                                                         "no environment is set: Init has not run")));
    }
    // The pipeline and collection path are passed as copies, so the read no longer depends on this
    // manager, and a later Init for another environment does not redirect it.
    return ReadCoupon(pipeline_, *CouponColRef, std::move(couponId));
}

platform::Task<std::shared_ptr<Model::DB::Coupon>> TabulonManager::ReadCoupon(std::shared_ptr<CommitPipeline> pipeline,
                                                                              platform::CollectionPath coupons,
                                                                              std::string couponId) {
    const auto document = co_await pipeline->Get(coupons.Document(std::move(couponId)));
    if (!document) co_return nullptr;
    co_return ModelFromDocument<Model::DB::Coupon>(*document);
}

TabulonBatch TabulonManager::GetBatch() const {
    // A batch is returned directly, not through a task, so the failure has to be thrown.
    if (!crud_) std::rethrow_exception(NotOpenedError());
    return crud_->GetBatch();
}

platform::Task<bool> TabulonManager::CommitBatch(TabulonBatch* batch) const {
    return crud_ ? crud_->CommitBatch(batch) : NotOpened<bool>();
}

platform::Task<std::shared_ptr<Model::DB::Account>> TabulonManager::GetAccount() const {
    if (!AccountDocRef) return platform::Task<std::shared_ptr<Model::DB::Account>>::FromException(NoAccountError());
    return GetAccount(*AccountDocRef);
}

platform::Task<std::shared_ptr<Model::DB::Account>> TabulonManager::GetAccount(platform::DocumentPath docRef) const {
    return account_ ? account_->GetAccount(std::move(docRef)) : NotOpened<std::shared_ptr<Model::DB::Account>>();
}

platform::Task<bool> TabulonManager::SetAccount(const std::shared_ptr<Model::DB::Account>& account) const {
    if (!account_) return NotOpened<bool>();
    if (!AccountDocRef) return platform::Task<bool>::FromException(NoAccountError());
    return account_->SetAccount(*AccountDocRef, account);
}

bool TabulonManager::AddSetBatchAccount(TabulonBatch* batch, const std::shared_ptr<Model::DB::Account>& account) const {
    // The checks short-circuit, so AccountDocRef is dereferenced only when set; false from either
    // of them means nothing was added to the batch.
    return account_ && AccountDocRef && account_->AddSetBatchAccount(batch, *AccountDocRef, account);
}

void TabulonManager::ListenAccountDoc(std::function<void()> onDuplicatedLogIn) {
    if (!account_) std::rethrow_exception(NotOpenedError());
    if (!AccountDocRef) std::rethrow_exception(NoAccountError());
    account_->ListenAccountDoc(*AccountDocRef, std::move(onDuplicatedLogIn));
}

platform::Task<std::shared_ptr<Model::DB::Auth>> TabulonManager::GetAuth(const Model::Service::AuthReq& authReq) const {
    if (!auth_) return NotOpened<std::shared_ptr<Model::DB::Auth>>();
    if (!AuthColRef) return platform::Task<std::shared_ptr<Model::DB::Auth>>::FromException(NoEnvironmentError());
    return auth_->GetAuth(*AuthColRef, authReq);
}

platform::Task<bool> TabulonManager::CreateAuth(std::shared_ptr<Model::DB::Auth> auth) const {
    if (!auth_) return NotOpened<bool>();
    // The counter path is needed as well, since the new record's creation is also handed the
    // document with the last account number issued. Init sets both paths.
    if (!AuthColRef || !CounterUserDocRef) return platform::Task<bool>::FromException(NoEnvironmentError());
    return auth_->CreateAuth(*AuthColRef, *CounterUserDocRef, std::move(auth));
}

platform::Task<bool> TabulonManager::ConnectAuth(std::string authId, std::shared_ptr<Model::DB::Auth> auth) const {
    if (!auth_) return NotOpened<bool>();
    if (!AuthColRef) return platform::Task<bool>::FromException(NoEnvironmentError());
    // Linking is skipped for a null auth or an empty id; those go straight to the store class,
    // which gives the answer for them.
    if (signIn_ && signIn_->IsEnforced() && auth && !authId.empty()) {
        return LinkThenConnect(weak_from_this(), std::move(authId), std::move(auth));
    }
    return auth_->ConnectAuth(*AuthColRef, std::move(authId), std::move(auth));
}

// Each strong reference is dropped before the wait that follows, so a pending link or write does
// not keep a released manager alive, and the manager is looked up and checked again after the
// first wait. False can mean it was gone or lacked a needed part; a failed link throws out of the
// co_await, so no record is written.
platform::Task<bool> TabulonManager::LinkThenConnect(std::weak_ptr<const TabulonManager> weak, std::string authId,
                                                     std::shared_ptr<Model::DB::Auth> auth) {
    auto self = weak.lock();
    if (!self || !self->signIn_) co_return false;
    auto linking = self->signIn_->LinkSignInId(authId);
    self.reset();
    co_await linking;
    self = weak.lock();
    if (!self || !self->auth_ || !self->AuthColRef) co_return false;
    auto connecting = self->auth_->ConnectAuth(*self->AuthColRef, std::move(authId), std::move(auth));
    self.reset();
    co_return co_await connecting;
}

platform::Task<void> TabulonManager::CreateIssuedAuth(std::shared_ptr<Model::DB::Auth> auth) const {
    if (!auth_) return NotOpened<void>();
    if (!AuthColRef) return platform::Task<void>::FromException(NoEnvironmentError());
    return auth_->CreateIssuedAuth(*AuthColRef, std::move(auth));
}

platform::Task<void> TabulonManager::UpdateAuth(std::shared_ptr<Model::DB::Auth> auth,
                                                TabulonAuth::SnapshotCallback onUpdateAuth) {
    if (!auth_) return NotOpened<void>();
    if (!AuthColRef) return platform::Task<void>::FromException(NoEnvironmentError());
    return auth_->UpdateAuth(*AuthColRef, std::move(auth), std::move(onUpdateAuth));
}

platform::Task<bool> TabulonManager::UpdateAuth(std::shared_ptr<Model::DB::Auth> auth) const {
    if (!auth_) return NotOpened<bool>();
    if (!AuthColRef) return platform::Task<bool>::FromException(NoEnvironmentError());
    return auth_->UpdateAuth(*AuthColRef, std::move(auth));
}

void TabulonManager::StopUpdateAuthListner() {
    if (auth_) auth_->StopUpdateAuthListner();
}

// Built as an exception_ptr so that the error can be placed in a failed task; its siblings are
// also rethrown directly by GetBatch and ListenAccountDoc.
std::exception_ptr TabulonManager::NoEnvironmentError() {
    return std::make_exception_ptr(platform::DocDbError(platform::DocDbErrorCode::FailedPrecondition,
                                                        "no environment is set: Init has not run"));
}

std::exception_ptr TabulonManager::NotOpenedError() {
    return std::make_exception_ptr(
        platform::DocDbError(platform::DocDbErrorCode::FailedPrecondition,
                             "the data-access layer is not opened: InitTabulonInstance has not run"));
}

std::exception_ptr TabulonManager::NoAccountError() {
    return std::make_exception_ptr(platform::DocDbError(platform::DocDbErrorCode::FailedPrecondition,
                                                        "no account is bound: InitUserRef has not run"));
}

}  // namespace QARVO::Server
