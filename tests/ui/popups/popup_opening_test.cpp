#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/enum_reflection.h"
#include "popups_fixture.h"
#include "ui/popup/base_popup.h"
#include "ui/popup/popup_opening.h"

// Named, not anonymous: the folder's tests build as one unit, and the popup coroutines' frames
// would otherwise carry a type of internal linkage.
namespace popup_opening_test {

using UI::BasePopup;

// A popup class whose template the content lacks.
class AbsentPopup : public ProbePopup {
public:
    static constexpr const char* Path = "NoSuchPopupTemplate";
};

class PopupOpeningTest : public PopupsFixture {
protected:
    // Every step of an opening, each writing its name (and what it saw) into steps_.
    UI::PopupOpening<ProbePopup> Traced() {
        return {.loaded = [this] { steps_.push_back("loaded"); },
                .refused = [this] { steps_.push_back("refused"); },
                .instance = &instance_,
                .beforeShow = [this](ProbePopup& popup) {
                    steps_.push_back(std::string("beforeShow, stored ") + (instance_ == &popup ? "yes" : "no") + ", on top " +
                                     (BasePopup::LastPopup() == &popup ? "yes" : "no"));
                },
                .sortingOrder = [this] {
                    steps_.push_back("sortingOrder");
                    return 40;
                },
                .topInfo = TopInfoType::CharacterSoul,
                .fill = [this](ProbePopup& popup) {
                    steps_.push_back(std::string("fill, on top ") + (BasePopup::LastPopup() == &popup ? "yes" : "no"));
                }};
    }

    // Starts an opening and gives its task, settled.
    template <class T>
    platform::Task<platform::Ref<T>> OpenAndSettle(UI::PopupOpening<T> opening) {
        platform::Task<platform::Ref<T>> task = UI::OpenPopup<T>(T::Path, std::move(opening));
        const testing::AssertionResult settled = WaitUntil([&task] { return task.IsCompleted(); }, "the opening to end");
        if (!settled) ADD_FAILURE() << settled.message();
        return task;
    }

    ProbePopup* instance_ = nullptr;
    std::vector<std::string> steps_;
};

TEST_F(PopupOpeningTest, RunsEveryStepInOrderAroundShowingThePopup) {
    platform::Task<platform::Ref<ProbePopup>> task = OpenAndSettle(Traced());
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ProbePopup* popup = task.Result().Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(steps_, (std::vector<std::string>{"loaded", "beforeShow, stored yes, on top no", "sortingOrder", "fill, on top yes"}));
    EXPECT_EQ(instance_, popup);
    EXPECT_EQ(BasePopup::LastPopup(), popup);
    EXPECT_EQ(popup->Order(), 40);
    const std::vector<std::string> events = journal_.Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "TopInfo:" + platform::EnumToString(TopInfoType::CharacterSoul)), events.end());
}

// The popup already on top stays the class's Instance when a second opening of it is refused.
TEST_F(PopupOpeningTest, ARefusedCreationKeepsTheShownPopupAsInstance) {
    ProbePopup* shown = Open<ProbePopup>();
    ASSERT_NE(shown, nullptr);
    instance_ = shown;
    platform::Task<platform::Ref<ProbePopup>> task = OpenAndSettle(Traced());
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(steps_, (std::vector<std::string>{"loaded", "refused"}));
    EXPECT_EQ(instance_, shown);
    EXPECT_EQ(BasePopup::Popups().size(), 1u);
}

// A template the content lacks still ends the load step (a lock shown for it closes) and opens nothing.
TEST_F(PopupOpeningTest, AMissingTemplateRunsTheLoadStepAndOpensNothing) {
    AbsentPopup* instance = nullptr;
    std::vector<std::string> steps;
    platform::Task<platform::Ref<AbsentPopup>> task =
        OpenAndSettle<AbsentPopup>({.loaded = [&steps] { steps.push_back("loaded"); },
                                    .refused = [&steps] { steps.push_back("refused"); },
                                    .instance = &instance,
                                    .beforeShow = [&steps](AbsentPopup&) { steps.push_back("beforeShow"); },
                                    .fill = [&steps](AbsentPopup&) { steps.push_back("fill"); }});
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(steps, (std::vector<std::string>{"loaded", "refused"}));
    EXPECT_EQ(instance, nullptr);
    EXPECT_TRUE(BasePopup::IsPopupAllClosed());
    EXPECT_FALSE(BasePopup::CreatingPopup);
}

}  // namespace popup_opening_test
