#pragma once

namespace ABL
{
// The import of a code list into a job, without an application:
//   --import-codes FILE --job NAME [--device local|sd|usb|pccard] [--data DIR]
// One code a line: name, type (3 point, 4 line, 5 area code), description, then up to 20
// attribute names, apart by commas, semicolons or tabs (the first of them a line holds);
// an attribute name may end in ":text", ":integer" or ":real" for its value kind (text
// when none). Blank lines and lines starting with '#' are skipped; a byte-order mark and
// CR line ends are taken. The job is made when the device has none of that name; a code
// of the same name and type is replaced. A malformed line is named with its number on
// standard error and leaves the job unchanged. Returns the process exit code.
int RunCodeImportCommand(int argc, char** argv);
} // namespace ABL
