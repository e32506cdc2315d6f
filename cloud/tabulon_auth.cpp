/*
 * Creates, links, reads and watches sign-in records. A first launch runs a transaction that
 * advances the counter and writes the record, then reads the record back to learn the server's
 * creation time and stores the matching offset in a second commit. Linking is a transaction too,
 * and updates MyInfo on success. Transactions bypass the CommitPipeline, so both wait for its
 * earlier commits first. The coroutines are free or static functions that take the pipeline by
 * shared pointer, so a running task does not need the TabulonAuth object.
 */
#include "cloud/tabulon_auth.h"

#include <utility>
#include <vector>

#include "cloud/model_from_document.h"
#include "cloud/tabulon_paths.h"
#include "foundation/cipher/aes_encryption.h"
#include "platform/datetime/local_time_zone.h"
#include "platform/datetime/time_span.h"
#include "platform/docdb/docdb_error.h"
#include "player/db/document_fields.h"
#include "player/my_info/my_info.h"

namespace QARVO::Server {

using Model::DB::Auth;

// State of one watch, shared with StampAndListen. `stopped` covers a stop that arrives while the
// stamp is still being committed and there is no registration to remove yet.
struct TabulonAuth::Listener {
    bool stopped = false;
    platform::ListenerRegistration registration;

