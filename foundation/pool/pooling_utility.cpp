/*
 * Keeps one process-wide table from type index to pool factory: registration fills it, creation
 * looks the class up and runs its factory anew on each call.
 */
#include "foundation/pool/pooling_utility.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "foundation/type_name.h"

namespace {

// Built on first use, so registrations made during static initialisation find the map ready.
std::unordered_map<std::type_index, PoolingUtility::Factory>& Factories() {
    static std::unordered_map<std::type_index, PoolingUtility::Factory> factories;
    return factories;
}

}  // namespace

void PoolingUtility::Register(std::type_index type, Factory factory) { Factories()[type] = std::move(factory); }

bool PoolingUtility::IsRegistered(std::type_index type) { return Factories().contains(type); }

std::unique_ptr<IPoolManager> PoolingUtility::CreatePoolManagerDefault(std::type_index type) {
    auto found = Factories().find(type);
    if (found == Factories().end()) {
        throw std::invalid_argument("no pool is registered for " + QARVO::TypeName(type));
    }
    return found->second();
}
