#include "ABL/SerialPortServiceC.h"

#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/SerialPortC.h"

#include <fcntl.h>
#include <poll.h>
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
} // namespace

struct SerialPortServiceC::PortS
{
    // What a read of the application touches comes first.
    SerialPortC* poOpener = nullptr;
    bool bDevice = false;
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

    bool HasUnread() const { return nReadUpTo < strReceived.size(); }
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
    if (poPort == nullptr)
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
    if (FindOpen(poPort) == nullptr)
    {
        return false;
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
    if (!poOpen->bDevice)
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
    if (poOpen == nullptr || !poOpen->bDevice)
    {
        return false;
    }
    const size_t nWritten = WriteAll(poOpen->nApplicationFd, pBytes, nLength);
    LogChunk(poOpen->strName, true, std::string(pBytes, nWritten));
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
    if (poOpen == nullptr || !poOpen->bDevice)
    {
        return -1;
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
    const std::string& strFolder = AppSystemInfoC::Instance()->GetDataFolder();
    if (strFolder.empty() || strBytes.empty())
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
    std::ofstream(strFolder + "/serial-" + strPort + ".txt", std::ios::app | std::ios::binary) << strLine << '\n';
}

void SerialPortServiceC::PostData(PortS& oPort)
{
    GUI::AppManagerC::Instance().PostInput(oPort.poOpener, oPort.poOpener->GetEventId());
}
} // namespace ABL
