// Ownership strings of the save record (ballLockArr, skyBoxLockArr): one "True" or
// "False" per row of the ball or sky-box table, joined by ",".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The flags of a lock string, at least one per table row. Pieces read as booleans
// without regard to case. A string saved before the table gained rows is shorter
// than the table: the new rows read as not owned (the next write stores them). A
// longer string keeps all its entries. A missing or empty string owns nothing; a
// piece that is no boolean reads as not owned, with a warning.
std::vector<bool> ReadLockFlags(const std::optional<std::string>& lockArr, std::size_t tableRows);

// "True,False,False".
std::string WriteLockFlags(const std::vector<bool>& flags);
