#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/json/json_read.h"
#include "data/json/json_writer.h"
#include "data/records/record_hooks.h"

// The two forms of a data-set record's polymorphic design object: the live object and the typed JSON
// text the data set stores. Reading builds the object from the text exactly as JsonWriter<T> does (no
// object for an empty text or one that does not read) and also keeps why there is none.
template <class TInfo>
class LiveObjectText : public ILiveObjectRecord {
public:
    std::optional<std::string> LiveObjectFault() const override { return fault_; }

protected:
    LiveObjectText() = default;
    LiveObjectText(const LiveObjectText&) = default;
    LiveObjectText& operator=(const LiveObjectText&) = default;

    std::unique_ptr<TInfo> ReadLiveObject(const std::string& json) {
        fault_.reset();
        if (json.empty()) {
            fault_ = "the JSON text is empty";
            return nullptr;
        }
        try {
            const auto parsed = nlohmann::ordered_json::parse(json);
            JsonReadContext context{.Typed = true, .Depth = 0};
            std::unique_ptr<TInfo> live;
            ReadJsonValue(parsed, live, context);
            if (!live) fault_ = "the JSON text holds no object";
            return live;
        } catch (const std::exception& error) {
            fault_ = std::string("the JSON text does not read: ") + error.what();
            return nullptr;
        }
    }

    static std::string WriteLiveObject(const TInfo* live) { return JsonWriter<TInfo>::Serialize(live); }

    // The live object of a copied record: none when the source has none, else one built from the
    // copied text and named after the copy.
    std::unique_ptr<TInfo> CopyLiveObject(const TInfo* sourceLive, const std::string& json, const std::optional<std::string>& id) {
        if (sourceLive == nullptr) return nullptr;
        auto live = ReadLiveObject(json);
        if (live) live->Id = id.value_or("");
        return live;
    }

private:
    std::optional<std::string> fault_;
};
