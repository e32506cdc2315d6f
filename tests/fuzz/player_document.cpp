// The player's documents read back from either store into their classes, through their member lists. The first
// line names the document class; the rest is one document, or a list of them, in the stores' JSON form. A
// document that reads must write fields that read back to the same document: one that changes on the way is lost
// data.
// Seeds: tests/player/fixture/*.json {name}
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/docdb/value_json.h"
#include "player/db/account.h"
#include "player/db/attendance.h"
#include "player/db/auth.h"
#include "player/db/book.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/coupon.h"
#include "player/db/document_fields.h"
#include "player/db/equipment.h"
#include "player/db/friend.h"
#include "player/db/game_event.h"
#include "player/db/growth_found.h"
#include "player/db/issue_serial.h"
#include "player/db/mail.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/db/my_friend.h"
#include "player/db/progress.h"
#include "player/db/ranking.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/db/season_pass.h"
#include "player/db/server_version.h"
#include "player/db/shop_history.h"
#include "player/db/time_reward.h"
#include "player/db/tutorial.h"
#include "player/db/user_log.h"
#include "support/fuzz_input.h"

namespace DB = QARVO::Model::DB;

namespace {

// Takes a document through reading, writing, reading and writing again, then compares the two
// written forms. The input itself is not compared, so it may differ from what the class writes
// without counting as a loss.
template <class TDocument>
void ReadDocument(const nlohmann::json& stored) {
    const auto document = DB::MakeDocument<TDocument>(platform::ToFields(stored));
    const platform::Fields written = DB::ToDocumentFields(*document);
    const platform::Fields again = DB::ToDocumentFields(*DB::MakeDocument<TDocument>(written));
    // Compares the stored text, so a difference in any field that the text shows is caught without
    // the classes needing an equality of their own.
    if (platform::ToStoredText(again) != platform::ToStoredText(written)) {
        std::fprintf(stderr, "A document did not read back as it was written\n");
        // An abort is not an exception, so no handler around the read can swallow it, and the
        // fuzzer records the input as a crash.
        std::abort();
    }
}

// Hides the document type behind one signature, so that classes with nothing in common can share a
// table and be picked at run time.
struct DocumentClass {
    std::string name;
    std::function<void(const nlohmann::json&)> read;
};

// The name is what an input's first line gives, so renaming an entry changes which class existing
// inputs reach. A new document class needs a row here and its header above.
const std::vector<DocumentClass> kClasses{
    {"Account", ReadDocument<DB::Account>},       {"Attendance", ReadDocument<DB::Attendance>},
    {"Auth", ReadDocument<DB::Auth>},             {"Book", ReadDocument<DB::Book>},
    {"Character", ReadDocument<DB::Character>},   {"Consume", ReadDocument<DB::Consume>},
    {"Coupon", ReadDocument<DB::Coupon>},         {"Equipment", ReadDocument<DB::Equipment>},
    {"Friend", ReadDocument<DB::Friend>},         {"GameEvent", ReadDocument<DB::GameEvent>},
    {"GrowthFound", ReadDocument<DB::GrowthFound>}, {"IssueSerial", ReadDocument<DB::IssueSerial>},
    {"Mail", ReadDocument<DB::Mail>},             {"MapClear", ReadDocument<DB::MapClear>},
    {"Money", ReadDocument<DB::Money>},           {"MyFriend", ReadDocument<DB::MyFriend>},
    {"Progress", ReadDocument<DB::Progress>},     {"Ranking", ReadDocument<DB::Ranking>},
    {"Relic", ReadDocument<DB::Relic>},           {"Rune", ReadDocument<DB::Rune>},
    {"SeasonPass", ReadDocument<DB::SeasonPass>}, {"ServerVersion", ReadDocument<DB::ServerVersion>},
    {"ShopHistory", ReadDocument<DB::ShopHistory>}, {"TimeReward", ReadDocument<DB::TimeReward>},
    {"Tutorial", ReadDocument<DB::Tutorial>},     {"UserLog", ReadDocument<DB::UserLog>},
};

const std::vector<std::string>& ClassNames() {
    // Built once, on the first call, in the order of kClasses. That order matters, because an
    // index into these names is used directly as an index into kClasses.
    static const auto names = [] {
        std::vector<std::string> all;
        for (const auto& documentClass : kClasses) all.push_back(documentClass.name);
        return all;
    }();
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzz::SplitFirstLine(fuzz::Bytes(data, size));
    // The index is used without a range check, so it must be below the number of classes.
    const auto& documentClass = kClasses[fuzz::PickByName(input.name, ClassNames())];
    fuzz::ExpectCleanRead([&] {
        // Parsing stays inside the wrapper because malformed JSON makes it throw.
        const auto stored = nlohmann::json::parse(input.body);
        // Anything but a list is read as one document, and the return leaves only the lambda.
        if (!stored.is_array()) return documentClass.read(stored);
        for (const auto& document : stored) {
            // Each document in a list has its own wrapper, so its outcome is handled apart from
            // the others. An empty list reads nothing, and a list inside the list is not unpacked
            // but handed to the reader as it is.
            fuzz::ExpectCleanRead([&] { documentClass.read(document); });
        }
    });
    return 0;
}
