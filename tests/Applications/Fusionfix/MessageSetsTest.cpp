// The two message sets: each record and list through a frame and back, the ids' classes
// choosing the frame's application id, the readers' guards, the acknowledgement's echo.
#include "FFX_ComFFXMessage.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

Bytes FrameOf(FFX::ComProtocolC& oMsg)
{
    // GetFrame hands back a pointer and sets the length through its argument. The bytes are copied
    // into a vector, so what the tests do with them no longer depends on the message's buffer.
    uint16_t unLength = 0;
    const uint8_t* pFrame = oMsg.GetFrame(unLength);
    return Bytes(pFrame, pFrame + unLength);
}

// What the other end reads from the frame of the message.
FFX::ComFFXMessageC ThroughFrame(FFX::ComProtocolC& oMsg)
{
    const Bytes vecFrame = FrameOf(oMsg);
    FFX::ComFFXMessageC oReceived;
    // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function.
    // If the decode fails, the message is returned all the same and the caller's field checks run
    // on whatever it holds.
    EXPECT_TRUE(oReceived.Decode(vecFrame.data(), static_cast<uint16_t>(vecFrame.size())));
    return oReceived;
}

// Compares the whole text of each reported expression. The string passed in must match the
// asserted source expression character for character, blanks included.
bool HasAssertion(const std::string& strText)
{
    for (const auto& oReport : UTL::GetAssertionReports())
    {
        if (oReport.strExpression == strText)
        {
            return true;
        }
    }
    return false;
}

class MessageSetsTest : public ::testing::Test
{
protected:
    // The reports gather in one place for the whole process. Cleared before each test, they let
    // the closing empty() checks speak for that test alone.
    void SetUp() override { UTL::ClearAssertionReports(); }
};

