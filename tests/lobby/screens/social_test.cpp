/*
 * Runs the ranking and friend popups inside the scene driver and checks what they show and how
 * they react to taps. A fixture seeds the player's cached data, opens a popup and feeds it, either
 * through the cache before opening or through an event or popup callback afterwards. Tests usually
 * advance frames before reading rows, cards or texts, so that deferred work has run. The friend
 * fixture extends the ranking one and adds cached friends. Two tests of text helpers open no
 * screen, and the last test compares whole screens by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/cipher/aes_encryption.h"
#include "foundation/cipher/server_settings.h"
#include "foundation/event_disp/params/social_params.h"
#include "lobby/screens/social/friend/friend_popup.h"
#include "lobby/screens/social/ranking/ranking_popup.h"
#include "lobby/screens/social/ranking/ranking_views.h"
#include "player/db/friend.h"
#include "player/db/my_friend.h"
#include "player/db/ranking.h"
#include "screens_fixture.h"
#include "services/social/friend_service.h"

namespace {

using QARVO::Model::DB::FriendModel;
using QARVO::Model::DB::RankingModel;
namespace Ranking = QARVO::Lobby::Ranking;
namespace Friend = QARVO::Lobby::Friend;

// Small numbers stand for accounts in these tests, and this gives the key form the models carry.
// It reads the static cipher settings, so it belongs inside the lifetime of a TestCipher. Equal
// numbers must give equal keys, since the player is recognised in lists by Token(7).
std::string Token(int64_t account) { return AESEncryption::GetAuthOidAccount(account); }

// Cipher texts of these tests only, so that account keys have their real form.
struct TestCipher {
    TestCipher() {
        QARVO::Server::ServerSettings settings;
        // The key has 32 characters and the value below has 16, which are the lengths of an
        // AES-256 key and of one AES block. Keep those lengths when changing the texts.
        settings.AESKEY = "abcdefghijklmnopqrstuvwxyz012345";
        settings.AESVAL = "fedcba9876543210";
        settings.EncryptOIDKey = "QV";
        AESEncryption::Configure(settings);
    }
    // The settings are static, so default ones are put back here. Otherwise tests that run later
    // in the same process would inherit these.
    ~TestCipher() { AESEncryption::Configure({}); }
};

// Three accounts: the player (7) and two others, one of them with an empty party.
class SocialScreensTest : public ScreensFixture {
protected:
    // As a member it is built before the constructor body below runs, which is what lets that body
    // call Token. Moving the setup into a static or a base class would lose this order.
    TestCipher cipher_;

    // Season 12 is what the popup title shows, and the history view counts one back from it to 11.
    // The power 5000 stands in both the profile and the ranking record, so the player's own row
    // reads "5,000" even when the list sent to the popup leaves the player out.
    SocialScreensTest() {
        MyInfo::SetAuthOidAccount(Token(7));
        MyInfo::WeeklyRankingSeason() = 12;
        auto profile = std::make_shared<QARVO::Model::DB::Friend>();
        profile->AuthOidAccount = Token(7);
        profile->Nickname = "Mira";
        profile->AccountLevel = 9;
        profile->BattlePower = 5000;
        profile->Characters = {MakeCharacter("1", 2, 20), MakeCharacter("2", 0, 4)};
        MyInfo::SetFriend(profile);
        auto record = std::make_shared<QARVO::Model::DB::Ranking>();
        record->BattlePower = 5000;
        MyInfo::SetRanking(record);
    }

    // Serves both ranking and friend models, as each has a UserModel and a BattlePower. Character
    // ids start at "3", so three characters get "3", "4" and "5". Passing 0 gives an entry with an
    // empty party, which views must cope with.
    template <class TEntry>
    static std::shared_ptr<TEntry> Entry(int64_t account, const std::string& nickname, uint64_t power, int characters = 1) {
        auto entry = std::make_shared<TEntry>();
        entry->UserModel.AuthOidAccount = Token(account);
        entry->UserModel.NickName = nickname;
        entry->BattlePower = power;
        for (int i = 0; i < characters; ++i) entry->UserModel.Characters.push_back(MakeCharacter(std::to_string(i + 3), 1, 10 + i));
        return entry;
    }

    // Delivers a list the way the game does, as a dispatched event, to a popup that is already
    // open. The 40 frames of 0.01 add up to 0.4 seconds, in which the list is built and the jump
    // to the own row ends.
    void SendRanking(const std::vector<std::shared_ptr<RankingModel>>& list) {
        auto param = std::make_shared<QARVO::EventDisp::OnGetRankingModelsParam>();
        param->RankingModels = list;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnGetRankingModels, param);
        driver_->AdvanceFrames(40, 0.01);
    }

    Ranking::RankingPopup* OpenRanking() {
        return Open<Ranking::RankingPopup>([] { Ranking::RankingPopup::Show(RankingType::BattlePower); });
    }
    // The controller hands out views by type, so a cast is needed to reach the list's own methods.
    // A view of another class would come back as null.
    static Ranking::RankingView* CurrentList(Ranking::RankingPopup& popup) {
        return dynamic_cast<Ranking::RankingView*>(popup.Controller()->View(Ranking::RankingViewType::Ranking));
    }
};

TEST_F(SocialScreensTest, OpeningShowsThePowerBoardTheSeasonAndAHiddenListUntilItArrives) {
    Ranking::RankingPopup* popup = OpenRanking();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownType(), RankingType::BattlePower);
    EXPECT_EQ(popup->Controller()->ShownViewType(), Ranking::RankingViewType::Ranking);
    EXPECT_EQ(popup->TitleText()->GetText(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_Ranking_Season, std::vector<LocaleArg>{12}));
    // Nothing was cached for this board and no event was sent, so the list view has no data to
    // show yet.
    EXPECT_FALSE(CurrentList(*popup)->IsShow());
}

TEST_F(SocialScreensTest, TheOwnRowShowsMedalOrPlaceAndTheJumpSelectsIt) {
    // The three cases cover a player who is missing from the list, one in a medal place and one
    // below the medals.
    struct Case {
        int ownPlace;  // 0: not listed
        int selected;  // the list row selected after the jump
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {2, 1}, {5, 4}}) {
        SCOPED_TRACE(c.ownPlace);
        std::vector<std::shared_ptr<RankingModel>> list;
        for (int i = 1; i <= 5; ++i) {
            // The others fall from 8900 to 8500 while the player has only 5000. With ownPlace 2
            // the player still stands above P3 with 8700, so the test holds only if the place
            // comes from the position in the list and not from sorting by power.
            list.push_back(i == c.ownPlace ? Entry<RankingModel>(7, "Mira", 5000) : Entry<RankingModel>(20 + i, "P" + std::to_string(i), 9000 - i * 100));
        }
        Ranking::RankingPopup* popup = OpenRanking();
        ASSERT_NE(popup, nullptr);
        SendRanking(list);
        Ranking::RankingListView* view = CurrentList(*popup)->ListView();
        Ranking::RankingElement* mine = view->MyRow();
        EXPECT_EQ(mine->ShowsMedal(2), c.ownPlace == 2);
        // Places one to three are told by a medal and leave the text empty, and so does a player
        // who is not listed. Only the case of place 5 expects a number, "5".
        EXPECT_EQ(mine->RankText()->GetText(), c.ownPlace > 3 ? std::to_string(c.ownPlace) : "");
        EXPECT_EQ(mine->PointText()->GetText(), "5,000");
        EXPECT_EQ(view->Heading()->LocaleKey(), "Lobby_BattlePower");
        // Places count from one and rows from zero, so place 5 selects row 4. Without a place of
        // their own the player gets the first row selected. Checking all five rows also proves
        // that no second row stays selected.
        for (int row = 0; row < 5; ++row) EXPECT_EQ(view->RowAt(row)->IsSelected(), row == c.selected) << row;
        EXPECT_EQ(CurrentList(*popup)->CharacterView()->ShownEntry(), list[static_cast<size_t>(c.selected)]);
        popup->Close();
        // The closed popup gets two frames to go away before the next case opens a new one, so the
        // cases do not share a popup.
        driver_->AdvanceFrames(2);
    }
}

TEST_F(SocialScreensTest, SwitchingBoardReturnsToTheListAndChallengeBoardsReadScore) {
    // Data cached before opening is enough to fill a board, so no event is sent in this test. Only
    // the challenge board is filled, and the power board it opens on stays without data.
    MyInfo::RankingModels().Set(RankingType::ChallengeRaidScore, {Entry<RankingModel>(30, "Rook", 10)});
    Ranking::RankingPopup* popup = OpenRanking();
    ASSERT_NE(popup, nullptr);
    popup->Controller()->OnClick_ViewType(Ranking::RankingViewType::Reward);
    EXPECT_EQ(popup->Controller()->ShownViewType(), Ranking::RankingViewType::Reward);
    // The tab is changed while the reward view is open, which must bring the list view back as
    // well as load the other board.
    popup->OnClick_ViewTab(RankingType::ChallengeRaidScore);
    driver_->AdvanceFrames(5);
    EXPECT_EQ(popup->Controller()->ShownViewType(), Ranking::RankingViewType::Ranking);
    EXPECT_EQ(CurrentList(*popup)->ListView()->Heading()->LocaleKey(), "Lobby_Score");
    EXPECT_TRUE(CurrentList(*popup)->IsShow());
}

TEST_F(SocialScreensTest, HistoryAndRewardViews) {
    // The second winner exists but has no characters. Its element must stay unfilled just like the
    // third, for which there is no entry at all.
    MyInfo::LastSeasonRankingModels().Set(RankingType::BattlePower, {Entry<RankingModel>(40, "Vale", 8000), Entry<RankingModel>(41, "Nobody", 7000, 0)});
    Ranking::RankingPopup* popup = OpenRanking();
    ASSERT_NE(popup, nullptr);
    popup->Controller()->OnClick_ViewType(Ranking::RankingViewType::History);
    auto* history = dynamic_cast<Ranking::RankingHistoryView*>(popup->Controller()->View(Ranking::RankingViewType::History));
    EXPECT_EQ(history->Title()->GetText(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_Ranking_Winner, std::vector<LocaleArg>{11}));
    EXPECT_FALSE(history->EmptyText()->Owner().ActiveSelf());
    EXPECT_TRUE(history->Element(0)->IsFilled());
    EXPECT_EQ(history->Element(0)->ScoreText()->GetText(), "8,000");
    EXPECT_EQ(history->Element(0)->CharacterImage()->GetColor().a, 1) << "the winner's portrait is drawn clear";
    EXPECT_FALSE(history->Element(1)->IsFilled());
    EXPECT_FALSE(history->Element(2)->IsFilled());
    // An empty list is passed straight to the same view, so the hint has to switch on after
    // winners were already shown.
    history->RefreshData({});
    EXPECT_TRUE(history->EmptyText()->Owner().ActiveSelf());

    EXPECT_EQ(Ranking::RankingRewardElement::RewardId(RankingType::BattlePower, 3), "Ranking_BattlePower_3");
}

TEST_F(SocialScreensTest, ASecondRefreshInsideTheWindowShowsTheToast) {
    Ranking::RankingPopup* popup = OpenRanking();
    ASSERT_NE(popup, nullptr);
    // Calls the handler directly with false, the result that leads to the toast, so the test need
    // not depend on two real refreshes and the time between them.
    Ranking::RankingView::OnRefreshed(RankingType::BattlePower, false);
    EXPECT_EQ(Toast(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_RankingRefresh));
}

TEST_F(SocialScreensTest, TheLoadoutCyclesCharactersAndPanels) {
    auto entry = Entry<RankingModel>(50, "Quill", 100, 3);
    auto part = std::make_shared<QARVO::Model::DB::Equipment>("Eq_Parts_Weapon_Std", 3, 1);
    part->Serial = 9;
    part->EquippedCharacterId = "3";
    part->EquippedSlot = 1;
    // Worn gear is nested: the outer key is the character id and the inner one the serial. Both
    // repeat the part's own fields, "3" and 9, and "3" is the first id Entry hands out.
    auto worn = std::make_shared<InsertionOrderedMap<int64_t, std::shared_ptr<QARVO::Model::DB::Equipment>>>();
    worn->Set(9, part);
    entry->UserModel.EquippedEquipments.Set("3", worn);
    MyInfo::RankingModels().Set(RankingType::BattlePower, {entry});
    Ranking::RankingPopup* popup = OpenRanking();
    ASSERT_NE(popup, nullptr);
    driver_->AdvanceFrames(40, 0.01);
    Ranking::RankingCharacterView* view = CurrentList(*popup)->CharacterView();
    ASSERT_EQ(view->ShownEntry(), entry);
    EXPECT_EQ(view->CharacterImage()->GetColor().a, 1) << "the template's clear portrait stays clear with a character shown";
    // The view starts on "3". Three steps forward give "4", "5" and, past the end, "3" again, and
    // one step back from there wraps to "5".
    std::vector<std::string> steps;
    for (int i = 0; i < 3; ++i) {
        view->OnClick_Next();
        steps.push_back(view->ShownCharacter()->Id);
    }
    view->OnClick_Prev();
    steps.push_back(view->ShownCharacter()->Id);
    EXPECT_EQ(steps, (std::vector<std::string>{"4", "5", "3", "5"}));

    // Each handler moves on from the panel it is named after: parts leads to runes, runes to
    // relics and relics back to parts. The expected list is therefore shifted by one against the
    // order of the calls.
    std::vector<QARVO::Lobby::Social::EquipmentTabType> tabs;
    view->OnClick_ShowParts();
    tabs.push_back(view->SelectedTab());
    view->OnClick_ShowRune();
    tabs.push_back(view->SelectedTab());
    view->OnClick_ShowRelic();
    tabs.push_back(view->SelectedTab());
    using Tab = QARVO::Lobby::Social::EquipmentTabType;
    EXPECT_EQ(tabs, (std::vector<Tab>{Tab::Rune, Tab::Relic, Tab::Parts}));

    view->OnClick_Next();  // back to the first character, who wears the part
    view->SetData(entry);  // the same player keeps the shown character
    EXPECT_EQ(view->ShownCharacter()->Id, "3");
    view->OnClick_Equipment(part);
    // A null rune stands for an empty slot. The recorded calls must hold only the part's card, so
    // this tap opens nothing.
    view->OnClick_Rune(nullptr);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"PartsCard Eq_Parts_Weapon_Std 3"});

    // With an empty party there is nothing to step through. The step must neither fail nor move,
    // and "3" remains the shown character from before.
    auto empty = Entry<RankingModel>(51, "Empty", 1, 0);
    view->SetData(empty);
    view->OnClick_Next();
    EXPECT_EQ(view->ShownCharacter()->Id, "3");
}

class FriendScreensTest : public SocialScreensTest {
protected:
    Friend::FriendPopup* OpenFriends() { return Open<Friend::FriendPopup>([] { Friend::FriendPopup::Show(Friend::FriendType::BattlePower); }); }
    // Fills two stores that must agree: the models that boards and cards draw, and the friend
    // records keyed by account. Call it before opening the popup. The power equals the player's
    // 5000 on purpose, which makes ties the normal case.
    static void AddFriends(int count) {
        for (int i = 0; i < count; ++i) {
            auto entry = Entry<FriendModel>(100 + i, "F" + std::to_string(i), 5000);
            MyInfo::FriendModels().push_back(entry);
            MyInfo::MyFriend().Set(entry->UserModel.AuthOidAccount, std::make_shared<QARVO::Model::DB::MyFriend>(entry->UserModel.AuthOidAccount));
        }
    }
    template <class TView>
    static TView* ViewOf(Friend::FriendPopup& popup, Friend::FriendViewType type) {
        return dynamic_cast<TView*>(popup.Controller()->View(type));
    }
};

// F1 is raised to 9000 and leads. F0 and the player tie at 5000, and the friend goes first, so the
// player is third, with a medal instead of a number and with row 2 selected.
TEST_F(FriendScreensTest, ThePlayerIsOnTheBoardAfterFriendsOfEqualPower) {
    AddFriends(2);
    MyInfo::FriendModels()[1]->BattlePower = 9000;
    Friend::FriendPopup* popup = OpenFriends();
    ASSERT_NE(popup, nullptr);
    driver_->AdvanceFrames(40, 0.01);
    Friend::FriendListView* list = ViewOf<Friend::FriendView>(*popup, Friend::FriendViewType::Friend)->ListView();
    std::vector<std::string> names;
    for (const auto& entry : list->ListEntries()) names.push_back(entry->UserModel.NickName);
    EXPECT_EQ(names, (std::vector<std::string>{"F1", "F0", "Mira"}));
    EXPECT_EQ(list->MyRow()->RankText()->GetText(), "");
    EXPECT_TRUE(list->MyRow()->ShowsMedal(3));
    EXPECT_TRUE(list->RowAt(2)->IsSelected());

    popup->OnClick_ViewTab(Friend::FriendType::AccountLevel);
    EXPECT_EQ(list->Heading()->LocaleKey(), "Lobby_Friend_AccountLevel");
}

TEST_F(FriendScreensTest, WithoutFriendsTheBoardAsksAndThenShowsOnlyThePlayer) {
    Friend::FriendPopup* popup = OpenFriends();
    ASSERT_NE(popup, nullptr);
    auto* board = ViewOf<Friend::FriendView>(*popup, Friend::FriendViewType::Friend);
    EXPECT_FALSE(board->IsShow());
    // An empty answer differs from no answer yet: only now may the board appear, with the player
    // as its single entry in first place.
    popup->OnGetFriendModels({});
    driver_->AdvanceFrames(40, 0.01);
    EXPECT_TRUE(board->IsShow());
    ASSERT_EQ(board->ListView()->ListEntries().size(), 1u);
    EXPECT_TRUE(board->ListView()->MyRow()->ShowsMedal(1));
    EXPECT_EQ(board->CharacterView()->ShownEntry()->UserModel.NickName, "Mira");
}

TEST_F(FriendScreensTest, SearchResultsLeaveOutThePlayerAndFriends) {
    AddFriends(1);
    Friend::FriendPopup* popup = OpenFriends();
    ASSERT_NE(popup, nullptr);
    popup->Controller()->OnClick_ViewType(Friend::FriendViewType::Add);
    auto* add = ViewOf<Friend::FriendAddView>(*popup, Friend::FriendViewType::Add);
    struct Case {
        std::vector<std::shared_ptr<FriendModel>> found;
        size_t cards;
        bool emptyPanel;
    };
    // The empty panel depends on what was found, not on what is left: finding only the player and
    // a friend gives no cards and no panel. The two entries named Twin both stay because their
    // accounts differ. In that case three are found, one is a friend, and two cards remain.
    const std::vector<Case> cases = {
        {{}, 0, true},
        {{Entry<FriendModel>(7, "Mira", 1), MyInfo::FriendModels()[0]}, 0, false},
        {{Entry<FriendModel>(60, "Twin", 1), Entry<FriendModel>(61, "Twin", 2), MyInfo::FriendModels()[0]}, 2, false},
        {{Entry<FriendModel>(62, "<b>Loud</b> and very long name", 1)}, 1, false},
    };
    for (const Case& c : cases) {
        popup->OnSearchFriendModel(c.found);
        driver_->AdvanceFrames(1);
        EXPECT_EQ(add->Cards().size(), c.cards);
        EXPECT_EQ(add->EmptyPanel()->ActiveSelf(), c.emptyPanel);
        EXPECT_TRUE(add->ResultGroup()->ActiveSelf());
    }
    // Reads the card left by the last case, so that case has to stay last. The tags are dropped
    // before the cut to ten characters: "Loud and very long name" becomes "Loud and v".
    EXPECT_EQ(add->Cards()[0]->NicknameText()->GetText(), "Loud and v");
    EXPECT_EQ(add->Cards()[0]->AuthIdText()->GetText(), MyInfo::GetSimpleAuthOidAccount(Token(62)));
    EXPECT_NE(MyInfo::GetSimpleAuthOidAccount(Token(62)), MyInfo::GetSimpleAuthOidAccount(Token(63))) << "two accounts, two short ids";
}

TEST_F(FriendScreensTest, TheTwentyFirstAddIsRefusedAndTheCardStays) {
    // Twenty friends fill the limit exactly, so the next add must be refused.
    AddFriends(20);
    Friend::FriendPopup* popup = OpenFriends();
    ASSERT_NE(popup, nullptr);
    popup->Controller()->OnClick_ViewType(Friend::FriendViewType::Add);
    auto* add = ViewOf<Friend::FriendAddView>(*popup, Friend::FriendViewType::Add);
    popup->OnSearchFriendModel({Entry<FriendModel>(70, "Late", 1)});
    driver_->AdvanceFrames(1);
    ASSERT_EQ(add->Cards().size(), 1u);
    add->Cards()[0]->OnClick_Element();
    EXPECT_EQ(Toast(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_FriendAdd_MaxCount));
    EXPECT_EQ(add->Cards().size(), 1u);

    // Only the friend record is removed and the twentieth model stays. That the next tap succeeds
    // shows that the limit counts the records, now 19.
    MyInfo::MyFriend().Remove(MyInfo::FriendModels().back()->UserModel.AuthOidAccount);
    add->Cards()[0]->OnClick_Element();
    EXPECT_TRUE(add->Cards().empty());
    // Plays the answer to the request by hand. The card was already gone before it, and the toast
    // comes only with it.
    popup->OnChangedFriendModel(nullptr);
    EXPECT_EQ(Toast(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_FriendAdd_Complete));
}

TEST_F(FriendScreensTest, RemovingHidesTheCardAtOnceAndShowsTheToast) {
    AddFriends(2);
    Friend::FriendPopup* popup = OpenFriends();
    ASSERT_NE(popup, nullptr);
    popup->Controller()->OnClick_ViewType(Friend::FriendViewType::Delete);
    auto* remove = ViewOf<Friend::FriendDeleteView>(*popup, Friend::FriendViewType::Delete);
    driver_->AdvanceFrames(1);
    ASSERT_EQ(remove->Cards().size(), 2u);
    EXPECT_FALSE(remove->EmptyPanel()->ActiveSelf());
    remove->Cards()[0]->OnClick_Element();
    EXPECT_EQ(remove->Cards().size(), 1u);
    // The same callback ended an add with another toast, so the popup has to know which kind of
    // change it is waiting for.
    popup->OnChangedFriendModel(nullptr);
    EXPECT_EQ(Toast(), CodeLocaleManager::GetValue(CodeLocale::Service_UI_FriendDelete_Complete));
}

// The cards a refresh clears stay until the frame ends; a tap by path in that frame reaches the new
// card of that place.
TEST_F(FriendScreensTest, ATapByPathRightAfterARefreshReachesTheNewCardOfThatPlace) {
    AddFriends(3);
    Friend::FriendPopup* popup = OpenFriends();
    ASSERT_NE(popup, nullptr);
    popup->Controller()->OnClick_ViewType(Friend::FriendViewType::Delete);
    auto* remove = ViewOf<Friend::FriendDeleteView>(*popup, Friend::FriendViewType::Delete);
    driver_->AdvanceFrames(1);
    // No frame may pass between this refresh and the tap. A frame would let the cleared cards go,
    // and the path would no longer have two candidates. Card_1 is the second place, so F1 is the
    // one removed.
    remove->RefreshData(MyInfo::FriendModels());
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/FriendPopup/Panel/Controller/Views/DeleteView/Root/Card_1/Button"));
    std::vector<std::string> shown;
    for (const Friend::FriendInfoElement* card : remove->Cards()) shown.push_back(card->NicknameText()->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"F0", "F2"}));
}

TEST(FriendSearchText, IsTrimmedEmptyRefusedAndCappedAtTheLongestNickname) {
    // There is no fixture here, so the cipher is set up locally before the id code is made from a
    // token.
    const TestCipher cipher;
    const std::string idCode = QARVO::Server::Service::FriendService::IdCodeOf(Token(7));
    struct Case {
        std::string typed;
        std::optional<std::string> searched;
    };
    // An input that is blank after trimming gives no search at all. The sixteen letters are cut to
    // ten, and so are the eleven Korean syllables, which take three bytes each in UTF-8: the cap
    // counts characters, not bytes. The id code loses only its outer spaces.
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"   \t ", std::nullopt},
        {"  Mira ", "Mira"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJ"},
        {"가나다라마바사아자차카", "가나다라마바사아자차"},
        {" " + idCode + " ", idCode},
    };
    for (const Case& c : cases) EXPECT_EQ(Friend::FriendAddView::SearchText(c.typed), c.searched) << c.typed;
}

TEST(FriendCopiedId, DropsTheTrailingPadding) {
    EXPECT_EQ(Friend::FriendAddView::CopiedId("abcd=="), "abcd");
    // A text without padding gives an empty result rather than the text itself.
    EXPECT_EQ(Friend::FriendAddView::CopiedId("abcd"), "");
    EXPECT_EQ(Friend::FriendAddView::CopiedId("abcdefg="), "abcdefg") << "a key of this store ends in one \"=\"";
}

TEST_F(FriendScreensTest, GoldenScreens) {
    MakeBackdrop();
    AddFriends(3);
    // Gives the board a clear order: Orrin with 12000 first, then F1 and the player tied at 5000,
    // then F2 with 900.
    MyInfo::FriendModels()[0]->BattlePower = 12000;
    MyInfo::FriendModels()[0]->UserModel.NickName = "Orrin";
    MyInfo::FriendModels()[2]->BattlePower = 900;
    Friend::FriendPopup* friends = OpenFriends();
    ASSERT_NE(friends, nullptr);
    // These frames make 0.6 seconds, so that the opening motion has ended and the picture is the
    // same on each run.
    driver_->AdvanceFrames(60, 0.01);
    ExpectScreen("friend_popup");
    friends->Close();
    driver_->AdvanceFrames(2);

    std::vector<std::shared_ptr<RankingModel>> list = {Entry<RankingModel>(80, "Sable", 9100), Entry<RankingModel>(7, "Mira", 5000),
                                                       Entry<RankingModel>(81, "Tamsin", 4200), Entry<RankingModel>(82, "Ulric", 3100)};
    MyInfo::RankingModels().Set(RankingType::BattlePower, list);
    ASSERT_NE(OpenRanking(), nullptr);
    driver_->AdvanceFrames(60, 0.01);
    ExpectScreen("ranking_popup");
    // The tap goes by node path, so renaming or moving these nodes in the layout breaks this step.
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/RankingPopup/Panel/Controller/Tabs/View2"));
    driver_->AdvanceFrames(60, 0.01);
    ExpectScreen("ranking_popup_rewards");
}

}  // namespace
