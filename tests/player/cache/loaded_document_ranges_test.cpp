/*
 * Checks that numbers out of range in loaded documents are brought into range by the time they are
 * read back from the MyInfo cache.
 */
#include "player/cache/player_cache_fixture.h"
#include "player/db/attendance.h"
#include "player/db/map_clear.h"
#include "player/db/season_pass.h"

namespace DB = QARVO::Model::DB;

namespace {

struct StarCase {
    int32_t stored;
    int32_t cached;
};

class LoadedStars : public PlayerCacheTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(LoadedStars, StayWithinNoneToThree) {
    const auto clear = std::make_shared<DB::MapClear>("Chapter_1", GetParam().stored);
    // Stars below 0 become 0 and those above 3 become 3, so a stored 9 reads as 3; values within
    // the range stay as they are.
    MyInfo::SetMapClears({clear});
    EXPECT_EQ(MyInfo::MapClears().Get("Chapter_1")->RewardedStar, GetParam().cached);
}

INSTANTIATE_TEST_SUITE_P(Stars, LoadedStars,
                         ::testing::Values(StarCase{-4, 0}, StarCase{0, 0}, StarCase{2, 2}, StarCase{3, 3}, StarCase{9, 3}));

TEST_F(PlayerCacheTest, NegativePassPointsAndAttendanceDaysReadAsNone) {
    auto pass = std::make_shared<DB::SeasonPass>(1);
    pass->PassPoint = -300;
    MyInfo::SetSeasonPasses({pass});
    EXPECT_EQ(MyInfo::SeasonPasses().Get(1)->PassPoint, 0);

    auto attendance = std::make_shared<DB::Attendance>();
    attendance->Id = "Attendance_Spring";
    attendance->NormalDay = -2;
    const MyInfo::Docs<DB::Attendance> list{attendance};
    // This setter takes the list by address, so it needs a named variable where the others accept
    // a braced list.
    MyInfo::SetAttendances(&list);
    EXPECT_EQ(MyInfo::Attendances().Get("Attendance_Spring")->NormalDay, 0);
}

}  // namespace
