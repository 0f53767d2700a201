// Browsing a shop tab one row at a time, wrapping around at both ends.
#pragma once

// The row before `shown`: the last row from row 0 (or an index below it).
constexpr int PreviousRow(int shown, int rows) { return shown <= 0 ? rows - 1 : shown - 1; }

// The row after `shown`: row 0 from the last row (or an index past it).
constexpr int NextRow(int shown, int rows) { return shown >= rows - 1 ? 0 : shown + 1; }
