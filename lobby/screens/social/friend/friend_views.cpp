/*
 * Fills and drives the three views of the friend popup: a leaderboard, a search with adding, and a
 * removal list. Entries reach a view through RefreshData, which rebuilds what it shows; a tap on a
 * card runs the card's action, which may start a service request and answers whether the card
 * hides. Requests are started without waiting for their result, so a tap handler returns before
 * the outcome is known. The friend data kept in MyInfo is shared by the views and only read here.
 */
#include "lobby/screens/social/friend/friend_views.h"

#include <algorithm>

#include "app/services/service_manager.h"
#include "foundation/extensions/number_text.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/node_clone.h"
#include "player/my_info/my_info.h"
#include "ui/lobby_common/system_message_panel.h"

namespace QARVO::Lobby::Friend {
namespace {

using Entry = std::shared_ptr<Model::DB::FriendModel>;

// Null while there are no player services, so callers test the result before each request. The
// pointer leads into the services object and is fetched anew for each use rather than kept.
Server::Service::FriendService* Service() {
    auto* services = ServiceManager::Instance().Player.get();
    return services ? &services->Friends : nullptr;
}

void Toast(CodeLocale code) {
    if (Common::SystemMessagePanel* toast = Common::SystemMessagePanel::Instance()) toast->PushMessage(code);
}

void RebuildLayout(platform::SceneObject* root) {
    if (auto* rect = root ? root->GetComponent<platform::RectTransform>() : nullptr) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// The UTF-16 length of a UTF-8 text, as the nickname rules count it.
size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes (10xxxxxx) belong to a character whose lead byte was already counted.
        if ((byte & 0xC0) == 0x80) continue;
        // A lead byte of 0xF0 or more starts a four-byte character, which takes a surrogate pair
        // in UTF-16. "é" (C3 A9) counts 1, while an emoji such as F0 9F 98 80 counts 2.
        length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

// An account key is at least one cipher block in Base64: 22 characters or more without the padding.
constexpr size_t kShortestIdCode = 22;

bool IsIdCode(std::string_view text) {
    // Sixteen bytes are 128 bits, which at 6 bits a character need 22 characters. Shorter text is
    // treated as a nickname even when all its characters are Base64 ones.
    if (text.size() < kShortestIdCode) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    });
}

}  // namespace

void FriendInfoElement::Awake() {
    if (UI::QvButton* button = _button.Get()) button->onClick.AddListener([this] { OnClick_Element(); });
}

void FriendInfoElement::OnDestroy() {
    if (UI::QvButton* button = _button.Get()) button->onClick.RemoveAllListeners();
}

// The entry and the action are stored before the null check, so a null entry still replaces the
// old pair, but the texts keep their former content.
void FriendInfoElement::SetData(const std::shared_ptr<Model::DB::FriendModel>& entry, Action onClick) {
    _friendModel = entry;
    _onClick = std::move(onClick);
    if (!entry) return;
    if (QvText* text = _level.Get()) text->SetText(std::to_string(entry->AccountLevel));
    if (QvText* text = _authId.Get()) text->SetPlayerText(MyInfo::GetSimpleAuthOidAccount(entry->UserModel.AuthOidAccount));
    if (QvText* text = _nickname.Get()) text->SetPlayerText(entry->UserModel.NickName);
    if (QvText* text = _battlePower.Get()) text->SetText(Extensions::ToCommaString(entry->BattlePower));
}

void FriendInfoElement::OnClick_Element() {
    // A card is only hidden here, not destroyed: it stays under its root until the next Clear,
    // while Shown already leaves it out.
    if (_onClick && _onClick(_friendModel)) Owner().SetActive(false);
}

FriendInfoElement* FriendCards::Add(platform::SceneObject* root, const FriendInfoElement* cardTemplate, const Entry& entry,
                                    FriendInfoElement::Action onClick) {
    if (!root || !cardTemplate) return nullptr;
    // The place is counted before cloning, since the clone becomes a child of the root itself.
    // Cards awaiting destruction don't count, so a refill in the same frame starts at 0 again;
    // cards hidden by a tap do count, which keeps names unique. With the template and two cards
    // present, the new one gets the suffix "_2".
    size_t place = 0;
    for (const platform::SceneObject* child : root->Children()) {
        if (child != &cardTemplate->Owner() && !child->IsDestroyRequested()) ++place;
    }
    FriendInfoElement* card = platform::CloneWithComponent(*cardTemplate, root);
    if (!card) return nullptr;
    // Named after its place, so that a tap found by a card's path reaches that card.
    card->Owner().SetName(cardTemplate->Owner().Name() + "_" + std::to_string(place));
    card->Owner().SetActive(true);
    card->SetData(entry, std::move(onClick));
    return card;
}

