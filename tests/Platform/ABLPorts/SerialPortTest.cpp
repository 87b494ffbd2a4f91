// The serial ports: a device on a named port, the application's port opened by that name,
// bytes passing both ways exactly as written, one data event a write of the device, and
// the event again while bytes remain unread.
#include "ABLPorts/SerialPortC.h"
#include "ABLPorts/SerialPortServiceC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/EventReceiverC.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Service = ABL::SerialPortServiceC;

// The application's side: reads a chunk of at most the maximum at each data event.
class ReaderC
{
public:
    ReaderC(ABL::SerialPortC& oPort, unsigned short usMaximum)
        : m_oPort(oPort), m_usMaximum(usMaximum), m_oReceiver(&ReaderC::OnData, this)
    {
        m_oReceiver.Connect(oPort.GetEventId());
    }
    void OnData()
    {
        char aBuffer[256];
        unsigned short usLength = 0;
        EXPECT_TRUE(m_oPort.Read(aBuffer, usLength, m_usMaximum));
        m_vstrChunks.emplace_back(aBuffer, usLength);
        if (m_fnAfterRead)
        {
            m_fnAfterRead(m_vstrChunks.size());
        }
    }
    std::function<void(size_t)> m_fnAfterRead;
    ABL::SerialPortC& m_oPort;
    unsigned short m_usMaximum;
    GUI::EventReceiverC m_oReceiver;
    std::vector<std::string> m_vstrChunks;
};

class SerialPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Service::DeviceS oDevice;
        oDevice.fnReceive = [this](const std::string& strBytes) { m_strReceived += strBytes; };
        oDevice.fnOpenChanged = [this](bool bOpen) { m_vbOpen.push_back(bOpen); };
        ASSERT_TRUE(Service::Instance().AttachDevice("RS232", oDevice));
    }
    void TearDown() override
    {
        Service::Instance().DetachDevice("RS232");
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    std::string m_strReceived;
    std::vector<bool> m_vbOpen;
};

TEST_F(SerialPortTest, APortOpensOnlyWhereADeviceSitsAndOnlyOnce)
{
    ABL::SerialPortC oPort(1024);
    ABL::SerialPortC oOther(1024);
    EXPECT_FALSE(oPort.Open(L"GAUGE DEVICE"));
    EXPECT_TRUE(oPort.Open(L"RS232"));
    EXPECT_FALSE(oOther.Open(L"RS232")) << "open already";
    EXPECT_FALSE(oPort.Open(L"RS232"));
    EXPECT_TRUE(Service::Instance().IsOpen("RS232"));
    oPort.Close();
    EXPECT_FALSE(Service::Instance().IsOpen("RS232"));
    EXPECT_TRUE(oOther.Open(L"RS232"));
    oOther.Close();
    EXPECT_EQ(m_vbOpen, (std::vector<bool>{true, false, true, false}));
    EXPECT_NE(oPort.GetEventId(), oOther.GetEventId());
}

TEST_F(SerialPortTest, BytesPassExactlyAsWrittenEachDeviceWriteAsOneEvent)
{
    ABL::SerialPortC oPort(1024);
    ReaderC oReader(oPort, 256);
    ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", "before")) << "nobody hears a closed port";
    ASSERT_TRUE(oPort.Open(L"RS232"));
    const std::string strRaw = std::string("*1.5;INC\r\n$;A;\x01\x7f\xff;\n\r", 18);
    ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", strRaw));
    ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", "R 1 2\r"));
    EXPECT_TRUE(oReader.m_vstrChunks.empty()) << "delivered through the event queue";
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_FALSE(oReader.m_vstrChunks.empty());
    std::string strAll;
    for (const std::string& strChunk : oReader.m_vstrChunks)
    {
        strAll += strChunk;
    }
    EXPECT_EQ(strAll, strRaw + "R 1 2\r");

    ASSERT_TRUE(oPort.Write("C\r\n\x00x", 5));
    EXPECT_EQ(m_strReceived, std::string("C\r\n\x00x", 5));
    oPort.Close();
    EXPECT_FALSE(oPort.Write("C\r", 2));
}

