#pragma once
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
// SerialPortC, the other end a device the host simulates. A port exists while a device
// sits on it; only then can it be opened, and by one SerialPortC at a time.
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

    // Puts a device on the named port (a device there before goes); false when the
    // pseudo-terminal pair cannot be made.
    bool AttachDevice(const std::string& strPort, DeviceS oDevice);
    // Takes the device off; an open port closes first.
    void DetachDevice(const std::string& strPort);
    bool HasDevice(const std::string& strPort) const;
    bool IsOpen(const std::string& strPort) const;
    // The device writes: the bytes arrive at the open port as one data event; nobody
    // hears them while the port is closed.
    bool WriteFromDevice(const std::string& strPort, const std::string& strBytes);

    // For SerialPortC: the application's side of a port.
    bool OpenPort(const std::string& strPort, SerialPortC* poPort);
    void ClosePort(SerialPortC* poPort);
    bool WriteFromApplication(SerialPortC* poPort, const char* pBytes, size_t nLength);
    // Reads what the device wrote, up to the maximum; the count, -1 on a failure.
    long ReadForApplication(SerialPortC* poPort, char* pBuffer, size_t nMaximum, bool& bMoreLeft);

private:
    struct PortS;
    SerialPortServiceC() = default;
    PortS* FindOpen(const SerialPortC* poPort) const;
    static void PostData(PortS& oPort);

    std::map<std::string, std::unique_ptr<PortS>> m_ports;
};
} // namespace ABL
