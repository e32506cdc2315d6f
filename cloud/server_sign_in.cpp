/*
 * Signs this installation in to the store with its stored secret. The public methods load the
 * secret and turn the environment into its name, then start a coroutine that calls the pipeline's
 * client directly, not through the commit queue. Those coroutines take the pipeline and strings by
 * value, so they do not depend on the ServerSignIn object after they start.
 */
#include "cloud/server_sign_in.h"

#include <utility>

#include "platform/docdb/install_secret.h"

namespace QARVO::Server {
namespace {

IssuedAccount IssuedFrom(const platform::StoreAccount& account) { return {account.account, account.token}; }

platform::Task<std::optional<IssuedAccount>> SignInWith(std::shared_ptr<CommitPipeline> pipeline,
                                                        std::string environment, std::string authId,
                                                        std::string secret) {
    const auto account =
        co_await pipeline->Client().SignIn(std::move(environment), std::move(authId), std::move(secret));
    // None means only that the id has no account; a failed call throws at the co_await above.
    if (!account) co_return std::nullopt;
    co_return IssuedFrom(*account);
}

platform::Task<IssuedAccount> CreateWith(std::shared_ptr<CommitPipeline> pipeline, std::string environment,
                                         std::string authId, std::string secret) {
    const auto account =
        co_await pipeline->Client().CreateAccount(std::move(environment), std::move(authId), std::move(secret));
    co_return IssuedFrom(account);
}

}  // namespace

ServerSignIn::ServerSignIn(std::shared_ptr<CommitPipeline> pipeline, std::optional<std::filesystem::path> secretFile)
    : pipeline_(std::move(pipeline)), secretFile_(std::move(secretFile)) {}

std::string ServerSignIn::Secret() const {
    // Loaded again for each operation and not cached; the default location is used only when no
    // file was given.
    return platform::LoadOrCreateInstallSecret(secretFile_ ? *secretFile_ : platform::DefaultInstallSecretFile());
}

bool ServerSignIn::IsEnforced() const { return pipeline_->Client().HasAccountGate(); }

platform::Task<std::optional<IssuedAccount>> ServerSignIn::SignIn(ServerType serverType, std::string authId) const {
    std::string secret;
    try {
        secret = Secret();
    } catch (...) {
        // This method is not a coroutine, so an exception from loading the secret would escape the
        // call itself. Wrapped in a task, it reaches the caller at the co_await like other
        // failures.
        return platform::Task<std::optional<IssuedAccount>>::FromException(std::current_exception());
    }
    // The member name is what the store receives, so ServerType::Live is sent as "Live".
    return SignInWith(pipeline_, std::string(platform::EnumName(serverType)), std::move(authId), std::move(secret));
}

platform::Task<IssuedAccount> ServerSignIn::CreateAccount(ServerType serverType, std::string authId) const {
    std::string secret;
    try {
        secret = Secret();
    } catch (...) {
        return platform::Task<IssuedAccount>::FromException(std::current_exception());
    }
    return CreateWith(pipeline_, std::string(platform::EnumName(serverType)), std::move(authId), std::move(secret));
}

platform::Task<void> ServerSignIn::LinkSignInId(std::string authId) const {
    return pipeline_->Client().LinkSignInId(std::move(authId));
}

}  // namespace QARVO::Server
