// The message format: parameter sizes, frames as the machine PC sends them, what Decode
// takes and refuses, and the limits of the data block.
#include "STW_ComFrame.h"
#include "STW_ComMessage.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// GetBytes hands out a pointer into the frame object, so the bytes are copied before that local
// object ends.
Bytes FrameOf(const STW::ComProtocolC& oMsg)
{
    const STW::ComFrameC oFrame(oMsg);
    uint16_t unCount = 0;
    const uint8_t* pBytes = oFrame.GetBytes(unCount);
    return Bytes(pBytes, pBytes + unCount);
}

// Decodes into a new message each time, so nothing left from an earlier frame can influence the
// result.
bool Decodes(const Bytes& vecBytes)
{
    STW::ComProtocolC oMsg;
    return oMsg.Decode(vecBytes.data(), static_cast<uint16_t>(vecBytes.size()));
}

// The test command numbered 17, as a machine PC puts it on the line.
const Bytes s_vecTestSteerwise = {0x9C, 0xAE, 0x10, 0x00, 0xCC, 0x03, 0x9C, 0x27, 0x08,
                                  0x00, 0x10, 0x01, 0x21, 0x11, 0x00, 0x00, 0x13, 0xFE};

class ComProtocolTest : public ::testing::Test
{
protected:
    // The reports are global. Clearing them lets a test require that there are none, or an exact
    // number of them.
    void SetUp() override { UTL::ClearAssertionReports(); }
};

