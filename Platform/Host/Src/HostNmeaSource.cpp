#include "HostNmeaSource.h"

#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "Kesta/NmeaReaderC.h"
#include "Kesta/ReceiverC.h"
#include "UTL/JsonText.h"

#include <fcntl.h>
#include <gps.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace HostNmea
{
namespace
{
// The replay's first epoch comes this long after the start, as the simulated receiver's
// first does at the next whole second.
constexpr int64_t FIRST_EPOCH_MS = 1000;
// A recorded log that runs over midnight without a date starts its day again.
constexpr int64_t DAY_MS = 86400000;

// gpsd's own port, where "gpsd" names no other.
constexpr const char* GPSD_PORT = "2947";

struct SourceS
{
    std::string strPath;
    int nFd = -1;
    // A connection to gpsd, which hands on its receivers' NMEA.
    std::optional<gps_data_t> oGpsd;
    Kesta::NmeaReaderC oReader;
    unsigned long ulEpochs = 0;
};

SourceS& Source()
{
    static SourceS s_oSource;
    return s_oSource;
}

void Deliver(const Kesta::ReceiverC::EpochS& oEpoch)
{
    ++Source().ulEpochs;
    Kesta::ReceiverC::Instance().TakeEpoch(oEpoch);
}

void TakeSentences(const std::string& strBytes)
{
    for (const Kesta::NmeaReaderC::TimedEpochS& oTimed : Source().oReader.Take(strBytes))
    {
        Deliver(oTimed.oEpoch);
    }
}

// "gpsd", "gpsd:HOST:PORT": gpsd's NMEA watch. Its own answers (JSON objects) are not the
// receiver's and are passed over.
bool ConnectGpsd(const std::string& strSource, std::string& strError)
{
    const size_t nColon = strSource.find(':', 5);
    const std::string strHost = strSource.size() > 5 ? strSource.substr(5, nColon - 5) : "localhost";
    const std::string strPort = nColon != std::string::npos ? strSource.substr(nColon + 1) : GPSD_PORT;
    SourceS& oSource = Source();
    oSource.oGpsd.emplace();
    if (gps_open(strHost.c_str(), strPort.c_str(), &*oSource.oGpsd) != 0)
    {
        strError = "cannot reach gpsd at " + strHost + ":" + strPort + ": " + gps_errstr(errno);
        oSource.oGpsd.reset();
        return false;
    }
    gps_stream(&*oSource.oGpsd, WATCH_ENABLE | WATCH_NMEA, nullptr);
    return true;
}

void TakeGpsd()
{
    SourceS& oSource = Source();
    char szMessage[4096];
    while (oSource.oGpsd && gps_waiting(&*oSource.oGpsd, 0))
    {
        szMessage[0] = '\0';
        if (gps_read(&*oSource.oGpsd, szMessage, sizeof szMessage) < 0)
        {
            gps_close(&*oSource.oGpsd);
            oSource.oGpsd.reset();
            return;
        }
        if (szMessage[0] == '$')
        {
            TakeSentences(std::string(szMessage) + "\n");
        }
    }
}

bool Replay(const std::string& strPath, std::string& strError)
{
    std::ifstream oFile(strPath, std::ios::binary);
    const std::string strLog((std::istreambuf_iterator<char>(oFile)), std::istreambuf_iterator<char>());
    if (oFile.bad())
    {
        strError = "cannot read " + strPath + ": " + std::strerror(errno);
        return false;
    }
    Kesta::NmeaReaderC& oReader = Source().oReader;
    std::vector<Kesta::NmeaReaderC::TimedEpochS> vEpochs = oReader.Take(strLog);
    for (const Kesta::NmeaReaderC::TimedEpochS& oLast : oReader.Finish())
    {
        vEpochs.push_back(oLast);
    }
    const int64_t llStart = GUI::ClockC::Instance().GetMilliseconds() + FIRST_EPOCH_MS;
    int64_t llDayShift = 0;
    int64_t llBefore = vEpochs.empty() ? 0 : vEpochs.front().llUtcMs;
    for (const Kesta::NmeaReaderC::TimedEpochS& oTimed : vEpochs)
    {
        // Times that go back are the next day's, or a log that jumps: never before the one before.
        if (oTimed.llUtcMs + llDayShift < llBefore)
        {
            llDayShift += oTimed.llUtcMs + llDayShift + DAY_MS / 2 < llBefore ? DAY_MS : 0;
        }
        const int64_t llAt = std::max(llBefore, oTimed.llUtcMs + llDayShift);
        GUI::AppManagerC::Instance().PostAt(&Source(), llStart + llAt - vEpochs.front().llUtcMs,
                                            [oEpoch = oTimed.oEpoch] { Deliver(oEpoch); });
        llBefore = llAt;
    }
    return true;
}
} // namespace

void Reset()
{
    SourceS& oSource = Source();
    GUI::AppManagerC::Instance().Cancel(&oSource);
    if (oSource.nFd >= 0)
    {
        close(oSource.nFd);
    }
    if (oSource.oGpsd)
    {
        gps_close(&*oSource.oGpsd);
    }
    oSource = SourceS();
}

bool Open(const std::string& strSource, std::string& strError)
{
    Reset();
    if (strSource == "gpsd" || strSource.rfind("gpsd:", 0) == 0)
    {
        Source().strPath = strSource;
        Kesta::ReceiverC::Instance().SetFedFromOutside(true);
        return ConnectGpsd(strSource, strError);
    }
    struct stat oStat = {};
    if (stat(strSource.c_str(), &oStat) != 0)
    {
        strError = "cannot open " + strSource + ": " + std::strerror(errno);
        return false;
    }
    Source().strPath = strSource;
    Kesta::ReceiverC::Instance().SetFedFromOutside(true);
    if (S_ISREG(oStat.st_mode))
    {
        return Replay(strSource, strError);
    }
    const int nFd = open(strSource.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    termios oTerm{};
    if (nFd < 0 || (isatty(nFd) && (tcgetattr(nFd, &oTerm) != 0 || (cfmakeraw(&oTerm), tcsetattr(nFd, TCSANOW, &oTerm)) != 0)))
    {
        strError = "cannot open " + strSource + ": " + std::strerror(errno);
        if (nFd >= 0)
        {
            close(nFd);
        }
        return false;
    }
    Source().nFd = nFd;
    return true;
}

bool IsLive()
{
    return Source().nFd >= 0 || Source().oGpsd.has_value();
}

void TakeLive()
{
    SourceS& oSource = Source();
    char aBuffer[1024];
    ssize_t nRead = 0;
    while (oSource.nFd >= 0 && (nRead = read(oSource.nFd, aBuffer, sizeof aBuffer)) > 0)
    {
        TakeSentences(std::string(aBuffer, static_cast<size_t>(nRead)));
    }
    TakeGpsd();
}

std::string Section(bool bJson)
{
    const SourceS& oSource = Source();
    if (oSource.strPath.empty())
    {
        return bJson ? "null" : std::string();
    }
    if (!bJson)
    {
        return "NMEA from " + oSource.strPath + ": epochs " + std::to_string(oSource.ulEpochs) + ", sentences skipped " +
               std::to_string(oSource.oReader.GetSkipped());
    }
    return "{\"source\":" + UTL::JsonQuote(oSource.strPath) + ",\"epochs\":" + std::to_string(oSource.ulEpochs) +
           ",\"skipped\":" + std::to_string(oSource.oReader.GetSkipped()) + "}";
}
} // namespace HostNmea
