#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/json/json_context.h"
#include "data/json/json_text_writer.h"

// The closed table of the concrete classes of one polymorphic record family: the only way a "$type"
// in a text becomes an object. A name that is not in the table creates nothing.
//
// A family is declared next to its base, so that every reader of the base sees it:
//
//     template <> struct PolyFamily<ActionInfo> { static const PolyFamilyTable<ActionInfo>& Table(); };
//
// and its table is defined in one source file that knows every concrete class
// (make_poly_family_table.h):
//
//     const PolyFamilyTable<ActionInfo>& PolyFamily<ActionInfo>::Table() {
//         static const auto table = MakePolyFamilyTable<ActionInfo, AttackActionInfo, MoveActionInfo>();
//         return table;
//     }
template <class Base>
struct PolyFamilyEntry {
    // The "$type" text of the class.
    std::string TypeReference;
    std::type_index Type;
    std::unique_ptr<Base> (*Read)(const nlohmann::ordered_json& object, JsonReadContext& context);
    void (*Write)(const Base& record, JsonTextWriter& writer, JsonWriteContext& context);
};

template <class Base>
class PolyFamilyTable {
public:
    explicit PolyFamilyTable(std::vector<PolyFamilyEntry<Base>> entries) : entries_(std::move(entries)) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            byName_.emplace(entries_[i].TypeReference, i);
            byType_.emplace(entries_[i].Type, i);
        }
    }

    const PolyFamilyEntry<Base>* FindByName(const std::string& typeReference) const {
        auto found = byName_.find(typeReference);
        return found == byName_.end() ? nullptr : &entries_[found->second];
    }

    const PolyFamilyEntry<Base>* FindByType(std::type_index type) const {
        auto found = byType_.find(type);
        return found == byType_.end() ? nullptr : &entries_[found->second];
    }

    const std::vector<PolyFamilyEntry<Base>>& Entries() const { return entries_; }

private:
    std::vector<PolyFamilyEntry<Base>> entries_;
    std::unordered_map<std::string, size_t> byName_;
    std::unordered_map<std::type_index, size_t> byType_;
};

// Specialised for each family base (see above); the primary template declares no family.
template <class Base>
struct PolyFamily {};

template <class T>
concept HasPolyFamily = requires {
    { PolyFamily<T>::Table() } -> std::same_as<const PolyFamilyTable<T>&>;
};
