# Every outside library the project uses, gathered in one interface target.
#
# SDL2, SDL2_ttf, SDL2_mixer, libpng, libcrypto and libpq are compiled against but not linked: the program opens
# each when a run first needs it (the *_library.h headers under platform/), so a run that draws nothing, plays no
# sound, reads no picture, encrypts nothing or has no server store does not load them, nor the dozens of
# libraries they pull in, before main. Their Debian runtime packages are dependencies all the same. The tests
# that call SDL, SDL2_ttf or libpng themselves to make or read their fixtures link them (qarvo_test_libraries).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(SDL2 REQUIRED sdl2 libpng SDL2_ttf SDL2_mixer)
pkg_check_modules(SDL2_FOR_TESTS REQUIRED sdl2 libpng SDL2_ttf)
pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(LIBPQ REQUIRED libpq)

# The headers and compile flags of what a pkg-config search found, linking none of it.
function(qarvo_headers_only target prefix)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${${prefix}_INCLUDE_DIRS})
  target_compile_options(${target} INTERFACE ${${prefix}_CFLAGS_OTHER})
endfunction()
qarvo_headers_only(qarvo_sdl2_headers SDL2)
# SDL's CPU header would otherwise bring every x86 intrinsics header (AVX-512 and all, some 40,000 lines) into
# each source that sees SDL, and the game calls none of them: the SSE headers it falls back to are small.
target_compile_definitions(qarvo_sdl2_headers INTERFACE SDL_DISABLE_IMMINTRIN_H)
qarvo_headers_only(qarvo_libpq_headers LIBPQ)
add_library(qarvo_openssl_headers INTERFACE)
target_include_directories(qarvo_openssl_headers SYSTEM INTERFACE ${OPENSSL_INCLUDE_DIR})

add_library(qarvo_dependencies INTERFACE)
target_link_libraries(qarvo_dependencies INTERFACE
  Threads::Threads qarvo_openssl_headers SQLite::SQLite3 nlohmann_json::nlohmann_json
  qarvo_sdl2_headers PkgConfig::BOX2D qarvo_libpq_headers ${CMAKE_DL_LIBS})

# Only as needed: a test program that calls none of them must still find them unloaded at start (the sanitizer
# build's links would otherwise name every library on the line).
add_library(qarvo_test_libraries INTERFACE)
target_link_libraries(qarvo_test_libraries INTERFACE "-Wl,--push-state,--as-needed" ${SDL2_FOR_TESTS_LINK_LIBRARIES}
  "-Wl,--pop-state")
