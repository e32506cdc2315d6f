/*
 * Measures how long the cut-in gate stays closed by ticking it in small steps of play time, in
 * normal play and in fever, and checks that ticks of zero length do not open it.
 */
#include <gtest/gtest.h>

#include "battle/core/auto_play/cut_in_gate.h"

namespace {

using QARVO::Play::GSystem::CutInGate;

// Play seconds until the gate opens again after a cut-in, in steps of 1/100 s.
float SecondsClosed(CutInGate& gate) {
    gate.OnCutIn();
    float waited = 0;
    // The limit of 5 s ends the loop if the gate stays closed.
    while (!gate.IsReady() && waited < 5) {
        gate.Tick(0.01f);
        waited += 0.01f;
    }
    return waited;
}

TEST(CutInGate, ClosesOnACutInForItsWaitOfPlayTimeShorterDuringFever) {
    CutInGate gate;
    EXPECT_TRUE(gate.IsReady());
    // The tolerance is one and a half steps of 0.01 s.
    EXPECT_NEAR(SecondsClosed(gate), CutInGate::kWaitSeconds, 0.015f);
    gate.OnFeverTime(true);
    EXPECT_NEAR(SecondsClosed(gate), CutInGate::kFeverWaitSeconds, 0.015f);
    gate.OnFeverTime(false);
    EXPECT_NEAR(SecondsClosed(gate), CutInGate::kWaitSeconds, 0.015f);
}

TEST(CutInGate, StaysClosedWhilePlayTimeIsStopped) {
    CutInGate gate;
    gate.OnCutIn();
    for (int frame = 0; frame < 100; ++frame) gate.Tick(0);
    EXPECT_FALSE(gate.IsReady());
}

}  // namespace
