// A reader with a planted fault, to show that the smoke run's budget finds the kind of fault the fuzz targets are
// for. Its format is that of the preference values' texts: "QVLT", a count, then each text as a length in 7-bit
// groups and its bytes. It checks the count but trusts every length, so a length past the end reads beyond the
// input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadTexts(const uint8_t* data, size_t size) {
    std::vector<std::string> texts;
    if (size < 5 || std::string(reinterpret_cast<const char*>(data), 4) != "QVLT") return texts;
    const uint8_t count = data[4];
    size_t position = 5;
    for (uint8_t i = 0; i < count && position < size; ++i) {
        uint32_t length = 0;
        for (int shift = 0; position < size && shift <= 28; shift += 7) {
            const uint8_t part = data[position++];
            length |= static_cast<uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        texts.emplace_back(reinterpret_cast<const char*>(data + position), length);
        position += length;
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    volatile size_t total = 0;
    for (const auto& text : ReadTexts(data, size)) total = total + text.size();
    return 0;
}
