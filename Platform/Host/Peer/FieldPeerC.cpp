/*
 * Runs one simulated device on a serial path in a single poll loop. Open makes the path raw and
 * gives the device a sender that writes to it; Run then takes turns between the line, standard
 * input and the work due in the application manager, and prints what passed as JSON lines. A WAIT
 * holds back the following input lines while the line and the device's timed work go on.
 */
#include "FieldPeerC.h"

#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "HostCommandC.h"
#include "HostGaugeDevice.h"
#include "HostGnssMachine.h"
#include "HostMachinePc.h"
#include "SensorData/SimulatedGaugeDeviceC.h"
#include "SensorData/SimulatedGnssMachineC.h"
#include "SensorData/SimulatedMachinePcC.h"
#include "UTL/JsonText.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>

namespace
{
using MachinePcC = SensorData::SimulatedMachinePcC;
using GnssMachineC = SensorData::SimulatedGnssMachineC;
using GaugeC = SensorData::SimulatedGaugeDeviceC;

// Short enough that the devices' periods and delays keep their time.
constexpr int POLL_MS = 5;
} // namespace

FieldPeerC::~FieldPeerC()
{
    if (m_nFd >= 0)
    {
        close(m_nFd);
    }
}

bool FieldPeerC::Open(const std::string& strProtocol, std::string& strError)
{
    const GaugeC::ProtocolE eProtocol = HostGauge::ProtocolOf(strProtocol);
    if (m_eKind == KND_Gauge && eProtocol == GaugeC::PRO_None)
    {
        strError = "no gauge device speaks " + strProtocol + ": RLM, RLMABS or TRACKTELO";
        return false;
    }
    // O_NOCTTY keeps the tty from becoming the controlling terminal of the process. O_NONBLOCK
    // makes read and write return EAGAIN instead of holding up the loop, an answer that Send and
    // Receive both expect.
    m_nFd = open(m_strPath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios oTerm{};
    if (m_nFd < 0 || tcgetattr(m_nFd, &oTerm) != 0)
    {
        strError = "cannot open " + m_strPath + ": " + std::strerror(errno);
        return false;
    }
    // Raw mode passes the bytes unchanged, without echo, line editing or translated line ends, any
    // of which would spoil a binary frame.
    cfmakeraw(&oTerm);
    if (tcsetattr(m_nFd, TCSANOW, &oTerm) != 0)
    {
        strError = "cannot set " + m_strPath + " raw: " + std::strerror(errno);
        return false;
    }
    const auto fnSend = [this](const std::string& strBytes) { return Send(strBytes); };
    if (m_eKind != KND_Gauge)
    {
        SensorData::SimulatedMachineLinkC& oLink = Link();
        oLink.SetSender(fnSend);
        // Delayed answers are posted to the application manager and go out when Run dispatches its
        // events.
        oLink.SetScheduler([&oLink](int64_t llDueMs, std::function<void()> fnWork) {
            GUI::AppManagerC::Instance().PostAt(&oLink, llDueMs, std::move(fnWork));
        });
        oLink.SetPort(m_strPath);
        return true;
    }
    GaugeC& oGauge = GaugeC::Instance();
    oGauge.SetSender(fnSend);
    oGauge.SetProtocol(eProtocol, m_strPath);
    // The device cannot see the controller open its port: the cable is plugged in.
    oGauge.OnPortOpenChanged(true);
    return true;
}

int FieldPeerC::Run()
{
    while (true)
    {
        // poll ignores a negative descriptor. Standard input drops out of the set during a WAIT
        // and after its end; otherwise unread lines or a closed pipe would wake the loop without
        // pause.
        pollfd aPolls[2] = {{m_nFd, POLLIN, 0}, {IsWaiting() || m_bInputEnded ? -1 : STDIN_FILENO, POLLIN, 0}};
        poll(aPolls, 2, POLL_MS);
        // A hang-up or error is read as well, and the result of that read decides whether the line
        // is gone.
        if ((aPolls[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !Receive())
        {
            Report();
            return 0;
        }
        if ((aPolls[1].revents & (POLLIN | POLLHUP)) != 0)
        {
            TakeInput();
        }
        std::string strError;
        if (!RunReadyLines(strError))
        {
            Report();
            std::cerr << "fieldpeer: " << strError << std::endl;
            return 1;
        }
        // The poll ends after POLL_MS even on a silent line, so due work is run here without
        // traffic.
        GUI::AppManagerC::Instance().DispatchEvents();
        Report();
        // The end of the input is not enough to stop: lines held back by a WAIT still have to run,
        // and a WAIT on the last line still has to pass.
        if (m_bInputEnded && m_strInput.empty() && !IsWaiting())
        {
            return 0;
        }
    }
}

bool FieldPeerC::IsWaiting() const
{
    return GUI::ClockC::Instance().GetMilliseconds() < m_llWaitUntilMs;
}

void FieldPeerC::TakeInput()
{
    char aBuffer[4096];
    const ssize_t nRead = read(STDIN_FILENO, aBuffer, sizeof aBuffer);
    // Zero bytes mean the end of the input, and a read error counts as the end too; max turns its
    // -1 into an empty append.
    m_bInputEnded = nRead <= 0;
    m_strInput.append(aBuffer, static_cast<size_t>(std::max<ssize_t>(nRead, 0)));
    // The last line counts without its line end too.
    if (m_bInputEnded && !m_strInput.empty() && m_strInput.back() != '\n')
    {
        m_strInput += '\n';
    }
}

bool FieldPeerC::RunReadyLines(std::string& strError)
{
    size_t nEnd = 0;
    while (!IsWaiting() && (nEnd = m_strInput.find('\n')) != std::string::npos)
    {
        const std::string strLine = m_strInput.substr(0, nEnd);
        // The line leaves the buffer before it runs. If it is a WAIT, IsWaiting ends the loop and
        // the later lines stay stored.
        m_strInput.erase(0, nEnd + 1);
        if (!RunLine(strLine, strError))
        {
            return false;
        }
    }
    return true;
}

bool FieldPeerC::Send(const std::string& strBytes)
{
    size_t nDone = 0;
    while (nDone < strBytes.size())
    {
        const ssize_t nWritten = write(m_nFd, strBytes.data() + nDone, strBytes.size() - nDone);
        // A full output buffer is tried again at once. After a partial write the loop goes on
        // behind it: with 4 of 10 bytes written, the remaining 6 follow.
        if (nWritten < 0 && (errno == EINTR || errno == EAGAIN))
        {
            continue;
        }
        if (nWritten <= 0)
        {
            return false;
        }
        nDone += static_cast<size_t>(nWritten);
    }
    // Gauge bytes are printed as they pass; a machine computer's frames come out of its log in
    // Report.
    if (m_eKind == KND_Gauge)
    {
        Print("{\"from\":\"DEV\",\"bytes\":" + UTL::JsonQuote(HostGauge::Escaped(strBytes)) + "}");
    }
    return true;
}

bool FieldPeerC::Receive()
{
    char aBuffer[4096];
    const ssize_t nRead = read(m_nFd, aBuffer, sizeof aBuffer);
    // Nothing to read at the moment is not a hang-up.
    if (nRead < 0 && (errno == EAGAIN || errno == EINTR))
    {
        return true;
    }
    if (nRead <= 0)
    {
        return false;
    }
    const std::string strBytes(aBuffer, static_cast<size_t>(nRead));
    if (m_eKind != KND_Gauge)
    {
        Link().OnReceived(strBytes);
        return true;
    }
    Print("{\"from\":\"TS\",\"bytes\":" + UTL::JsonQuote(HostGauge::Escaped(strBytes)) + "}");
    GaugeC::Instance().OnReceived(strBytes);
    return true;
}

bool FieldPeerC::RunLine(const std::string& strLine, std::string& strError)
{
    // Blank lines and comments read as no command at all.
    const size_t nFirst = strLine.find_first_not_of(" \t\r");
    if (nFirst == std::string::npos || strLine[nFirst] == '#')
    {
        return true;
    }
    const HostCommandC oCommand = HostCommandC::Parse(strLine);
    switch (oCommand.GetKind())
    {
    case HostCommandC::CMD_Invalid:
        strError = oCommand.GetError();
        return false;
    case HostCommandC::CMD_Wait:
        m_llWaitUntilMs = GUI::ClockC::Instance().GetMilliseconds() + oCommand.GetMilliseconds();
        return true;
    case HostCommandC::CMD_Mpc:
    case HostCommandC::CMD_Gms:
    case HostCommandC::CMD_Gauge:
        return RunDeviceCommand(oCommand, strError);
    default:
        strError = "not a command of this device: " + HostCommandC::Shown(strLine);
        return false;
    }
}

bool FieldPeerC::RunDeviceCommand(const HostCommandC& oCommand, std::string& strError)
{
    static constexpr HostCommandC::KindE aCOMMANDS[] = {HostCommandC::CMD_Mpc, HostCommandC::CMD_Gms,
                                                        HostCommandC::CMD_Gauge};
    static constexpr const char* apszDEVICES[] = {"the machine PC", "the GNSS machine system", "a gauge device"};
    const std::string& strWhat = oCommand.GetName();
    // The kind indexes both tables, so their order must follow KindE.
    if (oCommand.GetKind() != aCOMMANDS[m_eKind])
    {
        strError = std::string("this peer is ") + apszDEVICES[m_eKind];
        return false;
    }
    // The device sits on its path for the whole run.
    if (m_eKind == KND_Gauge ? (strWhat == "NONE" || HostGauge::ProtocolOf(strWhat) != GaugeC::PRO_None)
                             : (strWhat == "ON" || strWhat == "OFF"))
    {
        strError = "the device stays on " + m_strPath + ": " + strWhat + " is the host's";
        return false;
    }
    if (m_eKind == KND_MachinePc)
    {
        return HostMachinePc::Run(oCommand, strError);
    }
    if (m_eKind == KND_GnssMachine)
    {
        return HostGnssMachine::Run(oCommand, strError);
    }
    if (!HostGauge::Run(oCommand))
    {
        strError = "the gauge device cannot take " + strWhat;
        return false;
    }
    return true;
}

SensorData::SimulatedMachineLinkC& FieldPeerC::Link() const
{
    if (m_eKind == KND_GnssMachine)
    {
        return GnssMachineC::Instance();
    }
    return MachinePcC::Instance();
}

void FieldPeerC::Report()
{
    if (m_eKind == KND_Gauge)
    {
        return;
    }
    const bool bGnss = m_eKind == KND_GnssMachine;
    for (const MachinePcC::LogEntryS& oEntry : Link().TakeLog())
    {
        Print(HostMachinePc::FrameJson(oEntry, bGnss ? "GMS" : "MPC", bGnss));
    }
}

void FieldPeerC::Print(const std::string& strJson)
{
    // endl flushes, so a program reading through a pipe gets the line at once.
    std::cout << strJson << std::endl;
}
