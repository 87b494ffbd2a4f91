/*
 * Reads one line of host input into a command value. The first word is looked up in a table whose
 * row says what may follow; a line with an unknown word is tried as a key press. Word commands
 * pass through ParseWorld, which sends those with a grammar of their own to a helper and checks
 * the others against a table of argument counts. A refused line comes back as a CMD_Invalid
 * command with a printable message. Results share a few members (name, text, words, numbers), so
 * what a slot means depends on the kind.
 */
#include "HostCommandC.h"

#include "UTL/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace
{
// What a host command takes after its word.
enum ArgumentE
{
    // Parse refuses the line if anything but blanks follows the word.
    ARG_None,
    // One count written in digits alone, which Parse checks with IsMilliseconds.
    ARG_Milliseconds,
    // Words after the command, checked by ParseWorld.
    ARG_Words
};

// pszName has to be in upper case, because FindHostCommand raises the typed word before comparing.
// eKind has to be unique among the rows, because ParseWorld finds the usage text again by the kind
// alone.
struct HostCommandDefS
{
    const char* pszName;
    ArgumentE eArgument;
    HostCommandC::KindE eKind;
    // Used after "usage: " in a refusal and as the left column of GetHelp, where 35 characters or
    // more push the help text out of its column.
    const char* pszUsage;
    const char* pszHelp;
};

// The host's own commands; a new one is a row here and a case where the host runs it.
constexpr HostCommandDefS HOST_COMMANDS[] = {
    {"WAIT", ARG_Milliseconds, HostCommandC::CMD_Wait, "WAIT <ms>", "moves the clock on by that many milliseconds"},
    {"DUMP", ARG_None, HostCommandC::CMD_Dump, "DUMP", "shows the screen once more and writes the shown map as an SVG picture"},
    {"HELP", ARG_None, HostCommandC::CMD_Help, "HELP", "lists the commands"},
    {"STATION", ARG_Words, HostCommandC::CMD_Station, "STATION <id> <E> <N> <H> <ih> [<or>]",
     "sets the instrument up (orientation in gon)"},
    {"PRISM", ARG_Words, HostCommandC::CMD_Prism, "PRISM <E> <N> <H> [<rh>]", "puts the prism's pole foot there"},
    {"MOVE", ARG_Words, HostCommandC::CMD_Move, "MOVE <E> <N> <H> <ms>", "walks the prism there in that time"},
    {"GAP", ARG_Words, HostCommandC::CMD_Gap, "GAP <ms>", "the tracking instrument sends no records for that long, keeping its lock"},
    {"BLOCK", ARG_Words, HostCommandC::CMD_Block, "BLOCK <ms>",
     "something comes between instrument and prism for that long: the lock is lost now"},
    {"SETUP", ARG_Words, HostCommandC::CMD_Setup, "SETUP <method> [<tie point> [<rh> <constant>]] [SIGMA <sE> <sN> <sH> <sHz>]",
     "the set-up record of the station: its method, tie point and standard deviations (metres, gon)"},
    {"COMPENSATOR", ARG_Words, HostCommandC::CMD_Compensator, "COMPENSATOR <status> [<along> <across>]",
     "the compensator reports its status (1 in range) and its inclinations (gon)"},
    {"GROUND", ARG_Words, HostCommandC::CMD_Ground, "GROUND <H>", "the level ground reflectorless sights hit"},
    {"FAIL", ARG_Words, HostCommandC::CMD_Fail, "FAIL DIST|STORE|POSITION|CONVERT|INIT|AIM|POINTSTORE|DELETE|SUBPIXEL|CLOCK|SCAN|SHUTDOWN|FACADE | FAIL FIELD <n> | FAIL CONVERT <code> | FAIL MEAS <code> <context>|CANCEL",
     "the next distance, store, positioning, conversion (with the converter's error code), initialisation, prism search or point deletion fails; the nth field written from now; the next target-point measurement hands that error to its handler, or is cancelled"},
    {"ROVER", ARG_Words, HostCommandC::CMD_Rover, "ROVER [GEO|MOVE] ...",
     "the rover's pole foot: ROVER <E> <N> <H> [<antenna height> [<antenna radius>]], ROVER GEO <lat> <lon> <h>, ROVER MOVE <E> <N> <H> <ms>"},
    {"FIX", ARG_Words, HostCommandC::CMD_Fix, "FIX NONE|AUTONOMOUS|DGNSS|FLOAT|FIXED [<3D quality>]",
     "the receiver's solution from now on"},
    {"SENSOR", ARG_Words, HostCommandC::CMD_Sensor, "SENSOR TPS|GNSS", "the measuring sensor"},
    {"TARGET", ARG_Words, HostCommandC::CMD_Target, "TARGET <id> <E> <N> <H> [<rh>]",
     "puts a named prism there, the reflector <rh> above"},
    {"AIM", ARG_Words, HostCommandC::CMD_Aim, "AIM <id>", "turns the telescope by hand onto the target"},
    {"QUICKCODE", ARG_Words, HostCommandC::CMD_QuickCode, "QUICKCODE <code> <kind>",
     "keys a quick code of that kind into the survey screen shown"},
    {"ERRORS", ARG_Words, HostCommandC::CMD_Errors, "ERRORS <c> <i> <sigma-angle> <sigma-dist> <seed>",
     "instrument errors (mgon, mm) and the noise's seed"},
    {"ROD", ARG_Words, HostCommandC::CMD_Rod, "ROD <E> <N> <H> <bearing> <tilt> <L> <d12> [<d13>]",
     "a rod on the point leaning towards the bearing (gon): targets R1, R2 (and R3) at L, L - d12 (and L - d13) from its tip"},
    {"SEARCH", ARG_Words, HostCommandC::CMD_Search, "SEARCH <kind> [<Hz c> <V c> <Hz r> <V r> [ON|OFF]]",
     "the instrument's prism search: its kind (1 small window, 2 wide) and its window as centre and range (gon), "
     "ON making it the surveyor's own"},
    {"AUTOMATION", ARG_Words, HostCommandC::CMD_Automation, "AUTOMATION <n>|AUTO",
     "the instrument's automation reports that state (1 idle, 5 positioning, 6 searching) until AUTO"},
    {"CAPABILITY", ARG_Words, HostCommandC::CMD_Capability, "CAPABILITY 2|8|16|0x800000 ON|OFF",
     "switches an instrument capability: the distance keys, prism search, prism lock, low-visibility aiming"},
    {"TAP", ARG_Words, HostCommandC::CMD_Tap, "TAP <x> <y>", "taps the shown map at plot coordinates"},
    {"MAPKEY", ARG_Words, HostCommandC::CMD_MapKey, "MAPKEY <key>", "runs a key of the shown map"},
    {"MENU", ARG_Words, HostCommandC::CMD_Menu, "MENU <n>", "chooses the n-th entry of the shown map's context menu"},
    {"LIST", ARG_None, HostCommandC::CMD_List, "LIST", "presses the list key of the focused line"},
    {"KEY", ARG_Words, HostCommandC::CMD_PageKey, "KEY <code>", "presses a key by its code on the page shown"},
    {"AVERAGING", ARG_Words, HostCommandC::CMD_Averaging, "AVERAGING 0|1|2 [<limit>]",
     "the point averaging of the measuring screen shown: 0 the mean, 1 two compared, 2 off; the limit in metres"},
    {"SETTING", ARG_Words, HostCommandC::CMD_Setting,
     "SETTING COORDINATES EN|NE | SETTING DIRECTION <n> | SETTING DISTANCE <n> | SETTING ANGLEDECIMALS <n>",
     "the coordinate order (easting or northing first), the direction format (0 to 3), the distance unit's code "
     "(0 to 6) or the decimals of angles (0 to 9)"},
    {"GAUGE", ARG_Words, HostCommandC::CMD_Gauge, "GAUGE <what> ...",
     "the track-gauge device: NONE, RLM|RLMABS|TRACKTELO [<port>], TRACK <gauge mm> <cant mm> [<distance m>], HEAD <mm>, "
     "REFLECTOR <offset mm> <height mm>, CALIBRATION <zero> <scale> <width mm> <bias deg>, TURN, SILENT, TALK, "
     "RAW <text with \\r \\n \\t \\\\ \\xHH>"},
    {"WALL", ARG_Words, HostCommandC::CMD_Wall, "WALL <job> <layer> [local|sd|usb|pccard] | WALL OFF",
     "the tunnel wall of that tunnel job's layer, which reflectorless sights meet"},
    {"BREAK", ARG_Words, HostCommandC::CMD_Break, "BREAK <chainage from> <to> <along from> <to> <offset> | BREAK OFF",
     "moves that stretch of the wall the offset outside the design (negative inside); breaks add"},
    {"FACE", ARG_Words, HostCommandC::CMD_Face, "FACE <chainage> | FACE OFF",
     "the excavated tunnel ends at that chainage, beyond the instrument"},
    {"EDM", ARG_Words, HostCommandC::CMD_Edm, "EDM PRISM|IR|RL [STANDARD|TRACKING|FASTTRACKING|AVERAGING] | EDM STANDARD|TRACKING|FAST|AVERAGING",
     "the EDM's kind and distance measuring (what is not given kept)"},
    {"TURN", ARG_Words, HostCommandC::CMD_Turn, "TURN <Hz> <V>", "turns the telescope by hand (gon)"},
    {"DRIFT", ARG_Words, HostCommandC::CMD_Drift, "DRIFT <gon>",
     "the horizontal circle slips: every later Hz reading is off by the angle (DRIFT 0 ends it)"},
    {"MPC", ARG_Words, HostCommandC::CMD_Mpc, "MPC ON|OFF|SEND|SEQ|REPEAT|RAW|DELAY|ANSWER ...",
     "the machine PC: ON <port>, OFF, SEND <message> [<value> ...] or SEND 0x<id>, SEQ <n> (the next number), "
     "REPEAT (the last frame), RAW <hex byte> ..., DELAY <ms> (before it answers), "
     "ANSWER <command> <reply> [<value> ...] | NONE (its next answer to that command)"},
    {"GMS", ARG_Words, HostCommandC::CMD_Gms, "GMS ON|OFF|SEND|SEQ|REPEAT|RAW|TARGET|GNSS|ACCURACY ...",
     "the GNSS machine system: ON <port> [<peer class>], OFF, SEND <message> [<value> ...] or SEND 0x<id>, SEQ <n>, "
     "REPEAT, RAW <hex byte> ..., TARGET [NEW] [<dE> <dN>] [3D] (a resection target from the prism and the last "
     "tracking data), GNSS PRISM [<dE> <dN>] | <E> <N> <H> | NONE (its answer to the position request), "
     "ACCURACY <position> <height> (its answer to the accuracy request)"},
    {"INSTRUMENT", ARG_Words, HostCommandC::CMD_Instrument,
     "INSTRUMENT [MODEL <n>] [NAME <text>] [TRACKING ON|OFF] [SCANNER ON|OFF] [MEASMODES ON|OFF] [CONNECTED ON|OFF] "
     "[VIDEO ON|OFF] [MOTORISED ON|OFF]",
     "the instrument's description: model, name, distance tracking and scanning; whether it answers; its camera; "
     "whether it can turn itself"},
    {"ABORT", ARG_Words, HostCommandC::CMD_Abort, "ABORT AFTER <n>",
     "a key pressed during a long run: the n-th time from now that the run asks whether to stop, it is asked to"},
    {"CONFIGSET", ARG_Words, HostCommandC::CMD_ConfigSet, "CONFIGSET <application> <number> <name> [FROM <number>]",
     "defines a configuration set of the application by its number and name (a text in double quotes one name), "
     "FROM copying another set's archives"},
    {"PANEL", ARG_Words, HostCommandC::CMD_Panel, "PANEL <E1> <N1> <H1> <E2> <N2> <H2> <E3> <N3> <H3> | PANEL OFF",
     "a flat triangle (grid metres) that reflectorless sights reach; OFF removes all"},
    {"CAD", ARG_Words, HostCommandC::CMD_Cad, "CAD POINT|LINE|POLYLINE <name> <E> <N> <H> [<E> <N> <H> ...]",
     "draws a point, a line of two vertices or a polyline into the data job's CAD drawing"},
    {"MEASERROR", ARG_Words, HostCommandC::CMD_MeasError, "MEASERROR <code> [<kind> [<parameter>]]",
     "the instrument reports that error to the running measurement now; the screen shows the handler's answer"},
};

// The GAUGE words and how many numbers each takes; a protocol takes a port name instead.
struct GaugeWordS
{
    const char* pszWord;
    // Both ends are included, so CALIBRATION with 4 and 4 takes exactly four numbers. ParseGauge
    // relies on nMin when it reads the first two numbers of TRACK and the first of HEAD without
    // asking for the size.
    size_t nMin;
    size_t nMax;
    const char* pszUsage;
};
constexpr GaugeWordS GAUGE_WORDS[] = {
    {"NONE", 0, 0, "GAUGE NONE"},
    {"TRACK", 2, 3, "GAUGE TRACK <gauge mm> <cant mm> [<distance m>]"},
    {"HEAD", 1, 1, "GAUGE HEAD <mm>"},
    {"REFLECTOR", 2, 2, "GAUGE REFLECTOR <offset mm> <height mm>"},
    {"CALIBRATION", 4, 4, "GAUGE CALIBRATION <zero> <scale> <width mm> <bias deg>"},
    {"TURN", 0, 0, "GAUGE TURN"},
    {"SILENT", 0, 0, "GAUGE SILENT"},
    {"TALK", 0, 0, "GAUGE TALK"},
};
// Looked up before GAUGE_WORDS. What follows one of these is kept as text, and RS232 is used when
// nothing follows.
constexpr const char* GAUGE_PROTOCOLS[] = {"RLM", "RLMABS", "TRACKTELO"};
constexpr const char* GAUGE_USAGE =
    "usage: GAUGE NONE|RLM|RLMABS|TRACKTELO|TRACK|HEAD|REFLECTOR|CALIBRATION|TURN|SILENT|TALK|RAW ...";

// The text of GAUGE RAW with its escapes read; empty when an escape is bad.
std::optional<std::string> ReadEscapes(const std::string& strText)
{
    std::string strBytes;
    for (size_t n = 0; n < strText.size(); ++n)
    {
        if (strText[n] != '\\')
        {
            strBytes += strText[n];
            continue;
        }
        // A backslash at the very end gives '\0' here, which is neither a simple escape nor an
        // 'x', so the text is refused and nothing is read past its end.
        const char cNext = n + 1 < strText.size() ? strText[n + 1] : '\0';
        const std::pair<char, char> aSimple[] = {{'r', '\r'}, {'n', '\n'}, {'t', '\t'}, {'\\', '\\'}};
        const auto itSimple = std::find_if(std::begin(aSimple), std::end(aSimple),
                                           [cNext](const auto& oEscape) { return oEscape.first == cNext; });
        if (itSimple != std::end(aSimple))
        {
            strBytes += itSimple->second;
            ++n;
            continue;
        }
        // The hex digits sit at n + 2 and n + 3, so the bound is tested before they are read: \x41
        // at the start needs a text of at least four characters. The casts keep bytes above 0x7F
        // from reaching isxdigit as negative values, for which it is undefined.
        if (cNext != 'x' || n + 3 >= strText.size() || !std::isxdigit(static_cast<unsigned char>(strText[n + 2])) ||
            !std::isxdigit(static_cast<unsigned char>(strText[n + 3])))
        {
            return std::nullopt;
        }
        // Two checked hex digits cannot make stoi throw and give 0 to 255, so \x1B adds one byte
        // of value 27. The step of 3 together with the loop's own lands just behind the second
        // digit.
        strBytes += static_cast<char>(std::stoi(strText.substr(n + 2, 2), nullptr, 16));
        n += 3;
    }
    return strBytes;
}

// How many numbers a world command takes (the STATION id not counted), and which of them
// are heights above a point that cannot be negative.
struct WorldArgumentsS
{
    HostCommandC::KindE eKind;
    size_t nMin;
    size_t nMax;
    // Index into the numbers, counted after a name or first word has been taken off, or -1 for
    // none. STATION A 100 200 50 1.6 leaves four numbers, and index 3 is the 1.6.
    int nNotNegative;
    // Starts the message "... cannot be negative". It is null where the index is -1, as it is read
    // only once an index has been checked.
    const char* pszNotNegative;
};
// A kind that gets past the early branches of ParseWorld needs a row here, ROVER apart, because
// the lookup uses its result without a null test. With two rows for one kind the later would win.
// Names are not counted, which is why AIM has 0 and 0.
constexpr WorldArgumentsS WORLD_ARGUMENTS[] = {
    {HostCommandC::CMD_Station, 4, 5, 3, "the instrument height"},
    {HostCommandC::CMD_Prism, 3, 4, 3, "the reflector height"},
    {HostCommandC::CMD_Move, 4, 4, 3, "the time"},
    {HostCommandC::CMD_Gap, 1, 1, 0, "the time"},
    {HostCommandC::CMD_Block, 1, 1, 0, "the time"},
    {HostCommandC::CMD_Search, 1, 5, 0, "the kind"},
    {HostCommandC::CMD_Automation, 1, 1, 0, "the state"},
    {HostCommandC::CMD_Compensator, 1, 3, 0, "the status"},
    {HostCommandC::CMD_Ground, 1, 1, -1, nullptr},
    {HostCommandC::CMD_Target, 3, 4, 3, "the reflector height"},
    {HostCommandC::CMD_Aim, 0, 0, -1, nullptr},
    {HostCommandC::CMD_QuickCode, 1, 1, 0, "the code's kind"},
    {HostCommandC::CMD_Errors, 5, 5, 4, "the seed"},
    {HostCommandC::CMD_Rod, 7, 8, 4, "the tilt"},
    {HostCommandC::CMD_Tap, 2, 2, -1, nullptr},
    {HostCommandC::CMD_MapKey, 1, 1, 0, "the key"},
    {HostCommandC::CMD_Menu, 1, 1, 0, "the entry"},
    {HostCommandC::CMD_PageKey, 1, 1, 0, "the key"},
    {HostCommandC::CMD_Fix, 0, 1, 0, "the quality"},
    {HostCommandC::CMD_Sensor, 0, 0, -1, nullptr},
    {HostCommandC::CMD_Averaging, 1, 2, 1, "the limit"},
    {HostCommandC::CMD_Turn, 2, 2, -1, nullptr},
    {HostCommandC::CMD_Drift, 1, 1, -1, nullptr},
    {HostCommandC::CMD_MeasError, 1, 3, 0, "the code"},
};
// Compared as typed, so sd is a device and SD is not. The first entry is also what WALL gets when
// no device is given.
constexpr const char* WALL_DEVICES[] = {"local", "sd", "usb", "pccard"};
constexpr const char* EDM_KINDS[] = {"PRISM", "IR", "RL"};
// Runs beside EDM_KINDS entry for entry, since ParseTunnel uses one position for both: a change in
// one needs the same change in the other. The value 0 stays free because a stored 0 means that the
// kind was not given.
constexpr int EDM_KIND_VALUES[] = {1, 2, 3};
// ParseTunnel stores the position plus 1, so the order is part of the result: AVERAGING becomes 4.
// A stored 0 means that no mode was given.
constexpr const char* EDM_MODES[] = {"STANDARD", "TRACKING", "FASTTRACKING", "AVERAGING"};
// The rover's forms: ROVER <E> <N> <H> [<ah> [<radius>]], ROVER GEO <lat> <lon> <h>,
// ROVER MOVE <E> <N> <H> <ms>.
constexpr WorldArgumentsS ROVER_ARGUMENTS[] = {
    {HostCommandC::CMD_Rover, 3, 5, 3, "the antenna height"},
    {HostCommandC::CMD_Rover, 3, 3, -1, nullptr},
    {HostCommandC::CMD_Rover, 4, 4, 3, "the time"},
};
constexpr const char* ROVER_USAGE =
    "ROVER <E> <N> <H> [<antenna height> [<antenna radius>]] | ROVER GEO <lat> <lon> <h> | ROVER MOVE <E> <N> <H> <ms>";
constexpr const char* FIX_WORDS[] = {"NONE", "AUTONOMOUS", "DGNSS", "FLOAT", "FIXED"};
// In the order of the instrument's EDM modes, from 1.
constexpr const char* SETTING_USAGE = "usage: SETTING COORDINATES EN|NE | SETTING DIRECTION <n> (n 0 to 3) | "
                                      "SETTING DISTANCE <n> (n 0 to 6) | SETTING ANGLEDECIMALS <n> (n 0 to 9)";
// The settings given by a small whole number, with the highest each takes.
struct NumberSettingS
{
    const char* pszName;
    // Has to stay at 9 or below, because ParseSetting reads the value as a single digit character.
    int nMost;
};
constexpr NumberSettingS NUMBER_SETTINGS[] = {{"DIRECTION", 3}, {"DISTANCE", 6}, {"ANGLEDECIMALS", 9}};

// Runs of white space give no empty words, and a blank text gives an empty list. Quotes mean
// nothing here; commands whose texts may hold blanks go through SplitQuotedWords instead.
std::vector<std::string> SplitWords(const std::string& str)
{
    std::vector<std::string> vstrWords;
    std::istringstream oStream(str);
    std::string strWord;
    while (oStream >> strWord)
    {
        vstrWords.push_back(strWord);
    }
    return vstrWords;
}

// The longest WAIT the clock takes in one step.
constexpr size_t MAX_WAIT_DIGITS = 9;
// Counted in bytes of the text as shown, where a control character takes two, not in bytes of the
// line.
constexpr size_t MAX_SHOWN = 80;
// A word quoted in a message that also quotes its line: short, so that the message stays
// readable beside the line.
constexpr size_t MAX_SHOWN_WORD = 12;

// Changes its own copy, so the caller's word keeps its case. The cast to unsigned char is needed
// because toupper is undefined for negative values, which the bytes of a UTF-8 character are
// wherever char is signed.
std::string Upper(std::string str)
{
    for (char& c : str)
    {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return str;
}

// Parse, ParseGauge and SplitQuotedWords separate words at these two characters alone; SplitWords
// also splits at line breaks and other white space.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The words of a line, a text in double quotes one word without its quotes; empty when a
// quote is not closed.
std::optional<std::vector<std::string>> SplitQuotedWords(const std::string& strRest)
{
    std::vector<std::string> vstrWords;
    for (size_t n = 0; n < strRest.size();)
    {
        if (IsBlank(strRest[n]))
        {
            ++n;
            continue;
        }
        // A quote counts only where a word begins: ab"c stays one word with its quote in it, while
        // "a"b gives the two words a and b, because the scan goes on right behind the closing
        // quote. A quoted text cannot itself hold a quote, as there is no escape for one.
        if (strRest[n] == '"')
        {
            const size_t nClose = strRest.find('"', n + 1);
            if (nClose == std::string::npos)
            {
                return std::nullopt;
            }
            vstrWords.push_back(strRest.substr(n + 1, nClose - n - 1));
            n = nClose + 1;
            continue;
        }
        size_t nEnd = n;
        while (nEnd < strRest.size() && !IsBlank(strRest[nEnd]))
        {
            ++nEnd;
        }
        vstrWords.push_back(strRest.substr(n, nEnd - n));
        n = nEnd;
    }
    return vstrWords;
}

// Compares the whole word in any case, so an abbreviation finds nothing. Null makes Parse go on
// and try the line as a key. The pointer leads into the constant table and stays valid for the
// whole run.
const HostCommandDefS* FindHostCommand(const std::string& strWord)
{
    const std::string strUpper = Upper(strWord);
    for (const HostCommandDefS& oDef : HOST_COMMANDS)
    {
        if (strUpper == oDef.pszName)
        {
            return &oDef;
        }
    }
    return nullptr;
}

// Nine digits at most keep the value at 999999999 or below, which fits a 32-bit long, so the stol
// in Parse cannot overflow. Allowing digits alone rules out signs and fractions, and an empty text
// is refused because stol would throw on it.
bool IsMilliseconds(const std::string& str)
{
    if (str.empty() || str.size() > MAX_WAIT_DIGITS)
    {
        return false;
    }
    for (const char c : str)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
    }
    return true;
}
} // namespace

