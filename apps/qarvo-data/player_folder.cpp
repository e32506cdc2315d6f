/*
 * Loads a player's documents from JSON files into the MyInfo cache. ReadDocuments turns one file
 * into typed documents and reports each failure it meets as a ReadError, and FillPartyCache calls
 * it for all five types before it hands the lists to the cache.
 */
#include "apps/qarvo-data/player_folder.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/docdb/value_json.h"
#include "player/db/book.h"
#include "player/db/character.h"
#include "player/db/document_fields.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"

namespace {

namespace DB = QARVO::Model::DB;

// The document type gives both the file name and the message, while TDocument decides the class
// built; the caller has to pair the two correctly.
template <class TDocument>
MyInfo::Docs<TDocument> ReadDocuments(const std::filesystem::path& folder, const std::string& documentType) {
    const std::filesystem::path file = folder / (documentType + ".json");
    MyInfo::Docs<TDocument> documents;
    if (!std::filesystem::exists(file)) return documents;
    // Binary mode hands the parser the bytes as stored, with no line-ending translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw PlayerFolder::ReadError(file.string() + ": cannot be opened");
    std::stringstream text;
    text << stream.rdbuf();
    nlohmann::json array;
    try {
        array = nlohmann::json::parse(text.str());
    } catch (const std::exception& error) {
        throw PlayerFolder::ReadError(file.string() + ": " + error.what());
    }
    if (!array.is_array()) throw PlayerFolder::ReadError(file.string() + ": not a JSON array of documents");
    for (size_t index = 0; index < array.size(); ++index) {
        try {
            // Thrown inside the try on purpose: the handler below adds the file and the index. The
            // index counts from 0, so a fault in the second document reads "document 1".
            if (!array[index].is_object()) throw std::invalid_argument("not a document object");
            documents.push_back(DB::MakeDocument<TDocument>(platform::ToFields(array[index])));
        } catch (const std::exception& error) {
            throw PlayerFolder::ReadError(file.string() + ", document " + std::to_string(index) + ": " + error.what());
        }
    }
    return documents;
}

}  // namespace

void PlayerFolder::FillPartyCache(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw ReadError(folder.string() + ": not a folder");
    const auto books = ReadDocuments<DB::Book>(folder, "Book");
    const auto characters = ReadDocuments<DB::Character>(folder, "Character");
    const auto equipments = ReadDocuments<DB::Equipment>(folder, "Equipment");
    const auto runes = ReadDocuments<DB::Rune>(folder, "Rune");
    const auto relics = ReadDocuments<DB::Relic>(folder, "Relic");
    // A type without a file arrives here as an empty list and is still set, so the setter is
    // called for it too. Keep the order of these calls: the party and bonuses are derived from it.
    MyInfo::SetBook(books);
    MyInfo::SetCharacters(characters);
    MyInfo::SetEquipments(equipments);
    MyInfo::SetRunes(runes);
    MyInfo::SetRelics(relics);
}
