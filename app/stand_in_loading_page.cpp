/*
 * Builds a full-page loading overlay in code and keeps it in step with a shared loading context.
 * Init builds the nodes, hidden, and installs the object as the loading page; Show takes a context
 * and raises the overlay. LateUpdate then copies the context's progress to the bar and texts each
 * frame until it reaches 100, when it lets go of the context, hides the page and sends
 * LoadingComplete.
 */
#include "app/stand_in_loading_page.h"

#include <algorithm>
#include <utility>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "foundation/locale/locale_manager.h"
#include "platform/format/format.h"
#include "platform/render/color.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"

namespace {

const platform::Color kBackdrop = platform::Color::FromBytes(18, 22, 33);
const platform::Color kTrack = platform::Color::FromBytes(44, 52, 72);
const platform::Color kFill = platform::Color::FromBytes(236, 172, 58);
const platform::Color kLabel = platform::Color::FromBytes(232, 236, 244);
const platform::Color kQuiet = platform::Color::FromBytes(128, 138, 160);

constexpr float kBarWidth = 760;
constexpr float kBarHeight = 36;
constexpr float kBarY = -520;

platform::RectTransform& Node(const char* name, platform::SceneObject& parent, platform::Vector2 position, platform::Vector2 size) {
    platform::RectTransform& node = platform::CreateUiNode(name, &parent);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

platform::Image& Fill(platform::RectTransform& node, platform::Color color, bool blocksInput) {
    auto& image = node.Owner().AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(blocksInput);
    return image;
}

platform::Text& Label(platform::RectTransform& node, int size, platform::Color color, platform::TextAnchor alignment) {
    auto& text = node.Owner().AddComponent<platform::Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetRichText(false);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

// Build comes before Install, so a Show that follows the installation finds its nodes in place.
void StandInLoadingPage::Init() {
    Owner().KeepAcrossSceneLoads();
    Build();
    ILoadingPage::Install(this);
}

// Withdraws the page first, so that it is no longer installed while the base class cleans up.
void StandInLoadingPage::OnDestroy() {
    ILoadingPage::Uninstall(this);
    SingletonForComponent::OnDestroy();
}

void StandInLoadingPage::Build() {
    platform::RectTransform& page = platform::CreateUiNode("Page", &Owner());
    page.Owner().AddComponent<platform::Canvas>().SetSortingOrder(kSortingOrder);
    // The backdrop is the one graphic here that takes raycasts; it catches the input meant for
    // whatever lies beneath.
    Fill(page, kBackdrop, true);

    platform::RectTransform& track = Node("Track", page.Owner(), {0, kBarY}, {kBarWidth, kBarHeight});
    Fill(track, kTrack, false);
    platform::RectTransform& fill = platform::CreateUiNode("Fill", &track.Owner());
    fill.SetAnchorMin({0, 0});
    // Both anchors lie on the track's left edge and span its height, so the size's x is the bar's
    // full width and a y of 0 means as tall as the track. With the pivot on the left, the bar
    // grows to the right.
    fill.SetAnchorMax({0, 1});
    fill.SetPivot({0, 0.5F});
    fill.SetSizeDelta({0, 0});
    Fill(fill, kFill, false);

    percent_ = Label(Node("Percent", page.Owner(), {0, kBarY + 70}, {kBarWidth, 64}), 48, kLabel, platform::TextAnchor::MiddleCenter);
    step_ = Label(Node("Step", page.Owner(), {0, kBarY - 70}, {kBarWidth + 200, 56}), 32, kQuiet, platform::TextAnchor::MiddleCenter);
    platform::RectTransform& version = Node("Version", page.Owner(), {-40, 40}, {400, 48});
    // Anchors and pivot share the lower-right corner, so the offset of -40, 40 sets the text 40
    // units in from both edges.
    version.SetAnchorMin({1, 0});
    version.SetAnchorMax({1, 0});
    version.SetPivot({1, 0});
    version_ = Label(version, 28, kQuiet, platform::TextAnchor::LowerRight);
    fill_ = fill;
    page_ = page.Owner();
    page.Owner().SetActive(false);
}

// Draws the progress at once, so the overlay does not come up with the figures of the load before.
void StandInLoadingPage::Show(std::shared_ptr<LoadingContext> context) {
    context_ = std::move(context);
    if (page_) page_->SetActive(true);
    if (context_) ShowProgress(context_->CurProgress);
}

void StandInLoadingPage::SetVerision(std::string version) {
    if (version_) version_->SetText(std::move(version));
}

// False as well before Build has made the page.
bool StandInLoadingPage::IsShown() const { return page_ && page_->ActiveSelf(); }

std::string StandInLoadingPage::ProgressText() const { return percent_ ? percent_->GetText() : std::string(); }

void StandInLoadingPage::LateUpdate() {
    if (!context_) return;
    ShowProgress(context_->CurProgress);
    if (context_->CurProgress < 100) return;
    // The context is dropped and the page hidden before the message is sent. A handler may call
    // Show for the next load, and clearing afterwards would wipe out that new context. Dropping it
    // also keeps the message from being sent again next frame.
    context_.reset();
    Hide();
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::LoadingComplete,
                                                              std::make_shared<QARVO::EventDisp::LoadingCompleteParam>());
}

// Needs context_ to be set, which both callers check. Progress is held to 0..100, so 130 shows as
// 100%; at 57 the bar is 760 * 57 / 100 = 433.2 units wide.
void StandInLoadingPage::ShowProgress(int32_t progress) {
    const int32_t shown = std::clamp(progress, 0, 100);
    if (fill_) fill_->SetSizeDelta({kBarWidth * static_cast<float>(shown) / 100.0F, 0});
    if (percent_) percent_->SetText(platform::Format("{0}%", shown));
    // A step without a text key clears the line, so the previous step's text does not linger.
    if (step_) step_->SetText(context_->LoadingLocaleKey ? LocaleManager::Instance().Get(*context_->LoadingLocaleKey) : "");
}

void StandInLoadingPage::Hide() {
    if (page_) page_->SetActive(false);
}
