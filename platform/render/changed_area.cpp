#include "platform/render/changed_area.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

// An item's calls within the reaches of its frame, and what names it: its key and how many items of
// that key came before it in the frame (so a key drawn twice names two items).
struct ItemCalls {
    const void* key = nullptr;
    size_t occurrence = 0;
    size_t first = 0;
    size_t end = 0;
};

struct ItemName {
    const void* key;
    size_t occurrence;
    friend bool operator==(const ItemName&, const ItemName&) = default;
};

struct ItemNameHash {
    size_t operator()(const ItemName& name) const {
        return std::hash<const void*>()(name.key) ^ (std::hash<size_t>()(name.occurrence) * 0x9E3779B97F4A7C15ull);
    }
};

std::vector<ItemCalls> ItemsOf(const FrameRecording& recording, const std::vector<CallReach>& reaches) {
    std::vector<ItemCalls> items{{nullptr, 0, 0, 0}};
    std::unordered_map<const void*, size_t> seen;
    size_t reach = 0;
    for (const FrameRecording::Item& item : recording.Items()) {
        while (reach < reaches.size() && reaches[reach].call < item.firstCall) ++reach;
        items.back().end = reach;
        items.push_back({item.key, seen[item.key]++ + (item.key ? 0 : 1), reach, reach});
    }
    items.back().end = reaches.size();
    return items;
}

bool SameCall(const FrameRecording& before, const CallReach& a, const FrameRecording& after, const CallReach& b) {
    return a.clip == b.clip && before.Calls()[a.call] == after.Calls()[b.call];
}

// For each item of `after`, the item of `before` it stays as, or none: items found in both frames by
// name, as many of them as keep their order (the longest run of increasing places in `before`).
std::vector<std::optional<size_t>> KeptItems(const std::vector<ItemCalls>& before, const std::vector<ItemCalls>& after) {
    std::unordered_map<ItemName, size_t, ItemNameHash> places;
    for (size_t index = 0; index < before.size(); ++index) places[{before[index].key, before[index].occurrence}] = index;
    std::vector<std::pair<size_t, size_t>> found;  // (after, before)
    for (size_t index = 0; index < after.size(); ++index) {
        if (const auto place = places.find({after[index].key, after[index].occurrence}); place != places.end()) {
            found.emplace_back(index, place->second);
        }
    }
    // Longest increasing subsequence of the places in `before`, by patience sorting.
    std::vector<size_t> tails;
    std::vector<size_t> previous(found.size(), found.size());
    for (size_t index = 0; index < found.size(); ++index) {
        const auto slot = std::lower_bound(tails.begin(), tails.end(), found[index].second,
                                           [&](size_t tail, size_t place) { return found[tail].second < place; });
        if (slot != tails.begin()) previous[index] = *(slot - 1);
        if (slot == tails.end()) {
            tails.push_back(index);
        } else {
            *slot = index;
        }
    }
    std::vector<std::optional<size_t>> kept(after.size());
    for (size_t index = tails.empty() ? found.size() : tails.back(); index < found.size(); index = previous[index]) {
        kept[found[index].first] = found[index].second;
    }
    return kept;
}

void AddReaches(RedrawArea& area, const std::vector<CallReach>& reaches, const ItemCalls& item) {
    for (size_t index = item.first; index < item.end; ++index) area.Add(reaches[index].reach);
}

// The calls of an item kept from one frame to the next that differ: call by call when it makes as many
// calls as before, else those between the calls it begins and ends with as before.
void AddChangedCalls(RedrawArea& area, const FrameRecording& before, const std::vector<CallReach>& beforeReach, const ItemCalls& was,
                     const FrameRecording& after, const std::vector<CallReach>& afterReach, const ItemCalls& now) {
    const size_t wasCount = was.end - was.first;
    const size_t nowCount = now.end - now.first;
    const auto same = [&](size_t wasOffset, size_t nowOffset) {
        return SameCall(before, beforeReach[was.first + wasOffset], after, afterReach[now.first + nowOffset]);
    };
    if (wasCount == nowCount) {
        for (size_t offset = 0; offset < nowCount; ++offset) {
            if (same(offset, offset)) continue;
            area.Add(beforeReach[was.first + offset].reach);
            area.Add(afterReach[now.first + offset].reach);
        }
        return;
    }
    const size_t shorter = std::min(wasCount, nowCount);
    size_t head = 0;
    while (head < shorter && same(head, head)) ++head;
    size_t tail = 0;
    while (tail < shorter - head && same(wasCount - 1 - tail, nowCount - 1 - tail)) ++tail;
    for (size_t offset = head; offset < wasCount - tail; ++offset) area.Add(beforeReach[was.first + offset].reach);
    for (size_t offset = head; offset < nowCount - tail; ++offset) area.Add(afterReach[now.first + offset].reach);
}

bool BeginsByClearing(const std::vector<CallReach>& reaches) { return !reaches.empty() && reaches.front().clears; }

}  // namespace

std::optional<RedrawArea> ChangedArea(const FrameRecording& before, const std::vector<CallReach>& beforeReach,
                                      const FrameRecording& after, const std::vector<CallReach>& afterReach) {
    if (!BeginsByClearing(beforeReach) || !BeginsByClearing(afterReach)) return std::nullopt;
    const std::vector<ItemCalls> beforeItems = ItemsOf(before, beforeReach);
    const std::vector<ItemCalls> afterItems = ItemsOf(after, afterReach);
    const std::vector<std::optional<size_t>> kept = KeptItems(beforeItems, afterItems);
    RedrawArea area;
    std::vector<bool> beforeKept(beforeItems.size(), false);
    for (size_t index = 0; index < afterItems.size(); ++index) {
        const ItemCalls& now = afterItems[index];
        if (!kept[index]) {
            AddReaches(area, afterReach, now);
            continue;
        }
        beforeKept[*kept[index]] = true;
        AddChangedCalls(area, before, beforeReach, beforeItems[*kept[index]], after, afterReach, now);
    }
    for (size_t index = 0; index < beforeItems.size(); ++index) {
        if (!beforeKept[index]) AddReaches(area, beforeReach, beforeItems[index]);
    }
    // Taking a call in whole may make the area cut another: until none is cut.
    for (bool grown = true; grown;) {
        grown = false;
        for (const CallReach& reach : afterReach) {
            if (!reach.clipSensitive || !area.Cuts(reach.reach)) continue;
            area.Add(reach.reach);
            grown = true;
        }
    }
    return area;
}

}  // namespace platform
