#pragma once
#include "Common/StringC.h"

namespace ABL
{
// A serial port of the controller opened by its interface name. What the device sends
// arrives as data events of the port's event id (GUI::EventReceiverC), one for each
// write of the device; while unread bytes remain after a Read the event comes again.
class SerialPortC
{
public:
    explicit SerialPortC(unsigned short usBufferSize);
    ~SerialPortC();
    SerialPortC(const SerialPortC&) = delete;
    SerialPortC& operator=(const SerialPortC&) = delete;

    // True when the port is there (a device sits on it, or it is one of the controller's
    // built-in ones) and not open already.
    bool Open(const StringC& strName);
    bool IsOpen() const { return m_bOpen; }
    long GetEventId() const { return m_lEventId; }
    // Up to the maximum bytes the device sent (never more than the port's buffer);
    // false when the port is not open or cannot be read.
    bool Read(char* pBuffer, unsigned short& usLength, unsigned short usMaximum);
    bool Write(const char* pBuffer, unsigned short usLength);
    // Blocks until the device has sent bytes not read yet, or for that many seconds (0:
    // one look); true when there are some. Meanwhile only the devices' timed work runs.
    bool WaitForData(unsigned long ulSeconds);
    void Close();

private:
    unsigned short m_usBufferSize;
    long m_lEventId;
    bool m_bOpen = false;
};
} // namespace ABL