TEST_F(SerialPortTest, WhileBytesRemainUnreadTheDataEventComesAgain)
{
    ABL::SerialPortC oPort(8);
    ReaderC oReader(oPort, 5);
    ASSERT_TRUE(oPort.Open(L"RS232"));
    ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", "0123456789ABCDEF"));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(oReader.m_vstrChunks, (std::vector<std::string>{"01234", "56789", "ABCDE", "F"}));
    // The port's buffer bounds a read too.
    oReader.m_usMaximum = 200;
    oReader.m_vstrChunks.clear();
    ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", "0123456789"));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(oReader.m_vstrChunks, (std::vector<std::string>{"01234567", "89"}));
}

// A device that writes while the application has not read all it wrote before, also far
// more than a read takes: the reads hand on the bytes in the order written, each as much as
// the read asks for while there are that many, as a buffer moved up at every read did.
TEST_F(SerialPortTest, BytesWrittenWhileOthersWaitUnreadAreReadAfterThemInOrder)
{
    ABL::SerialPortC oPort(1024);
    ReaderC oReader(oPort, 7);
    ASSERT_TRUE(oPort.Open(L"RS232"));
    std::string strWritten;
    const auto Write = [&](size_t nLength, char cFirst) {
        std::string strBytes;
        for (size_t n = 0; n < nLength; ++n)
        {
            strBytes += static_cast<char>(cFirst + n % 23);
        }
        strWritten += strBytes;
        ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", strBytes));
    };
    oReader.m_fnAfterRead = [&](size_t nChunks) {
        if (nChunks == 3 || nChunks == 700 || nChunks == 1300)
        {
            Write(nChunks == 700 ? 4100 : 11, nChunks == 3 ? 'a' : 'A');
        }
    };
    Write(9000, '0');
    GUI::AppManagerC::Instance().DispatchEvents();
    std::string strRead;
    std::vector<size_t> vnLengths;
    for (const std::string& strChunk : oReader.m_vstrChunks)
    {
        strRead += strChunk;
        vnLengths.push_back(strChunk.size());
    }
    EXPECT_EQ(strRead, strWritten);
    // The old buffer's reads: an event for each write, and again while bytes remain.
    std::vector<size_t> vnExpected;
    size_t nUnread = 9000;
    for (size_t nEvents = 1; nEvents > 0; --nEvents)
    {
        const size_t nRead = std::min<size_t>(7, nUnread);
        nUnread -= nRead;
        vnExpected.push_back(nRead);
        nEvents += nUnread > 0 ? 1 : 0;
        if (vnExpected.size() == 3 || vnExpected.size() == 700 || vnExpected.size() == 1300)
        {
            nUnread += vnExpected.size() == 700 ? 4100 : 11;
            ++nEvents;
        }
    }
    EXPECT_EQ(vnLengths, vnExpected);
}