TEST_F(MessageSetsTest, RecordsComeBackFieldForField)
{
    FFX::TrackingDataS oTrack;
    oTrack.dEast = 1040.125;
    oTrack.dNorth = 2010.5;
    oTrack.dHeight = 98.25;
    oTrack.bPredicted = true;
    oTrack.dHz = 1.25;
    oTrack.dV = 1.5;
    oTrack.dSlopeDistance = 41.2;
    oTrack.ucStationFlags = 2;
    oTrack.fStationValueB = 0.0F;
    oTrack.fStationValueA = 0.012F;
    oTrack.dTime = 20000.5;
    FFX::ComTPSMessageC oMsg;
    oMsg.PackV_TrackingData(oTrack);
    // time, E, N, H (8 each), flags (2), B, A (4 each), predicted (2), hz, v, sd (8 each).
    EXPECT_EQ(oMsg.GetDataLen(), 4 * 8 + 2 + 4 + 4 + 2 + 3 * 8);
    FFX::ComFFXMessageC oBack = ThroughFrame(oMsg);
    FFX::TrackingDataS oRead;
    // The reader returns the number of bytes it consumed. Equality with the 68 bytes written shows
    // that writer and reader agree on the layout as a whole, not only on the fields compared
    // below.
    EXPECT_EQ(oBack.UnpackV_TrackingData(oRead), oMsg.GetDataLen());
    // Exact comparison is right even for a value such as 41.2: doubles travel in 8 bytes and
    // floats in 4, so nothing is rounded on the way.
    EXPECT_EQ(oRead.dTime, oTrack.dTime);
    EXPECT_EQ(oRead.dEast, oTrack.dEast);
    EXPECT_EQ(oRead.dNorth, oTrack.dNorth);
    EXPECT_EQ(oRead.dHeight, oTrack.dHeight);
    EXPECT_EQ(oRead.ucStationFlags, 2);
    EXPECT_EQ(oRead.fStationValueA, 0.012F);
    EXPECT_TRUE(oRead.bPredicted);
    EXPECT_EQ(oRead.dSlopeDistance, oTrack.dSlopeDistance);

    FFX::SetupResultsS oSetup;
    oSetup.unReason = 0x2222;
    oSetup.unByteField = 5;
    oSetup.strStationId = StringC(L"S1");
    oSetup.dEast = 1002.0;
    oSetup.dNorth = 1999.0;
    oSetup.dHeight = 100.0;
    oSetup.dFurtherValue = 1.0;
    oSetup.dInstrumentHeight = 1.6;
    oSetup.fStationValueB = 0.004F;
    oSetup.fStationValueA = 0.003F;
    FFX::ComTPSMessageC oSetupMsg;
    oSetupMsg.PackD_SetupResults(oSetup);
    FFX::SetupResultsS oSetupRead;
    ThroughFrame(oSetupMsg).UnpackD_SetupResults(oSetupRead);
    EXPECT_EQ(oSetupRead.unReason, 0x2222);
    EXPECT_EQ(oSetupRead.strStationId.Std(), L"S1");
    EXPECT_EQ(oSetupRead.dInstrumentHeight, 1.6);
    EXPECT_EQ(oSetupRead.fStationValueB, 0.004F);
    EXPECT_EQ(oSetupRead.fStationValueA, 0.003F);

    // The initialiser is positional: the first value is ucCode, the fourth dHeight, the last
    // dSlopeDistance. The height of -9999.0, which the resection tests use for targets without a
    // height, has to come through unaltered.
    FFX::ResectionTargetS oTarget{1, 1042.0, 2009.0, -9999.0, 0.3, 1.55, 40.5};
    FFX::ComTPSMessageC oTargetMsg;
    oTargetMsg.PackC_CalcResection(oTarget);
    FFX::ResectionTargetS oTargetRead;
    ThroughFrame(oTargetMsg).UnpackC_CalcResection(oTargetRead);
    EXPECT_EQ(oTargetRead.ucCode, 1);
    EXPECT_EQ(oTargetRead.dHeight, -9999.0);
    EXPECT_EQ(oTargetRead.dSlopeDistance, 40.5);

    FFX::GpsTrackingDataS oGps;
    // Values sit in the last element of each array (group 2 of 3, value 5 of 6), so a loop that
    // ends too early or an offset that slips shows up in the checks.
    oGps.aoGroups[2] = {true, 7, 3.5};
    oGps.afPair[1] = 2.5F;
    oGps.lCode = 200;
    oGps.afValues[5] = -1.25F;
    oGps.dClosing = 9.75;
    FFX::ComFFXMessageC oGpsMsg;
    oGpsMsg.PackV_TrackingData(oGps);
    EXPECT_EQ(oGpsMsg.GetMsgId(), FFX::MID_GPS_V_TrackingData);
    // Flags and codes take 2 bytes each even where the member is a bool: a group is 2 + 2 + 8 = 12
    // bytes, and the whole record 36 + 2 + 8 + 4 + 24 + 8 = 82.
    EXPECT_EQ(oGpsMsg.GetDataLen(), 3 * (2 + 2 + 8) + 2 + 4 + 4 + 2 + 2 + 6 * 4 + 8);
    FFX::GpsTrackingDataS oGpsRead;
    ThroughFrame(oGpsMsg).UnpackV_TrackingData(oGpsRead);
    EXPECT_TRUE(oGpsRead.aoGroups[2].bFlag);
    EXPECT_EQ(oGpsRead.aoGroups[2].lCode, 7);
    EXPECT_EQ(oGpsRead.aoGroups[2].dValue, 3.5);
    EXPECT_EQ(oGpsRead.lCode, 200);
    EXPECT_EQ(oGpsRead.afValues[5], -1.25F);
    EXPECT_EQ(oGpsRead.dClosing, 9.75);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Writers of short messages and the bytes their parameters take.
TEST_F(MessageSetsTest, ShortMessagesTakeTheirParameterSizes)
{
    // One row per message: fnPack writes it, unId and unDataLen are what the writer must have set,
    // and fnReadsBack unpacks it and compares the values. The length counts the parameters only,
    // without header or checksum.
    struct CaseS
    {
        const char* pszName;
        std::function<void(FFX::ComFFXMessageC&)> fnPack;
        uint16_t unId;
        uint16_t unDataLen;
        std::function<bool(FFX::ComFFXMessageC&)> fnReadsBack;
    };
    // The SearchWindow row captures this array by reference, so it has to live as long as the
    // table's functions are called.
    const double adFour[4] = {1.0, 2.0, -3.0, 4.0};
    // A bool or a byte takes 2 bytes, so SearchWindow needs 2 + 4 * 8 = 34. Text takes 6 bytes for
    // the four characters of "Mini" and 8 for the seven of "Neigung", as a closing zero and
    // padding to an even length give. Calls qualified with ComTPSMessageC:: pick the TPS writer
    // where both sets use the same method name; for PackV_StationChanged the unqualified call
    // yields the GPS id instead.
    const std::vector<CaseS> vCases = {
        {"StartTracking", [](auto& m) { m.ComTPSMessageC::PackC_StartTracking(true); }, FFX::MID_TPS_C_StartTracking, 2,
         [](auto& m) { bool b = false; m.ComTPSMessageC::UnpackC_StartTracking(b); return b; }},
        {"StartTrackingGnss", [](auto& m) { m.PackC_StartTracking(uint8_t{3}); }, FFX::MID_GPS_C_StartTracking, 2,
         [](auto& m) { uint8_t u = 0; m.UnpackC_StartTracking(u); return u == 3; }},
        {"OperatingRange", [](auto& m) { m.PackC_SetOperatingRange(5, 300); }, FFX::MID_TPS_C_SetOperatingRange, 4,
         [](auto& m) { uint16_t a = 0, b = 0; m.UnpackC_SetOperatingRange(a, b); return a == 5 && b == 300; }},
        {"SearchWindow", [&](auto& m) { m.PackC_SetSearchWindow(9, adFour); }, FFX::MID_TPS_C_SetSearchWindow, 34,
         [](auto& m) { uint8_t c = 0; double a[4] = {}; m.UnpackC_SetSearchWindow(c, a); return c == 9 && a[2] == -3.0; }},
        {"RefractiveCorr", [](auto& m) { m.PackD_RefractiveCorr(true, 6378000.0, 0.13); }, FFX::MID_TPS_D_RefractiveCorr,
         18, [](auto& m) { bool b = false; double r = 0, k = 0; m.UnpackD_RefractiveCorr(b, r, k); return b && k == 0.13; }},
        {"SoftwareVersion", [](auto& m) { m.PackD_SoftwareVersion(0x01000000, -2); }, FFX::MID_TPS_D_SoftwareVersion, 8,
         [](auto& m) { int32_t a = 0, b = 0; m.UnpackD_SoftwareVersion(a, b); return a == 0x01000000 && b == -2; }},
        {"Reflector", [](auto& m) { m.PackD_Reflector({StringC(L"Mini"), 0.0175F}); }, FFX::MID_TPS_D_Reflector, 10,
         [](auto& m) { FFX::ReflectorS o; m.UnpackD_Reflector(o); return o.strName.Std() == L"Mini" && o.fConstant == 0.0175F; }},
        {"SensorError", [](auto& m) { m.PackV_SensorError({2, 5, -7}); }, FFX::MID_TPS_V_SensorError, 8,
         [](auto& m) { FFX::SensorErrorS o; m.UnpackV_SensorError(o); return o.unSecond == 5 && o.lThird == -7; }},
        {"StationChangedGnss", [](auto& m) { m.PackV_StationChanged(0x2222); }, FFX::MID_GPS_V_StationChanged, 2,
         [](auto& m) { uint16_t u = 0; m.UnpackV_StationChanged(u); return u == 0x2222; }},
        {"StationChangedTps", [](auto& m) { m.ComTPSMessageC::PackV_StationChanged(0x20); }, FFX::MID_TPS_V_StationChanged,
         2, [](auto& m) { uint16_t u = 0; m.ComTPSMessageC::UnpackV_StationChanged(u); return u == 0x20; }},
        {"StateFailureGnss", [](auto& m) { m.PackE_StateFailure(6); }, FFX::MID_GPS_E_StateFailure, 2,
         [](auto& m) { uint8_t u = 0; m.UnpackE_StateFailure(u); return u == 6; }},
        {"Accuracy", [](auto& m) { m.PackD_ResectionTargetPointsAccuracy(0.02, 0.03); },
         FFX::MID_GPS_D_ResectionTargetPointsAccuracy, 16,
         [](auto& m) { double a = 0, b = 0; m.UnpackD_ResectionTargetPointsAccuracy(a, b); return a == 0.02 && b == 0.03; }},
        {"InstrumentMessage", [](auto& m) { m.PackV_InstrumentMessage({1.5, 2, 1234, StringC(L"Neigung")}); },
         FFX::MID_GPS_V_InstrumentMessage, 8 + 2 + 4 + 8, [](auto& m) {
             FFX::InstrumentMessageS o; m.UnpackV_InstrumentMessage(o);
             return o.dValue == 1.5 && o.lNumber == 1234 && o.strText.Std() == L"Neigung"; }},
    };
    for (const CaseS& oCase : vCases)
    {
        // A fresh message for each row, so that neither id nor data of the row before can make a
        // check pass.
        FFX::ComFFXMessageC oMsg;
        oCase.fnPack(oMsg);
        EXPECT_EQ(oMsg.GetMsgId(), oCase.unId) << oCase.pszName;
        EXPECT_EQ(oMsg.GetDataLen(), oCase.unDataLen) << oCase.pszName;
        // Kept in a variable because fnReadsBack takes a non-const reference, to which a temporary
        // does not bind.
        FFX::ComFFXMessageC oBack = ThroughFrame(oMsg);
        EXPECT_TRUE(oCase.fnReadsBack(oBack)) << oCase.pszName;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(MessageSetsTest, GpsPositionCountsOnlyTheLowByteOfItsValidity)
{
    struct CaseS
    {
        uint16_t unValidity;
        bool bValid;
    };
    // 256 is 0x0100, whose low byte is 0, so it reads as invalid although the number is not zero;
    // 257 is 0x0101 with low byte 1 and reads as valid.
    for (const CaseS& oCase : {CaseS{1, true}, CaseS{256, false}, CaseS{0, false}, CaseS{257, true}})
    {
        FFX::ComFFXMessageC oMsg;
        oMsg.PackD_GpsPosition(oCase.unValidity, 1042.0, 2009.0, 100.0);
        // Starts as the opposite of the expected value, so a reader that leaves it untouched
        // fails.
        bool bValid = !oCase.bValid;
        double dEast = 0.0, dNorth = 0.0, dHeight = 0.0;
        ThroughFrame(oMsg).UnpackD_GpsPosition(bValid, dEast, dNorth, dHeight);
        EXPECT_EQ(bValid, oCase.bValid) << oCase.unValidity;
        // The coordinates are delivered whether or not the position counts as valid; a caller has
        // to look at the flag itself.
        EXPECT_EQ(dNorth, 2009.0);
    }
}

TEST_F(MessageSetsTest, ReflectorListsKeepSixteenCharactersAndNeverOutgrowTheBlock)
{
    FFX::ComTPSMessageC oEmpty;
    oEmpty.PackD_ReflectorList({});
    // An empty list is still a message with data: the two bytes of its count, here 0.
    EXPECT_EQ(oEmpty.GetDataLen(), 2);
    // Filled beforehand to show that the reader replaces the caller's list instead of appending to
    // it.
    FFX::ReflectorListT vRead{{StringC(L"x"), 1.0F}};
    ThroughFrame(oEmpty).UnpackD_ReflectorList(vRead);
    EXPECT_TRUE(vRead.empty());

    FFX::ComTPSMessageC oList;
    // The first name has 23 characters. Cut after sixteen it becomes "Round prism 360 ", and the
    // blank at the cut is kept.
    oList.PackD_ReflectorList({{StringC(L"Round prism 360 degrees"), 0.0231F}, {StringC(L"Tape"), 0.0344F}});
    ThroughFrame(oList).UnpackD_ReflectorList(vRead);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(vRead.size(), 2U);
    EXPECT_EQ(vRead[0].strName.Std(), L"Round prism 360 ");
    EXPECT_EQ(vRead[0].fConstant, 0.0231F);
    EXPECT_EQ(vRead[1].strName.Std(), L"Tape");

    // A count the block cannot hold: only as many entries as fit are made.
    FFX::ComTPSMessageC oClaim;
    oClaim.SetMsgId(FFX::MID_TPS_D_ReflectorList);
    // Built by hand, since the list writer would put the true count. The cast selects the 16-bit
    // Put; a plain 65535 is an int and would not ask for that width.
    oClaim.Put(static_cast<uint16_t>(65535));
    oClaim.Put(StringC(L"A"));
    oClaim.Put(0.5F);
    ThroughFrame(oClaim).UnpackD_ReflectorList(vRead);
    // vRead still held two entries from the list before, so the bound also shows that those are
    // gone.
    EXPECT_LE(vRead.size(), 1U);

    // A list longer than the message holds leaves it incomplete.
    FFX::ReflectorListT vLong(40, FFX::ReflectorS{StringC(L"Sixteen chars ok"), 0.0F});
    FFX::ComTPSMessageC oLong;
    // Sixteen characters and a 4-byte float make at least 20 bytes an entry, so forty entries need
    // 800 bytes or more behind the count. The writer does not fail outright; the sender learns of
    // it from IsIncomplete.
    oLong.PackD_ReflectorList(vLong);
    EXPECT_TRUE(oLong.IsIncomplete());
}

TEST_F(MessageSetsTest, AReaderOfAnotherIdReportsAndReadsFromTheStart)
{
    FFX::ComTPSMessageC oMsg;
    oMsg.PackC_SetReflectorHeight(2.0);
    uint8_t ucCode = 7;
    double adAngles[4] = {1.0, 1.0, 1.0, 1.0};
    // The assertion does not stop the reader. It wants 34 bytes where the height gave 8: the code
    // takes the first two, the first angle from offset 2 already crosses the end, and the last one
    // from offset 26 lies wholly behind it.
    oMsg.UnpackC_SetSearchWindow(ucCode, adAngles);
    EXPECT_TRUE(HasAssertion("MID_TPS_C_SetSearchWindow == GetMsgId()"));
    // 2.0 is 0x4000000000000000: its first byte is zero, the rest runs past the data.
    EXPECT_EQ(ucCode, 0);
    EXPECT_TRUE(oMsg.IsUnreadable()) << "reads past the data are the peer's fault, not asserted";
    EXPECT_EQ(adAngles[3], 0.0) << "the zero bytes behind the data";
}

TEST_F(MessageSetsTest, TheAcknowledgementEchoesTheHeaderItAnswers)
{
    FFX::ComTPSMessageC oCommand(FFX::PC_Gnss);
    oCommand.SetMsgId(FFX::MID_TPS_C_TestLink);
    oCommand.SetSeqNo(0x20);
    FFX::ComFFXMessageC oReceived = ThroughFrame(oCommand);
    // Built as the reply to the received message: the command's sequence number 0x20 becomes the
    // answer number, and the peer class is carried over.
    FFX::ComTPSMessageC oAck(oReceived, true);
    oAck.PackAck(oReceived);
    EXPECT_EQ(oAck.GetMsgId(), FFX::MID_TPS_A_Ok);
    EXPECT_EQ(oAck.GetAnswerSeqNo(), 0x20);
    EXPECT_EQ(oAck.GetPeerClass(), FFX::PC_Gnss);
    ASSERT_EQ(oAck.GetDataLen(), 8);
    // These are the eight header bytes that start at offset 8 of the command's frame. The test
    // link frame further down shows the same bytes with sequence number 0x11 in place of 0x20.
    const uint8_t aucEcho[8] = {8, 0, 0x10, 0x01, 0x21, 0x20, 0, 2};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(oAck.GetData()[i], aucEcho[i]) << i;
    }
    // Its reader gives the raw values of types 1, 1, 4, 1, 1, 1.
    FFX::AckValuesS oValues;
    // The reader takes two bytes for each value: 8, 0 gives 8; 0x10, 0x01 gives 0x10, as a type 1
    // value keeps only the first byte; 0x21, 0x20 gives the 16-bit 0x2021; 0, 2 gives 0. The last
    // two values lie past the eight bytes.
    oAck.UnpackAck(oValues);
    EXPECT_EQ(oValues.ucFirst, 8);
    EXPECT_EQ(oValues.ucSecond, 0x10);
    EXPECT_EQ(oValues.unThird, 0x2021);
    EXPECT_EQ(oValues.ucFourth, 0);

    FFX::ComFFXMessageC oGnssAck;
    // The same command acknowledged through the derived class gets the GPS set's id: the class of
    // the answering message decides, not the command's.
    oGnssAck.PackAck(oReceived);
    EXPECT_EQ(oGnssAck.GetMsgId(), FFX::MID_GPS_A_Ok);
}

TEST_F(MessageSetsTest, TheFrameCarriesTheApplicationIdOfTheMessageSet)
{
    struct CaseS
    {
        uint16_t unMsgId;
        uint16_t unApplId;
    };
    // The last two ids belong to neither set. Such a message still yields a frame, but with
    // application id 0, and Decode refuses it.
    for (const CaseS& oCase : {CaseS{FFX::MID_TPS_V_TrackingStarted, 10142}, CaseS{FFX::MID_GPS_C_GetGpsPosition, 13100},
                               CaseS{0x4101, 0}, CaseS{0x0101, 0}})
    {
        FFX::ComTPSMessageC oMsg;
        oMsg.SetMsgId(oCase.unMsgId);
        const Bytes vecFrame = FrameOf(oMsg);
        // Without data a frame is 16 bytes and a 2-byte checksum. Fatal, because the next check
        // indexes into it.
        ASSERT_EQ(vecFrame.size(), 18U);
        EXPECT_EQ(vecFrame[6] | (vecFrame[7] << 8), oCase.unApplId) << std::hex << oCase.unMsgId;
        FFX::ComProtocolC oBack;
        EXPECT_EQ(oBack.Decode(vecFrame.data(), 18), oCase.unApplId != 0) << std::hex << oCase.unMsgId;
    }
}

// Frames as a machine system puts them on the line, and what is refused.
TEST_F(MessageSetsTest, DecodeTakesEitherSetAndRefusesTheMachineGuidanceId)
{
    // MID_TPS_C_TestLink numbered 17 from the GNSS side, for 10142.
    Bytes vecTestLink = {0x9C, 0xAE, 0x10, 0x00, 0xCC, 0x03, 0x9E, 0x27, 0x08, 0x00, 0x10, 0x01, 0x21, 0x11, 0x00, 0x02};
    // Appends the checksum to a copy, so the template can be altered and closed again. The sum
    // leaves out the first two bytes and wraps at 16 bits; its negative goes last, low byte first.
    // For the test link the bytes add up to 497 = 0x01F1, so the check is 0xFE0F and the frame
    // ends in 0x0F, 0xFE.
    auto fnClose = [](Bytes vec) {
        uint16_t unSum = 0;
        for (size_t i = 2; i < vec.size(); ++i)
        {
            unSum = static_cast<uint16_t>(unSum + vec[i]);
        }
        const auto unCheck = static_cast<uint16_t>(0 - unSum);
        vec.push_back(static_cast<uint8_t>(unCheck & 0xFF));
        vec.push_back(static_cast<uint8_t>(unCheck >> 8));
        return vec;
    };
    FFX::ComProtocolC oMsg;
    const Bytes vecGood = fnClose(vecTestLink);
    ASSERT_TRUE(oMsg.Decode(vecGood.data(), static_cast<uint16_t>(vecGood.size())));
    EXPECT_EQ(oMsg.GetMsgId(), FFX::MID_TPS_C_TestLink);
    EXPECT_EQ(oMsg.GetSeqNo(), 17);
    EXPECT_EQ(oMsg.GetPeerClass(), 2);

    // Changed before the checksum is added, so that the sum fits and the application id alone
    // decides the outcome.
    Bytes vecGnss = vecTestLink;
    vecGnss[6] = 0x2C;
    vecGnss[7] = 0x33; // 13100
    const Bytes vecGnssFrame = fnClose(vecGnss);
    EXPECT_TRUE(oMsg.Decode(vecGnssFrame.data(), static_cast<uint16_t>(vecGnssFrame.size())));

    Bytes vecSteerwise = vecTestLink;
    // One byte is enough: 10142 is 0x279E and 10140 is 0x279C, with the same high byte.
    vecSteerwise[6] = 0x9C; // 10140
    const Bytes vecSteerwiseFrame = fnClose(vecSteerwise);
    EXPECT_FALSE(oMsg.Decode(vecSteerwiseFrame.data(), static_cast<uint16_t>(vecSteerwiseFrame.size())));

    Bytes vecBadSum = vecGood;
    // Flips one bit of the checksum's high byte and leaves the rest of the frame as it was
    // accepted above.
    vecBadSum.back() ^= 1;
    EXPECT_FALSE(oMsg.Decode(vecBadSum.data(), static_cast<uint16_t>(vecBadSum.size())));
    // A length beyond the bytes at hand waits for more.
    EXPECT_FALSE(oMsg.Decode(vecGood.data(), static_cast<uint16_t>(vecGood.size() - 1)));
}
} // namespace
