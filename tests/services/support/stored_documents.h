#pragma once

#include <map>
#include <string>

#include "cloud/tabulon_manager.h"
#include "cloud/cloud_fixture.h"
#include "platform/docdb/document.h"
#include "player/db/document_fields.h"

// The documents of a kind, by id, as the store holds them and as the cache holds them, so a test can
// show that a restart gives back exactly what the session left in the cache.
namespace service_test {

// Read through the installed manager (open it afresh to read what a restart reads).
template <class T>
std::map<std::string, platform::Fields> StoredAll() {
    const auto documents = cloud_test::Await(QARVO::Server::TabulonManager::Instance().GetAll<T>());
    std::map<std::string, platform::Fields> byId;
    for (const auto& document : documents) byId[document->GetMainKey()] = QARVO::Model::DB::ToDocumentFields(*document);
    return byId;
}

template <class Table>
std::map<std::string, platform::Fields> CachedAll(const Table& table) {
    std::map<std::string, platform::Fields> byId;
    for (const auto& [key, document] : table) byId[document->GetMainKey()] = QARVO::Model::DB::ToDocumentFields(*document);
    return byId;
}

}  // namespace service_test
