#include "ABLPorts/SerialPortServiceC.h"

#include "ABLPorts/SerialPortC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace ABL
{
namespace
{
// A pseudo-terminal hands bytes on through the kernel's queue, which may lag a write by a
// moment: a side that knows bytes are on their way waits this long for them at most.
constexpr int ARRIVAL_WAIT_MS = 1000;

bool WaitReadable(int nFd)
{
    pollfd oPoll{nFd, POLLIN, 0};
    return poll(&oPoll, 1, ARRIVAL_WAIT_MS) == 1 && (oPoll.revents & POLLIN) != 0;
}

// Writes what the other side's queue takes; what it does not take is lost, as on a line
// whose receiver does not keep up.
size_t WriteAll(int nFd, const char* pBytes, size_t nLength)
{
    size_t nDone = 0;
    while (nDone < nLength)
    {
        const ssize_t nWritten = write(nFd, pBytes + nDone, nLength - nDone);
        if (nWritten < 0 && errno == EINTR)
        {
            continue;
        }
        if (nWritten <= 0)
        {
            break;
        }
        nDone += static_cast<size_t>(nWritten);
    }
    return nDone;
}

// Reads exactly that many bytes that are known to be on their way.
std::string ReadArriving(int nFd, size_t nLength)
{
    std::string strBytes;
    char aBuffer[512];
    while (strBytes.size() < nLength && WaitReadable(nFd))
    {
        const ssize_t nRead = read(nFd, aBuffer, std::min(sizeof aBuffer, nLength - strBytes.size()));
        if (nRead < 0 && errno == EINTR)
        {
            continue;
        }
        if (nRead <= 0)
        {
            break;
        }
        strBytes.append(aBuffer, static_cast<size_t>(nRead));
    }
    return strBytes;
}

bool ToSpeed(unsigned long ulBaud, speed_t& nSpeed)
{
    static const std::pair<unsigned long, speed_t> aSPEEDS[] = {
        {1200, B1200},     {2400, B2400},     {4800, B4800},     {9600, B9600},    {19200, B19200},
        {38400, B38400},   {57600, B57600},   {115200, B115200}, {230400, B230400}};
    for (const auto& [ulEach, nEach] : aSPEEDS)
    {
        if (ulEach == ulBaud)
        {
            nSpeed = nEach;
            return true;
        }
    }
    return false;
}

// Raw, as on the internal pairs, with the line's speed and framing; the modem lines are
// not waited for, so that a cable without them works.
bool SetLine(int nFd, const SerialPortServiceC::LineS& oLine, std::string& strReason)
{
    termios oTerm{};
    speed_t nSpeed = B9600;
    if (!ToSpeed(oLine.ulBaud, nSpeed))
    {
        strReason = "no such speed: " + std::to_string(oLine.ulBaud) + " baud";
        return false;
    }
    if (tcgetattr(nFd, &oTerm) != 0)
    {
        strReason = std::strerror(errno);
        return false;
    }
    cfmakeraw(&oTerm);
    cfsetispeed(&oTerm, nSpeed);
    cfsetospeed(&oTerm, nSpeed);
    oTerm.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB);
    oTerm.c_cflag |= CLOCAL | CREAD | (oLine.nDataBits == 7 ? CS7 : CS8);
    oTerm.c_cflag |= oLine.cParity == 'N' ? 0 : (oLine.cParity == 'O' ? PARENB | PARODD : PARENB);
    oTerm.c_cflag |= oLine.nStopBits == 2 ? CSTOPB : 0;
    if (tcsetattr(nFd, TCSANOW, &oTerm) != 0)
    {
        strReason = std::strerror(errno);
        return false;
    }
    return true;
}

int64_t RealMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

struct SerialPortServiceC::PortS
{
    // What a read of the application touches comes first.
    SerialPortC* poOpener = nullptr;
    bool bDevice = false;
    // The peer is outside the host: the application's side reads and writes the tty or
    // the pseudo-terminal's master itself, and the device side (a pseudo-terminal's
    // other end, held so that the line does not hang up between peers) is never read.
    bool bOutside = false;
    // Bytes the device wrote, taken off the line as they arrive, as a port's receive
    // buffer takes them: the application's read is then a copy, not a wait on the
    // kernel's queue. The application has read those before the mark; the buffer is
    // emptied once it has read them all, rather than moved up at every read.
    static constexpr size_t COMPACT_AFTER = 4096;
    std::string strReceived;
    size_t nReadUpTo = 0;
    std::string strName;
    int nDeviceFd = -1;
    int nApplicationFd = -1;
    DeviceS oDevice;
    // Since when (ms of the clock) the peer outside has left what the application wrote
    // unread; -1 while it reads it.
    int64_t llUnreadSinceMs = -1;

    bool HasUnread() const { return nReadUpTo < strReceived.size(); }
    bool HasPeer() const { return bDevice || bOutside; }
    // A pseudo-terminal that goes drops what its peer has not read yet: the application's
    // last words (an answer before it ends) are given the peer's time to be read first.
    void AwaitPeerRead() const
    {
        if (nDeviceFd < 0)
        {
            return;
        }
        // What was written last may not have reached the other end's queue yet.
        constexpr int QUEUE_LAG_MS = 50;
        std::this_thread::sleep_for(std::chrono::milliseconds(QUEUE_LAG_MS));
        const int64_t llEnd = RealMs() + ARRIVAL_WAIT_MS;
        int nUnread = 0;
        while (ioctl(nDeviceFd, FIONREAD, &nUnread) == 0 && nUnread > 0 && RealMs() < llEnd)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    void ClearUnread()
    {
        strReceived.clear();
        nReadUpTo = 0;
    }
    size_t TakeUnread(char* pBuffer, size_t nMaximum)
    {
        const size_t nRead = std::min(nMaximum, strReceived.size() - nReadUpTo);
        std::memcpy(pBuffer, strReceived.data() + nReadUpTo, nRead);
        nReadUpTo += nRead;
        if (!HasUnread())
        {
            ClearUnread();
        }
        else if (nReadUpTo >= COMPACT_AFTER)
        {
            // A reader that keeps falling behind still holds only what it has not read.
            strReceived.erase(0, nReadUpTo);
            nReadUpTo = 0;
        }
        return nRead;
    }

    ~PortS()
    {
        if (bOutside)
        {
            AwaitPeerRead();
        }
        if (nApplicationFd >= 0)
        {
            close(nApplicationFd);
        }
        if (nDeviceFd >= 0)
        {
            close(nDeviceFd);
        }
    }
};

[[gnu::hot]] SerialPortServiceC& SerialPortServiceC::Instance()
{
    static SerialPortServiceC s_oService;
    return s_oService;
}

SerialPortServiceC::~SerialPortServiceC() = default;

bool SerialPortServiceC::IsBuiltInPort(const std::string& strPort)
{
    static const char* const apszPORTS[] = {"LX24", "LX25", "LX2400"};
    return std::find(std::begin(apszPORTS), std::end(apszPORTS), strPort) != std::end(apszPORTS);
}

bool SerialPortServiceC::IsPortName(const std::string& strPort)
{
    return IsBuiltInPort(strPort) || strPort == "RS232";
}

bool SerialPortServiceC::OpenOutside(const std::string& strPort, std::string& strPath, const LineS& oLine,
                                     std::string& strError)
{
    if (strPath == "pty")
    {
        // The master is the application's side, the path of the other end the peer's.
        PortS* poPair = MakePort(strPort);
        if (poPair == nullptr)
        {
            strError = "the port " + strPort + " cannot have a pseudo-terminal: " + std::strerror(errno);
            return false;
        }
        std::swap(poPair->nApplicationFd, poPair->nDeviceFd);
        poPair->bOutside = true;
        strPath = ptsname(poPair->nApplicationFd);
        return true;
    }
    auto poPort = std::make_unique<PortS>();
    poPort->strName = strPort;
    poPort->bOutside = true;
    std::string strReason;
    poPort->nApplicationFd = open(strPath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (poPort->nApplicationFd < 0)
    {
        strReason = std::strerror(errno);
    }
    else if (!isatty(poPort->nApplicationFd))
    {
        strReason = "not a terminal";
    }
    if (strReason.empty() && SetLine(poPort->nApplicationFd, oLine, strReason))
    {
        tcflush(poPort->nApplicationFd, TCIOFLUSH);
        m_poFoundLast = nullptr;
        m_ports[strPort] = std::move(poPort);
        return true;
    }
    strError = "the port " + strPort + " cannot be opened on " + strPath + ": " + strReason;
    return false;
}

bool SerialPortServiceC::HasOutside() const
{
    return std::any_of(m_ports.begin(), m_ports.end(), [](const auto& oEntry) { return oEntry.second->bOutside; });
}

void SerialPortServiceC::TakeOutside(int64_t llMs)
{
    std::vector<pollfd> vPolls;
    std::vector<PortS*> vpoPorts;
    for (const auto& [strName, poPort] : m_ports)
    {
        if (poPort->bOutside)
        {
            vPolls.push_back({poPort->nApplicationFd, POLLIN, 0});
            vpoPorts.push_back(poPort.get());
        }
    }
    const int64_t llEnd = RealMs() + llMs;
    do
    {
        const int nReady = poll(vPolls.data(), vPolls.size(), static_cast<int>(std::max<int64_t>(0, llEnd - RealMs())));
        for (size_t n = 0; nReady > 0 && n < vPolls.size(); ++n)
        {
            if ((vPolls[n].revents & POLLIN) != 0 && ReadOutside(*vpoPorts[n]))
            {
                PostData(*vpoPorts[n]);
            }
        }
    } while (RealMs() < llEnd);
    for (PortS* poPort : vpoPorts)
    {
        CheckPeerReads(*poPort);
    }
}

void SerialPortServiceC::CheckPeerReads(PortS& oPort)
{
    // A pseudo-terminal's other end, which the host holds too, keeps what its peer has not
    // read; a tty's output queue what has not gone out on the cable yet.
    int nUnread = 0;
    const int nFd = oPort.nDeviceFd >= 0 ? oPort.nDeviceFd : oPort.nApplicationFd;
    const bool bUnread = ioctl(nFd, oPort.nDeviceFd >= 0 ? FIONREAD : TIOCOUTQ, &nUnread) == 0 && nUnread > 0;
    if (!bUnread)
    {
        oPort.llUnreadSinceMs = -1;
    }
    else if (oPort.llUnreadSinceMs < 0)
    {
        oPort.llUnreadSinceMs = GUI::ClockC::Instance().GetMilliseconds();
    }
}

int64_t SerialPortServiceC::GetUnreadByPeerMs(const std::string& strPort)
{
    const auto it = m_ports.find(strPort);
    if (it == m_ports.end() || !it->second->bOutside)
    {
        return 0;
    }
    CheckPeerReads(*it->second);
    return it->second->llUnreadSinceMs < 0 ? 0 : GUI::ClockC::Instance().GetMilliseconds() - it->second->llUnreadSinceMs;
}

bool SerialPortServiceC::ReadOutside(PortS& oPort)
{
    std::string strBytes;
    char aBuffer[512];
    ssize_t nRead = 0;
    while ((nRead = read(oPort.nApplicationFd, aBuffer, sizeof aBuffer)) > 0 || (nRead < 0 && errno == EINTR))
    {
        strBytes.append(aBuffer, static_cast<size_t>(std::max<ssize_t>(nRead, 0)));
    }
    if (m_fnOutsideWatch && !strBytes.empty())
    {
        m_fnOutsideWatch(oPort.strName, strBytes);
    }
    if (oPort.poOpener == nullptr || strBytes.empty())
    {
        return false;
    }
    LogChunk(oPort.strName, false, strBytes);
    oPort.strReceived += strBytes;
    return true;
}

bool SerialPortServiceC::WaitOutside(PortS& oPort, unsigned long ulSeconds)
{
    // The clock goes on as long as the wait took, so that the application's own times hold
    // (the virtual one moved on by as much, the real one there already).
    const int64_t llClockStart = GUI::ClockC::Instance().GetMilliseconds();
    const int64_t llStart = RealMs();
    const int64_t llEnd = llStart + static_cast<int64_t>(ulSeconds) * 1000;
    pollfd oPoll{oPort.nApplicationFd, POLLIN, 0};
    while (!oPort.HasUnread())
    {
        const int nReady = poll(&oPoll, 1, static_cast<int>(std::max<int64_t>(0, llEnd - RealMs())));
        if (nReady > 0 && (oPoll.revents & POLLIN) != 0)
        {
            ReadOutside(oPort);
        }
        else if (nReady == 0 || RealMs() >= llEnd || (oPoll.revents & (POLLHUP | POLLERR)) != 0)
        {
            break;
        }
    }
    MoveClockTo(llClockStart + RealMs() - llStart);
    return oPort.HasUnread();
}

SerialPortServiceC::PortS* SerialPortServiceC::MakePort(const std::string& strPort)
{
    auto poPort = std::make_unique<PortS>();
    poPort->nDeviceFd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (poPort->nDeviceFd < 0 || grantpt(poPort->nDeviceFd) != 0 || unlockpt(poPort->nDeviceFd) != 0)
    {
        return nullptr;
    }
    const char* pszName = ptsname(poPort->nDeviceFd);
    poPort->nApplicationFd = pszName == nullptr ? -1 : open(pszName, O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios oTerm{};
    if (poPort->nApplicationFd < 0 || tcgetattr(poPort->nApplicationFd, &oTerm) != 0)
    {
        return nullptr;
    }
    // Raw: no echo, no line editing, no translation of line ends either way.
    cfmakeraw(&oTerm);
    if (tcsetattr(poPort->nApplicationFd, TCSANOW, &oTerm) != 0)
    {
        return nullptr;
    }
    poPort->strName = strPort;
    m_poFoundLast = nullptr;
    return (m_ports[strPort] = std::move(poPort)).get();
}

bool SerialPortServiceC::AttachDevice(const std::string& strPort, DeviceS oDevice)
{
    DetachDevice(strPort);
    const auto it = m_ports.find(strPort);
    PortS* poPort = it != m_ports.end() ? it->second.get() : MakePort(strPort);
    // A port that leads outside has its peer there.
    if (poPort == nullptr || poPort->bOutside)
    {
        return false;
    }
    poPort->oDevice = std::move(oDevice);
    poPort->bDevice = true;
    // Plugged into a port the application holds open already: the device finds it open.
    if (poPort->poOpener != nullptr && poPort->oDevice.fnOpenChanged)
    {
        poPort->oDevice.fnOpenChanged(true);
    }
    return true;
}

void SerialPortServiceC::DetachDevice(const std::string& strPort)
{
    const auto it = m_ports.find(strPort);
    if (it == m_ports.end() || !it->second->bDevice)
    {
        return;
    }
    PortS& oPort = *it->second;
    if (oPort.poOpener == nullptr)
    {
        ErasePort(it);
        return;
    }
    // The application keeps its port open; what the device sent and nobody read goes with it.
    GUI::AppManagerC::Instance().Cancel(oPort.poOpener);
    tcflush(oPort.nApplicationFd, TCIOFLUSH);
    oPort.ClearUnread();
    oPort.oDevice = DeviceS();
    oPort.bDevice = false;
}

bool SerialPortServiceC::HasDevice(const std::string& strPort) const
{
    const auto it = m_ports.find(strPort);
    return it != m_ports.end() && it->second->bDevice;
}

bool SerialPortServiceC::IsOpen(const std::string& strPort) const
{
    const auto it = m_ports.find(strPort);
    return it != m_ports.end() && it->second->poOpener != nullptr;
}

bool SerialPortServiceC::WriteFromDevice(const std::string& strPort, const std::string& strBytes)
{
    const auto it = m_ports.find(strPort);
    if (it == m_ports.end() || !it->second->bDevice)
    {
        return false;
    }
    PortS& oPort = *it->second;
    if (oPort.poOpener == nullptr || strBytes.empty())
    {
        return true;
    }
    const size_t nWritten = WriteAll(oPort.nDeviceFd, strBytes.data(), strBytes.size());
    LogChunk(oPort.strName, false, strBytes.substr(0, nWritten));
    oPort.strReceived += ReadArriving(oPort.nApplicationFd, nWritten);
    PostData(oPort);
    return true;
}

void SerialPortServiceC::PostDeviceWork(int64_t llDueMs, std::function<void()> fnWork)
{
    m_deviceWork.emplace(llDueMs, std::move(fnWork));
    GUI::AppManagerC::Instance().PostAt(this, llDueMs, [this, llDueMs] { RunDeviceWork(llDueMs, nullptr); });
}

bool SerialPortServiceC::WaitForData(SerialPortC* poPort, unsigned long ulSeconds)
{
    PortS* poOpenPort = FindOpen(poPort);
    if (poOpenPort == nullptr)
    {
        return false;
    }
    if (poOpenPort->bOutside)
    {
        return WaitOutside(*poOpenPort, ulSeconds);
    }
    const int64_t llEnd = GUI::ClockC::Instance().GetMilliseconds() + static_cast<int64_t>(ulSeconds) * 1000;
    RunDeviceWork(llEnd, poPort);
    // The device's work may have taken it off the port.
    const PortS* poOpen = FindOpen(poPort);
    if (poOpen != nullptr && poOpen->HasUnread())
    {
        return true;
    }
    MoveClockTo(llEnd);
    return false;
}

void SerialPortServiceC::RunDeviceWork(int64_t llUntilMs, const SerialPortC* poStopWhenUnread)
{
    while (!m_deviceWork.empty() && m_deviceWork.begin()->first <= llUntilMs)
    {
        const PortS* poOpen = FindOpen(poStopWhenUnread);
        if (poStopWhenUnread != nullptr && (poOpen == nullptr || poOpen->HasUnread()))
        {
            return;
        }
        MoveClockTo(m_deviceWork.begin()->first);
        std::function<void()> fnWork = std::move(m_deviceWork.begin()->second);
        m_deviceWork.erase(m_deviceWork.begin());
        fnWork();
    }
}

void SerialPortServiceC::MoveClockTo(int64_t llMs)
{
    GUI::ClockC& oClock = GUI::ClockC::Instance();
    const int64_t llAhead = llMs - oClock.GetMilliseconds();
    if (llAhead <= 0)
    {
        return;
    }
    if (oClock.IsVirtual())
    {
        oClock.Advance(llAhead);
    }
    else
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(llAhead));
    }
}

bool SerialPortServiceC::OpenPort(const std::string& strPort, SerialPortC* poPort)
{
    const auto it = m_ports.find(strPort);
    PortS* poOpen = it != m_ports.end() ? it->second.get() : nullptr;
    if (poOpen == nullptr && IsBuiltInPort(strPort))
    {
        poOpen = MakePort(strPort);
    }
    if (poOpen == nullptr || poOpen->poOpener != nullptr || poPort == nullptr)
    {
        return false;
    }
    // Whatever was on the line before the port opened is nobody's.
    tcflush(poOpen->nApplicationFd, TCIOFLUSH);
    poOpen->ClearUnread();
    poOpen->poOpener = poPort;
    if (poOpen->bDevice && poOpen->oDevice.fnOpenChanged)
    {
        poOpen->oDevice.fnOpenChanged(true);
    }
    return true;
}

void SerialPortServiceC::ClosePort(SerialPortC* poPort)
{
    PortS* poOpen = FindOpen(poPort);
    GUI::AppManagerC::Instance().Cancel(poPort);
    if (poOpen == nullptr)
    {
        return;
    }
    poOpen->poOpener = nullptr;
    if (!poOpen->HasPeer())
    {
        ErasePort(m_ports.find(poOpen->strName));
        return;
    }
    if (poOpen->oDevice.fnOpenChanged)
    {
        poOpen->oDevice.fnOpenChanged(false);
    }
}

bool SerialPortServiceC::WriteFromApplication(SerialPortC* poPort, const char* pBytes, size_t nLength)
{
    PortS* poOpen = FindOpen(poPort);
    if (poOpen == nullptr || !poOpen->HasPeer())
    {
        return false;
    }
    const size_t nWritten = WriteAll(poOpen->nApplicationFd, pBytes, nLength);
    LogChunk(poOpen->strName, true, std::string(pBytes, nWritten));
    if (poOpen->bOutside)
    {
        return nWritten == nLength;
    }
    const std::string strArrived = ReadArriving(poOpen->nDeviceFd, nWritten);
    if (poOpen->oDevice.fnReceive && !strArrived.empty())
    {
        poOpen->oDevice.fnReceive(strArrived);
    }
    return nWritten == nLength;
}

[[gnu::hot]] long SerialPortServiceC::ReadForApplication(SerialPortC* poPort, char* pBuffer, size_t nMaximum, bool& bMoreLeft)
{
    bMoreLeft = false;
    PortS* poOpen = FindOpen(poPort);
    if (poOpen == nullptr || !poOpen->HasPeer())
    {
        return -1;
    }
    if (poOpen->bOutside)
    {
        ReadOutside(*poOpen);
    }
    const size_t nRead = poOpen->TakeUnread(pBuffer, nMaximum);
    bMoreLeft = poOpen->HasUnread();
    if (bMoreLeft)
    {
        PostData(*poOpen);
    }
    return static_cast<long>(nRead);
}

[[gnu::hot]] SerialPortServiceC::PortS* SerialPortServiceC::FindOpen(const SerialPortC* poPort) const
{
    if (poPort == nullptr)
    {
        return nullptr;
    }
    if (m_poFoundLast != nullptr && m_poFoundLast->poOpener == poPort)
    {
        return m_poFoundLast;
    }
    for (const auto& [strName, poEntry] : m_ports)
    {
        if (poEntry->poOpener == poPort)
        {
            m_poFoundLast = poEntry.get();
            return m_poFoundLast;
        }
    }
    return nullptr;
}

void SerialPortServiceC::ErasePort(std::map<std::string, std::unique_ptr<PortS>>::iterator itPort)
{
    if (itPort == m_ports.end())
    {
        return;
    }
    if (itPort->second.get() == m_poFoundLast)
    {
        m_poFoundLast = nullptr;
    }
    m_ports.erase(itPort);
}

void SerialPortServiceC::LogChunk(const std::string& strPort, bool bFromApplication, const std::string& strBytes)
{
    if (m_strTrafficFolder.empty() || strBytes.empty())
    {
        return;
    }
    // Plain ASCII: the time, who wrote, the bytes in hex.
    std::string strLine = std::to_string(GUI::ClockC::Instance().GetMilliseconds()) + (bFromApplication ? " TS" : " DEV");
    for (const char c : strBytes)
    {
        char szByte[4];
        std::snprintf(szByte, sizeof szByte, " %02X", static_cast<unsigned char>(c));
        strLine += szByte;
    }
    std::ofstream(m_strTrafficFolder + "/serial-" + strPort + ".txt", std::ios::app | std::ios::binary) << strLine << '\n';
}

void SerialPortServiceC::PostData(PortS& oPort)
{
    GUI::AppManagerC::Instance().PostInput(oPort.poOpener, oPort.poOpener->GetEventId());
}
} // namespace ABL
