#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/commit_pipeline.h"
#include "cloud/db_model_types.h"
#include "cloud/server_sign_in.h"
#include "cloud/server_type.h"
#include "cloud/tabulon_account.h"
#include "cloud/tabulon_auth.h"
#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_crud.h"
#include "cloud/tabulon_version_check.h"
#include "cloud/version_check_type.h"
#include "foundation/cipher/server_settings.h"
#include "foundation/singleton.h"
#include "platform/async/task.h"
#include "platform/docdb/docdb_client.h"
#include "platform/docdb/document_path.h"
#include "player/db/account.h"
#include "player/db/coupon.h"

namespace QARVO::Server {

// The single entry to the document database: it holds the client and its commit pipeline, knows
// the environment, builds every document path, reads the environment's settings and hands them to
// the text cipher, files each player document kind under the signed-in account, and forwards the
// document operations to the store classes (TabulonCRUD, TabulonAccount, TabulonVersionCheck).
//
// Calling order: InitTabulonInstance; CheckVersion (optional) and Init; after sign-in InitUserRef.
// The document operations need the references they use; before InitUserRef no player kind has a
// collection. Main thread only.
//
// A state-changing request writes in one batch, and what follows the commit waits for it:
//
//     auto& tabulon = TabulonManager::Instance();
//     auto batch = tabulon.GetBatch();
//     tabulon.AddSetBatch(&batch, gold);        // or a player rule given `batch` as its IDocumentBatch
//     tabulon.AddSetBatchAccount(&batch, account);
//     co_await tabulon.CommitBatch(&batch);     // resumes only once the writes are in the store
//     onDone();                                 // callbacks, events and analytics after that
//
// Every commit of the client, direct writes included, goes through its CommitPipeline in the order
// handed in; a failed one is held with everything after it until the player retries or restarts.
//
// The settings texts are secrets of the environment: nothing here logs them or turns them into text.
//
// Lifetime: what Settings and ColRefs return stays valid until Release; the pipeline outlives the
// manager (the app keeps it across restarts and hands it to each new one).
class TabulonManager : public Singleton<TabulonManager>, public std::enable_shared_from_this<TabulonManager> {
public:
    TabulonManager();

    // Takes the client's pipeline and makes new store classes, replacing earlier ones.
    void InitTabulonInstance(std::shared_ptr<CommitPipeline> pipeline);
    // The client; null before InitTabulonInstance.
    platform::DocDbClient* TabulonDB() const;
    // The sign-in of a store shared by many players (see ServerSignIn), with this installation's secret
    // in the default file; null before InitTabulonInstance.
    const ServerSignIn* AccountSignIn() const { return signIn_.get(); }

    platform::Task<QARVO::VersionCheckType> CheckVersion(ServerType serverType);
    // The environment Init last set.
    ServerType GetServerType() const { return _serverType; }
    // The commit pipeline every write goes through; reads of shared documents queue behind it.
    const std::shared_ptr<CommitPipeline>& Pipeline() const { return pipeline_; }
    // False until a version check has read a version document.
    bool IsReviewServerTutorialDone() const;

    // Sets the environment and its references at once, then reads the settings document: each of
    // its four texts that it holds replaces the one kept, and the text cipher takes the result.
    // Fails when the read fails, and with CipherConfigurationError (naming the missing texts, never
    // a value) when any of the four is still unset afterwards, so that sign-in never starts
    // without them.
    platform::Task<void> Init(ServerType serverType);
    // Binds the account's document, its profile and ranking collections and one subcollection per
    // player kind, replacing the earlier account's. Reads nothing.
    void InitUserRef(const std::string& countryServer, int64_t oidAccount);
    // Stops the account listener, then drops the instance.
    void Release() override;

    // The four settings texts as last read.
    const ServerSettings& Settings() const { return settings_; }
    const ModelCollections& ColRefs() const { return *colRefs_; }
    // The player kinds filed under the account, in their fixed order.
    const std::vector<std::string_view>& DBModelTypes() const { return DBModelTypeNames(); }

    std::optional<platform::CollectionPath> AuthColRef;
    std::optional<platform::CollectionPath> RankingColRef;
    std::optional<platform::CollectionPath> FriendColRef;
    std::optional<platform::DocumentPath> CounterUserDocRef;
    std::optional<platform::DocumentPath> AccountDocRef;
    std::optional<platform::CollectionPath> CouponColRef;

    // The coupon document of that id, or null; fails when no environment is set.
    platform::Task<std::shared_ptr<Model::DB::Coupon>> GetCoupon(std::string couponId);

