/*
 * Turns a record's optional Id into its key; an Id that is present but empty passes.
 */
#include "data/records/string_key_data.h"

#include <stdexcept>

std::string StringKeyData::Key() const {
    if (!Id) throw std::invalid_argument("the row has no Id");
    return *Id;
}