// Joins the reason, a colon and the line as Shown makes it printable. Callers return this new
// command in place of the one they were filling, so no half-read values go out with a refusal.
HostCommandC HostCommandC::Invalid(const std::string& strReason, const std::string& strLine)
{
    HostCommandC oCommand(CMD_Invalid);
    oCommand.m_strError = strReason + ": " + Shown(strLine);
    return oCommand;
}

// The size of strStart, the part of the line at hand, is given as the limit, while nLineBytes is
// the length of the whole line. With 200 bytes at hand out of 5000 the message says "longer than
// 200 bytes", shows about the first 80 and ends in "(5000 bytes)".
HostCommandC HostCommandC::TooLong(const std::string& strStart, size_t nLineBytes)
{
    HostCommandC oCommand(CMD_Invalid);
    oCommand.m_strError =
        "the line is longer than " + std::to_string(strStart.size()) + " bytes: " + Shown(strStart, nLineBytes, MAX_SHOWN);
    return oCommand;
}

// Four positions cut the line up: nFirst to nEnd is the first word, nRest to nRestEnd the
// remainder with its outer blanks gone and its inner ones kept. For "  WAIT  250 " they are 2, 6,
// 8 and 11, so the remainder is 250.
HostCommandC HostCommandC::Parse(const std::string& strLine)
{
    size_t nFirst = 0;
    while (nFirst < strLine.size() && IsBlank(strLine[nFirst]))
    {
        ++nFirst;
    }
    size_t nEnd = nFirst;
    while (nEnd < strLine.size() && !IsBlank(strLine[nEnd]))
    {
        ++nEnd;
    }
    size_t nRest = nEnd;
    while (nRest < strLine.size() && IsBlank(strLine[nRest]))
    {
        ++nRest;
    }
    size_t nRestEnd = strLine.size();
    // The bound at nRest matters when only blanks follow the word: without it the loop would walk
    // back over blanks already skipped, and the unsigned length taken below would wrap.
    while (nRestEnd > nRest && IsBlank(strLine[nRestEnd - 1]))
    {
        --nRestEnd;
    }
    const std::string strRest = strLine.substr(nRest, nRestEnd - nRest);
    // The host's own words are tried first, so a row added to the table hides a key line that
    // begins with the same word.
    if (const HostCommandDefS* poDef = FindHostCommand(strLine.substr(nFirst, nEnd - nFirst)))
    {
        if (poDef->eArgument == ARG_Words)
        {
            return ParseWorld(poDef->eKind, strRest, strLine);
        }
        if (poDef->eArgument == ARG_None)
        {
            return strRest.empty() ? HostCommandC(poDef->eKind)
                                   : Invalid(std::string(poDef->pszName) + " takes nothing after it", strLine);
        }
        if (!IsMilliseconds(strRest))
        {
            return Invalid(std::string(poDef->pszName) + " takes a number of milliseconds (up to " +
                               std::to_string(MAX_WAIT_DIGITS) + " digits)",
                           strLine);
        }
        HostCommandC oCommand(poDef->eKind);
        oCommand.m_lMilliseconds = std::stol(strRest);
        return oCommand;
    }
    // Gets the line as it came, with its outer blanks, and not the pieces cut out above. This is
    // the last attempt, so an empty result makes the line "not a command".
    std::optional<GUI::KeyC> oKey = GUI::KeyC::Parse(strLine);
    if (!oKey)
    {
        return Invalid("not a command", strLine);
    }
    HostCommandC oCommand(CMD_Key);
    oCommand.m_oKey = std::move(oKey);
    return oCommand;
}

