#pragma once
#include "HostCommandC.h"
#include "KeyScriptC.h"

#include "ABLPorts/SerialPortServiceC.h"
#include "ODM/JobInfoC.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GUI
{
class MessageDialogC;
class KeyC;
}

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
}

// What the host is asked to do.
struct HostOptionsS
{
    std::string strDataFolder;
    std::vector<std::string> vstrLibraries;
    long lApplicationId = 0;
    std::string strKeyScript;
    bool bJson = false;
    // Where the screens also go as JSON lines, whichever way they are shown (none: empty).
    std::string strJsonCopy;
    std::string strTextFolder;
    std::string strLibraryFolder;
    // Framework job kinds whose current job is locked / whose job management is in error
    // from the start, so that the pages can be seen as they are then.
    std::vector<long> vlLockedJobKinds;
    std::vector<long> vlJobKindsInError;
    // The job made the current measuring job before the start (none: empty), and its device.
    std::string strMeasJob;
    unsigned long ulMeasDevice = 1;
    // The same for the framework's data job.
    std::string strDataJob;
    unsigned long ulDataDevice = 1;
    // The free bytes a device reports instead of its folder's, by device.
    std::vector<std::pair<unsigned long, unsigned long long>> vFreeSpace;
    // Standard error also carries the log's notes, debug lines (when the log takes them) and
    // assertions, not only errors.
    bool bVerbose = false;
    // The measuring sensor at the start: the total station, or the GNSS receiver.
    bool bGnss = false;
    // The total station scans from the start, before the application builds its menus.
    bool bScanner = false;
    // A port that leads outside the host: its name, the tty's path or "pty", its line.
    struct PortS
    {
        std::string strName;
        std::string strPath;
        ABL::SerialPortServiceC::LineS oLine;
    };
    std::vector<PortS> vPorts;
    // The receiver's NMEA: a log file to replay or a terminal to read (none: empty).
    std::string strGnssNmea;
    // The id of the data job's point the application starts with, as the framework's map
    // preselects it (none: empty).
    std::string strPreselectedPoint;
};

// The framework's stand-in for one run: loads the libraries (their static initialisers
// run), starts the application through its Start export, feeds it the commands of the
// key script or the terminal, shows the screen after each, and unloads the libraries in
// reverse order when the application has closed.
class FieldHostC
{
public:
    explicit FieldHostC(const HostOptionsS& oOptions);
    ~FieldHostC();

    // The process exit code: 0 when the application ran and closed, non-zero on errors.
    int Run();

private:
    bool Prepare();
    // The ports of the options led outside; a pseudo-terminal's path is written into
    // ports/NAME of the data folder and shown. False, with why, when one cannot be opened.
    bool OpenOutsidePorts();
    // WAIT: with a peer outside the host or a receiver on a terminal, the clock follows
    // real time meanwhile, so that their bytes come in while the application's time passes.
    void Wait(int64_t llMs);
    // A job the host opened for the framework, and the connection it is open on.
    struct OpenJobS
    {
        std::unique_ptr<ODM::DbConnectionC> poConnection;
        std::unique_ptr<ODM::DbDatabaseC> poJob;
    };
    // The job of that name on the device when its file is damaged.
    std::optional<ODM::JobInfoC> FindDamagedJob(const StringC& strName, unsigned long ulDevice) const;
    // Opens the job of the options and makes it the framework's current job of that kind;
    // false, with the error reported, when it is not there.
    bool OpenJob(long lKind, const std::string& strJob, unsigned long ulDevice, OpenJobS& oOpen);
    bool OpenDataJob();
    // The point of the options becomes the framework's preselected task; false, with the
    // error reported, when the data job does not hold it.
    bool PreselectPoint();
    // Says which device and settings folders the data folder lacks.
    void ReportMissingFolders();
    bool LoadLibraries();
    void UnloadLibraries();
    using StartT = int (*)(int, int);
    StartT FindStart() const;
    bool RunCommands(KeyScriptC& oInput);
    // An application whose controller closed without another taking its place (no plug-in
    // of the active measuring system's sensor is loaded) is closed with exit code 2, the
    // error line naming the sensor.
    void CloseWithoutController();
    // The next key of the input, in strLine its command line; the host's own commands
    // run on the way. Empty when the input has ended or an error stops the run (then the
    // manager holds the error). At a terminal a line that is no command is only reported.
    std::optional<GUI::KeyC> NextKey(KeyScriptC& oInput, std::string& strLine);
    std::string InputName(const KeyScriptC& oInput) const;
    void ShowHelp();
    // The world of the simulated instrument: STATION, PRISM, MOVE, GROUND and FAIL; false
    // when the command was refused (a station on a job point that stands elsewhere).
    bool RunWorldCommand(const HostCommandC& oCommand);
    // The tunnel of the world and the instrument's hand: WALL, BREAK, FACE, EDM, TURN and
    // DRIFT; false, with what is wrong, when it cannot be (a break or face without a wall).
    bool RunTunnelCommand(const HostCommandC& oCommand, std::string& strError);
    // The receiver's world: ROVER, FIX, SENSOR; false when the command was refused (the
    // screen says why).
    bool RunReceiverCommand(const HostCommandC& oCommand);
    // SETTING: changes the display setting, which announces the change to the pages.
    static void ApplySetting(const HostCommandC& oCommand);
    // False when a target of that id stands already.
    bool AddTarget(const HostCommandC& oCommand);
    // On DUMP: the shown map and the shown page's drawings (the bull's-eye) as SVG pictures
    // in the data folder, named by kind, application, dialog id and a number that goes on
    // from the pictures of earlier runs; answers the names of the files written.
    std::vector<std::string> WritePictures();
    std::string WritePicture(const std::string& strKind, long lId, const std::string& strSvg);
    // The answer to a box from the next keys; a box still open when no key is left ends the run.
    std::optional<GUI::KeyC> AnswerMessageBox(KeyScriptC& oInput, const GUI::MessageDialogC& oBox);
    // A box opened while the applications are deleted: shown and reported, left unanswered.
    std::optional<GUI::KeyC> ReportUnansweredBox(const GUI::MessageDialogC& oBox);
    // The run's end with its error, the application left where it waits.
    [[noreturn]] void StopWithoutAnswer();
    void ShowScreen(const std::string& strCommand, bool bTaken, const std::vector<std::string>& vstrPictures = {});
    // One JSON line of the run's output: standard output when the screens are JSON, and the copy.
    void WriteJson(const std::string& strLine);
    // An error of the host's own: standard error and the log.
    void Report(const std::string& strLine);
    // A line of the framework's log: the log file, and standard error for an error or when verbose.
    void Log(const std::string& strLine, bool bError);
    void OpenLog();
    int Fail(const std::string& strError);

    HostOptionsS m_oOptions;
    unsigned long m_ulMapPictures = 0;
    std::vector<void*> m_vpvLibraries;
    std::ofstream m_oLog;
    std::ofstream m_oJsonCopy;
    // The JSON line of the last screen, kept for the next: a map of a large job makes it
    // megabytes long, and memory taken afresh for each screen costs more than writing it.
    std::string m_strScreenJson;
    OpenJobS m_oMeasJob;
    OpenJobS m_oDataJob;
    // The error handler's answer to the last MEASERROR, until its screen is shown.
    std::optional<int> m_oMeasErrorAnswer;
};