void FriendCards::Clear(platform::SceneObject* root, const FriendInfoElement* cardTemplate) {
    if (!root) return;
    for (platform::SceneObject* child : root->Children()) {
        // The template may live under the same root as its cards; destroying it would leave
        // nothing to clone for the next fill.
        if (cardTemplate && child == &cardTemplate->Owner()) continue;
        // A destroyed card stays under the root until the frame ends: it leaves the layout, the taps
        // and its name at once, so that the next fill's cards are the only ones of their names.
        child->SetActive(false);
        child->SetName(kClearedName);
        platform::Destroy(child);
    }
}

std::vector<FriendInfoElement*> FriendCards::Shown(platform::SceneObject* root, const FriendInfoElement* cardTemplate) {
    std::vector<FriendInfoElement*> cards;
    if (!root) return cards;
    for (platform::SceneObject* child : root->Children()) {
        if (child->IsDestroyRequested() || !child->ActiveSelf() || (cardTemplate && child == &cardTemplate->Owner())) continue;
        if (auto* card = child->GetComponent<FriendInfoElement>()) cards.push_back(card);
    }
    return cards;
}

// The click event is static and so outlives the view, and the listener captures this. The id kept
// here lets OnDisable take out exactly this listener, so a disabled view doesn't react to row
// taps.
void FriendView::OnEnable() {
    clickListener_ = FriendElement::OnClickElement.AddListener([this](const Entry& entry) {
        if (FriendCharacterView* view = _friendCharacterView.Get()) view->SetData(entry);
    });
}

void FriendView::OnDisable() { FriendElement::OnClickElement.RemoveListener(clickListener_); }

void FriendView::SetData(FriendType type) {
    _friendType = type;
    if (!MyInfo::FriendModels().empty()) {
        RefreshData(MyInfo::FriendModels());
        return;
    }
    // With no cached friends the view stays transparent while the list is requested; RefreshData
    // makes it visible again.
    SetAlpha(0);
    if (auto* service = Service()) platform::FireAndForget(service->GetFriendModels(), "friend list");
}

FriendView::Entries FriendView::Sorted(Entries entries, FriendType type) {
    // Nulls must go before sorting, because the comparator dereferences both sides.
    std::erase(entries, nullptr);
    std::stable_sort(entries.begin(), entries.end(), [type](const Entry& left, const Entry& right) {
        switch (type) {
            case FriendType::BattlePower: return left->BattlePower > right->BattlePower;
            case FriendType::AccountLevel: return left->AccountLevel > right->AccountLevel;
            case FriendType::Chapter_1: return left->Chapter_1 > right->Chapter_1;
            case FriendType::Chapter_2: return left->Chapter_2 > right->Chapter_2;
        }
        // Equal values and an unknown type both compare as "not before", which leaves the stable
        // sort to keep the incoming order.
        return false;
    });
    return entries;
}

void FriendView::RefreshData(const Entries& entries) {
    SetAlpha(1);
    // The list is copied because the caller may pass the cached one in MyInfo, which must not gain
    // the player's own entry.
    Entries board = entries;
    // The own entry goes last, so the stable sort puts the player below friends with the same
    // value: friends at 500 and 300 and a player at 300 give friend, friend, player.
    board.push_back(OwnFriendEntry());
    if (FriendListView* list = _friendListView.Get()) list->SetData(_friendType, Sorted(std::move(board), _friendType));
}

void FriendAddView::Awake() {
    if (UI::QvButton* button = _searchBt.Get()) button->onClick.AddListener([this] { OnClick_Search(); });
    if (platform::InputField* field = _searchField.Get()) field->onSubmit.AddListener([this](const std::string& text) { SearchFriend(text); });
}

void FriendAddView::OnDestroy() {
    if (UI::QvButton* button = _searchBt.Get()) button->onClick.RemoveAllListeners();
}

void FriendAddView::SetData(FriendType) {
    if (FriendInfoElement* mine = _myInfoElement.Get()) {
        // The own card stays visible after a tap, since the copy action answers false.
        mine->SetData(OwnFriendEntry(), [this](const Entry& entry) { return OnClick_CopyAuthId(entry); });
    }
    // Back to the state before a search: no result group, the empty panel showing and no cards
    // from an earlier visit.
    if (platform::SceneObject* group = _grInfo.Get()) group->SetActive(false);
    if (platform::SceneObject* empty = _emptyPanel.Get()) empty->SetActive(true);
    FriendCards::Clear(_root.Get(), _cardTemplate.Get());
}

void FriendAddView::OnClick_Search() {
    if (platform::InputField* field = _searchField.Get()) SearchFriend(field->GetText());
}

