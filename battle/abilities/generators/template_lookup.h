#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace QARVO::Play::Generator {

// The templates of a generator kind by number: getter 0, 1, 2, ... in the order given.
template <class T>
class TemplateLookup {
public:
    using TemplateGetter = std::function<const void*(const T&)>;
    static constexpr int32_t NoIndex = 255;

    static TemplateLookup Create(std::vector<TemplateGetter> getters) {
        TemplateLookup lookup;
        for (size_t i = 0; i < getters.size(); ++i) lookup._getters.emplace(static_cast<int32_t>(i), std::move(getters[i]));
        return lookup;
    }

    // The template of `provider` under `index`; none for an index without getter.
    const void* Get(const T& provider, int32_t index) const {
        const auto found = _getters.find(index);
        return found != _getters.end() ? found->second(provider) : nullptr;
    }
    // The first index whose getter gives that very template; 255 when none does.
    int32_t GetIndex(const T& provider, const void* templateObject) const {
        for (const auto& [index, getter] : _getters) {
            if (templateObject != nullptr && getter(provider) == templateObject) return index;
        }
        return NoIndex;
    }

private:
    std::map<int32_t, TemplateGetter> _getters;
};

}  // namespace QARVO::Play::Generator