// strLine serves the messages alone; the values come from strRest. Kinds with their own grammar
// leave early. The others pass one sequence: a name, a first word, the count of numbers, the
// numbers themselves, then limits by kind. The order matters: name and word have to be gone before
// the count is compared, and the limits at the end read numbers by position, relying on that
// count.
HostCommandC HostCommandC::ParseWorld(KindE eKind, const std::string& strRest, const std::string& strLine)
{
    std::vector<std::string> vstrWords = SplitWords(strRest);
    const HostCommandDefS* poDef = nullptr;
    for (const HostCommandDefS& oDef : HOST_COMMANDS)
    {
        // Parse takes the kind from this same table, so a row is found and poDef is not null when
        // its usage is read.
        poDef = oDef.eKind == eKind ? &oDef : poDef;
    }
    const std::string strUsage = std::string("usage: ") + poDef->pszUsage;
    HostCommandC oCommand(eKind);
    if (eKind == CMD_Fail)
    {
        // strtoul leaves pszEnd at the first character it cannot use, so 3x is refused, and 0 is
        // refused because the fields are counted from 1. FAIL FIELD 3 stores the single number 3.
        if (vstrWords.size() == 2 && Upper(vstrWords.front()) == "FIELD")
        {
            char* pszEnd = nullptr;
            const unsigned long ulNth = std::strtoul(vstrWords.back().c_str(), &pszEnd, 10);
            if (*pszEnd != '\0' || ulNth == 0)
            {
                return Invalid(strUsage, strLine);
            }
            oCommand.m_eFailure = FAIL_Field;
            oCommand.m_vdNumbers.push_back(static_cast<double>(ulNth));
            return oCommand;
        }
        if (!vstrWords.empty() && Upper(vstrWords.front()) == "MEAS")
        {
            oCommand.m_eFailure = FAIL_Meas;
            if (vstrWords.size() == 2 && Upper(vstrWords.back()) == "CANCEL")
            {
                oCommand.m_strName = "CANCEL";
                return oCommand;
            }
            // Runs only with exactly three words: MEAS 12 3 stores 12 and 3. With any other count
            // no number is stored, and the size test after the loop refuses the line. Zero is
            // taken here, unlike for FIELD and CONVERT.
            for (size_t n = 1; vstrWords.size() == 3 && n < 3; ++n)
            {
                char* pszEnd = nullptr;
                const long lValue = std::strtol(vstrWords[n].c_str(), &pszEnd, 10);
                if (*pszEnd != '\0' || lValue < 0)
                {
                    return Invalid(strUsage, strLine);
                }
                oCommand.m_vdNumbers.push_back(static_cast<double>(lValue));
            }
            return oCommand.m_vdNumbers.size() == 2 ? oCommand : Invalid(strUsage, strLine);
        }
        // CONVERT without a code passes on to the table below and leaves the numbers empty; with a
        // code it stores that one number. The size of the list thus tells the two forms apart.
        if (vstrWords.size() == 2 && Upper(vstrWords.front()) == "CONVERT")
        {
            char* pszEnd = nullptr;
            const long lCode = std::strtol(vstrWords.back().c_str(), &pszEnd, 10);
            if (*pszEnd != '\0' || lCode <= 0)
            {
                return Invalid(strUsage, strLine);
            }
            oCommand.m_eFailure = FAIL_Convert;
            oCommand.m_vdNumbers.push_back(static_cast<double>(lCode));
            return oCommand;
        }
        // Any count of words but one becomes an empty text, which matches no row. DIST with a
        // stray second word therefore ends in the usage message and is not run as plain DIST.
        const std::string strWhat = vstrWords.size() == 1 ? Upper(vstrWords.front()) : std::string();
        const std::pair<const char*, FailureE> aFailures[] = {{"DIST", FAIL_Dist},       {"STORE", FAIL_Store},
                                                              {"POSITION", FAIL_Position}, {"CONVERT", FAIL_Convert},
                                                              {"INIT", FAIL_Init},       {"AIM", FAIL_Aim},
                                                              {"POINTSTORE", FAIL_PointStore},
                                                              {"DELETE", FAIL_Delete},
                                                              {"SUBPIXEL", FAIL_SubPixel},
                                                              {"CLOCK", FAIL_Clock},
                                                              {"SHUTDOWN", FAIL_Shutdown},
                                                              {"FACADE", FAIL_Facade},
                                                              {"SCAN", FAIL_Scan}};
        for (const auto& [pszWhat, eFailure] : aFailures)
        {
            if (strWhat == pszWhat)
            {
                oCommand.m_eFailure = eFailure;
                return oCommand;
            }
        }
        return Invalid(strUsage, strLine);
    }
    if (eKind == CMD_Setting)
    {
        return ParseSetting(vstrWords, strLine);
    }
    if (eKind == CMD_Gauge)
    {
        return ParseGauge(strRest, strLine);
    }
    if (eKind == CMD_Gms)
    {
        return ParseGms(strRest, strLine);
    }
    if (eKind == CMD_Mpc)
    {
        return ParseMpc(strRest, strLine);
    }
    if (eKind == CMD_ConfigSet)
    {
        return ParseConfigSet(strRest, strLine);
    }
    if (eKind == CMD_Abort)
    {
        // The number is read only when the words have the right form; otherwise the optional stays
        // empty, so one test below refuses both a wrong form and a wrong number. That test also
        // refuses 2.5, by comparing it with its floor, and 0.
        const std::optional<double> oCount =
            vstrWords.size() == 2 && Upper(vstrWords[0]) == "AFTER" ? UTL::ReadNumber(vstrWords[1]) : std::nullopt;
        if (!oCount || *oCount < 1.0 || *oCount != std::floor(*oCount) || *oCount > 1e9)
        {
            return Invalid("the count is a whole number from 1; " + strUsage, strLine);
        }
        oCommand.m_vdNumbers.push_back(*oCount);
        return oCommand;
    }
    if (eKind == CMD_Wall || eKind == CMD_Break || eKind == CMD_Face || eKind == CMD_Edm || eKind == CMD_Instrument)
    {
        return ParseTunnel(eKind, vstrWords, strUsage, strLine);
    }
    if (eKind == CMD_Setup)
    {
        return ParseSetup(vstrWords, strUsage, strLine);
    }
    if (eKind == CMD_Panel)
    {
        return ParsePanel(vstrWords, strUsage, strLine);
    }
    if (eKind == CMD_Cad)
    {
        return ParseCad(vstrWords, strUsage, strLine);
    }
    if (eKind == CMD_Capability)
    {
        // Compared as text after Upper, hence the capital X. 0x800000 is 8388608, but the same
        // value typed in decimal is not taken. A double holds these whole numbers exactly.
        const std::pair<const char*, double> aBits[] = {{"2", 2.0}, {"8", 8.0}, {"16", 16.0}, {"0X800000", 8388608.0}};
        const std::string strBit = vstrWords.size() == 2 ? Upper(vstrWords[0]) : std::string();
        const std::string strState = vstrWords.size() == 2 ? Upper(vstrWords[1]) : std::string();
        for (const auto& [pszBit, dBit] : aBits)
        {
            if (strBit == pszBit && (strState == "ON" || strState == "OFF"))
            {
                oCommand.m_strName = strState;
                oCommand.m_vdNumbers.push_back(dBit);
                return oCommand;
            }
        }
        return Invalid(strUsage, strLine);
    }
    if (eKind == CMD_Search)
    {
        // ON or OFF is accepted only behind a full window, so it is taken off first and the count
        // test then sees five words. SEARCH 2 0 100 20 20 ON leaves five numbers and SEARCH 1
        // leaves one; two to four are refused here, although the row in WORLD_ARGUMENTS would let
        // them pass.
        if (vstrWords.size() == 6 && (Upper(vstrWords.back()) == "ON" || Upper(vstrWords.back()) == "OFF"))
        {
            oCommand.m_strName = Upper(vstrWords.back());
            vstrWords.pop_back();
        }
        if (vstrWords.size() != 1 && vstrWords.size() != 5)
        {
            return Invalid(strUsage, strLine);
        }
    }
    // Answered before the numbers are read, where the word AUTO would not pass. The command then
    // has a name and no number, while AUTOMATION 5 has a number and no name.
    if (eKind == CMD_Automation && vstrWords.size() == 1 && Upper(vstrWords.front()) == "AUTO")
    {
        oCommand.m_strName = "AUTO";
        return oCommand;
    }
    // The first word becomes the name as typed, even if it looks like a number. It is removed so
    // that the counts and indices in WORLD_ARGUMENTS apply to the numbers alone.
    if (eKind == CMD_Station || eKind == CMD_Target || eKind == CMD_Aim || eKind == CMD_QuickCode)
    {
        if (vstrWords.empty())
        {
            return Invalid(strUsage, strLine);
        }
        oCommand.m_strName = vstrWords.front();
        vstrWords.erase(vstrWords.begin());
    }
    if (!oCommand.TakeFirstWord(vstrWords))
    {
        return Invalid(eKind == CMD_Rover ? std::string("usage: ") + ROVER_USAGE : strUsage, strLine);
    }
    // TakeFirstWord has just set m_eRover, which serves as the index here, so the rows of
    // ROVER_ARGUMENTS have to follow the order of its values. ROVER must not get a row in
    // WORLD_ARGUMENTS as well, because the loop below would put that row in place of the one for
    // the form.
    const WorldArgumentsS* poArguments = eKind == CMD_Rover ? &ROVER_ARGUMENTS[oCommand.m_eRover] : nullptr;
    for (const WorldArgumentsS& oArguments : WORLD_ARGUMENTS)
    {
        poArguments = oArguments.eKind == eKind ? &oArguments : poArguments;
    }
    if (vstrWords.size() < poArguments->nMin || vstrWords.size() > poArguments->nMax)
    {
        return Invalid(eKind == CMD_Rover ? std::string("usage: ") + ROVER_USAGE : strUsage, strLine);
    }
    for (const std::string& strWord : vstrWords)
    {
        const std::optional<double> oNumber = UTL::ReadNumber(strWord);
        if (!oNumber)
        {
            return Invalid("not a number: " + Shown(strWord, strWord.size(), MAX_SHOWN_WORD) + "; " + strUsage, strLine);
        }
        oCommand.m_vdNumbers.push_back(*oNumber);
    }
    const int nCheck = poArguments->nNotNegative;
    // The size comparison covers optional values: PRISM 10 20 5 has nothing at index 3 and passes,
    // while PRISM 10 20 5 -1 is refused.
    if (nCheck >= 0 && static_cast<size_t>(nCheck) < oCommand.m_vdNumbers.size() && oCommand.m_vdNumbers[nCheck] < 0.0)
    {
        return Invalid(std::string(poArguments->pszNotNegative) + " cannot be negative", strLine);
    }
    // With a radius the height is measured slant to the antenna's rim, which it cannot be shorter than.
    if (eKind == CMD_Rover && oCommand.m_eRover == ROVER_Grid && oCommand.m_vdNumbers.size() == 5 &&
        (oCommand.m_vdNumbers[4] < 0.0 || oCommand.m_vdNumbers[3] < oCommand.m_vdNumbers[4]))
    {
        return Invalid("the antenna's radius is not negative and not longer than the slant height", strLine);
    }
    if (eKind == CMD_Rover && oCommand.m_eRover == ROVER_Geo &&
        (std::fabs(oCommand.m_vdNumbers[0]) > 90.0 || std::fabs(oCommand.m_vdNumbers[1]) > 180.0))
    {
        return Invalid("the latitude lies within 90 and the longitude within 180 degrees", strLine);
    }
    if (eKind == CMD_Errors)
    {
        const std::vector<double>& vd = oCommand.m_vdNumbers;
        if (vd[2] < 0.0 || vd[3] < 0.0)
        {
            return Invalid("a standard deviation cannot be negative", strLine);
        }
        // A negative seed has been refused above through the row's index 4. What passes is a whole
        // number up to the largest 32-bit unsigned value, so it can be turned into such a type
        // without loss.
        if (vd[4] != std::floor(vd[4]) || vd[4] > 4294967295.0)
        {
            return Invalid("the seed is a whole number; " + strUsage, strLine);
        }
    }
    if (eKind == CMD_Averaging && oCommand.m_vdNumbers[0] != 0.0 && oCommand.m_vdNumbers[0] != 1.0 &&
        oCommand.m_vdNumbers[0] != 2.0)
    {
        return Invalid("the averaging is 0, 1 or 2; " + strUsage, strLine);
    }
    if (eKind == CMD_Rod)
    {
        return CheckRod(oCommand, strLine);
    }
    // The range is half open: 399.9999 passes, while 400 does not, being the same direction as 0.
    if (eKind == CMD_Turn && (oCommand.m_vdNumbers[0] < 0.0 || oCommand.m_vdNumbers[0] >= 400.0 ||
                              oCommand.m_vdNumbers[1] < 0.0 || oCommand.m_vdNumbers[1] >= 400.0))
    {
        return Invalid("Hz and V lie from 0 up to 400 gon; " + strUsage, strLine);
    }
    // These values travel as doubles but stand for whole numbers. Negative ones have been refused
    // through index 0 of their rows, and the limit of 1e9 keeps the rest within a 32-bit int.
    if ((eKind == CMD_MapKey || eKind == CMD_PageKey || eKind == CMD_Menu || eKind == CMD_QuickCode) &&
        (oCommand.m_vdNumbers[0] != std::floor(oCommand.m_vdNumbers[0]) || oCommand.m_vdNumbers[0] > 1e9))
    {
        return Invalid(std::string(eKind == CMD_Menu ? "the entry" : eKind == CMD_QuickCode ? "the kind" : "the key") +
                           " is a whole number; " + strUsage,
                       strLine);
    }
    return oCommand;
}

