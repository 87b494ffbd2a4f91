#pragma once

namespace ODM
{
// The generic record tables of a total station's work on a job's points: the set-up record
// on a station point and the measurement record on each point measured. The point store
// writes them and the map tells stations and measured points by them, so both read one name.
inline constexpr const char* TABLE_TpsStation = "TpsStation";
inline constexpr const char* TABLE_TpsMeasurement = "TpsMeasurement";
} // namespace ODM
