#include "quest_screens_fixture.h"

void QuestScreensFixture::FillEventTables(StaticInfo&) {}