    // Generic document operations, as TabulonCRUD. Before InitTabulonInstance GetBatch throws and
    // the tasks fail with DocDbError(FailedPrecondition); the builders answer false.
    TabulonBatch GetBatch() const;
    platform::Task<bool> CommitBatch(TabulonBatch* batch) const;
    template <class T>
    platform::Task<std::shared_ptr<T>> Get(std::string key) const {
        return crud_ ? crud_->Get<T>(std::move(key)) : NotOpened<std::shared_ptr<T>>();
    }
    template <class T>
    platform::Task<std::shared_ptr<T>> Get(int32_t key) const {
        return Get<T>(std::to_string(key));
    }
    template <class T>
    platform::Task<TabulonCRUD::Models<T>> GetAll() const {
        return crud_ ? crud_->GetAll<T>() : NotOpened<TabulonCRUD::Models<T>>();
    }
    template <class T>
    platform::Task<bool> Set(const std::shared_ptr<T>& model) const {
        return crud_ ? crud_->Set(model) : NotOpened<bool>();
    }
    template <class T>
    platform::Task<bool> SetList(const TabulonCRUD::Models<T>* models) const {
        return crud_ ? crud_->SetList(models) : NotOpened<bool>();
    }
    template <class T>
    platform::Task<bool> Del(const std::shared_ptr<T>& model) const {
        return crud_ ? crud_->Del(model) : NotOpened<bool>();
    }
    template <class T>
    platform::Task<bool> DelList(const TabulonCRUD::Models<T>* models) const {
        return crud_ ? crud_->DelList(models) : NotOpened<bool>();
    }
    template <class T>
    bool AddSetBatch(TabulonBatch* batch, const std::shared_ptr<T>& model) const {
        return crud_ && crud_->AddSetBatch(batch, model);
    }
    template <class T>
    bool AddSetListBatch(TabulonBatch* batch, const TabulonCRUD::Models<T>* models) const {
        return crud_ && crud_->AddSetListBatch(batch, models);
    }
    template <class T>
    bool AddDelBatch(TabulonBatch* batch, const std::shared_ptr<T>& model) const {
        return crud_ && crud_->AddDelBatch(batch, model);
    }
    template <class T>
    bool AddDelListBatch(TabulonBatch* batch, const TabulonCRUD::Models<T>* models) const {
        return crud_ && crud_->AddDelListBatch(batch, models);
    }

    // The account document, as TabulonAccount, at AccountDocRef unless another is given. Without a
    // bound account the tasks fail with DocDbError(FailedPrecondition), the builder answers false and
    // ListenAccountDoc throws that error.
    platform::Task<std::shared_ptr<Model::DB::Account>> GetAccount() const;
    platform::Task<std::shared_ptr<Model::DB::Account>> GetAccount(platform::DocumentPath docRef) const;
    platform::Task<bool> SetAccount(const std::shared_ptr<Model::DB::Account>& account) const;
    bool AddSetBatchAccount(TabulonBatch* batch, const std::shared_ptr<Model::DB::Account>& account) const;
    void ListenAccountDoc(std::function<void()> onDuplicatedLogIn);

    // The sign-in records under AuthColRef and the counter at CounterUserDocRef, as TabulonAuth.
    // Without an environment the tasks fail with DocDbError(FailedPrecondition).
    platform::Task<std::shared_ptr<Model::DB::Auth>> GetAuth(const Model::Service::AuthReq& authReq) const;
    platform::Task<bool> CreateAuth(std::shared_ptr<Model::DB::Auth> auth) const;
    // On a shared store (AccountSignIn()->IsEnforced()) the id is first linked to the signed-in account
    // there, so that the store lets the record be written.
    platform::Task<bool> ConnectAuth(std::string authId, std::shared_ptr<Model::DB::Auth> auth) const;
    // The sign-in record of an account the shared store issued (see ServerSignIn).
    platform::Task<void> CreateIssuedAuth(std::shared_ptr<Model::DB::Auth> auth) const;
    platform::Task<void> UpdateAuth(std::shared_ptr<Model::DB::Auth> auth, TabulonAuth::SnapshotCallback onUpdateAuth);
    platform::Task<bool> UpdateAuth(std::shared_ptr<Model::DB::Auth> auth) const;
    void StopUpdateAuthListner();

private:
    template <class R>
    static platform::Task<R> NotOpened() {
        return platform::Task<R>::FromException(NotOpenedError());
    }
    static platform::Task<bool> LinkThenConnect(std::weak_ptr<const TabulonManager> weak, std::string authId,
                                                std::shared_ptr<Model::DB::Auth> auth);
    static std::exception_ptr NotOpenedError();
    static std::exception_ptr NoAccountError();
    static std::exception_ptr NoEnvironmentError();
    static platform::Task<void> ReadSettings(std::weak_ptr<TabulonManager> weak,
                                             std::shared_ptr<CommitPipeline> pipeline, ServerType serverType);
    static platform::Task<std::shared_ptr<Model::DB::Coupon>> ReadCoupon(std::shared_ptr<CommitPipeline> pipeline,
                                                                         platform::CollectionPath coupons,
                                                                         std::string couponId);

    std::shared_ptr<CommitPipeline> pipeline_;
    std::unique_ptr<TabulonCRUD> crud_;
    std::shared_ptr<TabulonVersionCheck> versionCheck_;
    std::unique_ptr<TabulonAccount> account_;
    std::unique_ptr<TabulonAuth> auth_;
    std::unique_ptr<ServerSignIn> signIn_;
    // Shared with the batches, which file documents under the account bound when they queue them.
    std::shared_ptr<ModelCollections> colRefs_;
    ServerSettings settings_;
    ServerType _serverType = ServerType::Dev;
};

}  // namespace QARVO::Server
