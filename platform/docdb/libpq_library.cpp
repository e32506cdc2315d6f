#include "platform/docdb/libpq_library.h"

#include "platform/core/shared_library.h"

namespace platform {
namespace {

LibpqLibrary Load() {
    const SharedLibrary library(LibpqLibrary::kFileName);
    LibpqLibrary libpq;
// Each function under its own name, so a field cannot be bound to another function of the same type.
#define QARVO_BIND(name) library.Bind(libpq.name, #name)
    QARVO_BIND(PQclear);
    QARVO_BIND(PQconndefaults);
    QARVO_BIND(PQconnectdbParams);
    QARVO_BIND(PQconnectionUsedPassword);
    QARVO_BIND(PQconninfoFree);
    QARVO_BIND(PQconninfoParse);
    QARVO_BIND(PQconsumeInput);
    QARVO_BIND(PQencryptPasswordConn);
    QARVO_BIND(PQerrorMessage);
    QARVO_BIND(PQexecParams);
    QARVO_BIND(PQfinish);
    QARVO_BIND(PQfreemem);
    QARVO_BIND(PQgetisnull);
    QARVO_BIND(PQgetlength);
    QARVO_BIND(PQgetvalue);
    QARVO_BIND(PQnotifies);
    QARVO_BIND(PQntuples);
    QARVO_BIND(PQresultErrorField);
    QARVO_BIND(PQresultErrorMessage);
    QARVO_BIND(PQresultStatus);
    QARVO_BIND(PQsetNoticeReceiver);
    QARVO_BIND(PQsocket);
    QARVO_BIND(PQstatus);
#undef QARVO_BIND
    return libpq;
}

}  // namespace

const LibpqLibrary& LibpqLibrary::Get() {
    // A failed load throws out of the initialiser, so the next call tries again.
    static const LibpqLibrary libpq = Load();
    return libpq;
}

}  // namespace platform
