/*
 * Shortens a secret for display; an empty one stays empty, so a missing value can be told from a
 * hidden one.
 */
#include "player/db/secret_text.h"

namespace QARVO::Model::DB {

namespace {

constexpr size_t kShownCharacters = 4;

}  // namespace

std::string ShortenSecret(std::string_view secret) {
    if (secret.empty()) return {};
    // Up to 8 characters nothing is shown, since 4 would be half the secret or more; from 9 on the
    // first 4 appear.
    if (secret.size() <= kShownCharacters * 2) return "***";
    return std::string(secret.substr(0, kShownCharacters)) + "***";
}

}  // namespace QARVO::Model::DB
