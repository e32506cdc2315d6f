#pragma once

#include <libpq-fe.h>

namespace platform {

// The libpq functions this program calls. libpq is opened when the first PostgreSQL connection is made, so a
// run that never opens a server store does not map it nor the many libraries it depends on (Kerberos, LDAP,
// SASL, ...). The names are libpq's own: `libpq.PQexecParams(...)`.
struct LibpqLibrary {
    static constexpr const char* kFileName = "libpq.so.5";

    // The functions, loaded on the first call; every later call returns the same ones. Thread-safe.
    // Throws SharedLibraryError when the library (Debian's libpq5) cannot be loaded.
    static const LibpqLibrary& Get();

    decltype(&::PQclear) PQclear;
    decltype(&::PQconndefaults) PQconndefaults;
    decltype(&::PQconnectdbParams) PQconnectdbParams;
    decltype(&::PQconnectionUsedPassword) PQconnectionUsedPassword;
    decltype(&::PQconninfoFree) PQconninfoFree;
    decltype(&::PQconninfoParse) PQconninfoParse;
    decltype(&::PQconsumeInput) PQconsumeInput;
    decltype(&::PQencryptPasswordConn) PQencryptPasswordConn;
    decltype(&::PQerrorMessage) PQerrorMessage;
    decltype(&::PQexecParams) PQexecParams;
    decltype(&::PQfinish) PQfinish;
    decltype(&::PQfreemem) PQfreemem;
    decltype(&::PQgetisnull) PQgetisnull;
    decltype(&::PQgetlength) PQgetlength;
    decltype(&::PQgetvalue) PQgetvalue;
    decltype(&::PQnotifies) PQnotifies;
    decltype(&::PQntuples) PQntuples;
    decltype(&::PQresultErrorField) PQresultErrorField;
    decltype(&::PQresultErrorMessage) PQresultErrorMessage;
    decltype(&::PQresultStatus) PQresultStatus;
    decltype(&::PQsetNoticeReceiver) PQsetNoticeReceiver;
    decltype(&::PQsocket) PQsocket;
    decltype(&::PQstatus) PQstatus;
};

}  // namespace platform
