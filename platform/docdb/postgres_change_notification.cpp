#include "platform/docdb/postgres_change_notification.h"

#include <nlohmann/json.hpp>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_json.h"
#include "platform/docdb/value_json.h"

namespace platform {
namespace {

std::string Quoted(const std::string& text) {
    try {
        return nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
        throw DocDbError(DocDbErrorCode::InvalidArgument, "a document path or store name is not valid UTF-8");
    }
}

std::string Payload(const std::string& header, const DocumentChange& change) {
    std::string head = header + ",\"path\":" + Quoted(change.path.ToString());
    if (!change.document) return head + "}";
    std::string full = head + ",\"fields\":" + PostgresJsonText(ToJson(change.document->fields)) + "}";
    return full.size() <= kPostgresMaxPayloadBytes ? full : head + ",\"reread\":true}";
}

std::optional<PostgresChangeNotification> Decode(const nlohmann::json& payload, int64_t sequence) {
    PostgresChangeNotification notification{sequence, payload.at("count").get<size_t>(), std::nullopt, false};
    if (notification.count == 0) return notification;
    DocumentChange change{DocumentPath::Parse(payload.at("path").get<std::string>()), std::nullopt};
    if (payload.contains("fields")) {
        change.document = Document{change.path, ToFields(payload.at("fields")), sequence};
    }
    notification.reread = payload.value("reread", false);
    notification.change = std::move(change);
    return notification;
}

}  // namespace

std::vector<std::string> EncodeChangeNotifications(const std::string& schema, int64_t sequence,
                                                   const std::vector<DocumentChange>& changes) {
    const std::string header = "{\"schema\":" + Quoted(schema) + ",\"sequence\":" + std::to_string(sequence) +
                               ",\"count\":" + std::to_string(changes.size());
    if (changes.empty()) return {header + "}"};
    std::vector<std::string> payloads;
    payloads.reserve(changes.size());
    for (const auto& change : changes) payloads.push_back(Payload(header, change));
    return payloads;
}

std::optional<PostgresChangeNotification> DecodeChangeNotification(const std::string& schema,
                                                                   const std::string& payload) {
    const nlohmann::json parsed = nlohmann::json::parse(payload, nullptr, false);
    try {
        if (!parsed.is_object() || parsed.at("schema").get<std::string>() != schema) return std::nullopt;
        return Decode(parsed, parsed.at("sequence").get<int64_t>());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (const DocDbError&) {
        return std::nullopt;
    }
}

}  // namespace platform
