/*
 * The command line of the host. It prints the usage, runs one of three imports, or gathers the
 * options into HostOptionsS and hands them to FieldHostC, whose Run gives the exit code. The
 * arguments are read from left to right, and the first one that does not parse ends the program
 * through Usage. Most options only fill the structure, but the timer monitoring answer, the named
 * entries and the log level are set while the arguments are still being read, before the host
 * exists.
 */
#include "FieldHostC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CodeImportCommand.h"
#include "ABL/PointImportCommand.h"
#include "ABL/SystemStateC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "UTL/NamedEntry.h"
#include "UTL/Report.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace
{
// Goes to standard output for --help and to standard error behind an error. A new option with a
// value needs its text here, its name in TakesValue and its branch in the loop of main.
const char* const USAGE =
    "usage: fieldhost --data DIR --load LIBRARY [--load LIBRARY ...] --start APPID\n"
    "                 [--keys FILE] [--screen text|json] [--json-copy FILE] [--texts DIR] [--libs DIR]\n"
    "                 [--lock-job KIND] [--job-error KIND] [--meas-job NAME [--meas-device DEVICE]]\n"
    "                 [--data-job NAME [--data-device DEVICE] [--preselect POINT]]\n"
    "                 [--free-space DEVICE BYTES] [--sensor tps|gnss] [--no-timer-monitoring]\n"
    "                 [--entry TEXT] [--scanner] [--verbose] [--log-level debug|info]\n"
    "                 [--port NAME=PATH[,BAUD[,LINE]]] [--port NAME=pty] [--gnss-nmea FILE|PATH|gpsd[:HOST:PORT]]\n"
    "  --data    the data folder: one folder per storage device and the settings folder\n"
    "  --load    a library of the build's library folder, by name (e.g. CorvaneTPS)\n"
    "  --start   the application id whose Start export is called (e.g. 10051)\n"
    "  --keys    a key script; without it the commands are read from the terminal\n"
    "  --screen  how the screen is shown after each command (default text)\n"
    "  --json-copy FILE  the screens also written into FILE as JSON lines, as --screen json\n"
    "            shows them, whichever way they are shown\n"
    "  --texts   the folder of the text database (default: the repository's texts)\n"
    "  --libs    the library folder (default: ../lib beside the host)\n"
    "  --lock-job KIND   the framework's current job of that kind is locked\n"
    "  --job-error KIND  the framework reports an error state for jobs of that kind\n"
    "                    (KIND: meas, data, dtm or road; both may be repeated)\n"
    "  --meas-job NAME   that job of the device (DEVICE: local, sd, usb or pccard; default\n"
    "                    local) is the current measuring job from the start\n"
    "  --data-job NAME   the same for the current data job (--data-device DEVICE)\n"
    "  --preselect POINT  the application starts with that point of the data job preselected,\n"
    "            as when the map starts it on a point\n"
    "  --free-space DEVICE BYTES  the device reports that many bytes free (may be repeated)\n"
    "  --sensor  the measuring sensor at the start: the total station (default) or the\n"
    "            GNSS receiver\n"
    "  --no-timer-monitoring  the framework offers no timer monitoring of measurements\n"
    "  --entry TEXT  a named entry of the platform, its key first (may be repeated)\n"
    "  --scanner the total station scans from the start (INSTRUMENT SCANNER ON before the\n"
    "            application starts)\n"
    "  --verbose the log's notes, debug lines and assertions also on standard error (errors\n"
    "            always; all of it in fieldhost.log of the data folder, the run before in\n"
    "            fieldhost.log.1)\n"
    "  --port NAME=PATH  the port NAME (LX24, LX25, LX2400 or RS232) is the tty at PATH, set\n"
    "            raw at BAUD (default 9600) with LINE: data bits, parity N, E or O, stop bits\n"
    "            (default 8N1); NAME=pty: a pseudo-terminal whose path is written into\n"
    "            DIR/ports/NAME and shown, for another program to be the peer (may be repeated)\n"
    "  --gnss-nmea FILE  the receiver's epochs from a recorded NMEA log (GGA, GST, RMC),\n"
    "            replayed at its own times; PATH: from a tty or pseudo-terminal as they come;\n"
    "            gpsd[:HOST:PORT]: from gpsd's NMEA (default localhost:2947)\n"
    "  --log-level debug  the log also takes the applications' debug lines; without it (info)\n"
    "            only notes, warnings and errors\n"
    "\n"
    "       fieldhost --import-landxml FILE --job NAME [--device local|sd|usb|pccard]\n"
    "                 [--data DIR] [--kind road|rail|tunnel|data|dtm] [--coordsys DEF]\n"
    "  brings a LandXML design into a new job of the data folder\n"
    "\n"
    "       fieldhost --import-points FILE --job NAME [--device local|sd|usb|pccard] [--data DIR]\n"
    "                 [--coordsys DEF] [--face-pattern] [--add]\n"
    "  reads a point file (point id, easting, northing, height, code a line) into a new job\n"
    "  --add     the points go into the job that is there instead, all of them or none\n"
    "  --face-pattern the points are a tunnel face's drilling pattern: easting and northing the\n"
    "            horizontal and vertical offsets from the axis (below 1000 m), each to be staked\n"
    "  --coordsys the new job's coordinate system: an EPSG code or a PROJ string\n"
    "\n"
    "       fieldhost --import-codes FILE --job NAME [--device local|sd|usb|pccard] [--data DIR]\n"
    "  reads a code list (name, type 3-5, description, attribute names a line) into the job\n";

// Returns the exit code so that main can report and leave in one statement. 2 stands for a wrong
// command line, apart from the 1 of a refused coordinate system.
int Usage(const std::string& strError)
{
    std::cerr << "fieldhost: " << strError << "\n" << USAGE;
    return 2;
}

// The whole text must be a number above zero: "10051" passes, while "10051x" stops at the x and
// fails, as do "0" and "-5". lId is written even on failure, so it counts only when the result is
// true.
bool ParseId(const std::string& strValue, long& lId)
{
    char* pszEnd = nullptr;
    lId = std::strtol(strValue.c_str(), &pszEnd, 10);
    return !strValue.empty() && *pszEnd == '\0' && lId > 0;
}

// A count of bytes: decimal digits alone.
bool ParseByteCount(const std::string& strValue, unsigned long long& ullBytes)
{
    // The digits are checked first because strtoull itself takes blanks and signs, and would turn
    // "-1" into a huge count.
    if (strValue.empty() || strValue.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    // strtoull sets errno on overflow but does not clear it on success, so a value left from an
    // earlier call would refuse a good number. A number too large for the type, such as thirty
    // nines, is refused through it.
    errno = 0;
    ullBytes = std::strtoull(strValue.c_str(), nullptr, 10);
    return errno == 0;
}

// The framework job kind of a job name (meas, data, dtm, road); false for another name.
bool ParseJobKind(const std::string& strValue, long& lKind)
{
    // The position in the table is the kind: meas 0, data 1, dtm 2, road 3. The order must
    // therefore stay, and the loop's limit must match the number of names.
    static const char* const s_apszKinds[] = {"meas", "data", "dtm", "road"};
    for (long lIndex = 0; lIndex < 4; ++lIndex)
    {
        if (strValue == s_apszKinds[lIndex])
        {
            lKind = lIndex;
            return true;
        }
    }
    return false;
}

// "NAME=PATH[,BAUD[,LINE]]" of --port, LINE as 8N1: data bits 7 or 8, parity N, E or O,
// stop bits 1 or 2.
bool ParsePort(const std::string& strValue, HostOptionsS::PortS& oPort)
{
    // "LX24=/dev/ttyS0,19200,7E1" is cut into the name LX24, the path /dev/ttyS0, 19200 baud, 7
    // data bits, even parity and 1 stop bit. The first equals sign ends the name, so the path may
    // hold another one, but a comma ends the path. On false oPort may be partly filled and must be
    // dropped.
    const size_t nEquals = strValue.find('=');
    if (nEquals == std::string::npos || !ABL::SerialPortServiceC::IsPortName(strValue.substr(0, nEquals)))
    {
        return false;
    }
    oPort.strName = strValue.substr(0, nEquals);
    std::string strRest = strValue.substr(nEquals + 1);
    const size_t nBaud = strRest.find(',');
    // Without a comma nBaud is npos, and substr takes all the rest as the path.
    oPort.strPath = strRest.substr(0, nBaud);
    if (oPort.strPath.empty())
    {
        return false;
    }
    // Without a baud rate the line settings keep the defaults that oPort came with.
    if (nBaud == std::string::npos)
    {
        return true;
    }
    strRest = strRest.substr(nBaud + 1);
    const size_t nLine = strRest.find(',');
    const std::string strBaud = strRest.substr(0, nLine);
    unsigned long long ullBaud = 0;
    // A pseudo-terminal takes no line settings: "LX24=pty" is accepted, "LX24=pty,9600" is not. An
    // empty baud rate, as in "PATH,,8N1", fails in ParseByteCount.
    if (oPort.strPath == "pty" || !ParseByteCount(strBaud, ullBaud))
    {
        return false;
    }
    oPort.oLine.ulBaud = static_cast<unsigned long>(ullBaud);
    if (nLine == std::string::npos)
    {
        return true;
    }
    const std::string strLine = strRest.substr(nLine + 1);
    // The length is tested first, which makes the three indexes valid. The parity letter must be a
    // capital, so "8n1" is refused.
    if (strLine.size() != 3 || (strLine[0] != '7' && strLine[0] != '8') ||
        std::string("NEO").find(strLine[1]) == std::string::npos || (strLine[2] != '1' && strLine[2] != '2'))
    {
        return false;
    }
    oPort.oLine.nDataBits = strLine[0] - '0';
    oPort.oLine.cParity = strLine[1];
    oPort.oLine.nStopBits = strLine[2] - '0';
    return true;
}

// The options that come with a value: without it, given last, the value is missing; any
// other option given last is one the host does not know.
bool TakesValue(const std::string& strOption)
{
    // Decides only the wording of an error. With "--data" as the last argument the message is
    // about a missing value, with "--bogus" about an unknown option. A name left out here still
    // works elsewhere on the command line.
    static const std::set<std::string> setOptions = {
        "--data",      "--entry",    "--load",      "--start",     "--keys",       "--screen",      "--json-copy",
        "--texts",     "--libs",     "--lock-job",  "--job-error", "--sensor",     "--log-level",   "--port",
        "--gnss-nmea", "--meas-job", "--data-job",  "--preselect", "--free-space", "--meas-device", "--data-device"};
    return setOptions.count(strOption) != 0;
}

// Compares whole arguments and starts behind the program name.
bool HasOption(int argc, char** argv, const char* pszOption)
{
    for (int n = 1; n < argc; ++n)
    {
        if (std::string(argv[n]) == pszOption)
        {
            return true;
        }
    }
    return false;
}
// The value after the option; null without the option or its value.
const char* OptionValue(int argc, char** argv, const char* pszOption)
{
    // Stops one short of the end, so that an option given last has no value instead of one read
    // past the arguments. The first occurrence wins.
    for (int n = 1; n + 1 < argc; ++n)
    {
        if (std::string(argv[n]) == pszOption)
        {
            return argv[n + 1];
        }
    }
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    // Asked for anywhere, even beside an import's options, the usage is all that is done.
    if (HasOption(argc, argv, "--help"))
    {
        std::cout << USAGE;
        return 0;
    }
    // The imports are looked for before the host's own options are parsed, since that loop would
    // refuse theirs as unknown. Each gets the arguments untouched, and its result is the exit
    // code. With more than one import given, only the first one tested here runs.
    if (HasOption(argc, argv, "--import-landxml"))
    {
        // Checked ahead of the import, so a refused definition ends the program before the import
        // has begun. Without the option there is nothing to check.
        const char* pszCoordSystem = OptionValue(argc, argv, "--coordsys");
        if (pszCoordSystem != nullptr && !ABL::CheckCoordSystem(pszCoordSystem))
        {
            return 1;
        }
        return LandXmlToJbX::RunLandXmlImportCommand(argc, argv);
    }
    if (HasOption(argc, argv, "--import-points"))
    {
        return ABL::RunPointImportCommand(argc, argv);
    }
    if (HasOption(argc, argv, "--import-codes"))
    {
        return ABL::RunCodeImportCommand(argc, argv);
    }
    HostOptionsS oOptions;
    // Both folders get their defaults before the loop, so that --texts and --libs can replace
    // them.
    oOptions.strTextFolder = FIELD_TEXT_DIR;
    // For a host at /opt/field/bin/fieldhost the two parent steps lead to /opt/field, and the
    // library folder becomes /opt/field/lib. Links are resolved first, so a link to the host
    // elsewhere still leads to the libraries beside the real one.
    oOptions.strLibraryFolder =
        (std::filesystem::weakly_canonical(std::filesystem::path(argv[0])).parent_path().parent_path() / "lib").string();
    for (int n = 1; n < argc; ++n)
    {
        const std::string strOption = argv[n];
        // The options without a value come first and continue the loop; further down they would
        // swallow the next argument as their value.
        if (strOption == "--no-timer-monitoring")
        {
            ABL::SystemStateC::Instance()->SetQueryAnswer(ABL::SystemStateC::QUERY_TimerMonitoring, false);
            continue;
        }
        if (strOption == "--scanner")
        {
            oOptions.bScanner = true;
            continue;
        }
        if (strOption == "--verbose")
        {
            oOptions.bVerbose = true;
            continue;
        }
        // From here on an option needs a value, so the last argument cannot be a valid one. An
        // unknown option further forward is caught at the end of the chain instead.
        if (n + 1 >= argc)
        {
            return Usage((TakesValue(strOption) ? "missing value of " : "unknown option ") + strOption);
        }
        // Moves n onto the value, and the loop's own step then goes on to the next option. A
        // single setting given twice keeps the later value, while --load, --entry, --port and the
        // job kinds add up.
        const std::string strValue = argv[++n];
        if (strOption == "--data") oOptions.strDataFolder = strValue;
        else if (strOption == "--entry") UTL::AddNamedEntry(StringC::FromUtf8(strValue));
        else if (strOption == "--load") oOptions.vstrLibraries.push_back(strValue);
        else if (strOption == "--start")
        {
            if (!ParseId(strValue, oOptions.lApplicationId))
            {
                return Usage("not an application id: " + strValue);
            }
        }
        else if (strOption == "--keys") oOptions.strKeyScript = strValue;
        else if (strOption == "--screen")
        {
            if (strValue != "text" && strValue != "json")
            {
                return Usage("--screen takes text or json");
            }
            oOptions.bJson = strValue == "json";
        }
        else if (strOption == "--json-copy") oOptions.strJsonCopy = strValue;
        else if (strOption == "--texts") oOptions.strTextFolder = strValue;
        else if (strOption == "--libs") oOptions.strLibraryFolder = strValue;
        else if (strOption == "--lock-job" || strOption == "--job-error")
        {
            // Both options take the same names and share the check; the option only picks the list
            // that the kind is added to.
            long lKind = 0;
            if (!ParseJobKind(strValue, lKind))
            {
                return Usage(strOption + " takes meas, data, dtm or road");
            }
            (strOption == "--lock-job" ? oOptions.vlLockedJobKinds : oOptions.vlJobKindsInError).push_back(lKind);
        }
        else if (strOption == "--sensor")
        {
            if (strValue != "tps" && strValue != "gnss")
            {
                return Usage("--sensor takes tps or gnss");
            }
            oOptions.bGnss = strValue == "gnss";
        }
        else if (strOption == "--log-level")
        {
            if (strValue != "debug" && strValue != "info")
            {
                return Usage("--log-level takes debug or info");
            }
            // Takes effect at once, so it already holds for what is logged while the remaining
            // arguments are read.
            UTL::SetLogLevel(strValue == "debug" ? UTL::LOG_Debug : UTL::LOG_Info);
        }
        else if (strOption == "--port")
        {
            // A fresh one for each option, with the default line settings, so nothing carries over
            // from the port before.
            HostOptionsS::PortS oPort;
            if (!ParsePort(strValue, oPort))
            {
                return Usage("--port takes NAME=PATH[,BAUD[,LINE]] or NAME=pty, NAME one of LX24, LX25, LX2400, RS232");
            }
            // A port leads to one peer: a second --port of its name would take the first one's line.
            for (const HostOptionsS::PortS& oEarlier : oOptions.vPorts)
            {
                if (oEarlier.strName == oPort.strName)
                {
                    return Usage("--port " + oPort.strName + " is given twice: a port leads to one peer");
                }
            }
            oOptions.vPorts.push_back(oPort);
        }
        else if (strOption == "--gnss-nmea") oOptions.strGnssNmea = strValue;
        else if (strOption == "--meas-job") oOptions.strMeasJob = strValue;
        else if (strOption == "--data-job") oOptions.strDataJob = strValue;
        // A point preselected as the framework's map does before it starts a stake-out.
        else if (strOption == "--preselect") oOptions.strPreselectedPoint = strValue;
        else if (strOption == "--free-space")
        {
            // The only option with two values. In "--free-space sd 1048576" strValue already holds
            // "sd", and the step of n inside the condition fetches the number. The test for a
            // further argument must stay first, as it keeps that step within the arguments.
            unsigned long ulDevice = 0;
            unsigned long long ullBytes = 0;
            if (n + 1 >= argc || !ABL::AppSystemInfoC::FindDeviceByName(strValue, ulDevice) ||
                !ParseByteCount(argv[++n], ullBytes))
            {
                return Usage("--free-space takes local, sd, usb or pccard and a number of bytes");
            }
            oOptions.vFreeSpace.emplace_back(ulDevice, ullBytes);
        }
        else if (strOption == "--meas-device" || strOption == "--data-device")
        {
            // The device number is written straight into the field of the matching option, apart
            // from the job's name, so --meas-device may stand before or after --meas-job.
            if (!ABL::AppSystemInfoC::FindDeviceByName(strValue, strOption == "--meas-device" ? oOptions.ulMeasDevice
                                                                                           : oOptions.ulDataDevice))
            {
                return Usage(strOption + " takes local, sd, usb or pccard");
            }
        }
        else return Usage("unknown option " + strOption);
    }
    // Tested after the loop because the options may come in any order. An id of 0 means that
    // --start was not given, since ParseId accepts no 0.
    if (oOptions.strDataFolder.empty() || oOptions.vstrLibraries.empty() || oOptions.lApplicationId == 0)
    {
        return Usage("--data, --load and --start are needed");
    }
    // Reached only when every argument has parsed, so a wrong command line never gets as far as
    // creating the host.
    FieldHostC oHost(oOptions);
    return oHost.Run();
}
