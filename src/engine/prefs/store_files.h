// A store's files on disk: the database file and the journals SQLite pairs
// with it by name, which move together.
#pragma once

#include <string>

namespace bw::engine::store_files {

// Journals that SQLite would pair with a database file of the same name.
inline constexpr const char* Companions[] = {"-wal", "-shm", "-journal"};

// Whether anything (a dangling link included) has that name.
bool Exists(const std::string& path);
// Renames path and its journals to one free "<path>.damaged-<stamp>" name
// set. Returns the new name of the database file, or "" when any existing
// file could not be moved (then nothing may reuse the old name).
std::string MoveAside(const std::string& path);
// Missing, empty or with SQLite's header: SQLite would try to read anything
// else as a database and may touch its journals.
bool LooksLikeDatabase(const std::string& path);
// Puts the file's bytes on disk, so a copy survives a power cut before it replaces another.
bool SyncFile(const std::string& path, std::string& error);

}  // namespace bw::engine::store_files
