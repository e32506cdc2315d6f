#include "platform/docdb/postgres_change_notification.h"

#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/docdb/docdb_error.h"

namespace platform {
namespace {

std::string Quoted(const std::string& text) {
    try {
        return nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
        throw DocDbError(DocDbErrorCode::InvalidArgument, "a document path or store name is not valid UTF-8");
    }
}

// The whole number under `key`. The JSON library would convert a fraction or a number out of range by a cast
// whose result is undefined, so anything but an integer that fits is refused.
template <class T>
T WholeNumber(const nlohmann::json& payload, const char* key) {
    const nlohmann::json& value = payload.at(key);
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                          : value.is_number_integer() && std::is_signed_v<T>;
    if (!fits) {
        throw DocDbError(DocDbErrorCode::InvalidArgument, std::string("the notification's \"") + key + "\" is no whole number");
    }
    return value.get<T>();
}

}  // namespace

std::string EncodeChangeNotification(const std::string& schema, int64_t sequence) {
    return "{\"schema\":" + Quoted(schema) + ",\"sequence\":" + std::to_string(sequence) + "}";
}

std::optional<PostgresChangeNotification> DecodeChangeNotification(const std::string& schema,
                                                                   const std::string& payload) {
    const nlohmann::json parsed = nlohmann::json::parse(payload, nullptr, false);
    try {
        if (!parsed.is_object() || parsed.at("schema").get<std::string>() != schema) return std::nullopt;
        PostgresChangeNotification notification{WholeNumber<int64_t>(parsed, "sequence")};
        // Payloads of earlier versions counted the commit's documents.
        if (parsed.contains("count")) WholeNumber<size_t>(parsed, "count");
        return notification;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (const DocDbError&) {
        return std::nullopt;
    }
}

}  // namespace platform
