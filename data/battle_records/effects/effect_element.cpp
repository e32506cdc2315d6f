/*
 * Flattens optional effect elements into a plain list of ids; repeated and empty ids are kept.
 */
#include "data/battle_records/effects/effect_element.h"

std::vector<std::string> EffectIdsOf(const std::vector<std::optional<EffectElement>>& elements) {
    std::vector<std::string> ids;
    ids.reserve(elements.size());
    for (const auto& element : elements) {
        if (element) ids.push_back(element->EffectId);
    }
    return ids;
}
