// The ownership strings a save record needs before the shop reads it (ballLockArr,
// skyBoxLockArr). A first run builds both, owning only the first ball and the first
// sky box. A record that lacks only one gets that one built and keeps the other,
// padded to its table with not-owned entries: what the player bought stays bought.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// "True" then one "False" per further row ("" for an empty table).
std::string FirstItemOwned(std::size_t tableRows);

// Builds whichever string is missing, as above; both present (even empty) changes
// nothing. Returns whether anything changed, that is whether the record needs saving.
bool FillMissingLockStrings(std::optional<std::string>& ballLockArr, std::size_t ballRows,
                            std::optional<std::string>& skyBoxLockArr, std::size_t skyRows);
