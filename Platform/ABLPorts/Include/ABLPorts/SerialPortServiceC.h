#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ABL
{
class SerialPortC;

// The controller's serial ports by interface name. Each port is a pseudo-terminal pair in
// raw mode, so that bytes pass exactly as written: the application's side is a
// SerialPortC, the other end a device the host simulates. The controller's built-in ports
// ("LX24", "LX25", "LX2400") are always there: they open with no device on them, and a
// device plugged in later finds the port open. Any other port, "RS232" of the cable adapter
// too, exists while a device sits on it. A port is opened by one SerialPortC at a time; while no device sits on it,
// reading and writing fail. A port may instead lead outside the host (OpenOutside): to a
// tty with a device on its cable, or to a pseudo-terminal that another program opens;
// its bytes then come in real time, and a wait for them waits as long on the clock.
class SerialPortServiceC
{
public:
    // What the device is told: the bytes the application wrote, and the port opened or
    // closed by the application.
    struct DeviceS
    {
        std::function<void(const std::string& strBytes)> fnReceive;
        std::function<void(bool bOpen)> fnOpenChanged;
    };

    static SerialPortServiceC& Instance();
    ~SerialPortServiceC();

    // The line of a tty: its speed in baud, data bits, parity ('N', 'E' or 'O') and stop bits.
    struct LineS
    {
        unsigned long ulBaud = 9600;
        int nDataBits = 8;
        char cParity = 'N';
        int nStopBits = 1;
    };
    // The platform's ports by name: the built-in ones and the cable adapter's "RS232".
    static bool IsPortName(const std::string& strPort);
    // The named port leads outside the host: to the tty at strPath, set raw with that line,
    // or, when strPath is "pty", to a new pseudo-terminal whose other end's path comes back
    // in strPath. False with the path and the system's reason when it cannot be opened.
    bool OpenOutside(const std::string& strPort, std::string& strPath, const LineS& oLine, std::string& strError);
    bool HasOutside() const;
    // Waits that many milliseconds of real time, taking the bytes that arrive from outside
    // meanwhile as data events of their open ports (0: one look).
    void TakeOutside(int64_t llMs);
    // Who is told every chunk a peer outside writes, as it comes off the line, whether or not
    // the application has its port open.
    using OutsideWatchT = std::function<void(const std::string& strPort, const std::string& strBytes)>;
    void SetOutsideWatch(OutsideWatchT fnWatch) { m_fnOutsideWatch = std::move(fnWatch); }
    // How long (ms of the clock) the outside port's peer has left what the application wrote
    // unread: 0 while it reads it, or on a line that does not tell.
    int64_t GetUnreadByPeerMs(const std::string& strPort);

    // Puts a device on the named port (a device there before goes); false when the
    // pseudo-terminal pair cannot be made.
    bool AttachDevice(const std::string& strPort, DeviceS oDevice);
    // Takes the device off; an application's open port stays open, its unread bytes lost.
    void DetachDevice(const std::string& strPort);
    bool HasDevice(const std::string& strPort) const;
    bool IsOpen(const std::string& strPort) const;
    // The device writes: the bytes arrive at the open port as one data event; nobody
    // hears them while the port is closed.
    bool WriteFromDevice(const std::string& strPort, const std::string& strBytes);
    // Work a device does at a time of the clock (ms of GUI::ClockC), an answer after its
    // delay say: it runs from the event queue when the clock gets there, or earlier in
    // a wait for data that the clock passes it in.
    void PostDeviceWork(int64_t llDueMs, std::function<void()> fnWork);
    // The folder the traffic of every port is kept in (see LogChunk); empty: none is kept.
    // The framework gives its data folder, which the ports know nothing else of.
    void SetTrafficFolder(const std::string& strFolder) { m_strTrafficFolder = strFolder; }

    // For SerialPortC: the application's side of a port.
    bool OpenPort(const std::string& strPort, SerialPortC* poPort);
    void ClosePort(SerialPortC* poPort);
    bool WriteFromApplication(SerialPortC* poPort, const char* pBytes, size_t nLength);
    // Reads what the device wrote, up to the maximum; the count, -1 on a failure.
    long ReadForApplication(SerialPortC* poPort, char* pBuffer, size_t nMaximum, bool& bMoreLeft);
    // The application's thread blocks: the devices' timed work runs in time order, the
    // virtual clock moved on to each, until the port has unread bytes or the seconds are
    // over. The application's own timed and queued work waits until it returns.
    bool WaitForData(SerialPortC* poPort, unsigned long ulSeconds);

private:
    struct PortS;
    SerialPortServiceC() = default;
    static bool IsBuiltInPort(const std::string& strPort);
    // Reads what an outside port's peer has written: onto the open port, or away while the
    // port is closed; true when the application has new bytes.
    bool ReadOutside(PortS& oPort);
    bool WaitOutside(PortS& oPort, unsigned long ulSeconds);
    // Notes whether the peer has left bytes unread, and since when.
    static void CheckPeerReads(PortS& oPort);
    // The port's pseudo-terminal pair, in raw mode; null when it cannot be made.
    PortS* MakePort(const std::string& strPort);
    PortS* FindOpen(const SerialPortC* poPort) const;
    static void PostData(PortS& oPort);
    // Every chunk that passes a port, for whoever checks the traffic afterwards: a line
    // "<ms> TS|DEV <hex> ..." in serial-<port>.txt of the traffic folder (none without one).
    void LogChunk(const std::string& strPort, bool bFromApplication, const std::string& strBytes);
    // Runs the device work that falls due by that time, in time order; with a port, only
    // while it is open and has no unread bytes.
    void RunDeviceWork(int64_t llUntilMs, const SerialPortC* poStopWhenUnread);
    static void MoveClockTo(int64_t llMs);

    // Takes the port out of the service and out of FindOpen's memory.
    void ErasePort(std::map<std::string, std::unique_ptr<PortS>>::iterator itPort);

    std::map<std::string, std::unique_ptr<PortS>> m_ports;
    // The port FindOpen found last: a device's data events read one port after another,
    // which is then found without a walk of the ports. Forgotten when a port goes.
    mutable PortS* m_poFoundLast = nullptr;
    std::multimap<int64_t, std::function<void()>> m_deviceWork;
    std::string m_strTrafficFolder;
    OutsideWatchT m_fnOutsideWatch;
};
} // namespace ABL
