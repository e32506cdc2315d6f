#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/docdb/value_json.h"
#include "player/db/document_fields.h"

// The fixture player: one JSON file per document type under tests/player/fixture, each an array of
// documents in the document database's JSON form.
class PlayerFixture {
public:
    static std::string Folder() { return std::string(QARVO_TEST_DIR) + "/../fixture"; }

    static std::string Text(const std::string& relative) {
        std::ifstream file(Folder() + "/" + relative, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static nlohmann::json Json(const std::string& documentType) { return nlohmann::json::parse(Text(documentType + ".json")); }

    template <class TDocument>
    static std::vector<std::shared_ptr<TDocument>> Load(const std::string& documentType) {
        std::vector<std::shared_ptr<TDocument>> documents;
        for (const auto& entry : Json(documentType)) {
            documents.push_back(QARVO::Model::DB::MakeDocument<TDocument>(platform::ToFields(entry)));
        }
        return documents;
    }
};