HostCommandC HostCommandC::CheckRod(HostCommandC oCommand, const std::string& strLine)
{
    const std::vector<double>& vd = oCommand.m_vdNumbers;
    // A negative tilt has already been refused through the ROD row; 100 gon is a right angle.
    if (vd[4] >= 100.0)
    {
        return Invalid("the tilt lies below 100 gon", strLine);
    }
    // Stated as what must hold and then negated, so that a value that is not a number is refused
    // too: every such comparison with it is false.
    if (!(vd[6] > 0.0 && vd[5] > vd[6]))
    {
        return Invalid("the rod needs L > d12 > 0", strLine);
    }
    if (vd.size() > 7 && !(vd[7] > 0.0 && vd[6] > vd[7]))
    {
        return Invalid("the rod needs d12 > d13 > 0", strLine);
    }
    return oCommand;
}

// The id of the tie point goes into the name and the rest into one flat list, whose length tells
// what was given: 1 the method alone, 3 with height and constant, 5 the method and four
// deviations, 7 all of them. SETUP 2 P1 1.5 0 SIGMA 0.01 0.01 0.01 0.001 gives P1 and seven
// numbers.
HostCommandC HostCommandC::ParseSetup(const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                      const std::string& strLine)
{
    HostCommandC oCommand(CMD_Setup);
    std::vector<std::string> vstrRest = vstrWords;
    const auto itSigma = std::find_if(vstrRest.begin(), vstrRest.end(),
                                      [](const std::string& strWord) { return Upper(strWord) == "SIGMA"; });
    // The words behind SIGMA and the flag are taken before the erase, which makes itSigma
    // unusable. Without SIGMA the iterator is end(), which must not be stepped on, so the range
    // starts at end() and is empty.
    std::vector<std::string> vstrSigma(itSigma == vstrRest.end() ? itSigma : itSigma + 1, vstrRest.end());
    const bool bSigma = itSigma != vstrRest.end();
    vstrRest.erase(itSigma, vstrRest.end());
    // The method, then the tie point's id and, with it, its reflector height and constant.
    if (vstrRest.empty() || vstrRest.size() == 3 || vstrRest.size() > 4 || (bSigma && vstrSigma.size() != 4))
    {
        return Invalid(strUsage, strLine);
    }
    // Taking out the id leaves numbers only, the method still in front: 2 P1 1.5 0 becomes 2 1.5
    // 0. An id without height and constant is allowed and leaves the method alone.
    if (vstrRest.size() > 1)
    {
        oCommand.m_strName = vstrRest[1];
        vstrRest.erase(vstrRest.begin() + 1);
    }
    vstrRest.insert(vstrRest.end(), vstrSigma.begin(), vstrSigma.end());
    for (const std::string& strWord : vstrRest)
    {
        const std::optional<double> oNumber = UTL::ReadNumber(strWord);
        if (!oNumber)
        {
            return Invalid("not a number: " + Shown(strWord, strWord.size(), MAX_SHOWN_WORD) + "; " + strUsage, strLine);
        }
        oCommand.m_vdNumbers.push_back(*oNumber);
    }
    const double dMethod = oCommand.m_vdNumbers.front();
    if (dMethod != std::floor(dMethod) || dMethod < 0.0 || dMethod > 99.0)
    {
        return Invalid("the method is a whole number; " + strUsage, strLine);
    }
    return oCommand;
}