    void Stop() {
        stopped = true;
        registration.Remove();
    }
};

namespace {

// The seven fields a first launch stores; the two stamps are the server's.
platform::Fields NewRecordFields(const Auth& auth) {
    // Takes five values from `auth`; whatever it holds as creation or log-on time is ignored.
    return platform::Fields{{"AuthId", platform::Value(auth.AuthId)},
                            {"AuthType", platform::Value(auth.AuthType)},
                            {"AuthOidAccount", platform::Value(auth.AuthOidAccount)},
                            {"Country", platform::Value(auth.Country)},
                            {"TimeOffset", platform::Value(auth.TimeOffset)},
                            {"Created", platform::Value::ServerTimestamp()},
                            {"LatestLogon", platform::Value::ServerTimestamp()}};
}

// Throws for a missing or mistyped counter instead of assuming 0, since counting from a guess
// could issue a number that already belongs to another account.
int64_t CounterOf(const std::optional<platform::Document>& counter, const platform::DocumentPath& path) {
    if (!counter) {
        throw platform::DocDbError(platform::DocDbErrorCode::FailedPrecondition,
                                   "the account counter " + path.ToString() + " does not exist");
    }
    const auto field = counter->fields.find(std::string(TabulonPaths::kCounterUserField));
    if (field == counter->fields.end() || field->second.Type() != platform::ValueType::Integer) {
        throw platform::DocDbError(platform::DocDbErrorCode::FailedPrecondition,
                                   "the account counter " + path.ToString() + " holds no whole-number OidAccount");
    }
    return field->second.AsInteger();
}

platform::Task<std::shared_ptr<Auth>> ReadAuth(std::shared_ptr<CommitPipeline> pipeline, platform::DocumentPath path) {
    const auto document = co_await pipeline->Get(std::move(path));
    if (!document) co_return nullptr;
    co_return ModelFromDocument<Auth>(*document);
}

// One attempt of the first-launch transaction: the token it issued, or none when the record exists.
platform::Task<std::optional<std::string>> IssueAccount(platform::Transaction& transaction, platform::DocumentPath counterDoc,
                                                        platform::DocumentPath authDoc, Auth record) {
    // Both documents are read before the first write. The counter is checked only after the record
    // is known to be absent, so an existing record answers "none" even if the counter is missing.
    const auto counter = co_await transaction.Get(counterDoc);
    const auto existing = co_await transaction.Get(authDoc);
    if (existing) co_return std::nullopt;
    // The counter holds the last number issued: with 41 stored, this account gets 42, and 42 is
    // written back in the same transaction as the record.
    const int64_t issued = CounterOf(counter, counterDoc) + 1;
    // `record` is this attempt's own copy; the caller's Auth gets the token only after the
    // transaction has succeeded.
    record.AuthOidAccount = AESEncryption::GetAuthOidAccount(issued);
    transaction.Update(counterDoc, platform::Fields{{std::string(TabulonPaths::kCounterUserField), platform::Value(issued)}});
    transaction.Set(authDoc, NewRecordFields(record));
    co_return record.AuthOidAccount;
}

// The device's offset from UTC at the stored creation time; none while the record lacks that stamp.
std::optional<double> CreationOffsetHours(const std::optional<platform::Document>& stored) {
    if (!stored) return std::nullopt;
    const auto created = stored->fields.find(std::string("Created"));
    if (created == stored->fields.end() || created->second.Type() != platform::ValueType::Timestamp) return std::nullopt;
    // The offset is taken at the creation instant, not now, so a daylight-saving change since then
    // does not alter it: created under UTC+2 and read under UTC+1, it is still 2.
    return TabulonAuth::LocalOffsetHours(Model::DB::document_detail::ToDateTime(created->second.AsTimestamp()));
}

std::vector<platform::Write> OffsetWrite(const platform::DocumentPath& authDoc, double offset) {
    return {platform::Write{platform::WriteKind::Update, authDoc, platform::Fields{{"TimeOffset", platform::Value(offset)}}}};
}

std::vector<platform::Write> StampWrite(const platform::DocumentPath& authDoc) {
    return {platform::Write{platform::WriteKind::Update, authDoc,
                            platform::Fields{{"LatestLogon", platform::Value::ServerTimestamp()}}}};
}

platform::Task<bool> CreateRecord(std::shared_ptr<CommitPipeline> pipeline, platform::DocumentPath authDoc,
                                  platform::DocumentPath counterDoc, std::shared_ptr<Auth> auth) {
    // The transaction goes straight to the client, so without this wait it could overtake writes
    // still queued in the pipeline.
    co_await pipeline->WhenCommitted();
    const Auth request = *auth;
    // Started apart from the await: a temporary inside an awaited expression is destroyed twice by GCC 12.
    auto issuing = pipeline->Client().RunTransaction<std::optional<std::string>>(
        [counterDoc, authDoc, request](platform::Transaction& transaction) {
            return IssueAccount(transaction, counterDoc, authDoc, request);
        });
    const std::optional<std::string> token = co_await issuing;
    // The id already had a record: `auth` stays as it was, and the caller has to read the stored
    // one.
    if (!token) co_return false;
    auth->AuthOidAccount = *token;
    // The creation time is set by the server, so it can be known only by reading the record back.
    // The account already exists here; until the second commit lands, the record keeps the
    // TimeOffset it was created with.
    const auto stored = co_await pipeline->Get(authDoc);
    if (const auto offset = CreationOffsetHours(stored)) {
        auto storing = pipeline->Commit(OffsetWrite(authDoc, *offset));
        co_await storing;
    }
    co_return true;
}

platform::Task<void> WriteIssuedRecord(std::shared_ptr<CommitPipeline> pipeline, platform::DocumentPath authDoc,
                                       std::shared_ptr<Auth> auth) {
    // No counter and no transaction: `auth` already carries its token, and this Set replaces the
    // whole document.
    auto writing = pipeline->Commit({platform::Write{platform::WriteKind::Set, authDoc, NewRecordFields(*auth)}});
    co_await writing;
    const auto stored = co_await pipeline->Get(authDoc);
    if (const auto offset = CreationOffsetHours(stored)) {
        // The caller's record takes the same offset as the stored one.
        auth->TimeOffset = *offset;
        auto storing = pipeline->Commit(OffsetWrite(authDoc, *offset));
        co_await storing;
    }
}

// One attempt of the link transaction: whether the id may lead to `account`.
platform::Task<bool> LinkAttempt(platform::Transaction& transaction, platform::DocumentPath linkedDoc, int64_t account,
                                 platform::Fields fields) {
    const auto existing = co_await transaction.Get(linkedDoc);
    // An existing record is never rewritten: account 7 against a stored 7 is allowed, 7 against 9
    // is refused. Without the `account >= 0` test, two records that both yield the same negative
    // number would pass as one account.
    if (existing) co_return account >= 0 && ModelFromDocument<Auth>(*existing)->OidAccount() == account;
    transaction.Set(linkedDoc, std::move(fields));
    co_return true;
}

platform::Task<bool> LinkRecord(std::shared_ptr<CommitPipeline> pipeline, platform::DocumentPath linkedDoc,
                                std::shared_ptr<Auth> linked) {
    co_await pipeline->WhenCommitted();
    const int64_t account = linked->OidAccount();
    const platform::Fields fields = Model::DB::ToDocumentFields(*linked);
    auto linking = pipeline->Client().RunTransaction<bool>([linkedDoc, account, fields](platform::Transaction& transaction) {
        // Each attempt gets its own copy of `fields`, because LinkAttempt moves from it; a
        // repeated attempt still finds the captured ones intact.
        return LinkAttempt(transaction, linkedDoc, account, fields);
    });
    const bool allowed = co_await linking;
    // Set only after the transaction has succeeded, so a refusal or failure leaves the cached
    // record alone.
    if (allowed) MyInfo::SetAuth(linked);
    co_return allowed;
}

}  // namespace

TabulonAuth::TabulonAuth(std::shared_ptr<CommitPipeline> pipeline) : pipeline_(std::move(pipeline)) {}

TabulonAuth::~TabulonAuth() { StopUpdateAuthListner(); }

platform::Task<std::shared_ptr<Auth>> TabulonAuth::GetAuth(platform::CollectionPath authCol,
                                                           const Model::Service::AuthReq& authReq) const {
    return ReadAuth(pipeline_, authCol.Document(authReq.AuthId));
}

platform::Task<bool> TabulonAuth::CreateAuth(platform::CollectionPath authCol, platform::DocumentPath counterDoc,
                                             std::shared_ptr<Auth> auth) const {
    if (!auth) return platform::Task<bool>::FromResult(false);
    // The path is built in its own statement because `auth` is moved in the next one; function
    // arguments have no fixed order, so reading AuthId there could meet an emptied pointer.
    auto authDoc = authCol.Document(auth->AuthId);
    return CreateRecord(pipeline_, std::move(authDoc), std::move(counterDoc), std::move(auth));
}

platform::Task<bool> TabulonAuth::ConnectAuth(platform::CollectionPath authCol, std::string authId,
                                              std::shared_ptr<Auth> auth) const {
    if (!auth || authId.empty()) return platform::Task<bool>::FromResult(false);
    // A copy, so that the caller's record keeps its own AuthId.
    auto linked = std::make_shared<Auth>(*auth);
    linked->AuthId = authId;
    return LinkRecord(pipeline_, authCol.Document(std::move(authId)), std::move(linked));
}

platform::Task<void> TabulonAuth::CreateIssuedAuth(platform::CollectionPath authCol, std::shared_ptr<Auth> auth) const {
    if (!auth) return platform::Task<void>::CompletedTask();
    auto authDoc = authCol.Document(auth->AuthId);
    return WriteIssuedRecord(pipeline_, std::move(authDoc), std::move(auth));
}

platform::Task<void> TabulonAuth::UpdateAuth(platform::CollectionPath authCol, std::shared_ptr<Auth> auth,
                                             SnapshotCallback onUpdateAuth) {
    // Runs before the null check: a call without a record still ends the earlier watch.
    StopUpdateAuthListner();
    if (!auth) return platform::Task<void>::CompletedTask();
    _updateAuthListner = std::make_shared<Listener>();
    return StampAndListen(pipeline_, _updateAuthListner, authCol.Document(auth->AuthId), std::move(onUpdateAuth));
}

platform::Task<void> TabulonAuth::StampAndListen(std::shared_ptr<CommitPipeline> pipeline, std::shared_ptr<Listener> listener,
                                                 platform::DocumentPath document, SnapshotCallback onUpdateAuth) {
    // Stamp first, listen second: if the commit throws, no watch is started.
    auto stamping = pipeline->Commit(StampWrite(document));
    co_await stamping;
    // Stopped or replaced while the stamp was being stored; the stamp stays, but no listener is
    // registered.
    if (listener->stopped) co_return;
    listener->registration = pipeline->Client().Listen(document, std::move(onUpdateAuth));
}

// Unlike the overload with a callback, this one leaves a running watch untouched and takes both
// stamps from `auth`.
platform::Task<bool> TabulonAuth::UpdateAuth(platform::CollectionPath authCol, std::shared_ptr<Auth> auth) const {
    if (!auth) return platform::Task<bool>::FromResult(false);
    return TrueOnceCommitted(pipeline_->Commit(
        {platform::Write{platform::WriteKind::Set, authCol.Document(auth->AuthId), Model::DB::ToDocumentFields(*auth)}}));
}

// Can be called repeatedly: once the state is dropped, later calls return at once.
void TabulonAuth::StopUpdateAuthListner() {
    if (!_updateAuthListner) return;
    _updateAuthListner->Stop();
    _updateAuthListner.reset();
}

double TabulonAuth::LocalOffsetHours(platform::DateTime utc) {
    return platform::LocalTimeZone::OffsetAtUtc(utc.Ticks()).TotalHours();
}

}  // namespace QARVO::Server
