/*
 * Brings one environment's settings, account counter and version document to the state the game
 * expects. ProvisionStore reads what is stored, queues only what is missing or different, and
 * commits it as one batch. Running it again with the same version therefore changes nothing, and
 * generated keys keep their first values.
 */
#include "cloud/store_provisioning.h"

#include <array>
#include <string_view>
#include <utility>

#include "cloud/tabulon_paths.h"
#include "platform/crypto/crypto_random.h"
#include "platform/datetime/date_time.h"
#include "player/db/document_fields.h"

namespace QARVO::Server {
namespace {

// These are 62 one-byte characters, so a length in characters is also the length in bytes.
constexpr std::string_view kTextAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct GeneratedText {
    std::string_view name;
    size_t length;
};

// The key is 32 bytes for AES-256 and the vector one 16-byte block; the prefixes hold no ".".
constexpr std::array<GeneratedText, 4> kGeneratedTexts{
    {{"AESKEY", 32}, {"AESVAL", 16}, {"EncryptOIDKey", 16}, {"EncryptMailKey", 16}}};
constexpr std::string_view kStartDate = "StartDate";

// The fields the settings document lacks, with fresh values.
platform::Fields MissingSettings(const std::optional<platform::Document>& settings) {
    // Without a document every field counts as lacking. Only presence is checked, so a stored
    // value is kept whatever it holds.
    const auto lacks = [&](std::string_view name) { return !settings || !settings->fields.contains(name); };
    platform::Fields missing;
    for (const auto& [name, length] : kGeneratedTexts) {
        if (lacks(name)) missing.emplace(std::string(name), platform::CryptoRandom::String(length, kTextAlphabet));
    }
    if (lacks(kStartDate)) {
        missing.emplace(std::string(kStartDate), Model::DB::ToDocumentValue(platform::DateTime::UtcNow().Date()));
    }
    return missing;
}

}  // namespace

platform::Task<ProvisionResult> ProvisionStore(std::shared_ptr<platform::DocDbClient> client, ServerType serverType,
                                               Model::DB::ServerVersion version) {
    const auto settingsPath = TabulonPaths::SettingsDocument(serverType);
    const auto counterPath = TabulonPaths::CounterUserDocument(serverType);
    const auto settings = co_await client->Get(settingsPath);
    const auto counter = co_await client->Get(counterPath);

    ProvisionResult result;
    auto batch = client->Batch();
    platform::Fields missing = MissingSettings(settings);
    // The names are copied first, because the next line moves the fields into the batch.
    for (const auto& [name, value] : missing) result.SettingsWritten.push_back(name);
    // Merge leaves the stored fields alone. If only StartDate is missing, just that field is
    // written; a plain Set would replace the document and lose the existing keys.
    if (!missing.empty()) batch.Set(settingsPath, std::move(missing), platform::Merge{});
    result.ServerIssuesAccounts = client->HasAccountGate();
    // An existing counter is left as it is, since setting it back to 0 would hand out account
    // numbers again.
    if (!counter && !result.ServerIssuesAccounts) {
        batch.Set(counterPath, {{std::string(TabulonPaths::kCounterUserField), int64_t{0}}});
        result.CounterCreated = true;
    }
    // Overwrites whatever environment the caller put in, so the document's content matches the
    // path it is stored under.
    version.ServerType = std::string(platform::EnumName(serverType));
    const auto versionPath = TabulonPaths::VersionDocument(serverType);
    platform::Fields versionFields = Model::DB::ToDocumentFields(version);
    const auto stored = co_await client->Get(versionPath);
    // The whole field map is compared, so one extra or changed field is enough to replace the
    // document.
    if (!stored || stored->fields != versionFields) batch.Set(versionPath, std::move(versionFields));
    // A store that is already as it should be is not written again (a commit costs syncs to disk).
    if (batch.Size() > 0) co_await batch.Commit();
    // A failed commit throws before this point, so the result describes only changes that were
    // written.
    co_return result;
}

}  // namespace QARVO::Server
