/*
 * Renders an attendance record as text; std::to_string prints the int8_t day as a number.
 */
#include "player/db/attendance.h"

namespace QARVO::Model::DB {

std::string Attendance::GetToString() const {
    return "Attendance => Id : " + Id + ", LatestUtc : " + LatestUtc.ToString() + ", NormalDay : " + std::to_string(NormalDay);
}

}  // namespace QARVO::Model::DB
