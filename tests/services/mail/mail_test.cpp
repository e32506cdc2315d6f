/*
 * Checks how MailService filters the mailbox and claims rewards. MakeMail builds a mail whose
 * encrypted reward id has the form "word.reward", Deliver writes mails to the store, GetMailList
 * returns the claimable ones and deletes the others, and ReceiveMail grants a reward. A claim
 * needs the mail in the cached mailbox, so tests call SetMails between listing and claiming.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/cipher/aes_encryption.h"
#include "player/db/mail.h"
#include "services/mail/claim_bus.h"
#include "services/mail/mail_service.h"
#include "services/neighbours/service_neighbours.h"
#include "services/requests/request_fixture.h"

namespace {

using QARVO::Model::DB::Mail;
using QARVO::Server::Service::ServiceNeighbours;
using QARVO::Server::Service::MailService;

class MailTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // Replaces the popup with a recorder. The lambda holds this fixture's pointer, so TearDown
        // has to reset the neighbours before the fixture is gone.
        ServiceNeighbours::Installed().ShowRewardPopup = [this](auto bundle, auto) { popups.push_back(bundle); };
    }
    void TearDown() override {
        ServiceNeighbours::Installed() = ServiceNeighbours{};
        RequestTest::TearDown();
    }

    std::string CheckWord() { return *Manager().Settings().EncryptMailKey; }
    // Takes the reward id in plain text and encrypts it, so the cipher must still be configured
    // when this is called.
    static std::shared_ptr<Mail> MakeMail(std::string serial, const std::string& plainRewardId, bool received = false) {
        auto mail = std::make_shared<Mail>();
        mail->Serial = std::move(serial);
        mail->Title = "Mail_Title_Gift";
        mail->RewardId = AESEncryption::Encrypt(plainRewardId);
        mail->Received = received;
        return mail;
    }
    void Deliver(const std::vector<std::shared_ptr<Mail>>& mails) {
        auto batch = Batch();
        Manager().AddSetListBatch(&batch, &mails);
        Commit(batch);
    }
    bool IsStored(const std::string& serial) { return Stored(PlayerDocument("Mail", serial)).has_value(); }
    static std::vector<std::string> Serials(const std::vector<std::shared_ptr<Mail>>& mails) {
        std::vector<std::string> serials;
        for (const auto& mail : mails) serials.push_back(mail->Serial);
        return serials;
    }

    MailService service{clock};
    std::vector<std::shared_ptr<const QARVO::StaticData::RewardInfo>> popups;
};

TEST_P(MailTest, TheMailboxKeepsClaimableMailsAndPurgesTheRest) {
    const std::string word = CheckWord();
    // Only "valid" meets every condition. The others are already received, name an unknown reward,
    // have a second dot, carry a different check word, or have nothing after the dot.
    Deliver({MakeMail("received", word + ".Reward_Mail_Jewel", true), MakeMail("unknown", word + ".Reward_None_Such"),
             MakeMail("valid", word + ".Reward_Mail_Jewel"), MakeMail("two-dots", word + ".Reward_Mail_Jewel.x"),
             MakeMail("other-word", "Elsewhere.Reward_Mail_Jewel"), MakeMail("no-id", word + ".")});

    const auto mails = cloud_test::Await(service.GetMailList());

    EXPECT_EQ(Serials(mails), std::vector<std::string>{"valid"});
    EXPECT_TRUE(IsStored("valid"));
    for (const char* purged : {"received", "unknown", "two-dots", "other-word", "no-id"}) EXPECT_FALSE(IsStored(purged)) << purged;
    // Listing does not fill the cached mailbox; the caller does that with SetMails.
    EXPECT_TRUE(MyInfo::Mails().Empty());
}

TEST_P(MailTest, WithoutTheCipherNothingIsPurged) {
    Deliver({MakeMail("received", CheckWord() + ".Reward_Mail_Jewel", true), MakeMail("valid", CheckWord() + ".Reward_Mail_Jewel")});
    // Comes after the delivery, because MakeMail needs the cipher. Without it no reward id can be
    // read, and purging then would delete valid mails, so even the received one stays.
    AESEncryption::Configure({});

    EXPECT_TRUE(cloud_test::Await(service.GetMailList()).empty());
    EXPECT_TRUE(IsStored("received"));
    EXPECT_TRUE(IsStored("valid"));
}

TEST_P(MailTest, AClaimGrantsOnceEvenFromAStaleCopy) {
    auto mail = MakeMail("gift", CheckWord() + ".Reward_Mail_Jewel");
    Deliver({mail});
    MyInfo::SetMails(cloud_test::Await(service.GetMailList()));
    // Copied before the claim, so its Received flag remains false. The second claim therefore has
    // to be refused by the state of the mailbox, not by the mail passed in.
    const auto staleCopy = std::make_shared<Mail>(*mail);

    cloud_test::Await(service.ReceiveMail(mail));
    cloud_test::Await(service.ReceiveMail(staleCopy));

    // One reward of 100 jewels, not 200 after two calls.
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Jewel)->Value(), 100);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_TRUE(MyInfo::Mails().Get("gift")->Received);
    const auto stored = Stored(PlayerDocument("Mail", "gift"));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->fields.at("Received").AsBool());
    // The next log-in purges it.
    EXPECT_TRUE(cloud_test::Await(service.GetMailList()).empty());
    EXPECT_FALSE(IsStored("gift"));
}

TEST_P(MailTest, AnEmptyRewardMarksTheMailWithoutAPopup) {
    auto mail = MakeMail("empty", CheckWord() + ".Reward_Nothing");
    Deliver({mail});
    MyInfo::SetMails({mail});
    // Must be registered before the claim, as it only counts events sent during its lifetime.
    ClaimBus claims;

    cloud_test::Await(service.ReceiveMail(mail));

    EXPECT_EQ(claims.mailReceived, 1);
    EXPECT_TRUE(popups.empty());
    // With nothing to grant, the mail is still marked in the store and announced, so it does not
    // stay claimable.
    EXPECT_TRUE(Stored(PlayerDocument("Mail", "empty"))->fields.at("Received").AsBool());
}

TEST_P(MailTest, AMailNotInTheMailboxIsNotClaimed) {
    // Neither delivered nor put into the mailbox: a valid reward id alone is not enough, and the
    // claim must not create the document.
    auto mail = MakeMail("unknown", CheckWord() + ".Reward_Mail_Jewel");
    cloud_test::Await(service.ReceiveMail(mail));
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Jewel)->Value(), 0);
    EXPECT_FALSE(IsStored("unknown"));
}

INSTANTIATE_TEST_SUITE_P(Backends, MailTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
