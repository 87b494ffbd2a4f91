#pragma once

namespace UTL
{
// What a survey's coordinates can be, in metres: every import refuses a value beyond,
// which also bounds the work of every computation that follows from it.
constexpr double MAX_SURVEY_COORDINATE = 1e8; // eastings, northings, stations
constexpr double MAX_SURVEY_HEIGHT = 1e5;
} // namespace UTL
