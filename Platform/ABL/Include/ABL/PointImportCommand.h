#pragma once
#include <string>

namespace ODM
{
struct DbPointS;
}

namespace ABL
{
// The import of a point file into a new measuring job, without an application:
//   --import-points FILE --job NAME [--device local|sd|usb|pccard] [--data DIR] [--coordsys DEF]
// One point a line: point id, easting, northing, height and code, apart by commas,
// semicolons, tabs or blanks (the height and the code may be left empty, as nothing or as
// ""); empty columns after the code hold no value; blank lines and lines starting with '#'
// are skipped; a byte-order mark and CR line ends are taken.
// Coordinates beyond the survey range, ids and codes longer than the job keeps or holding
// control characters, overlong lines and a file without points are refused. A malformed
// line is named with its number and its start on standard error and leaves no job behind.
// The job gets the coordinate system of --coordsys (an EPSG code or a PROJ string).
// Returns the process exit code (0 on success).
int RunPointImportCommand(int argc, char** argv);
// Whether the converter can use a system of that definition; says why not on standard
// error. The job imports check their --coordsys with it before they make a job.
bool CheckCoordSystem(const std::string& strDefinition);
// What keeps the point's position from a job, empty when nothing does: the easting and
// northing beyond the survey range, or a height beyond its range. Every way a point comes
// into a job by hand or by file refuses the same, with these words.
std::string CheckPointRange(const ODM::DbPointS& oPoint);
} // namespace ABL
