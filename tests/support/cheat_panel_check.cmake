# Checks that the game library carries the cheat panel exactly when the build should: its class name is in
# the library's symbols and strings only when its code was compiled in.
#   cmake -DLIBRARY=path/to/libqarvo.so -DEXPECTED=ON|OFF -P cheat_panel_check.cmake
if(NOT EXISTS "${LIBRARY}")
  message(FATAL_ERROR "No game library at ${LIBRARY}")
endif()
file(STRINGS "${LIBRARY}" found REGEX "CheatPanel" LIMIT_COUNT 1)
if(EXPECTED AND NOT found)
  message(FATAL_ERROR "This Debug build should carry the cheat panel, but ${LIBRARY} holds none of it")
elseif(NOT EXPECTED AND found)
  message(FATAL_ERROR "This build ships, yet ${LIBRARY} carries the cheat panel: ${found}")
endif()
message(STATUS "Cheat panel in ${LIBRARY}: ${EXPECTED}")
