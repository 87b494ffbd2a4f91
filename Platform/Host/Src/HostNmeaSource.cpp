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
#include <chrono>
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
// A receiver writes the sentences of one epoch in a burst: a stream silent this long has
// ended its epoch, whether or not a GST came with the GGA.
constexpr int64_t PAUSE_MS = 100;

struct SourceS
{
    std::string strPath;
    int nFd = -1;
    // A connection to gpsd, which hands on its receivers' NMEA.
    std::optional<gps_data_t> oGpsd;
    Kesta::NmeaReaderC oReader;
    unsigned long ulEpochs = 0;
    // The sentences skipped as far as the stream has come (a replay's as it reaches them).
    unsigned long ulSkipped = 0;
    // When the live stream's last bytes came (real time, ms).
    int64_t llLastBytesMs = 0;
};

SourceS& Source()
{
    static SourceS s_oSource;
    return s_oSource;
}

int64_t RealMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Deliver(const Kesta::NmeaReaderC::TimedEpochS& oTimed)
{
    ++Source().ulEpochs;
    Source().ulSkipped = oTimed.ulSkipped;
    Kesta::ReceiverC::Instance().TakeEpoch(oTimed.oEpoch);
}

void DeliverAll(const std::vector<Kesta::NmeaReaderC::TimedEpochS>& vEpochs)
{
    for (const Kesta::NmeaReaderC::TimedEpochS& oTimed : vEpochs)
    {
        Deliver(oTimed);
    }
    Source().ulSkipped = Source().oReader.GetSkipped();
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

// True when gpsd handed on sentences.
bool TakeGpsd()
{
    SourceS& oSource = Source();
    char szMessage[4096];
    bool bTaken = false;
    while (oSource.oGpsd && gps_waiting(&*oSource.oGpsd, 0))
    {
        szMessage[0] = '\0';
        if (gps_read(&*oSource.oGpsd, szMessage, sizeof szMessage) < 0)
        {
            gps_close(&*oSource.oGpsd);
            oSource.oGpsd.reset();
            return bTaken;
        }
        if (szMessage[0] == '$')
        {
            DeliverAll(oSource.oReader.Take(std::string(szMessage) + "\n"));
            bTaken = true;
        }
    }
    return bTaken;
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
    if (vEpochs.empty())
    {
        strError = "cannot open " + strPath + ": the log holds no epoch (no GGA sentence that can be read)";
        return false;
    }
    // What is skipped after the last epoch shows with it.
    vEpochs.back().ulSkipped = oReader.GetSkipped();
    const int64_t llStart = GUI::ClockC::Instance().GetMilliseconds() + FIRST_EPOCH_MS;
    int64_t llDayShift = 0;
    int64_t llBefore = vEpochs.front().llUtcMs;
    for (const Kesta::NmeaReaderC::TimedEpochS& oTimed : vEpochs)
    {
        // Times that go back are the next day's, or a log that jumps: never before the one before.
        if (oTimed.llUtcMs + llDayShift < llBefore)
        {
            llDayShift += oTimed.llUtcMs + llDayShift + DAY_MS / 2 < llBefore ? DAY_MS : 0;
        }
        const int64_t llAt = std::max(llBefore, oTimed.llUtcMs + llDayShift);
        GUI::AppManagerC::Instance().PostAt(&Source(), llStart + llAt - vEpochs.front().llUtcMs,
                                            [oTimed] { Deliver(oTimed); });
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
    if (S_ISDIR(oStat.st_mode))
    {
        strError = "cannot open " + strSource + ": a folder streams no NMEA";
        return false;
    }
    const int nFd = open(strSource.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    termios oTerm{};
    const bool bTerminal = nFd >= 0 && isatty(nFd);
    if (nFd < 0 || (bTerminal && (tcgetattr(nFd, &oTerm) != 0 || (cfmakeraw(&oTerm), tcsetattr(nFd, TCSANOW, &oTerm)) != 0)))
    {
        strError = "cannot open " + strSource + ": " + std::strerror(errno);
    }
    // What is neither a terminal nor a FIFO (/dev/null, a disk, a socket) has no receiver behind it.
    else if (!bTerminal && !S_ISFIFO(oStat.st_mode))
    {
        strError = "cannot open " + strSource + ": neither a recorded log, a terminal nor a FIFO";
    }
    if (!strError.empty())
    {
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
    bool bBytes = false;
    while (oSource.nFd >= 0 && (nRead = read(oSource.nFd, aBuffer, sizeof aBuffer)) > 0)
    {
        DeliverAll(oSource.oReader.Take(std::string(aBuffer, static_cast<size_t>(nRead))));
        bBytes = true;
    }
    bBytes = TakeGpsd() || bBytes;
    const int64_t llNow = RealMs();
    if (bBytes)
    {
        oSource.llLastBytesMs = llNow;
    }
    else if (oSource.oReader.IsGathering() && llNow - oSource.llLastBytesMs >= PAUSE_MS)
    {
        DeliverAll(oSource.oReader.Pause());
    }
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
               std::to_string(oSource.ulSkipped);
    }
    return "{\"source\":" + UTL::JsonQuote(oSource.strPath) + ",\"epochs\":" + std::to_string(oSource.ulEpochs) +
           ",\"skipped\":" + std::to_string(oSource.ulSkipped) + "}";
}
} // namespace HostNmea
