/*
 * Checks how the loading page follows a loading context from its first percent to the fade at the
 * end. A test sets CurProgress on the context, calls Show, runs frames and reads the page's texts,
 * while CompletionCount listens on the event bus for the message sent at 100. Page, bus and locale
 * manager are reached through statics, so the fixture renews the bus and the locales before it
 * takes the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/loading_context.h"
#include "assembly/lobby/lobby_component_types.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/shell/loading/loading_page.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "shipped_content_root.h"
#include "support/frames.h"

namespace {

using QARVO::Lobby::LoadingPage;


// Counts the LoadingComplete messages the page sends.
class CompletionCount : public QARVO::EventDisp::EventSubscriber {
public:
    // Registration lasts exactly as long as the object, so the bus is not left with a subscriber
    // that is gone.
    CompletionCount() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~CompletionCount() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // The list is built once and shared by all instances, which works because the handler is
        // given the instance as self.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
            QARVO::EventDisp::EventDpType::LoadingComplete,
            [](CompletionCount& self, std::shared_ptr<QARVO::EventDisp::EventParamType>) { ++self.count; });
        return handlers;
    }
    int count = 0;
};

// The shipped loading page on a fresh game loop, with the English texts.
class LoadingPageTest : private ShippedContentRoot, public ::testing::Test {
protected:
    LoadingPageTest() {
        QARVO::EventDisp::EventDispatcher::Instance().Release();
        counter = std::make_unique<CompletionCount>();
        // Registered before Instance is asked for the page below, so that the page's widget types
        // are known by then.
        QARVO::Lobby::RegisterComponentTypes();
        LocaleManager::Instance().Release();
        LocaleManager::Instance().Init(platform::SystemLanguage::English);
        LocaleManager::Instance().LoadFile("Locale", LocaleManager::Type::Runtix_Resource);
        // May be null if the page could not be made, which is why each test asserts it first.
        page = LoadingPage::Instance();
        context = LoadingContext::CreateEntryToLobby();
        context->LoadingLocaleKey = "Data_Type_Loading_Entry_20_Login";
    }

    void Frames(int count) { loop.RunFrames(count, kFrame); }

    platform::GameLoop loop;
    // Made after the bus is renewed, so that it hears the page.
    std::unique_ptr<CompletionCount> counter;
    LoadingPage* page = nullptr;
    std::shared_ptr<LoadingContext> context;
};

TEST_F(LoadingPageTest, CountsEachProgressAndCompletesOnceAtOneHundred) {
    ASSERT_NE(page, nullptr);
    context->CurProgress = 97;
    page->Show(context);
    std::vector<std::string> shown{page->PercentText()};
    for (int progress : {99, 100}) {
        // The page keeps the context it was shown, so a change here reaches the text on the next
        // frame without another Show.
        context->CurProgress = progress;
        Frames(1);
        shown.push_back(page->PercentText());
    }
    // Long enough for the fade to end, and for a second completion message to turn up if the page
    // sent one.
    Frames(120);
    EXPECT_EQ(shown, (std::vector<std::string>{"97%", "99%", "100%"}));
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(page->Context(), nullptr) << "the page lets the context go when it completes";
    EXPECT_FALSE(page->IsShown()) << "and fades out";
}

TEST_F(LoadingPageTest, AContextAlreadyAtOneHundredCompletesWithinShow) {
    ASSERT_NE(page, nullptr);
    context->CurProgress = 100;
    page->Show(context);
    // No frame has run since Show, so the message must have been sent inside the call.
    EXPECT_EQ(counter->count, 1);
    EXPECT_TRUE(page->IsShown()) << "the handlers run while the page is still up";
    Frames(120);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(page->IsShown());
}

TEST_F(LoadingPageTest, TheStepTextCyclesItsDotsOncePerSecond) {
    ASSERT_NE(page, nullptr);
    context->CurProgress = 10;
    page->Show(context);
    const std::string text = LocaleManager::Instance().Get("Data_Type_Loading_Entry_20_Login");
    std::vector<std::string> seen{page->StepText()};
    for (int second = 0; second < 3; ++second) {
        // Each turn is expected to move the dots on by exactly one step.
        Frames(61);
        seen.push_back(page->StepText());
    }
    // The cycle has three states: no dot, one dot, two dots, then none again. The fourth entry
    // shows the return to the start.
    EXPECT_EQ(seen, (std::vector<std::string>{text, text + ".", text + "..", text}));
    EXPECT_EQ(counter->count, 0) << "a context below 100 keeps the page up";
}

TEST_F(LoadingPageTest, ASecondPageIsDestroyedAtOnce) {
    ASSERT_NE(page, nullptr);
    platform::SceneObject& other = platform::SceneObject::Create("Second page");
    other.AddComponent<LoadingPage>();
    // One frame gives the second page time to notice the first and go.
    Frames(1);
    EXPECT_EQ(LoadingPage::Instance(), page);
    EXPECT_EQ(ILoadingPage::Installed(), page);
}

TEST_F(LoadingPageTest, AShowDuringTheFadeKeepsThePageUp) {
    ASSERT_NE(page, nullptr);
    context->CurProgress = 100;
    page->Show(context);
    // Far enough for the fade to be under way, but short of the 120 frames after which other tests
    // expect it to be over.
    Frames(5);
    auto next = LoadingContext::CreateLobbyToInGame();
    next->CurProgress = 20;
    page->Show(next);
    EXPECT_EQ(page->PercentText(), "20%");
    // The same span that ends a fade elsewhere, so a leftover fade would have hidden the page by
    // now.
    Frames(120);
    EXPECT_TRUE(page->IsShown()) << "the earlier fade does not switch the new transition off";
    // Still the one message from the first context; the second stands at 20 and must not complete.
    EXPECT_EQ(counter->count, 1);
}

}  // namespace
