#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/fever/fever_gauge_store.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/fever_system.h"
#include "battle/support/buff_world_fixture.h"
#include "player/db/progress.h"
#include "player/my_info/my_info.h"

// Keeps every gauge handed to it.
class RecordingFeverGaugeStore : public QARVO::Play::Fever::IFeverGaugeStore {
public:
    void SaveFeverGauge(float gauge) override { saved.push_back(gauge); }
    std::vector<float> saved;
};

// Takes down the fever announcements in order, with their values.
class FeverEventLog : public QARVO::EventDisp::EventSubscriber {
public:
    FeverEventLog() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~FeverEventLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList()
                .On(EventDpType::FeverSkillReady, [](FeverEventLog& self, std::shared_ptr<QARVO::EventDisp::EventParamType>) { self.Note("ready"); })
                .On(EventDpType::FeverSkillReset, [](FeverEventLog& self, std::shared_ptr<QARVO::EventDisp::EventParamType>) { self.Note("reset"); })
                .On(EventDpType::FeverSkillAllCharge,
                    [](FeverEventLog& self, bool on) { self.Note(on ? "charge on" : "charge off"); })
                .On(EventDpType::FeverGaugeChanged,
                    [](FeverEventLog& self, float gauge) { self.Note("gauge " + std::to_string(static_cast<int>(gauge))); })
                .On(EventDpType::FeverTimeStatusChanged,
                    [](FeverEventLog& self, bool on) { self.Note(on ? "fever on" : "fever off"); })
                .On(EventDpType::FeverTimeCountDown, [](FeverEventLog& self, float remain) {
                    ++self.countDowns;
                    self.lastCountDown = remain;
                });
        return handlers;
    }

    void Note(const std::string& what) { events.push_back(what); }

    std::vector<std::string> events;
    int countDowns = 0;
    float lastCountDown = -1;
};

// The buff-test world (three characters and a monster) with fever mode, a stored gauge when a test
// sets one before SetUp, a recording gauge store and a fever buff that lasts until detached. Play
// time runs in steps of 1/8 s, which add up exactly.
class FeverWorldTest : public BuffWorldTest {
protected:
    static constexpr float kStep = 0.125f;
    static constexpr const char* kFeverBuff = "CH_CM_FEVER";

    void SetUp() override {
        PlayTimeInfo::TimeScale = 1;
        PlayTimeInfo::PrevTimeScale = 1;
        const std::string key = "Fever_Gauge";
        if (storedGauge) {
            MyInfo::Progresses().Set(key, std::make_shared<QARVO::Model::DB::Progress>(key, *storedGauge));
        } else {
            MyInfo::Progresses().Remove(key);
        }
        AddBuff(kFeverBuff, InvincibleBuffInfo{});
        BuffWorldTest::SetUp();
        fever = &world->GetSystem<QARVO::Play::GSystem::FeverSystem>();
        store = std::make_shared<RecordingFeverGaugeStore>();
        fever->SetGaugeStore(store);
    }

    void TearDown() override {
        MyInfo::Progresses().Remove("Fever_Gauge");
        PlayTimeInfo::TimeScale = 1;
        PlayTimeInfo::PrevTimeScale = 1;
        BuffWorldTest::TearDown();
    }

    // Plays `steps` frames of `dt` play time.
    void Play(int steps, float dt = kStep) {
        for (int i = 0; i < steps; ++i) world->Update(dt);
    }
    // Plays until a prompt opens; false when none opened within 7 s.
    bool PlayUntilPrompt() {
        const size_t before = Prompts();
        for (int i = 0; i < 56; ++i) {
            world->Update(kStep);
            if (Prompts() > before) return true;
        }
        return false;
    }
    size_t Prompts() const { return static_cast<size_t>(std::count(log.events.begin(), log.events.end(), "ready")); }

    // The port the panels use.
    QARVO::Play::Fever::IFeverPort& Port() { return *fever; }

    std::optional<uint64_t> storedGauge;
    QARVO::Play::GSystem::FeverSystem* fever = nullptr;
    std::shared_ptr<RecordingFeverGaugeStore> store;
    FeverEventLog log;
};
