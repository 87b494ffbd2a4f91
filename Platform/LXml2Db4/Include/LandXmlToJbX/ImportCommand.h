#pragma once

namespace LandXmlToJbX
{
// The import a surveyor runs without the importer application:
//   --import-landxml FILE --job NAME [--device local|sd|usb|pccard] [--data DIR] [--kind road|rail]
// Creates the job on the device's folder under DIR and converts the file into it; a failed
// import leaves no job behind. Returns the process exit code (0 on success) and prints the
// outcome, or the converter's message naming element and line, to standard error. With
// --help among the arguments it prints only its usage.
int RunLandXmlImportCommand(int argc, char** argv);
} // namespace LandXmlToJbX
