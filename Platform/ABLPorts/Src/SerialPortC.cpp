#include "ABLPorts/SerialPortC.h"

#include "ABLPorts/SerialPortServiceC.h"
#include "GUI/EventReceiverC.h"

#include <algorithm>

namespace ABL
{
SerialPortC::SerialPortC(unsigned short usBufferSize)
    : m_usBufferSize(usBufferSize), m_lEventId(GUI::EventReceiverC::NewEventId())
{
}

SerialPortC::~SerialPortC()
{
    Close();
}

bool SerialPortC::Open(const StringC& strName)
{
    if (m_bOpen)
    {
        return false;
    }
    m_bOpen = SerialPortServiceC::Instance().OpenPort(strName.ToUtf8(), this);
    return m_bOpen;
}

[[gnu::hot]] bool SerialPortC::Read(char* pBuffer, unsigned short& usLength, unsigned short usMaximum)
{
    usLength = 0;
    if (!m_bOpen || pBuffer == nullptr)
    {
        return false;
    }
    bool bMoreLeft = false;
    const long lRead =
        SerialPortServiceC::Instance().ReadForApplication(this, pBuffer, std::min(usMaximum, m_usBufferSize), bMoreLeft);
    if (lRead < 0)
    {
        return false;
    }
    usLength = static_cast<unsigned short>(lRead);
    return true;
}

bool SerialPortC::Write(const char* pBuffer, unsigned short usLength)
{
    return m_bOpen && (usLength == 0 || pBuffer != nullptr) &&
           SerialPortServiceC::Instance().WriteFromApplication(this, pBuffer, usLength);
}

bool SerialPortC::WaitForData(unsigned long ulSeconds)
{
    return m_bOpen && SerialPortServiceC::Instance().WaitForData(this, ulSeconds);
}

void SerialPortC::Close()
{
    if (m_bOpen)
    {
        SerialPortServiceC::Instance().ClosePort(this);
        m_bOpen = false;
    }
}
} // namespace ABL
