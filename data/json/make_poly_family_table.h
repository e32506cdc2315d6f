/*
 * Makes the table entries that tie a class's type name and runtime type to the functions that read
 * and write it. Those functions share signatures that mention just the base, while each template
 * instance knows its concrete class.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "data/json/json_read.h"
#include "data/json/json_write.h"
#include "data/json/poly_family.h"

// Builds the closed table of a record family from its concrete classes, for the one source file
// that defines PolyFamily<Base>::Table() (see poly_family.h).

namespace json_detail {

template <class Base, class Concrete>
std::unique_ptr<Base> ReadConcrete(const nlohmann::ordered_json& object, JsonReadContext& context) {
    // The object starts from its default constructor, and the unique_ptr frees it if reading the
    // members throws.
    auto record = std::make_unique<Concrete>();
    ReadJsonMembers(object, *record, context);
    return record;
}

template <class Base, class Concrete>
void WriteConcrete(const Base& record, JsonTextWriter& writer, JsonWriteContext& context) {
    // The cast holds because WritePolymorphic picks the entry by the record's exact runtime type.
    WriteJsonRecord(writer, static_cast<const Concrete&>(record), context);
}

}  // namespace json_detail

// Expands to one entry per listed class, in the order given.
template <class Base, class... Concrete>
PolyFamilyTable<Base> MakePolyFamilyTable() {
    static_assert((std::is_base_of_v<Base, Concrete> && ...), "a family holds classes derived from its base");
    static_assert((!std::is_abstract_v<Concrete> && ...), "a family lists only classes that can be created");
    return PolyFamilyTable<Base>({PolyFamilyEntry<Base>{JsonTypeReference<Concrete>(), std::type_index(typeid(Concrete)),
                                                        &json_detail::ReadConcrete<Base, Concrete>,
                                                        &json_detail::WriteConcrete<Base, Concrete>}...});
}
