// Each message with parameters through a frame and back, the answer skeleton and the
// acknowledgements.
#include "STW_ComFrame.h"
#include "STW_ComMessage.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// What the other end decodes of the message's frame.
STW::ComMessageC Transmit(const STW::ComMessageC& oMsg)
{
    // The frame is a local and gone once the function returns, so the callers unpack from a
    // message that must no longer need the frame's bytes.
    const STW::ComFrameC oFrame(oMsg);
    uint16_t unCount = 0;
    const uint8_t* pBytes = oFrame.GetBytes(unCount);
    STW::ComMessageC oReceived;
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and does not
    // compile in a function that has to return one. After a failed decode the caller goes on with
    // whatever oReceived holds.
    EXPECT_TRUE(oReceived.Decode(pBytes, unCount));
    return oReceived;
}

// The escape takes exactly four hex digits, so this is four characters, the last one being 1. They
// count as 10 bytes in the sizes below: two per character and two more. The third lies outside
// ASCII and shows that the text encoding survives the trip.
const StringC s_strId(L"TP\u00c41");
// These 5 bytes count as 8 in the data lengths below, yet the receiver has to get a length of 5
// back.
const uint8_t s_aucBlock[5] = {9, 8, 7, 6, 5};

// No two numbers are alike, so fields swapped between packing and unpacking show up in
// ExpectPoint.
STW::MeasuredPointS MakePoint()
{
    STW::MeasuredPointS o;
    o.dHz = 1.25;
    o.dV = 1.5;
    o.dSlopeDist = 40.125;
    o.dReflectorHeight = 1.8;
    o.strPointId = s_strId;
    o.dEast = 1040.5;
    o.dNorth = -2000.25;
    o.dHeight = 100.75;
    return o;
}

// The doubles are compared exactly, without a tolerance, since each travels as its full 8 bytes.
// Pass false for a message that leaves the reflector height out, such as the prism selection with
// six doubles instead of seven: the receiver must then show 0.0 and not the 1.8 that was packed.
void ExpectPoint(const STW::MeasuredPointS& o, bool bReflectorHeight)
{
    const STW::MeasuredPointS e = MakePoint();
    EXPECT_EQ(o.dHz, e.dHz);
    EXPECT_EQ(o.dV, e.dV);
    EXPECT_EQ(o.dSlopeDist, e.dSlopeDist);
    EXPECT_EQ(o.dReflectorHeight, bReflectorHeight ? e.dReflectorHeight : 0.0);
    EXPECT_EQ(o.strPointId, e.strPointId);
    EXPECT_EQ(o.dEast, e.dEast);
    EXPECT_EQ(o.dNorth, e.dNorth);
    EXPECT_EQ(o.dHeight, e.dHeight);
}

STW::SetupDataS MakeSetup()
{
    STW::SetupDataS o;
    o.ulSetupKind = 2;
    // Two deviations are flagged, but ExpectSetup wants all four back. The flags are passed on as
    // data and do not decide what is sent: the length counts nine doubles either way.
    o.ucStdDevFlags = STW::SDF_East | STW::SDF_HzOrientation;
    o.strStationId = L"S1";
    o.strStationText = L"Bridge";
    o.dEast = 1000.0;
    o.dNorth = 2000.0;
    o.dHeight = 100.0;
    o.dFurtherValue = 1.0;
    o.dStdDevEast = 0.002;
    o.dStdDevNorth = 0.003;
    o.dStdDevHeight = 0.004;
    o.dStdDevHzOrientation = 0.001;
    o.dInstrumentHeight = 1.6;
    return o;
}