// Reads WALL, BREAK, FACE and EDM, and passes INSTRUMENT on. For the first three OFF becomes the
// name while words and numbers stay empty, so code that runs them has to look at the name before
// it indexes either list.
HostCommandC HostCommandC::ParseTunnel(KindE eKind, const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                       const std::string& strLine)
{
    HostCommandC oCommand(eKind);
    if (eKind == CMD_Instrument)
    {
        return ParseInstrument(vstrWords, strUsage, strLine);
    }
    if (eKind != CMD_Edm && vstrWords.size() == 1 && Upper(vstrWords.front()) == "OFF")
    {
        oCommand.m_strName = "OFF";
        return oCommand;
    }
    if (eKind == CMD_Wall)
    {
        // A device is looked for only when there are three words. Two words get the default
        // appended, so a WALL that is not OFF leaves here with exactly three: job, layer and
        // device.
        const bool bDevice = vstrWords.size() == 3 && std::find(std::begin(WALL_DEVICES), std::end(WALL_DEVICES),
                                                                vstrWords[2]) != std::end(WALL_DEVICES);
        if (vstrWords.size() != 2 && !bDevice)
        {
            return Invalid(strUsage, strLine);
        }
        oCommand.m_vstrWords = vstrWords;
        if (!bDevice)
        {
            oCommand.m_vstrWords.emplace_back(WALL_DEVICES[0]);
        }
        return oCommand;
    }
    if (eKind == CMD_Edm)
    {
        // Gives the position of a word in the list, or the length of the list when the word is
        // absent or unknown. That length is no valid index, so it has to be compared with
        // std::ssize before use.
        const auto Index = [&vstrWords](size_t nWord, const auto& aWords) {
            const std::string strWord = nWord < vstrWords.size() ? Upper(vstrWords[nWord]) : std::string();
            return static_cast<int>(std::find(std::begin(aWords), std::end(aWords), strWord) - std::begin(aWords));
        };
        // The distance measuring alone keeps the EDM's kind (kind 0); FAST is short for
        // FASTTRACKING.
        const int nKind = Index(0, EDM_KINDS);
        // A first word that is no kind has to be the mode, which then sits at 0 instead of 1. EDM
        // IR FAST stores 2 and 3, EDM TRACKING stores 0 and 2, and EDM RL stores 3 and 0.
        const size_t nModeWord = nKind == std::ssize(EDM_KINDS) ? 0 : 1;
        const std::string strMode = nModeWord < vstrWords.size() && Upper(vstrWords[nModeWord]) == "FAST"
                                        ? std::string("FASTTRACKING")
                                        : std::string();
        // Two failures are kept apart: -1 says that no mode word was given and turns into a stored
        // 0, while the length of EDM_MODES says that the word is unknown and is refused below.
        const int nMode = !strMode.empty() ? static_cast<int>(std::find(std::begin(EDM_MODES), std::end(EDM_MODES),
                                                                          strMode) - std::begin(EDM_MODES))
                          : vstrWords.size() == nModeWord + 1 ? Index(nModeWord, EDM_MODES)
                                                              : -1;
        if (vstrWords.empty() || vstrWords.size() > nModeWord + 1 || nMode == std::ssize(EDM_MODES) ||
            (nModeWord == 0 && nMode < 0))
        {
            return Invalid(strUsage, strLine);
        }
        oCommand.m_vdNumbers = {nModeWord == 0 ? 0.0 : static_cast<double>(EDM_KIND_VALUES[nKind]),
                                static_cast<double>(nMode + 1)};
        return oCommand;
    }
    // Only BREAK and FACE are left at this point. The exact count allows the range test further
    // down to read the first four numbers of a BREAK.
    const size_t nCount = eKind == CMD_Break ? 5 : 1;
    if (vstrWords.size() != nCount)
    {
        return Invalid(strUsage, strLine);
    }
    for (const std::string& strWord : vstrWords)
    {
        const std::optional<double> oNumber = UTL::ReadNumber(strWord);
        if (!oNumber)
        {
            return Invalid("not a number: " + Shown(strWord, strWord.size(), MAX_SHOWN_WORD) + "; " + strUsage, strLine);
        }
        oCommand.m_vdNumbers.push_back(*oNumber);
    }
    const std::vector<double>& vd = oCommand.m_vdNumbers;
    // Equal ends are let through. A chainage may be negative, a position along the profile may
    // not, and the offset at index 4 may have either sign.
    if (eKind == CMD_Break && (vd[0] > vd[1] || vd[2] > vd[3] || vd[2] < 0.0))
    {
        return Invalid("a break's ranges run from the smaller to the larger value, along the profile from 0; " + strUsage,
                       strLine);
    }
    return oCommand;
}

