/*
 * Derives the text key from the current id on each call.
 */
#include "data/records/id_key_data.h"

namespace record_detail {

std::string TextKeyOfId::Key() const { return std::to_string(IdValue()); }

}  // namespace record_detail