void ExpectSetup(const STW::SetupDataS& o)
{
    const STW::SetupDataS e = MakeSetup();
    EXPECT_EQ(o.ulSetupKind, e.ulSetupKind);
    EXPECT_EQ(o.ucStdDevFlags, e.ucStdDevFlags);
    EXPECT_EQ(o.strStationId, e.strStationId);
    EXPECT_EQ(o.strStationText, e.strStationText);
    EXPECT_EQ(o.dEast, e.dEast);
    EXPECT_EQ(o.dNorth, e.dNorth);
    EXPECT_EQ(o.dHeight, e.dHeight);
    EXPECT_EQ(o.dFurtherValue, e.dFurtherValue);
    EXPECT_EQ(o.dStdDevEast, e.dStdDevEast);
    EXPECT_EQ(o.dStdDevNorth, e.dStdDevNorth);
    EXPECT_EQ(o.dStdDevHeight, e.dStdDevHeight);
    EXPECT_EQ(o.dStdDevHzOrientation, e.dStdDevHzOrientation);
    EXPECT_EQ(o.dInstrumentHeight, e.dInstrumentHeight);
}

void ExpectBlock(const STW::ByteBlockS& o)
{
    // The fatal check leaves the function on a wrong length, so the comparison below cannot run
    // past the five bytes of s_aucBlock.
    ASSERT_EQ(o.unLength, sizeof(s_aucBlock));
    EXPECT_TRUE(std::equal(o.pBytes, o.pBytes + o.unLength, s_aucBlock));
}

// One row of the table. Id and length are written out by hand, independently of the Pack methods,
// so a changed layout fails even if Pack and Unpack were changed alike. The std::function
// signature also turns the auto& of the generic lambdas into ComMessageC&.
struct RoundTripS
{
    uint16_t unId;
    // Bytes of the parameters alone, as GetDataLen counts them; a message without parameters has
    // 0.
    uint16_t unDataLen;
    std::function<void(STW::ComMessageC&)> fnPack;
    std::function<void(STW::ComMessageC&)> fnUnpackAndCheck;
};

const STW::ByteBlockS s_oBlock{sizeof(s_aucBlock), s_aucBlock};
const STW::GridPositionS s_oPos{1050.0, 2000.5, 101.5};
const STW::GridPositionS s_oPos2{-3.25, 4.5, -0.125};

void ExpectPos(const STW::GridPositionS& o, const STW::GridPositionS& e)
{
    EXPECT_EQ(o.dEast, e.dEast);
    EXPECT_EQ(o.dNorth, e.dNorth);
    EXPECT_EQ(o.dHeight, e.dHeight);
}

