#pragma once
// A guidance application's link on the controller's four serial ports, each with a device
// that keeps what the link writes to it: the frames a test sends to the link and those it
// wrote, decoded with the link's own message kind.
#include "ABLPorts/SerialPortServiceC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

template <class LinkT, class MessageT>
class SerialLinkFixtureT : public ::testing::Test
{
protected:
    using Bytes = std::string;
    using Service = ABL::SerialPortServiceC;
    static constexpr const char* apszPORTS[] = {"RS232", "LX24", "LX25", "LX2400"};

    void SetUp() override
    {
        m_bWasVirtual = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        for (const char* pszPort : apszPORTS)
        {
            Service::DeviceS oDevice;
            oDevice.fnReceive = [this, pszPort](const Bytes& str) {
                m_mapSent[pszPort] += str;
                OnSent(pszPort, str);
            };
            ASSERT_TRUE(Service::Instance().AttachDevice(pszPort, oDevice));
        }
        m_poLink = std::make_unique<LinkT>();
    }
    void TearDown() override
    {
        m_poLink.reset();
        for (const char* pszPort : apszPORTS)
        {
            Service::Instance().DetachDevice(pszPort);
        }
        GUI::AppManagerC::Instance().DispatchEvents();
        GUI::ClockC::Instance().SetVirtual(m_bWasVirtual);
    }
    void Write(const Bytes& str, const char* pszPort = "RS232")
    {
        ASSERT_TRUE(Service::Instance().WriteFromDevice(pszPort, str));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // The frames the link wrote on a port, decoded.
    std::vector<MessageT> SentFrames(const char* pszPort = "RS232")
    {
        std::vector<MessageT> vo;
        const Bytes& str = m_mapSent[pszPort];
        size_t nAt = 0;
        while (nAt < str.size())
        {
            MessageT o;
            const auto* p = reinterpret_cast<const uint8_t*>(str.data() + nAt);
            if (!o.Decode(p, static_cast<uint16_t>(str.size() - nAt)))
            {
                ADD_FAILURE() << "no frame at " << nAt;
                break;
            }
            nAt += 10u + o.GetMsgLen();
            vo.push_back(o);
        }
        return vo;
    }
    // The ports are the old link's until it has gone.
    void NewLink()
    {
        m_poLink.reset();
        m_poLink = std::make_unique<LinkT>();
    }

    std::function<void(const char*, const Bytes&)> OnSent = [](const char*, const Bytes&) {};
    std::map<std::string, Bytes> m_mapSent;
    std::unique_ptr<LinkT> m_poLink;
    bool m_bWasVirtual = false;
};