// Several ports open at once, read in turns, opened and closed between the reads: each
// port reads its own device's bytes and nothing of another, a closed one nothing at all.
TEST_F(SerialPortTest, PortsReadInTurnsReadEachTheirOwnDevicesBytes)
{
    Service::DeviceS oOther;
    ASSERT_TRUE(Service::Instance().AttachDevice("KV42", oOther));
    ABL::SerialPortC oCable(1024);
    ABL::SerialPortC oRadio(1024);
    ABL::SerialPortC oBuiltIn(1024);
    ReaderC oCableReader(oCable, 256);
    ReaderC oRadioReader(oRadio, 256);
    ASSERT_TRUE(oCable.Open(L"RS232"));
    ASSERT_TRUE(oRadio.Open(L"KV42"));
    ASSERT_TRUE(oBuiltIn.Open(L"LX24"));
    const auto Read = [](ABL::SerialPortC& oPort) {
        char aBuffer[64];
        unsigned short usLength = 0;
        return oPort.Read(aBuffer, usLength, sizeof aBuffer) ? std::string(aBuffer, usLength) : std::string("failed");
    };
    for (const char* pszTurn : {"c1", "r1", "c2", "c3", "r2"})
    {
        ASSERT_TRUE(Service::Instance().WriteFromDevice(pszTurn[0] == 'c' ? "RS232" : "KV42", pszTurn));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(Read(oBuiltIn), "failed") << "no device on it";
    }
    EXPECT_EQ(oCableReader.m_vstrChunks, (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ(oRadioReader.m_vstrChunks, (std::vector<std::string>{"r1", "r2"}));
    // A built-in port closed and another opened; the radio's device unplugged.
    oBuiltIn.Close();
    ASSERT_TRUE(oBuiltIn.Open(L"LX25"));
    EXPECT_EQ(Read(oBuiltIn), "failed");
    ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", "c4"));
    GUI::AppManagerC::Instance().DispatchEvents();
    Service::Instance().DetachDevice("KV42");
    EXPECT_EQ(Read(oRadio), "failed");
    EXPECT_EQ(oCableReader.m_vstrChunks.back(), "c4");
    // The cable's port closed and opened by the other: the bytes are the new opener's.
    oCable.Close();
    oRadio.Close();
    ASSERT_TRUE(oRadio.Open(L"RS232"));
    ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", "c5"));
    EXPECT_EQ(Read(oCable), "failed");
    EXPECT_EQ(Read(oRadio), "c5");
    oRadio.Close();
    oBuiltIn.Close();
}

TEST_F(SerialPortTest, APortWhoseDeviceWentReadsAndWritesNothing)
{
    ABL::SerialPortC oPort(1024);
    ASSERT_TRUE(oPort.Open(L"RS232"));
    ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", "lost"));
    Service::Instance().DetachDevice("RS232");
    EXPECT_EQ(GUI::AppManagerC::Instance().GetPendingEventCount(), 0u);
    char aBuffer[8];
    unsigned short usLength = 7;
    EXPECT_FALSE(oPort.Read(aBuffer, usLength, 8));
    EXPECT_EQ(usLength, 0);
    EXPECT_FALSE(oPort.Write("C\r", 2));
    EXPECT_FALSE(Service::Instance().WriteFromDevice("RS232", "x"));
}
// The controller's built-in ports open with nothing plugged in: a device plugged in later, or
// one replacing another, finds the port open and talks to the application that holds it.
TEST(SerialPortLateDeviceTest, ADevicePluggedIntoAnOpenPortTalksToItsApplication)
{
    Service& oService = Service::Instance();
    ABL::SerialPortC oPort(1024);
    ReaderC oReader(oPort, 256);
    for (const wchar_t* pszPort : {L"KV42", L"RS232"})
    {
        EXPECT_FALSE(ABL::SerialPortC(1024).Open(pszPort)) << "not built in: there only with a device";
    }
    ASSERT_TRUE(oPort.Open(L"LX25"));
    EXPECT_TRUE(oService.IsOpen("LX25"));
    EXPECT_FALSE(oService.HasDevice("LX25"));
    EXPECT_FALSE(oPort.Write("x", 1)) << "nobody on the line";
    EXPECT_FALSE(oService.WriteFromDevice("LX25", "x"));

    for (const char* pszDevice : {"first", "second"})
    {
        SCOPED_TRACE(pszDevice);
        std::string strReceived;
        std::vector<bool> vbOpen;
        Service::DeviceS oDevice;
        oDevice.fnReceive = [&](const std::string& strBytes) { strReceived += strBytes; };
        oDevice.fnOpenChanged = [&](bool bOpen) { vbOpen.push_back(bOpen); };
        ASSERT_TRUE(oService.AttachDevice("LX25", oDevice));
        EXPECT_EQ(vbOpen, std::vector<bool>{true});
        oReader.m_vstrChunks.clear();
        ASSERT_TRUE(oService.WriteFromDevice("LX25", std::string("\x02\x00\xff", 3)));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(oReader.m_vstrChunks, std::vector<std::string>{std::string("\x02\x00\xff", 3)});
        ASSERT_TRUE(oPort.Write(pszDevice, 5));
        EXPECT_EQ(strReceived, std::string(pszDevice, 5));
        // Unread bytes go with the device that sent them.
        ASSERT_TRUE(oService.WriteFromDevice("LX25", "gone"));
        oService.DetachDevice("LX25");
        EXPECT_TRUE(oService.IsOpen("LX25"));
        EXPECT_EQ(GUI::AppManagerC::Instance().GetPendingEventCount(), 0u);
    }
    oPort.Close();
    EXPECT_FALSE(oService.IsOpen("LX25"));
    // Closed again with nothing plugged in, the port opens anew as at first.
    ASSERT_TRUE(oPort.Open(L"LX25"));
    Service::DeviceS oLast;
    std::vector<bool> vbOpen;
    oLast.fnOpenChanged = [&](bool bOpen) { vbOpen.push_back(bOpen); };
    ASSERT_TRUE(oService.AttachDevice("LX25", oLast));
    oPort.Close();
    EXPECT_EQ(vbOpen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(oService.HasDevice("LX25")) << "the device stays when the application closes";
    oService.DetachDevice("LX25");
    EXPECT_FALSE(oService.HasDevice("LX25"));
}

// A wait for data runs the devices' timed work in time order, the clock moved on to each,
// and ends at the first byte; the application's own timed work waits until it returns.
TEST_F(SerialPortTest, AWaitRunsTheDevicesTimedWorkAndEndsAtTheFirstByte)
{
    GUI::ClockC& oClock = GUI::ClockC::Instance();
    const bool bWasVirtual = oClock.IsVirtual();
    oClock.SetVirtual(true);
    ABL::SerialPortC oPort(1024);
    ASSERT_TRUE(oPort.Open(L"RS232"));
    const int64_t llStart = oClock.GetMilliseconds();
    std::vector<int64_t> vllRan;
    bool bApplicationRan = false;
    GUI::AppManagerC::Instance().PostAt(this, llStart + 100, [&] { bApplicationRan = true; });
    Service::Instance().PostDeviceWork(llStart + 2000, [&] { vllRan.push_back(oClock.GetMilliseconds()); });
    Service::Instance().PostDeviceWork(llStart + 1500, [&] {
        vllRan.push_back(oClock.GetMilliseconds());
        Service::Instance().WriteFromDevice("RS232", "A");
    });
    Service::Instance().PostDeviceWork(llStart + 400, [&] { vllRan.push_back(oClock.GetMilliseconds()); });

    EXPECT_FALSE(oPort.WaitForData(0)) << "one look";
    EXPECT_EQ(oClock.GetMilliseconds(), llStart);
    EXPECT_TRUE(oPort.WaitForData(3));
    EXPECT_EQ(vllRan, (std::vector<int64_t>{llStart + 400, llStart + 1500}));
    EXPECT_EQ(oClock.GetMilliseconds(), llStart + 1500);
    EXPECT_FALSE(bApplicationRan);
    EXPECT_TRUE(oPort.WaitForData(0)) << "the byte is still unread";
    char aBuffer[4];
    unsigned short usLength = 0;
    ASSERT_TRUE(oPort.Read(aBuffer, usLength, 4));
    EXPECT_EQ(std::string(aBuffer, usLength), "A");

    EXPECT_FALSE(oPort.WaitForData(1)) << "nothing more comes within the second";
    EXPECT_EQ(oClock.GetMilliseconds(), llStart + 2500);
    EXPECT_EQ(vllRan.size(), 3u);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(bApplicationRan);
    oPort.Close();
    EXPECT_FALSE(oPort.WaitForData(1));
    EXPECT_EQ(oClock.GetMilliseconds(), llStart + 2500) << "a closed port does not wait";
    oClock.SetVirtual(bWasVirtual);
}
} // namespace

// The traffic is kept where the framework says, one line a chunk with who wrote it, and
// nowhere once it says none: a port never guesses a folder of its own.
TEST_F(SerialPortTest, TheTrafficGoesToTheFolderGivenAndNowhereWithoutOne)
{
    const std::filesystem::path oFolder =
        std::filesystem::temp_directory_path() / ("serial-traffic-" + std::to_string(getpid()));
    std::filesystem::create_directories(oFolder);
    const std::filesystem::path oLog = oFolder / "serial-RS232.txt";
    ABL::SerialPortC oPort(1024);
    ReaderC oReader(oPort, 256);
    ASSERT_TRUE(oPort.Open(L"RS232"));

    Service::Instance().SetTrafficFolder(oFolder.string());
    ASSERT_TRUE(oPort.Write("A\r", 2));
    ASSERT_TRUE(Service::Instance().WriteFromDevice("RS232", "ok"));
    Service::Instance().SetTrafficFolder("");
    ASSERT_TRUE(oPort.Write("B", 1));
    GUI::AppManagerC::Instance().DispatchEvents();

    std::ifstream oFile(oLog);
    std::vector<std::string> vstrLines;
    for (std::string strLine; std::getline(oFile, strLine);)
    {
        vstrLines.push_back(strLine.substr(strLine.find(' ')));
    }
    EXPECT_EQ(vstrLines, (std::vector<std::string>{" TS 41 0D", " DEV 6F 6B"}));
    std::filesystem::remove_all(oFolder);
}
