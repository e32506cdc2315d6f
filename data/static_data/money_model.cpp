/*
 * Writes money as text, such as "[Gold:30]" for 30 Gold.
 */
#include "data/static_data/money_model.h"

std::string MoneyModel::Key() const { return platform::EnumToString(Type); }

std::string MoneyModel::ToString() const { return "[" + Key() + ":" + std::to_string(Value) + "]"; }
