/*
 * Checks that shared libraries are mapped into the process when first used and not at program
 * start. The parent run of each case only spawns a child, marked by an environment variable, and
 * checks that it succeeded. The child searches its own memory map for the library, performs one
 * small use of it, and searches again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/audio/mixer_library.h"
#include "platform/crypto/crypto_library.h"
#include "platform/crypto/crypto_random.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/libpq_library.h"
#include "platform/docdb/postgres_store.h"
#include "platform/render/bitmap.h"
#include "platform/render/png_file.h"
#include "platform/render/png_library.h"
#include "platform/render/render_target.h"
#include "platform/render/sdl_library.h"
#include "platform/text/ttf_library.h"
#include "support/child_process.h"

namespace platform {
namespace {

// Tells child from parent: when it is unset the test spawns a child, when set it does the real
// check. Without the mark each child would spawn another.
constexpr const char* kFreshProcess = "QARVO_FIRST_USE_FRESH_PROCESS";

// Whether a file whose name starts with `fileName` ("libpq.so.5" for libpq.so.5.15) is mapped into this process.
bool IsMapped(std::string_view fileName) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        // Only the part after the last slash is compared, so the install directory does not
        // matter; mappings without a path are passed over.
        const size_t slash = line.rfind('/');
        if (slash != std::string::npos && std::string_view(line).substr(slash + 1).starts_with(fileName)) return true;
    }
    return false;
}

// No server listens on port 1, so the store fails to open, after libpq was loaded to try.
void TryToOpenAServerStore() {
    EXPECT_THROW(OpenPostgresStore("postgresql://qarvo@127.0.0.1:1/qarvo"), DocDbError);
}

// The variable must be set before the device opens, since SDL picks its driver while starting
// audio. The dummy driver needs no sound hardware.
void OpenTheDummyAudioDevice() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(AudioDevice::Open());
    AudioDevice::Close();
}

void MakeAnOffscreenPicture() { EXPECT_NE(RenderTarget::CreateOffscreen({4, 4}), nullptr); }

void WriteAPngFile() {
    const auto bitmap = Bitmap::Create(2, 2);
    // A failed ASSERT returns from this function, before the null bitmap would be dereferenced.
    ASSERT_NE(bitmap, nullptr);
    // The process id keeps runs at the same time from writing to one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qarvo-first-use-" + std::to_string(::getpid()) + ".png");
    std::string error;
    EXPECT_TRUE(WritePngFile(*bitmap->Surface(), file, error)) << error;
    std::filesystem::remove(file);
}

// TTF_Init returns 0 on success.
void StartSdlTtf() { EXPECT_EQ(Ttf().TTF_Init(), 0); }

void DrawSecureRandomBytes() { EXPECT_EQ(CryptoRandom::Bytes(16).size(), 16u); }

// `library` is matched as the start of a file name, and `use` has to be enough to get that library
// loaded.
struct FirstUse {
    const char* name;
    const char* library;
    std::function<void()> use;
};

class LibrariesOnFirstUse : public ::testing::TestWithParam<FirstUse> {};

// Each case runs in a new process of its own, so whatever ran before in this program cannot have loaded the library.
TEST_P(LibrariesOnFirstUse, AreMappedOnlyOnceARunUsesThem) {
    if (std::getenv(kFreshProcess) == nullptr) {
        EXPECT_TRUE(test_support::ChildSucceeded(test_support::SpawnTestChild(kFreshProcess, "1")));
        // The parent stops here, so the library is used in the child alone.
        return;
    }
    // This must come before the use. A library linked in the ordinary way would be mapped by the
    // loader before main and fail here.
    EXPECT_FALSE(IsMapped(GetParam().library)) << GetParam().library << " is loaded at start";
    GetParam().use();
    EXPECT_TRUE(IsMapped(GetParam().library)) << GetParam().library << " was not loaded";
}

// A use may bring in other libraries as well; only the one in its own row is checked.
INSTANTIATE_TEST_SUITE_P(Platform, LibrariesOnFirstUse,
                         ::testing::Values(FirstUse{"ServerStore", LibpqLibrary::kFileName, TryToOpenAServerStore},
                                           FirstUse{"AudioDevice", MixerLibrary::kFileName, OpenTheDummyAudioDevice},
                                           FirstUse{"OffscreenPicture", SdlLibrary::kFileName, MakeAnOffscreenPicture},
                                           FirstUse{"PngFile", PngLibrary::kFileName, WriteAPngFile},
                                           FirstUse{"Fonts", TtfLibrary::kFileName, StartSdlTtf},
                                           FirstUse{"SecureRandom", CryptoLibrary::kFileName, DrawSecureRandomBytes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
