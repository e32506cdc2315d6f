// Typed record text, the form the battle data sets keep their polymorphic records in: "$type" first on every
// object, lists as {"$type": ..., "$values": [...]}. The family below has every shape the battle records have (a
// polymorphic member, a mixed list, a list that nests the family, enumerations, optional texts, date-times,
// vectors, a keyed dictionary). A record that reads must write text that reads back to the same text: one that
// changes on the way is lost data.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/collections/serializable_dictionary.h"
#include "data/json/json_vector2.h"
#include "data/json/json_writer.h"
#include "data/json/make_poly_family_table.h"
#include "data/vocabulary/grade.h"
#include "support/fuzz_input.h"

class FuzzAction {
public:
    virtual ~FuzzAction() = default;
    float CoolTime = 1.0f;
    std::optional<std::string> Id;
    static constexpr auto JsonMembers() {
        return std::tuple{Member("CoolTime", &FuzzAction::CoolTime), Member("Id", &FuzzAction::Id)};
    }
};

template <>
struct PolyFamily<FuzzAction> {
    static const PolyFamilyTable<FuzzAction>& Table();
};

class FuzzStrike : public FuzzAction {
public:
    int32_t Damage = 0;
    uint8_t Hits = 1;
    Grade Tier = Grade::Common;
    Vector2 Offset;
    std::vector<Grade> Tiers;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(FuzzAction::JsonMembers(),
                              std::tuple{Member("Damage", &FuzzStrike::Damage), Member("Hits", &FuzzStrike::Hits),
                                         Member("Tier", &FuzzStrike::Tier), Member("Offset", &FuzzStrike::Offset),
                                         Member("Tiers", &FuzzStrike::Tiers)});
    }
};

class FuzzChain : public FuzzAction {
public:
    std::unique_ptr<FuzzAction> First;
    std::vector<std::unique_ptr<FuzzAction>> ActionInfos;
    std::shared_ptr<FuzzAction> Back;
    std::vector<std::vector<int64_t>> Rows;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(FuzzAction::JsonMembers(),
                              std::tuple{Member("First", &FuzzChain::First), Member("ActionInfos", &FuzzChain::ActionInfos),
                                         Member("Back", &FuzzChain::Back), Member("Rows", &FuzzChain::Rows)});
    }
};

class FuzzWait : public FuzzAction {
public:
    double Seconds = 0.25;
    std::optional<platform::DateTime> Until;
    SerializableDictionary<std::string, int32_t> Weights;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(FuzzAction::JsonMembers(),
                              std::tuple{Member("Seconds", &FuzzWait::Seconds), Member("Until", &FuzzWait::Until),
                                         Member("Weights", &FuzzWait::Weights)});
    }
};

const PolyFamilyTable<FuzzAction>& PolyFamily<FuzzAction>::Table() {
    static const auto table = MakePolyFamilyTable<FuzzAction, FuzzStrike, FuzzChain, FuzzWait>();
    return table;
}

namespace {

std::unique_ptr<FuzzAction> ReadTyped(std::string_view text) {
    const auto json = nlohmann::ordered_json::parse(text);
    JsonReadContext context{.Typed = true, .Depth = 0};
    std::unique_ptr<FuzzAction> record;
    ReadJsonValue(json, record, context);
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ExpectCleanRead([&] {
        const auto record = ReadTyped(fuzz::Bytes(data, size));
        if (!record) return;
        const std::string written = JsonWriter<FuzzAction>::Serialize(record.get());
        const std::string again = JsonWriter<FuzzAction>::Serialize(ReadTyped(written).get());
        if (again != written) {
            std::fprintf(stderr, "A record did not read back as it was written:\n%s\n%s\n", written.c_str(), again.c_str());
            std::abort();
        }
    });
    return 0;
}
