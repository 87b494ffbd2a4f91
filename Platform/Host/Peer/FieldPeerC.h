#pragma once
#include <cstdint>
#include <string>
#include <utility>

class HostCommandC;
namespace SensorData
{
class SimulatedMachineLinkC;
}

// One of the host's simulated devices as a program of its own, on a port's path outside
// the host (a tty, or a pseudo-terminal the host published): the machine PC, the GNSS
// machine system or a track-gauge device. It takes the commands the host takes for it
// (MPC ..., GMS ..., GAUGE ...) and WAIT <ms> on standard input, and writes what passes
// the line as JSON lines on standard output: a machine computer's frames both ways decoded
// by its own codec, the gauge device's bytes both ways. It ends when its input ends or the
// line hangs up.
class FieldPeerC
{
public:
    enum KindE
    {
        KND_MachinePc,
        KND_GnssMachine,
        KND_Gauge
    };

    FieldPeerC(KindE eKind, std::string strPath) : m_eKind(eKind), m_strPath(std::move(strPath)) {}
    ~FieldPeerC();
    FieldPeerC(const FieldPeerC&) = delete;
    FieldPeerC& operator=(const FieldPeerC&) = delete;

    // Opens the path raw and puts the device on it (a gauge device speaking that protocol);
    // false with the path and the system's reason.
    bool Open(const std::string& strProtocol, std::string& strError);
    // The process exit code: 0 once the input has ended, 1 on a command it cannot run.
    int Run();

private:
    // The machine computer of the kind; the machine PC's for a gauge device, never used.
    SensorData::SimulatedMachineLinkC& Link() const;
    // A WAIT of the input is not over yet.
    bool IsWaiting() const;
    // Reads what standard input has.
    void TakeInput();
    // Runs the input's whole lines while no WAIT holds them; false with why on a line it
    // cannot run.
    bool RunReadyLines(std::string& strError);
    bool Send(const std::string& strBytes);
    // Takes what the line has; false when it has hung up.
    bool Receive();
    bool RunLine(const std::string& strLine, std::string& strError);
    bool RunDeviceCommand(const HostCommandC& oCommand, std::string& strError);
    // Prints the frames and bytes that passed since the last time.
    void Report();
    static void Print(const std::string& strJson);

    KindE m_eKind;
    std::string m_strPath;
    int m_nFd = -1;
    std::string m_strInput;
    bool m_bInputEnded = false;
    // Standard input waits until then (ms of the clock) after a WAIT.
    int64_t m_llWaitUntilMs = 0;
};
