/*
 * Checks the mail panel against the mail cache shared through MyInfo. Tests put mails into the
 * cache, build the panel, and call SetData to fill its virtual list, whose cells are read a frame
 * later. After that an OnMailReceive message is enough to make the panel redraw from the changed
 * mails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/screens/mail/mail_panel.h"
#include "platform/ui/templates/template_ref.h"
#include "screens_fixture.h"

namespace {

using QARVO::Lobby::Mail::MailElement;
using QARVO::Lobby::Mail::MailPanel;

class MailTest : public ScreensFixture {
protected:
    // The panel is instantiated from its registered template under a root canvas instead of being
    // opened as a popup, so the test has to call SetData itself.
    MailPanel& MakePanel() {
        platform::SceneObject& canvas = MakeRootCanvas("Lobby", 10).Owner();
        platform::TemplateRef panelTemplate(platform::UiTemplates::Find("MailPanel"));
        MailPanel* panel = panelTemplate.Instantiate<MailPanel>(&canvas);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // The serial doubles as the cache key, which is how a test finds the mail again to change it.
    static void AddMail(const std::string& serial, const std::string& title, bool received = false) {
        auto mail = std::make_shared<QARVO::Model::DB::Mail>();
        mail->Serial = serial;
        mail->Title = title;
        mail->Received = received;
        MyInfo::Mails().Set(serial, mail);
    }
    // Collects the cells the list holds at the moment of the call, so tests ask again after a
    // redraw.
    static std::vector<MailElement*> Cells(MailPanel& panel) {
        std::vector<MailElement*> cells;
        for (platform::VirtualListCell* cell : panel.Scroller()->ActiveCellViews()) cells.push_back(dynamic_cast<MailElement*>(cell));
        return cells;
    }
};

TEST_F(MailTest, AnEmptyBoxShowsOnlyTheNotice) {
    MailPanel& panel = MakePanel();
    driver_->AdvanceFrames(1);
    panel.SetData();
    EXPECT_TRUE(panel.NonePanel()->Owner().ActiveSelf());
    EXPECT_TRUE(panel.Mails().empty());
}

TEST_F(MailTest, TitlesSplitIntoAKeyAndOneArgumentOnlyAtASingleDot) {
    struct Case {
        std::string title;
        std::string key;
        size_t args;
    };
    // The first title has a single dot, which leaves 12 as its argument. With no dot, or with two
    // as in Mail.A.B, the whole title stays the key.
    for (const Case& c : std::vector<Case>{{"Lobby_Mail_Ranking_BattlePower_1_Reward.12", "Lobby_Mail_Ranking_BattlePower_1_Reward", 1},
                                           {"Mail_Welcome", "Mail_Welcome", 0},
                                           {"Mail.A.B", "Mail.A.B", 0}}) {
        const MailElement::Title split = MailElement::SplitTitle(c.title);
        EXPECT_EQ(split.key, c.key);
        EXPECT_EQ(split.args.size(), c.args);
    }
}

TEST_F(MailTest, MailsAreListedInCacheOrderAndAReceiptRedrawsInPlace) {
    // Serial b goes in before a, so a list sorted by serial would fail the order check below.
    AddMail("b", "Lobby_Mail_Ranking_BattlePower_2_Reward.11");
    AddMail("a", "Mail_Unknown_Title", true);
    MailPanel& panel = MakePanel();
    driver_->AdvanceFrames(1);
    panel.SetData();
    driver_->AdvanceFrames(1);
    EXPECT_FALSE(panel.NonePanel()->Owner().ActiveSelf());
    std::vector<MailElement*> cells = Cells(panel);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Mail()->Serial, "b");
    EXPECT_EQ(cells[0]->Owner().Name(), "MailElement 0");
    EXPECT_TRUE(cells[0]->ReceiveButton()->Enabled());
    EXPECT_FALSE(cells[1]->ReceiveButton()->Enabled());
    // The title ends in .11, so the expected text is the key before the dot, filled with the
    // string 11.
    const std::vector<LocaleArg> season{LocaleArg(std::string("11"))};
    EXPECT_EQ(platform::FindNode(cells[0]->Owner(), "Title")->GetComponent<QvText>()->GetText(),
              LocaleManager::Instance().Get("Lobby_Mail_Ranking_BattlePower_2_Reward", season));

    // The cached mail object itself is changed, and the message alone must bring the change to the
    // cell, as SetData is not called again.
    MyInfo::Mails().Find("b")->get()->Received = true;
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnMailReceive);
    driver_->AdvanceFrames(1);
    cells = Cells(panel);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->ReceiveButton()->Enabled());
}

TEST_F(MailTest, GoldenScreen) {
    MakeBackdrop();
    // One mail is open and the other received, so the picture covers both states of the receive
    // button.
    AddMail("1", "Lobby_Mail_Ranking_BattlePower_1_Reward.11");
    AddMail("2", "Lobby_Mail_Ranking_ChallengeRaidScore_3_Reward.11", true);
    MailPanel& panel = MakePanel();
    driver_->AdvanceFrames(1);
    panel.SetData();
    ExpectScreen("mail_panel");
}

}  // namespace