// Takes pairs of key and value in any order. An odd count is refused first, because the step of
// two would read past the end at a key without a value. Accepted pairs are stored flat as text,
// the key at each even position and its value behind it; a key given twice is stored twice.
HostCommandC HostCommandC::ParseInstrument(const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                           const std::string& strLine)
{
    HostCommandC oCommand(CMD_Instrument);
    if (vstrWords.empty() || vstrWords.size() % 2 != 0)
    {
        return Invalid(strUsage, strLine);
    }
    for (size_t n = 0; n < vstrWords.size(); n += 2)
    {
        const std::string strKey = Upper(vstrWords[n]);
        // A name keeps its case, while the other values are raised so that on and ON count alike.
        const std::string strValue = strKey == "NAME" ? vstrWords[n + 1] : Upper(vstrWords[n + 1]);
        const bool bSwitch = strKey == "TRACKING" || strKey == "SCANNER" || strKey == "MEASMODES" || strKey == "CONNECTED" ||
                             strKey == "VIDEO" || strKey == "MOTORISED";
        // Under a key other than MODEL the optional stays empty and bModel is false, so the single
        // test below refuses unknown keys as well as bad values. The number serves the check only;
        // what is stored is the text of the value.
        const std::optional<double> oModel = strKey == "MODEL" ? UTL::ReadNumber(strValue) : std::nullopt;
        const bool bModel = oModel && *oModel >= 0.0 && *oModel == std::floor(*oModel) && *oModel < 1e9;
        if (!(bModel || strKey == "NAME" || (bSwitch && (strValue == "ON" || strValue == "OFF"))))
        {
            return Invalid(strUsage, strLine);
        }
        oCommand.m_vstrWords.push_back(strKey);
        oCommand.m_vstrWords.push_back(strValue);
    }
    return oCommand;
}

// The words are a kind, a name and then triples of numbers. LINE L1 0 0 0 10 5 0 has eight words,
// so six numbers and two vertices, which is what a line takes. HostCad::Run depends on these
// checks: it groups the numbers by three without counting them and draws whatever is neither POINT
// nor LINE as a polyline.
HostCommandC HostCommandC::ParseCad(const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                    const std::string& strLine)
{
    // The vertices a kind takes: a point one, a line two, a polyline two or more.
    const struct
    {
        const char* pszKind;
        size_t nMin;
        // SIZE_MAX leaves the polyline without an upper limit, so one comparison serves all three
        // kinds.
        size_t nMax;
    } aKinds[] = {{"POINT", 1, 1}, {"LINE", 2, 2}, {"POLYLINE", 2, SIZE_MAX}};
    HostCommandC oCommand(CMD_Cad);
    const std::string strKind = vstrWords.empty() ? std::string() : Upper(vstrWords.front());
    const auto itKind = std::find_if(std::begin(aKinds), std::end(aKinds),
                                     [&strKind](const auto& oKind) { return strKind == oKind.pszKind; });
    if (itKind == std::end(aKinds) || vstrWords.size() < 2)
    {
        return Invalid(strUsage, strLine);
    }
    // The test above makes sure of two words; with fewer this unsigned subtraction would wrap to a
    // huge count.
    const size_t nNumbers = vstrWords.size() - 2;
    if (nNumbers % 3 != 0 || nNumbers / 3 < itKind->nMin || nNumbers / 3 > itKind->nMax)
    {
        return Invalid("a vertex is E N H: a point has one, a line two, a polyline two or more; " + strUsage, strLine);
    }
    oCommand.m_strText = strKind;
    oCommand.m_strName = vstrWords[1];
    for (size_t n = 2; n < vstrWords.size(); ++n)
    {
        const std::optional<double> oValue = UTL::ReadNumber(vstrWords[n]);
        // The separate test for a finite value keeps infinities and values that are not numbers
        // out of the drawing, whatever the reader lets through.
        if (!oValue || !std::isfinite(*oValue))
        {
            return Invalid("not a number: " + Shown(vstrWords[n], vstrWords[n].size(), MAX_SHOWN_WORD) + "; " + strUsage,
                           strLine);
        }
        oCommand.m_vdNumbers.push_back(*oValue);
    }
    return oCommand;
}

