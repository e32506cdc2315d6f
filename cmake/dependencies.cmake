# Every outside library the project links, gathered in one interface target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(LIBPQ REQUIRED IMPORTED_TARGET libpq)

add_library(qarvo_dependencies INTERFACE)
target_link_libraries(qarvo_dependencies INTERFACE
  Threads::Threads OpenSSL::SSL OpenSSL::Crypto SQLite::SQLite3 nlohmann_json::nlohmann_json
  PkgConfig::SDL2 PkgConfig::BOX2D PkgConfig::LIBPQ)
