/*
 * Feeds clip and controller JSON to the loaders and checks both what good text becomes and how bad
 * text is refused. Good clips show the filled-in defaults and the sorting of events. Bad texts run
 * through two parameterized suites that share BadFile: each expects an AnimationDataError whose
 * message holds the source label given to the loader and a piece describing the fault. Controllers
 * are built with MakeController, which looks clips up in a table from the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/anim/animation_data_error.h"
#include "tests/platform/anim/anim_fixture.h"

using namespace platform;
using namespace anim_test;

namespace {

TEST(AnimationClipFile, ReadsTracksEventsAndDefaults) {
    // The second and third tracks leave out the path, and the events are listed latest first, so
    // the text covers defaults and ordering as well as plain reading.
    const AnimationClip clip = AnimationClip::FromJson("Pop", R"({
        "length": 0.5, "loop": true,
        "tracks": [ { "path": "Box/Glow", "property": "Scale", "keys": [ { "time": 0, "value": [0, 2] } ] },
                    { "property": "Position", "keys": [ { "time": 0.5, "value": [3, 4] } ] },
                    { "property": "Color", "keys": [ { "time": 0, "value": "#FF000080" } ] } ],
        "events": [ { "normalizedTime": 0.75, "name": "Late" }, { "normalizedTime": 0.25, "name": "Early" } ] })",
                                                       "clip");
    EXPECT_FLOAT_EQ(clip.length, 0.5f);
    EXPECT_TRUE(clip.loop);
    ASSERT_EQ(clip.tracks.size(), 3u);
    EXPECT_EQ(clip.tracks[0].path, "Box/Glow");
    // A missing z must be neutral for its property: 1 for a scale, where 0 would flatten the
    // object, and 0 for a position.
    EXPECT_EQ(clip.tracks[0].keys[0].value, (TrackValue{0, 2, 1, 0})) << "a scale's missing z is 1";
    EXPECT_EQ(clip.tracks[1].keys[0].value, (TrackValue{3, 4, 0, 0})) << "a position's missing z is 0";
    // The last two digits of the colour are alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(clip.tracks[2].keys[0].value[3], 128 / 255.0f, 1e-6f);
    ASSERT_EQ(clip.events.size(), 2u);
    EXPECT_EQ(clip.events[0].name, "Early") << "events are kept in time order";
}

// One bad text and a part of the message it must cause. A part is enough, so the rest of the
// wording may change.
struct BadFile {
    const char* text;
    const char* fault;
};

class BadClips : public testing::TestWithParam<BadFile> {};

TEST_P(BadClips, FailWithTheFileAndThePlace) {
    // Only AnimationDataError is caught. Any other exception leaves the body and GoogleTest
    // reports it as a failure, so the type is checked too.
    try {
        AnimationClip::FromJson("Bad", GetParam().text, "clip Bad");
        FAIL() << "accepted " << GetParam().text;
    } catch (const AnimationDataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("clip Bad"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
    }
}

// The limits are tested by small steps over them: a length of 0, a key at 2 in a clip of length 1,
// keys at 0.5 and then 0.2, an event at 1.5 of the clip.
INSTANTIATE_TEST_SUITE_P(
    Table, BadClips,
    testing::Values(BadFile{"{", "not valid JSON"}, BadFile{R"({"loop": true})", "\"length\" is missing"},
                    BadFile{R"({"length": 0})", "above 0"},
                    BadFile{R"({"length": 1, "tracks": [{"property": "Rotation", "keys": [{"time": 0, "value": 1}]}]})",
                            "unknown property \"Rotation\""},
                    BadFile{R"({"length": 1, "tracks": [{"property": "Alpha", "keys": []}]})", "at least one key"},
                    BadFile{R"({"length": 1, "tracks": [{"property": "Alpha", "keys": [{"time": 2, "value": 1}]}]})",
                            "track 0 key 0: the time lies outside"},
                    BadFile{R"({"length": 1, "tracks": [{"property": "Alpha", "keys": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}]})",
                            "time order"},
                    BadFile{R"({"length": 1, "tracks": [{"property": "Scale", "keys": [{"time": 0, "value": [1]}]}]})",
                            "[x, y]"},
                    BadFile{R"({"length": 1, "tracks": [{"property": "Color", "keys": [{"time": 0, "value": "red"}]}]})",
                            "#RRGGBB"},
                    BadFile{R"({"length": 1, "tracks": [{"property": "Active", "keys": [{"time": 0, "value": 1}]}]})",
                            "true or false"},
                    BadFile{R"({"length": 1, "events": [{"normalizedTime": 1.5, "name": "x"}]})", "within 0..1"}));

class BadControllers : public testing::TestWithParam<BadFile> {};

TEST_P(BadControllers, FailWithTheFileAndThePlace) {
    // No text below names Spin. For "Missing" the lookup in MakeController returns a null clip,
    // and the loader has to turn that into an error.
    const std::map<std::string, std::string> clips{{"Spin", R"({"length": 1})"}};
    try {
        MakeController(GetParam().text, clips);
        FAIL() << "accepted " << GetParam().text;
    } catch (const AnimationDataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("test controller"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
    }
}

// References are checked by name: to states, clips and parameters. A transition needs a reason to
// fire, and a parameter given as 1 is refused, not read as true.
INSTANTIATE_TEST_SUITE_P(
    Table, BadControllers,
    testing::Values(BadFile{R"({"states": []})", "at least one state"},
                    BadFile{R"({"states": [{"name": "A"}, {"name": "A"}]})", "a second state named \"A\""},
                    BadFile{R"({"states": [{"name": "A", "clip": "Missing"}]})", "no clip named \"Missing\""},
                    BadFile{R"({"defaultState": "B", "states": [{"name": "A"}]})", "default state \"B\""},
                    BadFile{R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "atEnd": true}]})",
                            "transition 0: no state named \"B\""},
                    BadFile{R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "when": {"Go": true}}]})",
                            "no parameter named \"Go\""},
                    BadFile{R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "a condition or atEnd"},
                    BadFile{R"({"parameters": {"Go": 1}, "states": [{"name": "A"}]})", "true or false"}));

TEST(AnimatorControllerFile, ClipLengthsCoverEveryClipAndNoneWithoutClips) {
    const std::map<std::string, std::string> clips{{"Open", R"({"length": 0.5})"}, {"Close", R"({"length": 0.25})"}};
    const auto controller = MakeController(
        R"({"states": [{"name": "Idle"}, {"name": "Open", "clip": "Open"}, {"name": "Close", "clip": "Close"},
                       {"name": "OpenAgain", "clip": "Open"}]})",
        clips);
    // Keyed by clip, not by state: Open and OpenAgain share one entry, and Idle, which has no
    // clip, adds none.
    EXPECT_EQ(controller->ClipLengths(), (std::map<std::string, float>{{"Close", 0.25f}, {"Open", 0.5f}}));
    // No defaultState is given, so the first state listed is used.
    EXPECT_EQ(controller->DefaultState().name, "Idle");
    // With no clip in any state the result is an empty optional, not an empty map.
    EXPECT_FALSE(MakeController(R"({"states": [{"name": "Idle"}]})", clips)->ClipLengths().has_value());
}

}  // namespace
