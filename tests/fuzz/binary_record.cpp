// The binary object streams of the local preferences. The first byte picks the stored type (its low four bits)
// and whether the rest is the stream itself or the Base64 text the preference store keeps (its high bit). A
// stream that reads must write back to the same bytes: a value that changes on the way is lost data.
//
// corpus/binary_record holds streams written by nrbf::WriteObjectStream for each stored type.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/static_data/map_group_type.h"
#include "foundation/binary_record_serializer/binary_writer.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "support/fuzz_input.h"

namespace {

// A record with every kind of member a stored record may have.
struct StoredSample {
    int32_t Round = 0;
    int64_t Seed = 0;
    bool Finished = false;
    float Luck = 0;
    double Weight = 0;
    MapGroupType Group = MapGroupType::Chapter_1;
    std::string Title;
    std::vector<std::string> Ids;
    std::vector<int32_t> Counts;

    static auto BinaryMembers() {
        using nrbf::Stored;
        return std::tuple{Stored("Round", &StoredSample::Round),   Stored("Seed", &StoredSample::Seed),
                          Stored("Finished", &StoredSample::Finished), Stored("Luck", &StoredSample::Luck),
                          Stored("Weight", &StoredSample::Weight), Stored("Group", &StoredSample::Group),
                          Stored("Title", &StoredSample::Title),   Stored("Ids", &StoredSample::Ids),
                          Stored("Counts", &StoredSample::Counts)};
    }
};

template <class T>
void ReadAndRewrite(std::string_view bytes, bool asText) {
    const T value = asText ? PlayerPrefsManager::Deserialize<T>(bytes)
                           : nrbf::ReadObjectStream<T>({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    const auto written = nrbf::WriteObjectStream(value).Buffer();
    const auto again = nrbf::WriteObjectStream(nrbf::ReadObjectStream<T>(written)).Buffer();
    if (!std::equal(written.begin(), written.end(), again.begin(), again.end())) {
        std::fprintf(stderr, "A stored value did not read back as it was written\n");
        std::abort();
    }
}

using Read = void (*)(std::string_view, bool);
constexpr Read kReads[] = {
    ReadAndRewrite<bool>,
    ReadAndRewrite<int32_t>,
    ReadAndRewrite<int64_t>,
    ReadAndRewrite<float>,
    ReadAndRewrite<double>,
    ReadAndRewrite<platform::DateTime>,
    ReadAndRewrite<MapGroupType>,
    ReadAndRewrite<std::string>,
    ReadAndRewrite<std::vector<std::string>>,
    ReadAndRewrite<std::map<MapGroupType, std::string>>,
    ReadAndRewrite<StoredSample>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Read read = kReads[(data[0] & 0x0F) % std::size(kReads)];
    const bool asText = (data[0] & 0x80) != 0;
    fuzz::ExpectCleanRead([&] { read(fuzz::Bytes(data + 1, size - 1), asText); });
    return 0;
}