// The parameters' sizes add up to the data length the other end reads.
const std::vector<RoundTripS> s_vecRoundTrips = {
    {STW::MID_C_CtrlMeas, 7 * 8 + 10, [](auto& m) { m.PackC_CtrlMeas(MakePoint()); },
     [](auto& m) { STW::MeasuredPointS o; m.UnpackC_CtrlMeas(o); ExpectPoint(o, true); }},
    {STW::MID_C_PrismSelection, 6 * 8 + 10, [](auto& m) { m.PackC_PrismSelection(MakePoint()); },
     [](auto& m) { STW::MeasuredPointS o; m.UnpackC_PrismSelection(o); ExpectPoint(o, false); }},
    {STW::MID_C_SlipfConfig, 7 * 8 + 10, [](auto& m) { m.PackC_SlipfConfig(MakePoint()); },
     [](auto& m) { STW::MeasuredPointS o; m.UnpackC_SlipfConfig(o); ExpectPoint(o, true); }},
    {STW::MID_D_InitInfo, 12 + 6 + 4 * 8,
     [](auto& m) { m.PackD_InitInfo({L"SIM01", L"S1", 1.0, 2.0, 3.0, 4.0}); },
     [](auto& m) {
         // Text in this message takes two bytes per character plus two: SIM01 gives 12 and S1
         // gives 6. With four doubles that makes 50 bytes.
         STW::InitDataS o;
         m.UnpackD_InitInfo(o);
         EXPECT_EQ(o.strInstrumentId, StringC(L"SIM01"));
         EXPECT_EQ(o.strStationId, StringC(L"S1"));
         EXPECT_EQ(o.dEast + o.dNorth + o.dHeight, 6.0);
         EXPECT_EQ(o.dFurtherValue, 4.0);
     }},
    {STW::MID_D_InstrumentInfo, 8 + 12 + 6 + 4 + 4 + 8 + 16 + 8 + 4 * 2 + 64 + 2,
     [](auto& m) {
         // Two texts of five characters with different widths: SIM01 counts 12 bytes, but TS 16
         // counts 6, one byte per character plus one. MA Meas with 16 and Std with 8 are wide
         // again. adValues[7] is the last of eight doubles, so the whole array of 64 bytes has to
         // arrive.
         STW::InstrumentInfoS o;
         o.dTime = 47000.5;
         o.strInstrumentId = L"SIM01";
         o.strInstrumentText = L"TS 16";
         o.lFirstVersion = -7;
         o.lSecondVersion = 70000;
         o.dInstrumentValue = 0.5;
         o.strFirstName = L"MA Meas";
         o.strSecondName = L"Std";
         o.ucAutoConfig = 1;
         o.ucModeB = 3;
         o.adValues[7] = 8.5;
         o.ucModeC = 9;
         m.PackD_InstrumentInfo(o);
     },
     [](auto& m) {
         STW::InstrumentInfoS o;
         m.UnpackD_InstrumentInfo(o);
         EXPECT_EQ(o.dTime, 47000.5);
         EXPECT_EQ(o.strInstrumentText, StringC(L"TS 16"));
         EXPECT_EQ(o.lFirstVersion, -7);
         EXPECT_EQ(o.lSecondVersion, 70000);
         EXPECT_EQ(o.strFirstName, StringC(L"MA Meas"));
         EXPECT_EQ(o.strSecondName, StringC(L"Std"));
         EXPECT_EQ(o.ucAutoConfig, 1);
         // The packing side did not set this member, so the 0 has to come from the default of the
         // structure.
         EXPECT_EQ(o.ucAutoTracking, 0);
         EXPECT_EQ(o.ucModeB, 3);
         EXPECT_EQ(o.adValues[7], 8.5);
         EXPECT_EQ(o.ucModeC, 9);
     }},
    {STW::MID_D_SetupResults, 4 + 6 + 14 + 9 * 8, [](auto& m) { m.PackD_SetupResults(MakeSetup()); },
     [](auto& m) { STW::SetupDataS o; m.UnpackD_SetupResults(o); ExpectSetup(o); }},
    {STW::MID_V_SetupResults, 4 + 6 + 14 + 9 * 8, [](auto& m) { m.PackV_SetupResults(MakeSetup()); },
     [](auto& m) { STW::SetupDataS o; m.UnpackV_SetupResults(o); ExpectSetup(o); }},
    {STW::MID_D_JobInfo, 4 + 4 + 8, [](auto& m) { m.PackD_JobInfo(1, 1, L"Dam", -1.5); },
     [](auto& m) {
         // The two one-byte values take 4 bytes together, Dam as narrow text 3 + 1 = 4 and the
         // double 8, which gives 16.
         uint8_t ucFound = 0, ucFlag = 0;
         StringC strText;
         double dValue = 0.0;
         m.UnpackD_JobInfo(ucFound, ucFlag, strText, dValue);
         EXPECT_EQ(ucFound + ucFlag, 2);
         EXPECT_EQ(strText, StringC(L"Dam"));
         EXPECT_EQ(dValue, -1.5);
     }},
    {STW::MID_D_DownloadJob, 2 + 8, [](auto& m) { m.PackD_DownloadJob(3, s_oBlock); },
     [](auto& m) { uint16_t unN = 0; STW::ByteBlockS o; m.UnpackD_DownloadJob(unN, o); EXPECT_EQ(unN, 3); ExpectBlock(o); }},
    {STW::MID_D_DownloadCnfSet, 2 + 8, [](auto& m) { m.PackD_DownloadCnfSet(4, s_oBlock); },
     [](auto& m) { uint16_t unN = 0; STW::ByteBlockS o; m.UnpackD_DownloadCnfSet(unN, o); EXPECT_EQ(unN, 4); ExpectBlock(o); }},
    {STW::MID_D_DownloadTrfSet, 2 + 8, [](auto& m) { m.PackD_DownloadTrfSet(5, s_oBlock); },
     [](auto& m) { uint16_t unN = 0; STW::ByteBlockS o; m.UnpackD_DownloadTrfSet(unN, o); EXPECT_EQ(unN, 5); ExpectBlock(o); }},
    {STW::MID_V_TrackingData, 6 * 8, [](auto& m) { m.PackV_TrackingData(0.1, 1.6, 40.0, s_oPos); },
     [](auto& m) {
         double dHz = 0, dV = 0, dSlope = 0;
         STW::GridPositionS o;
         m.UnpackV_TrackingData(dHz, dV, dSlope, o);
         EXPECT_EQ(dHz, 0.1);
         EXPECT_EQ(dV, 1.6);
         EXPECT_EQ(dSlope, 40.0);
         ExpectPos(o, s_oPos);
     }},
    {STW::MID_V_CompUpdated, 16, [](auto& m) { m.PackV_CompUpdated(0.0001, -0.0002); },
     [](auto& m) { double a = 0, b = 0; m.UnpackV_CompUpdated(a, b); EXPECT_EQ(a, 0.0001); EXPECT_EQ(b, -0.0002); }},
    {STW::MID_V_InstrumentMessage, 2 + 4 + 12, [](auto& m) { m.PackV_InstrumentMessage(2, -1025, L"Lost!"); },
     [](auto& m) {
         // The one-byte type fills 2 bytes, the number 4 and the wide text 5 * 2 + 2 = 12,
         // together 18. A negative number shows that the sign survives.
         uint8_t ucType = 0;
         int32_t lNumber = 0;
         StringC strText;
         m.UnpackV_InstrumentMessage(ucType, lNumber, strText);
         EXPECT_EQ(ucType, 2);
         EXPECT_EQ(lNumber, -1025);
         EXPECT_EQ(strText, StringC(L"Lost!"));
     }},
    {STW::MID_V_TiepointResults, 2 + 6 + 10 + 32,
     [](auto& m) { m.PackV_TiepointResults({1, L"S1", s_strId, 0.01, -0.02, 0.003, 0.0004}); },
     [](auto& m) {
         STW::TiepointResultsS o;
         m.UnpackV_TiepointResults(o);
         EXPECT_EQ(o.ucStatus, 1);
         EXPECT_EQ(o.strStationId, StringC(L"S1"));
         EXPECT_EQ(o.strTiepointId, s_strId);
         EXPECT_EQ(o.dSecondDifference, -0.02);
         // This is the last of the four doubles. It comes out right if both texts and the other
         // values before it were read with their proper sizes.
         EXPECT_EQ(o.dOrientationDifference, 0.0004);
     }},
    {STW::MID_E_InstrumentNotReady, 2, [](auto& m) { m.PackE_InstrumentNotReady(5); },
     [](auto& m) { uint8_t uc = 0; m.UnpackE_InstrumentNotReady(uc); EXPECT_EQ(uc, 5); }},
    {STW::MID_C_SetConfiguration, 12, [](auto& m) { m.PackC_SetConfiguration(L"Night"); },
     [](auto& m) { StringC str; m.UnpackC_SetConfiguration(str); EXPECT_EQ(str, StringC(L"Night")); }},
    {STW::MID_C_StartTrackingAtPos, 24, [](auto& m) { m.PackC_StartTrackingAtPos(s_oPos); },
     [](auto& m) { STW::GridPositionS o; m.UnpackC_StartTrackingAtPos(o); ExpectPos(o, s_oPos); }},
    {STW::MID_C_SearchManualInWin, 48, [](auto& m) { m.PackC_SearchManualInWin(s_oPos, s_oPos2); },
     [](auto& m) {
         // Each position takes 24 bytes. The two differ in every coordinate, so an exchange of
         // first and second would be noticed.
         STW::GridPositionS o1, o2;
         m.UnpackC_SearchManualInWin(o1, o2);
         ExpectPos(o1, s_oPos);
         ExpectPos(o2, s_oPos2);
     }},
    {STW::MID_C_SetTimeAndDate, 4, [](auto& m) { m.PackC_SetTimeAndDate(4000000000u); },
     [](auto& m) { uint32_t ul = 0; m.UnpackC_SetTimeAndDate(ul); EXPECT_EQ(ul, 4000000000u); }},
    {STW::MID_C_GetJobInfo, 16, [](auto& m) { m.PackC_GetJobInfo(L"ma meas"); },
     [](auto& m) { StringC str; m.UnpackC_GetJobInfo(str); EXPECT_EQ(str, StringC(L"ma meas")); }},
    {STW::MID_C_UploadJob, 4 + 4 + 8, [](auto& m) { m.PackC_UploadJob(L"Job", 1, 2, s_oBlock); },
     [](auto& m) {
         // The job name is narrow here: Job takes 4 bytes, the two numbers 2 each and the block 8,
         // together 16.
         StringC str;
         uint16_t un1 = 0, un2 = 0;
         STW::ByteBlockS o;
         m.UnpackC_UploadJob(str, un1, un2, o);
         EXPECT_EQ(str, StringC(L"Job"));
         // Checks both numbers and their order at once: 1 * 10 + 2 is 12, while swapped numbers
         // would give 21.
         EXPECT_EQ(un1 * 10 + un2, 12);
         ExpectBlock(o);
     }},
    {STW::MID_C_DownloadJob, 6 + 2, [](auto& m) { m.PackC_DownloadJob(L"Job12", 7); },
     [](auto& m) {
         StringC str;
         uint16_t un = 0;
         m.UnpackC_DownloadJob(str, un);
         EXPECT_EQ(str, StringC(L"Job12"));
         EXPECT_EQ(un, 7);
     }},
    {STW::MID_C_UploadCnfSet, 4 + 8, [](auto& m) { m.PackC_UploadCnfSet(3, 4, s_oBlock); },
     [](auto& m) {
         uint16_t un1 = 0, un2 = 0;
         STW::ByteBlockS o;
         m.UnpackC_UploadCnfSet(un1, un2, o);
         EXPECT_EQ(un1 * 10 + un2, 34);
         ExpectBlock(o);
     }},
    {STW::MID_C_DownloadCnfSet, 8 + 2, [](auto& m) { m.PackC_DownloadCnfSet(L"Std", 8); },
     [](auto& m) {
         // Std is wide and takes 8 bytes, whereas the job name in PackC_DownloadJob is narrow, 6
         // bytes for Job12. The two requests look alike but cannot share their text packing.
         StringC str;
         uint16_t un = 0;
         m.UnpackC_DownloadCnfSet(str, un);
         EXPECT_EQ(str, StringC(L"Std"));
         EXPECT_EQ(un, 8);
     }},
    {STW::MID_C_UploadTrfSet, 4 + 8, [](auto& m) { m.PackC_UploadTrfSet(5, 6, s_oBlock); },
     [](auto& m) {
         uint16_t un1 = 0, un2 = 0;
         STW::ByteBlockS o;
         m.UnpackC_UploadTrfSet(un1, un2, o);
         EXPECT_EQ(un1 * 10 + un2, 56);
         ExpectBlock(o);
     }},
    {STW::MID_C_DownloadTrfSet, 2, [](auto& m) { m.PackC_DownloadTrfSet(9); },
     [](auto& m) { uint16_t un = 0; m.UnpackC_DownloadTrfSet(un); EXPECT_EQ(un, 9); }},
    {STW::MID_D_CtrlMeasResults, 16 + 8 + 2 + 16,
     [](auto& m) { m.PackD_CtrlMeasResults({0.012, -0.004, L"C12", -3, 0.001, 0.002}); },
     [](auto& m) {
         STW::CtrlMeasResultsS o;
         m.UnpackD_CtrlMeasResults(o);
         EXPECT_EQ(o.dFirstValue, 0.012);
         EXPECT_EQ(o.dSecondValue, -0.004);
         EXPECT_EQ(o.strText, StringC(L"C12"));
         // The code has just 2 bytes in the message, so reading must restore the sign: the bits of
         // -3 taken as unsigned would be 65533.
         EXPECT_EQ(o.nCode, -3);
         EXPECT_EQ(o.dThirdValue, 0.001);
         EXPECT_EQ(o.dFourthValue, 0.002);
     }},
    {STW::MID_D_CtrlMeasOutOfTol, 8, [](auto& m) { m.PackD_CtrlMeasOutOfTol(0.15); },
     [](auto& m) { double d = 0; m.UnpackD_CtrlMeasOutOfTol(d); EXPECT_EQ(d, 0.15); }},
    {STW::MID_D_SlipfConfigResults, 8, [](auto& m) { m.PackD_SlipfConfigResults(0.021); },
     [](auto& m) { double d = 0; m.UnpackD_SlipfConfigResults(d); EXPECT_EQ(d, 0.021); }},
};

