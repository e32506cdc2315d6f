/*
 * Composes the whole game once and checks the hook registry: the game is unmarked before and
 * marked afterwards, no slot is left empty and no slot name is listed twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_context.h"
#include "assembly/game_composition.h"
#include "assembly/hook_census.h"
#include "foundation/hooks/empty_slot.h"
#include "platform/scene/game_loop.h"

namespace {

class CompositionTest : public testing::Test {
protected:
    GameContext game_;
    platform::GameLoop loop_;
};

// Gives "a, b" for a and b, and an empty text for no names.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

TEST_F(CompositionTest, LeavesNoHookSlotEmptyListsEachOnceAndMarksTheGameAssembled) {
    ASSERT_FALSE(QARVO::Hooks::IsComposed());
    QARVO::Assembly::ComposeGame(loop_.GetSceneManager(), ServerType::Dev);
    EXPECT_TRUE(QARVO::Hooks::IsComposed());
    const std::vector<std::string> empty = QARVO::Assembly::EmptySlots();
    EXPECT_TRUE(empty.empty()) << "empty hook slots: " << Joined(empty);
    std::vector<std::string> names;
    for (const QARVO::Assembly::HookSlot& slot : QARVO::Assembly::HookSlots()) {
        // Only the names seen so far are counted, so a repeat is reported at its second place in
        // the list.
        EXPECT_EQ(std::count(names.begin(), names.end(), slot.name), 0) << slot.name << " is listed twice";
        names.push_back(slot.name);
    }
}

}  // namespace