HostCommandC HostCommandC::ParsePanel(const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                      const std::string& strLine)
{
    HostCommandC oCommand(CMD_Panel);
    if (vstrWords.size() == 1 && Upper(vstrWords.front()) == "OFF")
    {
        oCommand.m_strName = "OFF";
        return oCommand;
    }
    if (vstrWords.size() != 9)
    {
        return Invalid(strUsage, strLine);
    }
    for (const std::string& strWord : vstrWords)
    {
        const std::optional<double> oValue = UTL::ReadNumber(strWord);
        if (!oValue || !std::isfinite(*oValue))
        {
            return Invalid(strUsage, strLine);
        }
        oCommand.m_vdNumbers.push_back(*oValue);
    }
    const std::vector<double>& vd = oCommand.m_vdNumbers;
    // Two edges from the first corner; half the length of their cross product is the area. The
    // corners 0 0 0, 4 0 0 and 0 3 0 give the edges (4, 0, 0) and (0, 3, 0), the product (0, 0,
    // 12) and an area of 6.
    const double adA[3] = {vd[3] - vd[0], vd[4] - vd[1], vd[5] - vd[2]};
    const double adB[3] = {vd[6] - vd[0], vd[7] - vd[1], vd[8] - vd[2]};
    const double dArea = 0.5 * std::sqrt(std::pow(adA[1] * adB[2] - adA[2] * adB[1], 2) +
                                         std::pow(adA[2] * adB[0] - adA[0] * adB[2], 2) +
                                         std::pow(adA[0] * adB[1] - adA[1] * adB[0], 2));
    // Corners that coincide or lie on one line define no plane. Rounding can leave their area
    // slightly above 0, so the comparison is with a millionth of a square metre and not with 0.
    if (dArea < 1e-6)
    {
        return Invalid("the panel's corners span no area", strLine);
    }
    return oCommand;
}

// Stores a single number whatever the setting, and the name tells how to read it: EN is 0, NE is
// 1, and for the others it is the digit typed.
HostCommandC HostCommandC::ParseSetting(const std::vector<std::string>& vstrWords, const std::string& strLine)
{
    if (vstrWords.size() != 2)
    {
        return Invalid(SETTING_USAGE, strLine);
    }
    HostCommandC oCommand(CMD_Setting);
    oCommand.m_strName = Upper(vstrWords[0]);
    const std::string strValue = Upper(vstrWords[1]);
    if (oCommand.m_strName == "COORDINATES" && (strValue == "EN" || strValue == "NE"))
    {
        oCommand.m_vdNumbers.push_back(strValue == "EN" ? 0.0 : 1.0);
        return oCommand;
    }
    const auto itSetting = std::find_if(std::begin(NUMBER_SETTINGS), std::end(NUMBER_SETTINGS),
                                        [&](const NumberSettingS& o) { return oCommand.m_strName == o.pszName; });
    // Only one character from 0 up to the setting's limit passes: DIRECTION 3 is taken, while 4,
    // 03 and 1.0 are not. The search result has to be tested first, because the last comparison
    // reads the limit through it.
    if (itSetting == std::end(NUMBER_SETTINGS) || strValue.size() != 1 || strValue[0] < '0' ||
        strValue[0] > '0' + itSetting->nMost)
    {
        return Invalid(SETTING_USAGE, strLine);
    }
    oCommand.m_vdNumbers.push_back(static_cast<double>(strValue[0] - '0'));
    return oCommand;
}

// Works on the text after the command and not on its words, because RAW keeps the blanks inside
// its text. RAW is tried first, then the protocols, then the words that take numbers.
HostCommandC HostCommandC::ParseGauge(const std::string& strRest, const std::string& strLine)
{
    // Without a blank find_first_of gives npos, the largest value, which min turns into the
    // length. A word on its own, as in GAUGE TURN, is then taken whole and leaves an empty text.
    const size_t nWordEnd = std::min(strRest.find_first_of(" \t"), strRest.size());
    HostCommandC oCommand(CMD_Gauge);
    oCommand.m_strName = Upper(strRest.substr(0, nWordEnd));
    size_t nText = nWordEnd;
    while (nText < strRest.size() && IsBlank(strRest[nText]))
    {
        ++nText;
    }
    const std::string strText = strRest.substr(nText);
    if (oCommand.m_strName == "RAW")
    {
        // Parse has already cut blanks off the end of the line, so a raw text that is to end in a
        // blank has to write it as \x20.
        const std::optional<std::string> oBytes = ReadEscapes(strText);
        if (!oBytes || oBytes->empty())
        {
            return Invalid("GAUGE RAW takes a text; its escapes are \\r \\n \\t \\\\ and \\xHH", strLine);
        }
        oCommand.m_strText = *oBytes;
        return oCommand;
    }
    if (std::find(std::begin(GAUGE_PROTOCOLS), std::end(GAUGE_PROTOCOLS), oCommand.m_strName) != std::end(GAUGE_PROTOCOLS))
    {
        oCommand.m_strText = strText.empty() ? std::string("RS232") : strText;
        return oCommand;
    }
    const auto itWord = std::find_if(std::begin(GAUGE_WORDS), std::end(GAUGE_WORDS),
                                     [&oCommand](const GaugeWordS& oWord) { return oCommand.m_strName == oWord.pszWord; });
    if (itWord == std::end(GAUGE_WORDS))
    {
        return Invalid(GAUGE_USAGE, strLine);
    }
    const std::string strUsage = std::string("usage: ") + itWord->pszUsage;
    const std::vector<std::string> vstrWords = SplitWords(strText);
    if (vstrWords.size() < itWord->nMin || vstrWords.size() > itWord->nMax)
    {
        return Invalid(strUsage, strLine);
    }
    for (const std::string& strWord : vstrWords)
    {
        const std::optional<double> oNumber = UTL::ReadNumber(strWord);
        if (!oNumber)
        {
            return Invalid("not a number: " + Shown(strWord, strWord.size(), MAX_SHOWN_WORD) + "; " + strUsage, strLine);
        }
        oCommand.m_vdNumbers.push_back(*oNumber);
    }
    const std::vector<double>& vd = oCommand.m_vdNumbers;
    // The cant may have either sign, so its size is compared: a gauge of 1435 goes with a cant of
    // -150 but not with one of 1435.
    if (oCommand.m_strName == "TRACK" && (vd[0] <= 0.0 || std::fabs(vd[1]) >= vd[0]))
    {
        return Invalid("the gauge is above 0 and the cant smaller than the gauge", strLine);
    }
    if (oCommand.m_strName == "HEAD" && vd[0] < 0.0)
    {
        return Invalid("the head cannot be negative", strLine);
    }
    return oCommand;
}

// Moves a leading word out of the list and into the command, so that only numbers remain to be
// counted. It returns false when FIX or SENSOR has no word or an unknown one; for kinds other than
// these and ROVER it changes nothing and returns true.
bool HostCommandC::TakeFirstWord(std::vector<std::string>& vstrWords)
{
    const std::string strFirst = vstrWords.empty() ? std::string() : Upper(vstrWords.front());
    switch (m_eKind)
    {
    case CMD_Rover:
        // The word of ROVER is optional. Anything but GEO or MOVE is taken as the first
        // coordinate, so this case does not fail; a misspelt word is refused later by the count or
        // as no number.
        m_eRover = strFirst == "GEO" ? ROVER_Geo : strFirst == "MOVE" ? ROVER_Move : ROVER_Grid;
        break;
    case CMD_Fix:
        m_strName = strFirst;
        if (std::find(std::begin(FIX_WORDS), std::end(FIX_WORDS), strFirst) == std::end(FIX_WORDS))
        {
            return false;
        }
        break;
    case CMD_Sensor:
        m_strName = strFirst;
        if (strFirst != "TPS" && strFirst != "GNSS")
        {
            return false;
        }
        break;
    default:
        return true;
    }
    // The grid form has no word to take off, since its first entry is already a coordinate. In
    // every other case that gets here a word was recognised, so the list is not empty and the
    // erase is valid.
    if (m_eKind != CMD_Rover || m_eRover != ROVER_Grid)
    {
        vstrWords.erase(vstrWords.begin());
    }
    return true;
}

std::string HostCommandC::GetHelp()
{
    // The key lines are written out because keys are read by GUI::KeyC and have no row in
    // HOST_COMMANDS. Their texts start in the same column as the padded rows below, so a change of
    // width has to be made in both places.
    std::string strHelp = "commands (one a line; words in any case):\n"
                          "  F1 ... F6, SHIFT F1 ... SHIFT F6   a function key\n"
                          "  ESC                                back\n"
                          "  ENTER, UP, DOWN, LEFT, RIGHT       the navigation keys\n"
                          "  TEXT <value>                       types the value into the focused line\n"
                          "  SELECT <id>                        chooses the list entry with that id\n";
    for (const HostCommandDefS& oDef : HOST_COMMANDS)
    {
        const std::string strUsage = oDef.pszUsage;
        // Fills the usage up to 35 characters: DUMP gets 31 blanks. A usage of 35 or more gets one
        // blank, and testing the size first keeps the unsigned subtraction from wrapping.
        strHelp += "  " + strUsage + std::string(strUsage.size() < 35 ? 35 - strUsage.size() : 1, ' ') + oDef.pszHelp + "\n";
    }
    return strHelp + "At a terminal the keys themselves may be pressed, each followed by Enter;\n"
                     "Enter alone is ENTER.\n";
}

std::string HostCommandC::Shown(const std::string& strLine)
{
    return Shown(strLine, strLine.size(), MAX_SHOWN);
}

