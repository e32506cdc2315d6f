#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/commit_pipeline.h"
#include "platform/async/task.h"
#include "platform/docdb/document.h"
#include "platform/docdb/document_path.h"
#include "platform/docdb/listener_registration.h"
#include "player/db/auth.h"
#include "player/db/auth_req.h"

namespace QARVO::Server {

// The store of the sign-in records ("Auth"/{sign-in id}) and of the account-number counter. Every
// direct write goes through the client's CommitPipeline; the counter transaction waits for the
// commits handed in before it. Main thread only.
//
// A record names the account it opens only through its account token, so a record, once written,
// is never overwritten with another account's token: the first launch creates it only while it is
// absent, and linking refuses a record of another account.
class TabulonAuth {
public:
    using SnapshotCallback = std::function<void(const std::optional<platform::Document>&)>;

    explicit TabulonAuth(std::shared_ptr<CommitPipeline> pipeline);
    // Stops the listener.
    ~TabulonAuth();
    TabulonAuth(const TabulonAuth&) = delete;
    TabulonAuth& operator=(const TabulonAuth&) = delete;

    // The stored record of the request's sign-in id; null when there is none.
    platform::Task<std::shared_ptr<Model::DB::Auth>> GetAuth(platform::CollectionPath authCol,
                                                             const Model::Service::AuthReq& authReq) const;

    // Creates the record of a first launch: in one transaction, while the record is still absent,
    // the counter advances and the record is written with the new account's token and the server's
    // creation and log-on stamps; then the device's offset from UTC at the stored creation time
    // becomes its "TimeOffset". `auth` receives the token. False for no record, and when the id
    // already had a record (another first launch of the same id got there first): then nothing is
    // written and no account number is used. Fails when the counter document or its field is missing.
    platform::Task<bool> CreateAuth(platform::CollectionPath authCol, platform::DocumentPath counterDoc,
                                    std::shared_ptr<Model::DB::Auth> auth) const;

    // Links `authId` to the account of `auth`, in one transaction: refused, writing nothing, when
    // `authId` already has a record that opens another account (that account would become
    // unreachable); done without a write when its record already opens this account; otherwise a
    // copy of `auth` under `authId` is written. Once linked, the copy is the cached record. False
    // for no record and for a refusal.
    platform::Task<bool> ConnectAuth(platform::CollectionPath authCol, std::string authId,
                                     std::shared_ptr<Model::DB::Auth> auth) const;
    // Writes the first-launch record of an account the store issued itself (`auth` carries its
    // token), with the server's creation and log-on stamps and the device's offset at creation.
    platform::Task<void> CreateIssuedAuth(platform::CollectionPath authCol, std::shared_ptr<Model::DB::Auth> auth) const;

    // Stamps the record's "LatestLogon" with the server time and, once that is stored, starts
    // watching the record with `onUpdateAuth` (replacing an earlier watch). Its first snapshot
    // carries this sign-in's stamp.
    platform::Task<void> UpdateAuth(platform::CollectionPath authCol, std::shared_ptr<Model::DB::Auth> auth,
                                    SnapshotCallback onUpdateAuth);
    // Overwrites the whole record with `auth`.
    platform::Task<bool> UpdateAuth(platform::CollectionPath authCol, std::shared_ptr<Model::DB::Auth> auth) const;

    void StopUpdateAuthListner();
    void Release() { StopUpdateAuthListner(); }

    // The device's offset from UTC in hours at a UTC instant (5.5 for UTC+5:30).
    static double LocalOffsetHours(platform::DateTime utc);

private:
    struct Listener;
    static platform::Task<void> StampAndListen(std::shared_ptr<CommitPipeline> pipeline, std::shared_ptr<Listener> listener,
                                               platform::DocumentPath document, SnapshotCallback onUpdateAuth);

    std::shared_ptr<CommitPipeline> pipeline_;
    std::shared_ptr<Listener> _updateAuthListner;
};

}  // namespace QARVO::Server