std::optional<std::string> FriendAddView::SearchText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // An id code skips the length cap below, as a shortened code would no longer match its
    // account.
    if (IsIdCode(text)) return std::string(text);
    std::string capped;
    size_t length = 0;
    // Steps through whole UTF-8 characters, so the cut never splits one. If a single UTF-16 unit
    // is left and the next character needs two, that character is dropped and the text ends one
    // unit short.
    for (size_t i = 0; i < text.size();) {
        size_t end = i + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        length += Utf16Length(text.substr(i, end - i));
        if (length > QvText::kPlayerTextMaxLength) break;
        capped.append(text.substr(i, end - i));
        i = end;
    }
    return capped;
}

void FriendAddView::SearchFriend(const std::string& text) {
    const std::optional<std::string> search = SearchText(text);
    // Blank input sends no request and leaves the current results on screen.
    if (!search) return;
    if (auto* service = Service()) platform::FireAndForget(service->GetFriendModels(*search), "friend search");
}

void FriendAddView::RefreshData(const Entries& entries) {
    FriendCards::Clear(_root.Get(), _cardTemplate.Get());
    if (platform::SceneObject* group = _grInfo.Get()) group->SetActive(true);
    for (const Entry& entry : entries) {
        if (!entry) continue;
        const std::string& key = entry->UserModel.AuthOidAccount;
        // The player and those who are friends already get no card, so a card here stands for
        // someone who can be added.
        if (key == MyInfo::AuthOidAccount() || MyInfo::MyFriend().Contains(key)) continue;
        FriendCards::Add(_root.Get(), _cardTemplate.Get(), entry, [this](const Entry& added) { return OnClick_AddToMyFriend(added); });
    }
    if (platform::SceneObject* empty = _emptyPanel.Get()) empty->SetActive(entries.empty());
    RebuildLayout(_root.Get());
}

// The limit is checked before the request: with 19 friends an add goes out, with 20 the player
// gets a message and the card stays.
bool FriendAddView::OnClick_AddToMyFriend(const Entry& entry) {
    if (MyInfo::MyFriend().Size() >= kMaxFriends) {
        Toast(CodeLocale::Service_UI_FriendAdd_MaxCount);
        return false;
    }
    if (auto* service = Service()) platform::FireAndForget(service->AddFriendModel(entry), "friend add");
    // The card hides at once, without waiting for the answer to the request.
    return true;
}

// The tapped card is already hidden, so no card is rebuilt; the layout only has to close the gap
// it left.
void FriendAddView::RefreshData(const Entry&) {
    RebuildLayout(_root.Get());
    Toast(CodeLocale::Service_UI_FriendAdd_Complete);
}

std::string FriendAddView::CopiedId(const std::string& authOidAccount) {
    // This store's keys end in their padding; anything else is no key to hand out.
    return authOidAccount.ends_with('=') ? Server::Service::FriendService::IdCodeOf(authOidAccount) : std::string();
}

// The passed entry is ignored and the key is read from MyInfo. Each path answers false, which
// keeps the player's card in place.
bool FriendAddView::OnClick_CopyAuthId(const Entry&) {
    const std::string code = CopiedId(MyInfo::AuthOidAccount());
    if (code.empty()) {
        platform::Log::Warning("The account key has no id code to copy");
        return false;
    }
    platform::Clipboard::SetText(code);
    Toast(CodeLocale::Service_UI_CopyOid_Complete);
    return false;
}

// Works from the cached friends alone; opening this view starts no request.
void FriendDeleteView::SetData(FriendType) { RefreshData(MyInfo::FriendModels()); }

void FriendDeleteView::RefreshData(const Entries& entries) {
    // Old cards go first, so repeated lists don't pile up and the new names count from 0.
    FriendCards::Clear(_root.Get(), _cardTemplate.Get());
    for (const Entry& entry : entries) {
        if (!entry) continue;
        FriendCards::Add(_root.Get(), _cardTemplate.Get(), entry, [this](const Entry& removed) { return OnClick_DeleteToMyFriend(removed); });
    }
    if (platform::SceneObject* empty = _emptyPanel.Get()) empty->SetActive(entries.empty());
    RebuildLayout(_root.Get());
}

bool FriendDeleteView::OnClick_DeleteToMyFriend(const Entry& entry) {
    if (auto* service = Service()) platform::FireAndForget(service->DeleteFriendModel(entry), "friend removal");
    // Hides the card straight away; the single-entry RefreshData then closes the gap and shows the
    // message.
    return true;
}

void FriendDeleteView::RefreshData(const Entry&) {
    RebuildLayout(_root.Get());
    Toast(CodeLocale::Service_UI_FriendDelete_Complete);
}

}  // namespace QARVO::Lobby::Friend
