# Constants of the game kept as build settings rather than in code, so that a
# release build can supply its own values (-D...) without touching the sources.
# Never log them.

set(DUNMARE_SAVE_SECRET_KEY "k7Qm2XvR9pLw4ZtB8nYc3HsJ6dFg1UeA" CACHE STRING
  "Exactly 32 single-byte characters that scramble the save file; files written with one key are unreadable with another")
set(DUNMARE_TEXTURE_KEY "0x4d3a91c2,0x17e0b5f8,0x9c26d43e,0x6b81f07a" CACHE STRING
  "Protected-texture key: four 32-bit words k0,k1,k2,k3")

string(LENGTH "${DUNMARE_SAVE_SECRET_KEY}" _dunmare_key_length)
if(NOT _dunmare_key_length EQUAL 32)
  message(FATAL_ERROR "DUNMARE_SAVE_SECRET_KEY must be exactly 32 characters")
endif()

set(DUNMARE_GAME_DEFINITIONS
  GAME_SAVE_SECRET_KEY_SETTING="${DUNMARE_SAVE_SECRET_KEY}"
  GAME_TEXTURE_KEY_SETTING=${DUNMARE_TEXTURE_KEY})
