/*
 * Puts an x before the price: 5 becomes "x5".
 */
#include "ui/helpers/localize_extension_method.h"

#include "platform/format/format.h"

std::string LocalizeExtensionMethod::GetPriceString(int32_t price) { return platform::Format("x{0}", price); }
