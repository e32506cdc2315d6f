#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/screens/social/friend/friend_widgets.h"
#include "platform/ui/input_field.h"
#include "platform/ui/templates/template_ref.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Friend {

// A player card of the add and remove views: level, short account id, nickname and battle power. Its
// button runs the card's action, which answers whether the card is to disappear.
class FriendInfoElement : public UI::BaseUI {
public:
    using Action = std::function<bool(const std::shared_ptr<Model::DB::FriendModel>&)>;

    void SetData(const std::shared_ptr<Model::DB::FriendModel>& entry, Action onClick);
    void OnClick_Element();

    const std::shared_ptr<Model::DB::FriendModel>& Entry() const { return _friendModel; }
    QvText* NicknameText() const { return _nickname.Get(); }
    QvText* AuthIdText() const { return _authId.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_level", &FriendInfoElement::_level, platform::Need::Required)
            .Reference("_authId", &FriendInfoElement::_authId, platform::Need::Required)
            .Reference("_nickname", &FriendInfoElement::_nickname, platform::Need::Required)
            .Reference("_battlePower", &FriendInfoElement::_battlePower, platform::Need::Required)
            .Reference("_button", &FriendInfoElement::_button, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<QvText> _level;
    platform::Ref<QvText> _authId;
    platform::Ref<QvText> _nickname;
    platform::Ref<QvText> _battlePower;
    platform::Ref<UI::QvButton> _button;
    Action _onClick;
    std::shared_ptr<Model::DB::FriendModel> _friendModel;
};

// The cards of a view: made from a template under a root, each named after its place in the root
// ("Card_0", "Card_1", ...), destroyed all at once.
class FriendCards {
public:
    // What a cleared card is called until it is gone at the frame's end.
    static constexpr const char* kClearedName = "Cleared";

    static FriendInfoElement* Add(platform::SceneObject* root, const FriendInfoElement* cardTemplate,
                                  const std::shared_ptr<Model::DB::FriendModel>& entry, FriendInfoElement::Action onClick);
    // Every child of `root` except the template.
    static void Clear(platform::SceneObject* root, const FriendInfoElement* cardTemplate);
    static std::vector<FriendInfoElement*> Shown(platform::SceneObject* root, const FriendInfoElement* cardTemplate);
};

// The leaderboard of the player and their friends on one measure, with the loadout of the selected row.
class FriendView : public AbstractFriendView {
public:
    void SetData(FriendType type) override;
    void RefreshData(const Entries& entries) override;
    void RefreshData(const std::shared_ptr<Model::DB::FriendModel>&) override {}

    // The friends and the player, by the measure from the highest, keeping the given order among equals.
    static Entries Sorted(Entries entries, FriendType type);

    FriendListView* ListView() const { return _friendListView.Get(); }
    FriendCharacterView* CharacterView() const { return _friendCharacterView.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractFriendView::DeclareFields(fields);
        fields.Reference("_friendCharacterView", &FriendView::_friendCharacterView, platform::Need::Required)
            .Reference("_friendListView", &FriendView::_friendListView, platform::Need::Required);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<FriendCharacterView> _friendCharacterView;
    platform::Ref<FriendListView> _friendListView;
    FriendType _friendType = FriendType::BattlePower;
    platform::UiEvent<const std::shared_ptr<Model::DB::FriendModel>&>::ListenerId clickListener_ = 0;
};

// Search by account id or nickname and add; the player's own card copies their id.
class FriendAddView : public AbstractFriendView {
public:
    static constexpr size_t kMaxFriends = 20;

    void SetData(FriendType type) override;
    void RefreshData(const Entries& entries) override;
    void RefreshData(const std::shared_ptr<Model::DB::FriendModel>& entry) override;

    void OnClick_Search();
    void SearchFriend(const std::string& text);
    bool OnClick_AddToMyFriend(const std::shared_ptr<Model::DB::FriendModel>& entry);
    bool OnClick_CopyAuthId(const std::shared_ptr<Model::DB::FriendModel>& entry);

    // What a search looks for: the text without surrounding blanks, none when that is empty; an
    // account id code whole, anything else cut to the longest nickname.
    static std::optional<std::string> SearchText(std::string_view text);
    // The account id as it is handed out: the key's id code, empty for a key without padding.
    static std::string CopiedId(const std::string& authOidAccount);

    std::vector<FriendInfoElement*> Cards() const { return FriendCards::Shown(_root.Get(), _cardTemplate.Get()); }
    FriendInfoElement* MyInfoElement() const { return _myInfoElement.Get(); }
    platform::SceneObject* EmptyPanel() const { return _emptyPanel.Get(); }
    platform::SceneObject* ResultGroup() const { return _grInfo.Get(); }
    platform::InputField* SearchField() const { return _searchField.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractFriendView::DeclareFields(fields);
        fields.Reference("_searchField", &FriendAddView::_searchField, platform::Need::Required)
            .Reference("_searchBt", &FriendAddView::_searchBt, platform::Need::Required)
            .Reference("_grInfo", &FriendAddView::_grInfo, platform::Need::Required)
            .Reference("_root", &FriendAddView::_root, platform::Need::Required)
            .Reference("_cardTemplate", &FriendAddView::_cardTemplate, platform::Need::Required)
            .Reference("_myInfoElement", &FriendAddView::_myInfoElement, platform::Need::Required)
            .Reference("_emptyPanel", &FriendAddView::_emptyPanel, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::InputField> _searchField;
    platform::Ref<UI::QvButton> _searchBt;
    platform::Ref<platform::SceneObject> _grInfo;
    platform::Ref<platform::SceneObject> _root;
    platform::Ref<FriendInfoElement> _cardTemplate;
    platform::Ref<FriendInfoElement> _myInfoElement;
    platform::Ref<platform::SceneObject> _emptyPanel;
};

// The friends as cards, each removing its friend at a touch.
class FriendDeleteView : public AbstractFriendView {
public:
    void SetData(FriendType type) override;
    void RefreshData(const Entries& entries) override;
    void RefreshData(const std::shared_ptr<Model::DB::FriendModel>& entry) override;
    bool OnClick_DeleteToMyFriend(const std::shared_ptr<Model::DB::FriendModel>& entry);

    std::vector<FriendInfoElement*> Cards() const { return FriendCards::Shown(_root.Get(), _cardTemplate.Get()); }
    platform::SceneObject* EmptyPanel() const { return _emptyPanel.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractFriendView::DeclareFields(fields);
        fields.Reference("_root", &FriendDeleteView::_root, platform::Need::Required)
            .Reference("_cardTemplate", &FriendDeleteView::_cardTemplate, platform::Need::Required)
            .Reference("_emptyPanel", &FriendDeleteView::_emptyPanel, platform::Need::Required);
    }

private:
    platform::Ref<platform::SceneObject> _root;
    platform::Ref<FriendInfoElement> _cardTemplate;
    platform::Ref<platform::SceneObject> _emptyPanel;
};

}  // namespace QARVO::Lobby::Friend
