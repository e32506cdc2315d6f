// Documents as the stores keep them: the stored text of the embedded store and the change notifications of the
// server store. The first line picks which ("stored" or "notification"). Stored text that reads must write back
// and read again to the same text: a document that changes on the way is lost data.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/docdb/postgres_change_notification.h"
#include "platform/docdb/value_json.h"
#include "support/fuzz_input.h"

namespace {

void ReadStoredText(std::string_view text) {
    const auto fields = platform::FromStoredText(text);
    const std::string written = platform::ToStoredText(fields);
    if (platform::ToStoredText(platform::FromStoredText(written)) != written) {
        std::fprintf(stderr, "A stored document did not read back as it was written\n");
        std::abort();
    }
}

void ReadNotification(std::string_view payload) {
    const auto notification = platform::DecodeChangeNotification("qarvo", std::string(payload));
    if (!notification) return;
    // What decodes must encode and decode again to the same commit number.
    const auto again = platform::DecodeChangeNotification(
        "qarvo", platform::EncodeChangeNotification("qarvo", notification->sequence));
    if (!again || again->sequence != notification->sequence) {
        std::fprintf(stderr, "A change notification did not read back as it was written\n");
        std::abort();
    }
}

const std::vector<std::string> kReaders{"stored", "notification"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzz::SplitFirstLine(fuzz::Bytes(data, size));
    const bool notification = fuzz::PickByName(input.name, kReaders) == 1;
    fuzz::ExpectCleanRead([&] { notification ? ReadNotification(input.body) : ReadStoredText(input.body); });
    return 0;
}