class ComMessageTest : public ::testing::Test
{
protected:
    // The reports are kept outside the fixture and outlast a test. One test below provokes a
    // report on purpose and three others demand an empty list at their end, so each has to start
    // from a cleared one.
    void SetUp() override { UTL::ClearAssertionReports(); }
};

TEST_F(ComMessageTest, EachMessageWithParametersTravelsWhole)
{
    for (const auto& oCase : s_vecRoundTrips)
    {
        // Adds the message name to failures inside the lambdas and the Expect helpers, whose own
        // line numbers do not tell which row was running.
        SCOPED_TRACE(STW::GetMsgIdName(oCase.unId));
        // A new message for each row keeps the parameters of the previous one out of the data
        // length.
        STW::ComMessageC oMsg;
        oCase.fnPack(oMsg);
        // Nothing here calls SetMsgId, so the id must come from the Pack method itself.
        EXPECT_EQ(oMsg.GetMsgId(), oCase.unId);
        STW::ComMessageC oReceived = Transmit(oMsg);
        EXPECT_EQ(oReceived.GetMsgId(), oCase.unId);
        EXPECT_EQ(oReceived.GetDataLen(), oCase.unDataLen);
        oCase.fnUnpackAndCheck(oReceived);
    }
    // Checked once after the loop, for all rows together. An Unpack method that expects a
    // different id than its Pack method sets would have left a report here.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// A wrong id does not end the call: Unpack files a report and carries on. What ends up in strName
// is left unchecked, as it would be a position read as text.
TEST_F(ComMessageTest, UnpackOfAnotherIdIsReportedAndReads)
{
    STW::ComMessageC oMsg;
    oMsg.PackC_StartTrackingAtPos(s_oPos);
    StringC strName;
    oMsg.UnpackC_SetConfiguration(strName);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(UTL::GetAssertionReports().empty());
    // The report holds the source text of the condition, so renaming the id or turning the
    // comparison round in the Unpack method breaks this test.
    EXPECT_EQ(UTL::GetAssertionReports().front().strExpression, "MID_C_SetConfiguration == GetMsgId()");
}

// The second constructor argument selects between two results. With true, the request's sequence
// number 23 becomes the answer number, while id and data stay at 0 for a later Pack call to fill.
// With false, the message is a full copy that keeps 23 as its own sequence number.
TEST_F(ComMessageTest, AnswerSkeletonNamesTheRequest)
{
    STW::ComMessageC oRequest;
    oRequest.PackC_SetConfiguration(L"Night");
    oRequest.SetSeqNo(23);
    const STW::ComMessageC oAnswer(oRequest, true);
    EXPECT_EQ(oAnswer.GetAnswerSeqNo(), 23);
    EXPECT_EQ(oAnswer.GetMsgId(), 0);
    EXPECT_EQ(oAnswer.GetDataLen(), 0);
    const STW::ComMessageC oCopy(oRequest, false);
    EXPECT_EQ(oCopy.GetMsgId(), STW::MID_C_SetConfiguration);
    EXPECT_EQ(oCopy.GetDataLen(), oRequest.GetDataLen());
    EXPECT_EQ(oCopy.GetSeqNo(), 23);
}

TEST_F(ComMessageTest, AcknowledgementCarriesTheAcknowledgedHeader)
{
    STW::ComMessageC oRequest;
    oRequest.SetMsgId(STW::MID_C_TrackingStart);
    // 201 lies above 127, so a sequence number handled as a signed byte on the way would come back
    // as -55.
    oRequest.SetSeqNo(201);
    for (bool bSteerwise : {true, false})
    {
        // The request is used twice: this constructor takes its sequence number as the answer
        // number, and the Pack call below writes its header into the data. That is why 201 is
        // expected in both places.
        STW::ComMessageC oAck(oRequest, true);
        if (bSteerwise)
        {
            oAck.PackA_SteerwiseOk(oRequest);
        }
        else
        {
            oAck.PackA_MPCOk(oRequest);
        }
        STW::ComMessageC oReceived = Transmit(oAck);
        EXPECT_EQ(oReceived.GetMsgId(), bSteerwise ? STW::MID_A_SteerwiseOk : STW::MID_A_MPCOk);
        EXPECT_EQ(oReceived.GetAnswerSeqNo(), 201);
        // Fatal, so that the access to byte 5 below stays within the data.
        ASSERT_EQ(oReceived.GetDataLen(), 8);
        EXPECT_EQ(oReceived.GetData()[5], 201);
        STW::AckHeaderS oHeader;
        if (bSteerwise)
        {
            oReceived.UnpackA_SteerwiseOk(oHeader);
        }
        else
        {
            oReceived.UnpackA_MPCOk(oHeader);
        }
        EXPECT_EQ(oHeader.ucHeaderLen, 8);
        EXPECT_EQ(oHeader.ucFormat, 0x10);
        EXPECT_EQ(oHeader.unMsgId, STW::MID_C_TrackingStart);
        EXPECT_EQ(oHeader.ucSeqNo, 201);
        // These fields describe the request and not the acknowledgement around it. The request
        // answers nothing and has 0 here, while the acknowledgement itself has 201.
        EXPECT_EQ(oHeader.ucAnswerSeqNo, 0);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Type and number take 6 of the 503 bytes allowed, which leaves 497 for the text. 400 wide
// characters would need 802. The 200 emoji look as if they fit with 402, but each lies above
// 0xFFFF and is too large for a single two-byte unit, so counting characters is not enough.
TEST_F(ComMessageTest, LongInstrumentMessageTextIsShortenedToFit)
{
    for (const std::wstring& strText : {std::wstring(400, L'x'), std::wstring(200, L'\U0001F600')})
    {
        STW::ComMessageC oMsg;
        oMsg.PackV_InstrumentMessage(1, 7, StringC(strText));
        // A text cut to size leaves the message complete.
        EXPECT_FALSE(oMsg.IsIncomplete());
        STW::ComMessageC oReceived = Transmit(oMsg);
        uint8_t ucType = 0;
        int32_t lNumber = 0;
        StringC strRead;
        oReceived.UnpackV_InstrumentMessage(ucType, lNumber, strRead);
        EXPECT_EQ(lNumber, 7);
        // Without this check, an empty text would pass the comparison below, since it equals a
        // prefix of length 0.
        EXPECT_FALSE(strRead.IsEmpty());
        // What arrives must be an unchanged beginning of the text, so the cut may not leave half
        // an emoji at the end. The exact place of the cut is left open.
        EXPECT_EQ(strRead.Std(), strText.substr(0, strRead.Length()));
        EXPECT_LE(oReceived.GetDataLen(), 503);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ComMessageTest, EveryAssignedIdHasItsName)
{
    EXPECT_STREQ(STW::GetMsgIdName(STW::MID_C_StartTrackingAtPos), "MID_C_StartTrackingAtPos");
    EXPECT_STREQ(STW::GetMsgIdName(STW::MID_E_MessageUnknown), "MID_E_MessageUnknown");
    // 0 is the id an answer skeleton has before it is packed. Numbers without a name yield null
    // and no substitute text, so callers have to test for it before printing. A failure shows the
    // id in decimal, 8460 for 0x210C.
    for (uint16_t unId : {0x0000, 0x210C, 0x1508, 0x140E, 0x1410})
    {
        EXPECT_EQ(STW::GetMsgIdName(unId), nullptr) << unId;
    }
}
} // namespace
