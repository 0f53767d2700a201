// The save records that could not be written to the store. While any is unsaved the
// player sees the notice that progress cannot be saved; the game plays on with the
// records in memory, and each save point tries again.
#pragma once

#include <string>

namespace unsaved_records {

// `key`'s record could not be written: the first failure of a record logs an error
// with `why` and shows the notice; the failures after it log nothing.
void Failed(const std::string& key, const std::string& why);
// `key`'s record is in the store; the notice goes once no record is unsaved.
void Saved(const std::string& key);

}  // namespace unsaved_records
