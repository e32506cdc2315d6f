#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A player's documents kept as files, as the test fixtures keep them: one JSON array per document type
// in the document store's JSON form, named after the type ("Character.json"). A type without a file
// has no documents.
class PlayerFolder {
public:
    // Thrown for a file that does not read; the message names the file and, where one document is at
    // fault, its place in the array.
    class ReadError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Reads the documents that decide the party's strength (collection, characters, parts, runes and
    // relics) and puts them into the player cache in the log-in's order, so that the party, the worn
    // gear and the collection bonuses are derived as at log-in. Reads every file before changing the
    // cache, so a file that does not read leaves the cache as it was.
    static void FillPartyCache(const std::filesystem::path& folder);
};
