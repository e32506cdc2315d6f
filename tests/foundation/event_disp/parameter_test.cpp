/*
 * Sends events through the process-wide dispatcher and checks how a packet's content is matched
 * against the parameter type the handler declares. A table of cases drives a probe whose handlers
 * turn what they receive into a short text; a packet of the wrong kind leaves that text empty and
 * produces two log entries instead. The last test sends one shared record to two subscribers and
 * shows that the second sees the first one's edit. Because the bus is shared state, a test empties
 * it before registering its local subscribers and again as its last step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/event_params.h"
#include "platform/core/log.h"

namespace QARVO::EventDisp {
namespace {

// Writes down what each of its handlers received, one handler per kind of declared parameter.
class KindProbe : public EventSubscriber {
public:
    const EventHandlerList& Handlers() const override {
        // Built on the first call and shared by later probes. It holds member function pointers,
        // not bound objects, so it stays valid after a probe is destroyed.
        static const EventHandlerList handlers =
            EventHandlerList()
                .On(EventDpType::OnEnhanceEquipment, &KindProbe::OnEnhanceEquipment)
                .On(EventDpType::ShowPopup, &KindProbe::OnAnyRecord)
                .On(EventDpType::OnCompleteMission, &KindProbe::OnCompleteMission)
                .On(EventDpType::FeverGaugeChanged, &KindProbe::OnFeverGaugeChanged)
                .On(EventDpType::FeverTimeStatusChanged, &KindProbe::OnFeverTimeStatusChanged);
        return handlers;
    }

    // Stays empty until a handler runs. The handlers write a non-empty text even for an absent
    // value, so an empty text means that no handler was entered.
    std::string received;

private:
    void OnEnhanceEquipment(const std::shared_ptr<OnEnhanceEquipmentParam>& param) {
        received = param ? "record" : "record:none";
    }
    void OnAnyRecord(const std::shared_ptr<EventParamType>& param) {
        // typeid of the dereferenced pointer gives the class of the object sent, not the declared
        // base. The null check has to come first, because an empty packet arrives here as a null
        // pointer.
        received = param ? "base:" + TypeName(typeid(*param)) : "base:none";
    }
    void OnCompleteMission(const std::optional<std::string>& missionId) {
        // The optional keeps a missing text apart from an empty one: a packet holding "" gives
        // "text:", an empty packet gives "text:none".
        received = missionId ? "text:" + *missionId : "text:none";
    }
    // std::to_string writes six decimals, so 0.25 becomes "0.250000" and the first four characters
    // leave "0.25".
    void OnFeverGaugeChanged(float gauge) { received = "float:" + std::to_string(gauge).substr(0, 4); }
    void OnFeverTimeStatusChanged(bool active) { received = active ? "bool:true" : "bool:false"; }
};

struct KindCase {
    const char* description;
    EventDpType event;
    // A row that writes {} here sends an empty packet. Handlers taking a shared pointer or an
    // optional accept it; the float handler refuses it.
    EventPacket param;
    std::string received;   // empty: the handler failed
    std::string failureLog;  // the first line logged, when it failed
};

class ParameterKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ParameterKinds, AreCheckedAgainstTheDeclaredType) {
    const KindCase& c = GetParam();
    EventDispatcher::Instance().Release();
    KindProbe probe;
    EventDispatcher::Instance().Register(probe);
    // Starts after the registration, so the entries counted below come from the send.
    platform::ScopedLogCapture log;

    EventDispatcher::Instance().SendMessage(c.event, c.param);

    EXPECT_EQ(probe.received, c.received);
    if (c.failureLog.empty()) {
        EXPECT_TRUE(log.Entries().empty());
    } else {
        // Must be an ASSERT: the lines below index both entries and would read past the end if one
        // were missing.
        ASSERT_EQ(log.Entries().size(), 2u);
        EXPECT_EQ(log.Entries()[0].message, c.failureLog);
        EXPECT_EQ(log.Entries()[0].level, platform::LogLevel::Error);
        EXPECT_NE(log.Entries()[1].message.find("EventParamMismatch"), std::string::npos);
    }
    // The probe is a local object, so the bus has to let go of it before it is destroyed.
    EventDispatcher::Instance().Release();
}

// The descriptions become test names, so they must be unique and hold just letters, digits and
// underscores. Values are not converted between kinds: true sent to the float handler is refused
// instead of becoming 1 and is logged as "True", while the literal "true" travels as text, is
// refused by the flag handler and is logged unchanged.
INSTANTIATE_TEST_SUITE_P(
    Bus, ParameterKinds,
    ::testing::Values(
        KindCase{"record", EventDpType::OnEnhanceEquipment, std::make_shared<OnEnhanceEquipmentParam>(), "record", ""},
        KindCase{"record_none", EventDpType::OnEnhanceEquipment, {}, "record:none", ""},
        KindCase{"record_of_another_class", EventDpType::OnEnhanceEquipment,
                 std::make_shared<OnEnhanceCharacterParam>(), "",
                 "Exception occured : OnEnhanceEquipment, QARVO::EventDisp::OnEnhanceCharacterParam"},
        KindCase{"base_takes_a_derived_record", EventDpType::ShowPopup, std::make_shared<LoadingCompleteParam>(),
                 "base:QARVO::EventDisp::LoadingCompleteParam", ""},
        KindCase{"base_takes_none", EventDpType::ShowPopup, {}, "base:none", ""},
        KindCase{"base_refuses_a_plain_record", EventDpType::ShowPopup, std::make_shared<OnOptionApplied>(), "",
                 "Exception occured : ShowPopup, QARVO::EventDisp::OnOptionApplied"},
        KindCase{"text", EventDpType::OnCompleteMission, "Quest_Daily_1", "text:Quest_Daily_1", ""},
        KindCase{"empty_text_is_not_none", EventDpType::OnCompleteMission, "", "text:", ""},
        KindCase{"text_none", EventDpType::OnCompleteMission, {}, "text:none", ""},
        KindCase{"text_refuses_a_float", EventDpType::OnCompleteMission, 1.5f, "",
                 "Exception occured : OnCompleteMission, 1.5"},
        KindCase{"float", EventDpType::FeverGaugeChanged, 0.25f, "float:0.25", ""},
        KindCase{"float_refuses_none", EventDpType::FeverGaugeChanged, {}, "",
                 "Exception occured : FeverGaugeChanged, "},
        KindCase{"float_refuses_a_flag", EventDpType::FeverGaugeChanged, true, "",
                 "Exception occured : FeverGaugeChanged, True"},
        KindCase{"flag", EventDpType::FeverTimeStatusChanged, false, "bool:false", ""},
        KindCase{"flag_refuses_a_text", EventDpType::FeverTimeStatusChanged, "true", "",
                 "Exception occured : FeverTimeStatusChanged, true"}),
    [](const auto& info) { return std::string(info.param.description); });

// Edits the record it receives or reads it, so that two of them show whether they share it.
class Editor : public EventSubscriber {
public:
    explicit Editor(bool edits) : edits_(edits) {}

    const EventHandlerList& Handlers() const override {
        // The lambda captures nothing and gets its subscriber as the first argument, so this one
        // static list serves both the writer and the reader.
        static const EventHandlerList handlers = EventHandlerList().On(
            EventDpType::OnProgressChanged, [](Editor& self, const std::shared_ptr<OnProgressChangedParam>& param) {
                // The const reference protects the pointer, not the record, so this edit reaches
                // whoever else holds the same record.
                if (self.edits_) param->ChangedProcessKey.push_back("Quest_Daily_1");
                self.seen = param->ChangedProcessKey;
            });
        return handlers;
    }

    std::vector<std::string> seen;

private:
    bool edits_;
};

TEST(Bus, EveryHandlerOfOneSendGetsTheSameRecord) {
    EventDispatcher::Instance().Release();
    Editor writer(true);
    Editor reader(false);
    EventDispatcher::Instance().Register(writer);
    // The writer goes in first: the reader can see the edit just when its handler runs second.
    EventDispatcher::Instance().Register(reader);
    auto param = std::make_shared<OnProgressChangedParam>();

    EventDispatcher::Instance().SendMessage(EventDpType::OnProgressChanged, param);

    EXPECT_EQ(reader.seen, std::vector<std::string>{"Quest_Daily_1"});
    // The sender's own pointer shows the edit too, so the record was passed on without a copy, and
    // a size of 1 proves that the reader added nothing.
    EXPECT_EQ(param->ChangedProcessKey.size(), 1u);
    EventDispatcher::Instance().Release();
}

}  // namespace
}  // namespace QARVO::EventDisp