// Every parameter fills an even number of bytes. A byte takes 2; narrow "ab" is 2 characters and a
// terminator, 3 bytes, padded to 4; wide "ab" is 3 units of 2 bytes, 6. A block puts a 2-byte
// length first, so 3 bytes become 5 and are padded to 6.
TEST_F(ComProtocolTest, ParametersTakeTheirEvenSizes)
{
    const StringC strEmpty;
    const StringC strOne(L"a");
    const StringC strTwo(L"ab");
    const uint8_t ucByte = 7;
    const uint16_t unWord = 0x1234;
    const uint32_t ulLong = 0x12345678;
    const double dReal = 1.5;
    const uint8_t aucBlock[3] = {1, 2, 3};
    struct CaseS
    {
        const char* pszName;
        std::function<void(STW::ComProtocolC&)> fnAdd;
        uint16_t unSize;
    };
    const std::vector<CaseS> vecCases = {
        {"byte", [&](auto& o) { o.AddParam(STW::PT_Byte, &ucByte); }, 2},
        {"16-bit", [&](auto& o) { o.AddParam(STW::PT_UShort, &unWord); }, 2},
        {"32-bit", [&](auto& o) { o.AddParam(STW::PT_ULong, &ulLong); }, 4},
        {"real", [&](auto& o) { o.AddParam(STW::PT_Double, &dReal); }, 8},
        {"empty narrow", [&](auto& o) { o.AddParam(STW::PT_String, &strEmpty); }, 2},
        {"one-character narrow", [&](auto& o) { o.AddParam(STW::PT_String, &strOne); }, 2},
        {"two-character narrow", [&](auto& o) { o.AddParam(STW::PT_String, &strTwo); }, 4},
        {"empty wide", [&](auto& o) { o.AddParam(STW::PT_WString, &strEmpty); }, 2},
        {"two-character wide", [&](auto& o) { o.AddParam(STW::PT_WString, &strTwo); }, 6},
        {"3-byte block", [&](auto& o) { o.AddBlock(3, aucBlock); }, 6},
        {"empty block", [&](auto& o) { o.AddBlock(0, nullptr); }, 2},
    };
    for (const auto& oCase : vecCases)
    {
        STW::ComProtocolC oMsg;
        oCase.fnAdd(oMsg);
        EXPECT_EQ(oMsg.GetDataLen(), oCase.unSize) << oCase.pszName;
        // The frame adds 18 bytes to the data: 16 of header in front and a 2-byte checksum behind.
        EXPECT_EQ(FrameOf(oMsg).size(), 18u + oCase.unSize) << oCase.pszName;
    }
    // Empty strings and the empty block with a null pointer are allowed input and raise no
    // assertion.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ComProtocolTest, FrameOfAMessageIsTheBytesTheMachinePcSends)
{
    STW::ComProtocolC oMsg;
    oMsg.SetMsgId(STW::MID_C_TestSteerwise);
    oMsg.SetSeqNo(17);
    // Checked in both directions against fixed bytes, because encoder and decoder could share an
    // error that a mere round trip would not show.
    EXPECT_EQ(FrameOf(oMsg), s_vecTestSteerwise);

    STW::ComProtocolC oDecoded;
    ASSERT_TRUE(oDecoded.Decode(s_vecTestSteerwise.data(), static_cast<uint16_t>(s_vecTestSteerwise.size())));
    EXPECT_EQ(oDecoded.GetMsgId(), STW::MID_C_TestSteerwise);
    EXPECT_EQ(oDecoded.GetSeqNo(), 17);
    EXPECT_EQ(oDecoded.GetAnswerSeqNo(), 0);
    EXPECT_EQ(oDecoded.GetDataLen(), 0);
}

TEST_F(ComProtocolTest, DecodeAcceptsAnyFormatByteAndTrailingBytes)
{
    Bytes vecFrame = s_vecTestSteerwise;
    vecFrame[5] = 0x77;
    // The checksum is made right again, so that the changed format byte is the only thing Decode
    // could object to.
    STW::WriteLe16(vecFrame.data() + 16, STW::ComProtocolC::CalcChecksum(vecFrame.data()));
    EXPECT_TRUE(Decodes(vecFrame));
    vecFrame = s_vecTestSteerwise;
    // Three bytes of a following frame may already be in the buffer. The length field decides
    // where this frame ends, not the number of bytes passed in.
    vecFrame.insert(vecFrame.end(), {0x9C, 0xAE, 0x10});
    EXPECT_TRUE(Decodes(vecFrame));
}

TEST_F(ComProtocolTest, DecodeRefusesWhatIsNoWholeFrameOfThisApplication)
{
    // Each change but the cut one comes with a checksum made right again.
    auto fnResum = [](Bytes v) {
        // The length field counts the bytes before the checksum, so it is also the checksum's
        // offset. Where the checksum would lie outside the buffer, nothing is written.
        const uint16_t unLength = STW::ReadLe16(v.data() + 2);
        if (unLength + 2u <= v.size())
        {
            STW::WriteLe16(v.data() + unLength, STW::ComProtocolC::CalcChecksum(v.data()));
        }
        return v;
    };
    auto fnChanged = [&](size_t nIndex, uint8_t ucValue) {
        Bytes v = s_vecTestSteerwise;
        v[nIndex] = ucValue;
        return fnResum(v);
    };
    Bytes vecShortLength = s_vecTestSteerwise;
    // 14 is less than the 16 bytes of the header alone.
    STW::WriteLe16(vecShortLength.data() + 2, 14);
    // The buffer has room for the 521 bytes claimed and their checksum, 523 in all. Decode must
    // therefore refuse the length itself and not missing bytes.
    Bytes vecLongLength(530, 0);
    std::copy(s_vecTestSteerwise.begin(), s_vecTestSteerwise.begin() + 16, vecLongLength.begin());
    // 521 is 16 bytes of header and 505 of data, one more than the 504 that other tests decode.
    STW::WriteLe16(vecLongLength.data() + 2, 521);
    const std::vector<std::pair<const char*, Bytes>> vecCases = {
        {"start marker", fnChanged(0, 0x9D)},
        {"second marker byte", fnChanged(1, 0xAF)},
        {"kind", fnChanged(4, 0x82)},
        {"application id", fnChanged(6, 0x9E)},
        {"header length", fnChanged(8, 0x09)},
        {"length below 16", fnResum(vecShortLength)},
        {"length beyond the data block", fnResum(vecLongLength)},
        {"last byte not arrived", Bytes(s_vecTestSteerwise.begin(), s_vecTestSteerwise.end() - 1)},
        {"nothing", Bytes()},
    };
    for (const auto& [pszName, vecBytes] : vecCases)
    {
        EXPECT_FALSE(Decodes(vecBytes)) << pszName;
    }
}

TEST_F(ComProtocolTest, EverySingleChangedByteMakesTheFrameInvalid)
{
    STW::ComMessageC oMsg;
    oMsg.PackV_InstrumentMessage(2, 1234, StringC(L"Prism lost"));
    oMsg.SetSeqNo(42);
    const Bytes vecFrame = FrameOf(oMsg);
    ASSERT_TRUE(Decodes(vecFrame));
    // Runs over header, data and the checksum itself. The checksum is not corrected here, so even
    // a change of the format byte is refused.
    for (size_t i = 0; i < vecFrame.size(); ++i)
    {
        // Flips the lowest bit, the highest bit, then all eight. No mask is 0, so the byte really
        // changes each time.
        for (uint8_t ucFlip : {0x01, 0x80, 0xFF})
        {
            Bytes vecChanged = vecFrame;
            vecChanged[i] ^= ucFlip;
            EXPECT_FALSE(Decodes(vecChanged)) << "byte " << i << " xor " << int(ucFlip);
        }
    }
}

TEST_F(ComProtocolTest, ServiceFrameIsFourteenBytes)
{
    STW::ComFrameC oFrame;
    oFrame.EncodeServiceFrame();
    uint16_t unCount = 0;
    const uint8_t* pBytes = oFrame.GetBytes(unCount);
    ASSERT_EQ(unCount, 14);
    // 12 bytes and the 2 of the checksum make 14. That is shorter than a message header, and its
    // kind 0x82 is one that Decode refuses.
    EXPECT_EQ(STW::ReadLe16(pBytes + 2), 12);
    EXPECT_EQ(pBytes[4], 0x82);
    EXPECT_TRUE(STW::ComProtocolC::CheckChecksum(pBytes));
}

TEST_F(ComProtocolTest, ChecksumOfNoBytesIsReported)
{
    EXPECT_EQ(STW::ComProtocolC::CalcChecksum(nullptr), 0);
    EXPECT_FALSE(STW::ComProtocolC::CheckChecksum(nullptr));
    // One report for each of the two calls: a null pointer is the caller's mistake, and the
    // results 0 and false come on top of the report.
    EXPECT_EQ(UTL::GetAssertionReports().size(), 2u);
}

TEST_F(ComProtocolTest, ParameterThatDoesNotFitMarksTheMessage)
{
    const StringC strLong(std::wstring(300, L'x'));
    const double dReal = 2.0;
    STW::ComMessageC oMsg;
    // 300 wide characters need 602 bytes with their terminator. The parameter is left out as a
    // whole, so the length stays 0 and no cut text can go out.
    oMsg.AddParam(STW::PT_WString, &strLong);
    EXPECT_TRUE(oMsg.IsIncomplete());
    EXPECT_EQ(oMsg.GetDataLen(), 0);

    STW::ComMessageC oFull;
    // 62 reals fill 496 bytes and are accepted. The next one, which would end at byte 504, is
    // refused and leaves the length at 496.
    for (int i = 0; i < 62; ++i)
    {
        oFull.AddParam(STW::PT_Double, &dReal);
    }
    EXPECT_FALSE(oFull.IsIncomplete());
    oFull.AddParam(STW::PT_Double, &dReal);
    EXPECT_TRUE(oFull.IsIncomplete());
    EXPECT_EQ(oFull.GetDataLen(), 496);

    // The mark travels with a copy, so an incomplete message cannot pass for a whole one by being
    // copied. Init takes it away.
    const STW::ComMessageC oCopy(oFull);
    EXPECT_TRUE(oCopy.IsIncomplete());
    oFull.Init();
    EXPECT_FALSE(oFull.IsIncomplete());
}

TEST_F(ComProtocolTest, StringReadsStayInsideTheDataBlock)
{
    const StringC strText(L"ABCDEF");
    // Narrow text is cut after 3 bytes and wide text after 6, which leaves "ABC" in both cases.
    for (STW::ParamTypeE eType : {STW::PT_String, STW::PT_WString})
    {
        STW::ComProtocolC oMsg;
        oMsg.AddParam(eType, &strText);
        // The data block ends inside the string: its terminator lies beyond.
        oMsg.SetDataLen(eType == STW::PT_String ? 3 : 6);
        StringC strRead;
        const uint16_t unNext = oMsg.ReadParam(eType, 0, &strRead);
        EXPECT_EQ(strRead, StringC(L"ABC")) << int(eType);
        // The next offset is the end of the data, even the odd 3 of the narrow case, so a
        // following read starts where nothing is left.
        EXPECT_EQ(unNext, oMsg.GetDataLen()) << int(eType);
        EXPECT_TRUE(oMsg.IsUnreadable()) << int(eType);
    }
    // What a peer sends is refused, never asserted.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ComProtocolTest, UnterminatedStringAtTheBlockEndOfAFrame)
{
    // Everything after the header is 'A', so no zero byte anywhere in the data could end a string.
    Bytes vecFrame(16 + 504 + 2, 'A');
    std::copy(s_vecTestSteerwise.begin(), s_vecTestSteerwise.begin() + 16, vecFrame.begin());
    STW::WriteLe16(vecFrame.data() + 2, 16 + 504);
    STW::WriteLe16(vecFrame.data() + 16 + 504, STW::ComProtocolC::CalcChecksum(vecFrame.data()));
    STW::ComMessageC oMsg;
    ASSERT_TRUE(oMsg.Decode(vecFrame.data(), static_cast<uint16_t>(vecFrame.size())));
    StringC strName;
    oMsg.UnpackC_GetJobInfo(strName);
    // 504 bytes make 252 wide characters. The text is still handed over, so a caller has to ask
    // IsUnreadable before using it.
    EXPECT_EQ(strName.Length(), 252u);
    EXPECT_TRUE(oMsg.IsUnreadable());
    StringC strNarrow;
    EXPECT_EQ(oMsg.ReadParam(STW::PT_String, 0, &strNarrow), 504);
    EXPECT_EQ(strNarrow.Length(), 504u);
}

// A string that ends with its terminator in the last bytes of the data block is whole.
TEST_F(ComProtocolTest, StringsEndingAtTheBlockEndAreWhole)
{
    Bytes vecFrame(16 + 504 + 2, 'A');
    std::copy(s_vecTestSteerwise.begin(), s_vecTestSteerwise.begin() + 16, vecFrame.begin());
    STW::WriteLe16(vecFrame.data() + 2, 16 + 504);
    // Two zero bytes at 502 and 503 form one wide terminator; a narrow read already stops at the
    // first of them.
    vecFrame[16 + 502] = 0;
    vecFrame[16 + 503] = 0;
    STW::WriteLe16(vecFrame.data() + 16 + 504, STW::ComProtocolC::CalcChecksum(vecFrame.data()));
    STW::ComProtocolC oMsg;
    ASSERT_TRUE(oMsg.Decode(vecFrame.data(), static_cast<uint16_t>(vecFrame.size())));
    StringC strNarrow;
    // 502 characters and a terminator are 503 bytes, rounded up to 504. The wide read gets there
    // with 251 characters and its 2-byte terminator.
    EXPECT_EQ(oMsg.ReadParam(STW::PT_String, 0, &strNarrow), STW::unPROT_DATA_BLOCK_MAX);
    EXPECT_EQ(strNarrow.Length(), 502u);
    StringC strWide;
    EXPECT_EQ(oMsg.ReadParam(STW::PT_WString, 0, &strWide), STW::unPROT_DATA_BLOCK_MAX);
    EXPECT_EQ(strWide.Length(), 251u);
    EXPECT_FALSE(oMsg.IsUnreadable());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ComProtocolTest, ReadsBeyondTheDataBlockGiveZero)
{
    STW::ComProtocolC oMsg;
    uint32_t ulValue = 99;
    // The offset moves on by the parameter's size, 502 + 4 = 506, although nothing could be read.
    // The value starts at 99 to show that it is really overwritten with 0.
    EXPECT_EQ(oMsg.ReadParam(STW::PT_ULong, 502, &ulValue), 506);
    EXPECT_EQ(ulValue, 0u);
    EXPECT_TRUE(oMsg.IsUnreadable());
    uint16_t unLength = 5;
    const uint8_t* pBytes = nullptr;
    // With no data there is not even a length to read: the offset stays at 0 and the caller's
    // length of 5 is set to 0.
    EXPECT_EQ(oMsg.ReadBlock(0, unLength, pBytes), 0);
    EXPECT_EQ(unLength, 0);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    oMsg.Init();
    EXPECT_FALSE(oMsg.IsUnreadable());
}

// A double of which only half was sent is not the peer's value.
TEST_F(ComProtocolTest, ParameterCutByTheDataEndIsUnreadable)
{
    const double dValue = 12.5;
    STW::ComProtocolC oMsg;
    oMsg.AddParam(STW::PT_Double, &dValue);
    double dRead = 0.0;
    oMsg.GetFirstParam(STW::PT_Double, &dRead);
    EXPECT_FALSE(oMsg.IsUnreadable());
    EXPECT_EQ(dRead, dValue);
    // Leaves 4 of the 8 bytes. Only the mark is checked afterwards, since the number read then
    // means nothing.
    oMsg.SetDataLen(4);
    oMsg.GetFirstParam(STW::PT_Double, &dRead);
    EXPECT_TRUE(oMsg.IsUnreadable());
}

TEST_F(ComProtocolTest, NarrowTextIsLatin1AndWideTextUtf16)
{
    // Holds one character that Latin-1 has, one that it lacks, and one beyond 16 bits, which needs
    // two units in UTF-16.
    const StringC strText(L"Stra\u00dfe \u20ac \U0001F600");
    STW::ComMessageC oMsg;
    // The two Pack calls append to the same message, one after the other, so a single data block
    // holds the text in both forms.
    oMsg.PackD_JobInfo(1, 0, strText, 0.0);
    oMsg.PackC_SetConfiguration(strText);
    // The wide string follows the job info's parameters: read it at its offset.
    StringC strNarrow;
    uint8_t ucFound = 0;
    uint8_t ucFlag = 0;
    double dValue = 0.0;
    // The message id is set to that of the job info before its parameters are unpacked.
    oMsg.SetMsgId(STW::MID_D_JobInfo);
    oMsg.UnpackD_JobInfo(ucFound, ucFlag, strNarrow, dValue);
    // Each character outside Latin-1 becomes a single question mark, the one beyond 16 bits
    // included.
    EXPECT_EQ(strNarrow, StringC(L"Stra\u00dfe ? ?"));
    StringC strWide;
    // The offset is 2 + 2 for the two bytes, 12 for the narrow text (10 characters and a
    // terminator, padded) and 8 for the real: 24.
    oMsg.ReadParam(STW::PT_WString, 2 + 2 + 12 + 8, &strWide);
    EXPECT_EQ(strWide, strText);
    // Index 8 skips the two bytes' 4 places and the letters "Stra"; the sharp s stands there as
    // one Latin-1 byte.
    EXPECT_EQ(oMsg.GetData()[2 + 2 + 4], 0xDF);
}
} // namespace