// Makes control characters visible and cuts the text once nMaxShown bytes are out. nBytes is
// handed in because strLine may be only the start of a longer line, as in TooLong; it appears only
// when the text is cut.
std::string HostCommandC::Shown(const std::string& strLine, size_t nBytes, size_t nMaxShown)
{
    std::string strOut;
    for (size_t n = 0; n < strLine.size(); ++n)
    {
        // Tested before another byte is added and only while bytes are left, so a plain text of
        // exactly nMaxShown bytes comes back whole, with no mark. A control character just before
        // the limit can take the output one byte over it.
        if (strOut.size() >= nMaxShown)
        {
            // The rest of a character cut in two (at most three bytes; more are no UTF-8).
            for (int nMore = 0; nMore < 3 && n < strLine.size() && (static_cast<unsigned char>(strLine[n]) & 0xC0) == 0x80;
                 ++nMore)
            {
                strOut += strLine[n++];
            }
            return strOut + "... (" + std::to_string(nBytes) + " bytes)";
        }
        const unsigned char uc = static_cast<unsigned char>(strLine[n]);
        if (uc < 0x20 || uc == 0x7f)
        {
            strOut += '^';
            strOut += static_cast<char>(uc ^ 0x40);
        }
        else
        {
            strOut += strLine[n];
        }
    }
    return strOut;
}

HostCommandC HostCommandC::ParseConfigSet(const std::string& strRest, const std::string& strLine)
{
    static const char* const s_pszUsage = "usage: CONFIGSET <application> <number> <name> [FROM <number>]";
    const std::optional<std::vector<std::string>> oWords = SplitQuotedWords(strRest);
    // Three words, or five with FROM as the fourth. Four are refused, as FROM would lack its
    // number, and so is a quote that is not closed. The size is tested before the fourth word is
    // read.
    if (!oWords || (oWords->size() != 3 && oWords->size() != 5) || (oWords->size() == 5 && Upper((*oWords)[3]) != "FROM"))
    {
        return Invalid(s_pszUsage, strLine);
    }
    HostCommandC oCommand(CMD_ConfigSet);
    // Visits the positions that hold numbers and steps over the name at 2 and FROM at 3; position
    // 4 is skipped in the short form. CONFIGSET 5 2 "My set" FROM 1 stores 5, 2 and 1 with the
    // name My set, so a third number means that another set is copied.
    for (size_t n : {size_t(0), size_t(1), size_t(4)})
    {
        if (n >= oWords->size())
        {
            continue;
        }
        const std::optional<double> oNumber = UTL::ReadNumber((*oWords)[n]);
        if (!oNumber || *oNumber < 1.0 || *oNumber != std::floor(*oNumber) || *oNumber > 1e9)
        {
            return Invalid("not a number from 1: " + Shown((*oWords)[n], (*oWords)[n].size(), MAX_SHOWN_WORD) + "; " +
                               s_pszUsage,
                           strLine);
        }
        oCommand.m_vdNumbers.push_back(*oNumber);
    }
    oCommand.m_strName = (*oWords)[2];
    return oCommand;
}

// The bytes of RAW, two hex digits each; the first word that is none, else empty.
std::string HostCommandC::ReadRawBytes(const std::vector<std::string>& vstrWords, std::string& strBytes)
{
    for (const std::string& strByte : vstrWords)
    {
        unsigned int unByte = 0;
        // For an unsigned value from_chars takes no sign, blank or 0x in front and stops at the
        // first character that is no hex digit. The end pointer therefore has to be compared as
        // well: 1F is read as 31, while 1G stops after one character and is returned as the bad
        // word.
        const auto oResult = std::from_chars(strByte.data(), strByte.data() + strByte.size(), unByte, 16);
        if (strByte.size() != 2 || oResult.ec != std::errc() || oResult.ptr != strByte.data() + strByte.size())
        {
            return strByte;
        }
        strBytes += static_cast<char>(unByte);
    }
    return std::string();
}

// Checks the form of the subcommand and leaves the values alone: the words behind it go on as text
// in m_vstrWords, in the case typed. SEQ and DELAY are thus tested for having one word, not for
// its being a number.
HostCommandC HostCommandC::ParseMpc(const std::string& strRest, const std::string& strLine)
{
    static const char* const s_pszUsage =
        "usage: MPC ON <RS232|LX24|LX25|LX2400> | OFF | SEND <message> [<value> ...] | SEQ <n> | REPEAT | "
        "RAW <hex byte> ... | DELAY <ms> | ANSWER <command> <reply> [<value> ...]";
    HostCommandC oCommand(CMD_Mpc);
    std::optional<std::vector<std::string>> oWords = SplitQuotedWords(strRest);
    if (!oWords)
    {
        return Invalid("a text in double quotes is not closed; " + std::string(s_pszUsage), strLine);
    }
    std::vector<std::string>& vstrWords = *oWords;
    if (vstrWords.empty())
    {
        return Invalid(s_pszUsage, strLine);
    }
    oCommand.m_strName = Upper(vstrWords.front());
    vstrWords.erase(vstrWords.begin());
    const std::string& strWhat = oCommand.m_strName;
    static const char* const s_apszPorts[] = {"RS232", "LX24", "LX25", "LX2400"};
    // The port is compared as typed, so rs232 is not taken. The size test has to come first,
    // because front() on an empty list is undefined.
    const bool bPort = vstrWords.size() == 1 &&
                       std::find(std::begin(s_apszPorts), std::end(s_apszPorts), vstrWords.front()) != std::end(s_apszPorts);
    const bool bValid = (strWhat == "ON" && bPort) || ((strWhat == "OFF" || strWhat == "REPEAT") && vstrWords.empty()) ||
                        ((strWhat == "SEQ" || strWhat == "DELAY") && vstrWords.size() == 1) ||
                        (strWhat == "SEND" && !vstrWords.empty()) || (strWhat == "ANSWER" && vstrWords.size() >= 2) ||
                        (strWhat == "RAW" && !vstrWords.empty());
    if (!bValid)
    {
        return Invalid(s_pszUsage, strLine);
    }
    if (strWhat == "RAW")
    {
        // The converted bytes go into m_strText, while the hex words themselves also stay in
        // m_vstrWords.
        const std::string strBad = ReadRawBytes(vstrWords, oCommand.m_strText);
        if (!strBad.empty())
        {
            return Invalid("MPC RAW takes bytes as two hex digits each: " + Shown(strBad, strBad.size(), MAX_SHOWN_WORD),
                           strLine);
        }
    }
    oCommand.m_vstrWords = vstrWords;
    return oCommand;
}

// Follows the same plan as ParseMpc with subcommands of its own: the first word in upper case
// becomes the name, the others are counted and stored as text, and only RAW is converted to bytes.
HostCommandC HostCommandC::ParseGms(const std::string& strRest, const std::string& strLine)
{
    static const char* const s_pszUsage =
        "usage: GMS ON <RS232|LX24|LX25|LX2400> [<peer class>] | OFF | SEND <message> [<value> ...] | SEQ <n> | "
        "REPEAT | RAW <hex byte> ... | TARGET [NEW] [<dE> <dN>] [3D] | GNSS PRISM [<dE> <dN>] | GNSS <E> <N> <H> | "
        "GNSS NONE | ACCURACY <position> <height>";
    HostCommandC oCommand(CMD_Gms);
    std::optional<std::vector<std::string>> oWords = SplitQuotedWords(strRest);
    if (!oWords || oWords->empty())
    {
        return Invalid(s_pszUsage, strLine);
    }
    std::vector<std::string>& vstrWords = *oWords;
    oCommand.m_strName = Upper(vstrWords.front());
    vstrWords.erase(vstrWords.begin());
    const std::string& strWhat = oCommand.m_strName;
    static const char* const s_apszPorts[] = {"RS232", "LX24", "LX25", "LX2400"};
    // One word is the port alone, two are the port and the peer class. The class is passed on
    // without being compared with anything.
    const bool bPort = !vstrWords.empty() && vstrWords.size() <= 2 &&
                       std::find(std::begin(s_apszPorts), std::end(s_apszPorts), vstrWords.front()) != std::end(s_apszPorts);
    // Only the counts are tested for most subcommands. TARGET takes up to four words, enough for
    // NEW, two offsets and 3D. GNSS takes one to three, which covers NONE, PRISM with or without
    // two offsets, and E N H.
    const bool bValid = (strWhat == "ON" && bPort) || ((strWhat == "OFF" || strWhat == "REPEAT") && vstrWords.empty()) ||
                        (strWhat == "SEQ" && vstrWords.size() == 1) || (strWhat == "SEND" && !vstrWords.empty()) ||
                        (strWhat == "RAW" && !vstrWords.empty()) || (strWhat == "TARGET" && vstrWords.size() <= 4) ||
                        (strWhat == "GNSS" && !vstrWords.empty() && vstrWords.size() <= 3) ||
                        (strWhat == "ACCURACY" && vstrWords.size() == 2);
    if (!bValid)
    {
        return Invalid(s_pszUsage, strLine);
    }
    if (strWhat == "RAW")
    {
        const std::string strBad = ReadRawBytes(vstrWords, oCommand.m_strText);
        if (!strBad.empty())
        {
            return Invalid("GMS RAW takes bytes as two hex digits each: " + Shown(strBad, strBad.size(), MAX_SHOWN_WORD),
                           strLine);
        }
    }
    oCommand.m_vstrWords = vstrWords;
    return oCommand;
}
