/*
 * Ties new counters to an account and writes them out for logs.
 */
#include "player/db/issue_serial.h"

#include "player/my_info/my_info.h"

namespace QARVO::Model::DB {

// The account id is taken once, at construction; the counters keep their member defaults.
IssueSerial::IssueSerial() : OidAccount(MyInfo::OidAccount()) {}

std::string IssueSerial::GetToString() const {
    return "IssueSerial => OidAccount : " + std::to_string(OidAccount) + ", Equipment : " + std::to_string(Equipment) +
           ", Rune : " + std::to_string(Rune) + ", Relic : " + std::to_string(Relic);
}

}  // namespace QARVO::Model::DB
