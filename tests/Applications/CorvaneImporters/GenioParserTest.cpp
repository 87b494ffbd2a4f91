#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "EndToEnd.h"
#include "GEN_FieldDescriptor.h"
#include "GEN_MxGenioParser.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "UTL/Report.h"
#include <charconv>
#include <cmath>
#include <numbers>

namespace
{
constexpr double FOOT = 0.3048;

// A value right-aligned in a fixed field with three decimals, as GENIO writers put it.
std::string F(double dValue, int nWidth = 12, int nDecimals = 3)
{
    char szValue[64];
    const auto oResult = std::to_chars(szValue, szValue + sizeof szValue, dValue, std::chars_format::fixed, nDecimals);
    const std::string strValue(szValue, oResult.ptr);
    return std::string(static_cast<size_t>(std::max<int>(0, nWidth - static_cast<int>(strValue.size()))), ' ') + strValue;
}

std::string A(const std::string& strText, size_t nWidth = 4)
{
    return (strText + std::string(nWidth, ' ')).substr(0, nWidth);
}

// The tangent points of a designer's road: straight north, spiral into a right-hand arc of
// 300 m, a reverse spiral into a left-hand arc of 200 m, and a straight.
struct TangentS
{
    const char* pszCode;
    GMP::Point3DC oPoint;
    double dChainage, dRadius;
};
std::vector<TangentS> DesignedRoad()
{
    const double dNorth = 0.5 * std::numbers::pi;
    const GMP::Point3DC oStart(1000.0, 2000.0), oTs(1000.0, 2100.0);
    GMP::TransitionCurveC oIn, oReverseOut, oReverseIn;
    GMP::CircularArcC oRight, oLeft;
    oIn.Create(oTs, dNorth, GMP::EmptyValue(), 300.0, 60.0, true);
    oRight.Create(oIn.GetToPoint(), oIn.GetToDir(), 300.0, 100.0, true);
    oReverseOut.Create(oRight.GetToPoint(), oRight.GetToDir(), 300.0, GMP::EmptyValue(), 40.0, true);
    oReverseIn.Create(oReverseOut.GetToPoint(), oReverseOut.GetToDir(), GMP::EmptyValue(), 200.0, 60.0, false);
    oLeft.Create(oReverseIn.GetToPoint(), oReverseIn.GetToDir(), 200.0, 80.0, false);
    GMP::LineC oEnd;
    oEnd.Create(oLeft.GetToPoint(), oLeft.GetToDir(), 60.0);
    return {{"PBT", oStart, 0.0, 999999.9},          {"TS", oTs, 100.0, 0.0},
            {"SC", oIn.GetToPoint(), 160.0, 300.0},  {"CS", oRight.GetToPoint(), 260.0, 300.0},
            {"SC", oReverseIn.GetToPoint(), 360.0, -200.0}, {"PT", oLeft.GetToPoint(), 440.0, -200.0},
            {"PAT", oEnd.GetToPoint(), 500.0, 0.0}};
}

// A GENIO file as a design program writes it, lengths divided by the unit: a point string
// with a break, a chainage string with a break, and the geometry string of
// the designed road with a straight grade of 1 %.
std::string GenioFile(double dUnit = 1.0, const std::string& strEnd = "\r\n")
{
    const auto L = [dUnit](double d) { return d / dUnit; };
    std::string s = "GENIO   A1 LINK ROAD   " + strEnd + "017,GRAD" + strEnd + "003,option record" + strEnd;
    s += "001FORMAT(3F12.3)" + strEnd;
    s += "080,P001,7=103" + strEnd;
    const double aPoints[][3] = {{1000, 2000, 100}, {1050, 2000, 100.5}, {-1100, 2000, 101}, {1100, -2010, 101},
                                 {1150, 2010, 101.5}};
    for (const auto& p : aPoints)
    {
        s += F(L(p[0])) + F(L(p[1])) + F(L(p[2])) + strEnd;
    }
    s += F(0) + F(0) + F(0) + strEnd;
    s += "001FORMAT(6F12.3)" + strEnd + "080,CH01,7=106" + strEnd;
    const double aChainage[][4] = {{1000, 1990, 99, 0}, {1100, 1990, 99.5, 100}, {-1200, 1990, 100, 200},
                                   {1200, -2000, 100, 210}, {1300, 2000, 101, 310}};
    for (const auto& p : aChainage)
    {
        s += F(L(p[0])) + F(L(p[1])) + F(L(p[2])) + F(L(p[3])) + F(0) + F(0) + strEnd;
    }
    s += F(0) + F(0) + F(0) + F(0) + F(0) + F(0) + strEnd;
    s += "001FORMAT(4F16.6,F10.3,F12.3,F10.5,F6.1,2A4,2F6.1)" + strEnd + "080,MC00,7=112" + strEnd;
    const std::vector<TangentS> vecRoad = DesignedRoad();
    for (size_t i = 0; i < vecRoad.size(); ++i)
    {
        const TangentS& t = vecRoad[i];
        const bool bEnds = i == 0 || i + 1 == vecRoad.size();
        const double dRadius = t.dRadius == 999999.9 ? t.dRadius : L(t.dRadius);
        s += F(L(t.oPoint.GetX()), 16, 6) + F(L(t.oPoint.GetY()), 16, 6) + F(L(100.0 + 0.01 * t.dChainage), 16, 6) +
             F(L(t.dChainage), 16, 6) +
             F(0, 10) + F(dRadius) + F(0.01, 10, 5) + F(0, 6, 1) + A(t.pszCode) + A(bEnds ? t.pszCode : "") +
             F(0, 6, 1) + F(0, 6, 1) + strEnd;
    }
    s += F(0, 16) + F(0, 16) + F(0, 16) + F(0, 16) + F(0, 10) + F(0) + F(0, 10, 5) + F(0, 6, 1) + A("") + A("") +
         F(0, 6, 1) + F(0, 6, 1) + strEnd;
    return s;
}

class GenioParserTest : public TestSupport::EndToEndTest
{
protected:
    void Parse(const std::string& strText, int nUnit = CNV::UD_Meter)
    {
        m_vecAlignments.clear();
        m_vecLayers.clear();
        m_oProperties.SetLinearUnit(nUnit);
        m_pParser = std::make_unique<GEN::MxGenioParserC>();
        m_pParser->SetFile(Write(strText, "road.gen").c_str());
        m_pParser->SetCollections(&m_vecAlignments, &m_vecLayers);
        try
        {
            m_pParser->Parse(&m_oProperties, nullptr);
        }
        catch (const CNV::ErrorC& oError)
        {
            m_strError = oError.GetText().ToUtf8();
            throw;
        }
    }
    void TearDown() override
    {
        EXPECT_EQ(m_strError, "");
        EndToEndTest::TearDown();
    }
    // The text of the error the file ends with; empty when it reads.
    std::string ErrorOf(const std::string& strText)
    {
        try
        {
            Parse(strText);
        }
        catch (const CNV::ErrorC& oError)
        {
            m_strError.clear();
            EXPECT_TRUE(m_vecAlignments.empty() && m_vecLayers.empty());
            return std::to_string(oError.GetCode()) + " " + oError.GetText().ToUtf8();
        }
        return "";
    }

    CNV::JobPropertiesC m_oProperties;
    std::unique_ptr<GEN::MxGenioParserC> m_pParser;
    std::string m_strError;
    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecLayers;
};

TEST(GenioFieldDescriptorTest, FormatItems)
{
    struct CaseS
    {
        const char* pszItem;
        bool bRead;
        int nCount, nType, nWidth, nDecimals;
    };
    const CaseS aCases[] = {{"3F10.3", true, 3, 4, 10, 3}, {"A4", true, 1, 2, 4, 0},   {"11A4", true, 1, 2, 44, 0},
                            {"2X", true, 2, 3, 0, 0},      {" D23.17", true, 1, 5, 23, 17}, {"I6", true, 1, 1, 6, 0},
                            {"", false, -1, 0, 0, 0},      {"3G12.3", false, -1, 0, 0, 0}};
    for (const CaseS& oCase : aCases)
    {
        GEN::FieldDescriptorC oField;
        EXPECT_EQ(oField.Parse(oCase.pszItem), oCase.bRead) << oCase.pszItem;
        EXPECT_EQ(oField.GetCount(), oCase.nCount) << oCase.pszItem;
        EXPECT_EQ(oField.GetType(), oCase.nType) << oCase.pszItem;
        EXPECT_EQ(oField.GetWidth(), oCase.nWidth) << oCase.pszItem;
        EXPECT_EQ(oField.GetDecimals(), oCase.nDecimals) << oCase.pszItem;
    }
    EXPECT_FALSE(GEN::FieldDescriptorC::IsValidItem("3G12.3"));
}

TEST_F(GenioParserTest, OneLayerOfTheDesignNameHoldsEveryString)
{
    Parse(GenioFile());
    EXPECT_EQ(m_oProperties.GetName(), StringC(L"A1 LINK ROAD"));
    EXPECT_EQ(m_oProperties.GetAngleUnit(), 2);
    ASSERT_EQ(m_vecLayers.size(), 1u);
    ASSERT_EQ(m_vecAlignments.size(), 3u);
    EXPECT_EQ(m_vecAlignments[0]->GetName(), StringC(L"P001"));
    EXPECT_EQ(m_vecAlignments[1]->GetName(), StringC(L"CH01"));
    EXPECT_EQ(m_vecAlignments[2]->GetName(), StringC(L"MC00"));
    EXPECT_EQ(m_vecLayers[0].AlignmentCollection.size(), 3u);
    EXPECT_EQ(m_vecLayers[0].GetCenterline(), m_vecAlignments[2]);
    // The breaks cut the point and the chainage string into two paths each.
    EXPECT_EQ(m_vecAlignments[0]->GetPathCount(), 2u);
    EXPECT_EQ(m_vecAlignments[1]->GetPathCount(), 2u);
    EXPECT_EQ(m_vecAlignments[2]->GetPathCount(), 1u);
    ASSERT_EQ(m_vecAlignments[0]->GetPathCount(), 2u);
    const GMP::PathC* pPoints = m_vecAlignments[0]->GetPath(1);
    EXPECT_NEAR(pPoints->GetFromPoint().GetX(), 1100.0, 1e-9);
    EXPECT_NEAR(pPoints->GetFromPoint().GetY(), 2010.0, 1e-9);
    EXPECT_NEAR(m_vecAlignments[0]->GetPath(0)->GetToPoint().GetX(), 1100.0, 1e-9);
    EXPECT_NEAR(m_vecAlignments[0]->GetPath(0)->GetToPoint().GetY(), 2000.0, 1e-9);
}

// The map and whatever follows a line evaluate its plan as one chain of elements: every kind
// of string, breaks and all, runs along it from its first path's start to its last path's end.
TEST_F(GenioParserTest, EveryKindOfStringCanBeFollowedAlongItsPlan)
{
    Parse(GenioFile());
    ASSERT_EQ(m_vecAlignments.size(), 3u);
    for (const CNV::AlignmentRef& spLine : m_vecAlignments)
    {
        SCOPED_TRACE(spLine->GetName().ToUtf8());
        size_t nElements = 0;
        for (size_t n = 0; n < spLine->GetPathCount(); ++n)
        {
            nElements += spLine->GetPath(n)->GetSegmentCount();
        }
        EXPECT_EQ(spLine->GetSegmentCount(), nElements);
        GMP::Point3DC oStart, oEnd;
        ASSERT_EQ(spLine->ComputePointAlongCurve(0.0, 0.0, oStart), GMP::GMP_S_OK);
        ASSERT_EQ(spLine->ComputePointAlongCurve(spLine->GetLength(), 0.0, oEnd), GMP::GMP_S_OK);
        EXPECT_NEAR(oStart.GetDistance2D(spLine->GetPath(0)->GetFromPoint()), 0.0, 1e-6);
        EXPECT_NEAR(oEnd.GetDistance2D(spLine->GetPath(spLine->GetPathCount() - 1)->GetToPoint()), 0.0, 1e-6);
    }
}

TEST_F(GenioParserTest, HeaderRulesAndStringsThatAddNothing)
{
    const std::string strFormat = "001FORMAT(3F12.3)\n";
    const std::string strPoints = F(1) + F(2) + F(3) + "\n" + F(5) + F(2) + F(3) + "\n" + F(0) + F(0) + F(0) + "\n";
    // No header: the strings are not read.
    Parse(strFormat + "080,P001,7=3\n" + strPoints);
    EXPECT_TRUE(m_vecLayers.empty());
    EXPECT_TRUE(m_vecAlignments.empty());
    Parse("GENIOX\n" + strFormat + "080,P001,7=3\n" + strPoints);
    EXPECT_TRUE(m_vecLayers.empty());
    // A long name is cut to 30 characters; a second header changes nothing; "*" strings and
    // strings of one distinct point add nothing.
    Parse("GENIO " + std::string(40, 'N') + "\nGENIO OTHER\n" + strFormat + "080,*TMP,7=3\n" + strPoints +
          "080,ONE,7=3\n" + F(1) + F(2) + F(3) + "\n" + F(1) + F(2) + F(4) + "\n" + F(0) + F(0) + F(0) + "\n" +
          "001FORMAT(2F12.3)\n080,7=2,1=MC10,4=7.5,5=1000,-5\n" + F(1) + F(2) + "\n" + F(5) + F(2) + "\n" +
          F(0) + F(0) + "\n");
    ASSERT_EQ(m_vecLayers.size(), 1u);
    EXPECT_EQ(m_vecLayers[0].GetName(), StringC(std::wstring(30, L'N')));
    ASSERT_EQ(m_vecAlignments.size(), 1u);
    EXPECT_EQ(m_vecAlignments[0]->GetName(), StringC(L"MC10"));
    EXPECT_TRUE(m_vecLayers[0].IsMasterline(m_vecAlignments[0]));
    // Options 4, 5 and 6 (the bare value after 5): default height and offsets.
    const GMP::Point3DC oStart = m_vecAlignments[0]->GetFromPoint();
    EXPECT_NEAR(oStart.GetX(), 1001.0, 1e-9);
    EXPECT_NEAR(oStart.GetY(), -3.0, 1e-9);
    EXPECT_NEAR(m_vecAlignments[0]->GetVerticalAlignment().GetFromPoint().GetY(), 7.5, 1e-9);
}

TEST_F(GenioParserTest, RecordsAreCutByWidthOverLinesOfAnyLengthAndEnd)
{
    for (const std::string strEnd : {"\n", "\r\n", "\r"})
    {
        // Fields 1 to 3 on one line, 4 to 6 after a line of blanks; a line far longer than 249 characters.
        const std::string strWide = std::string(260, ' ') + "1.0";
        Parse("GENIO W" + strEnd + "001FORMAT(2F12.3,F263.3,3F12.3)" + strEnd + "080,CH01,7=106" + strEnd + F(10) +
              F(20) + strWide + strEnd + "    " + strEnd + F(0) + F(0) + F(0) + strEnd + F(40) + F(20) + strWide + F(30) + strEnd +
              F(0) + F(0) + strEnd + F(0) + F(0) + std::string(263, ' ') + F(0) + F(0) + F(0) + strEnd);
        ASSERT_EQ(m_vecAlignments.size(), 1u);
        EXPECT_NEAR(m_vecAlignments[0]->GetLength(), 30.0, 1e-9);
    }
}

TEST_F(GenioParserTest, MalformedFilesEndWithAnErrorNamingFileLineAndString)
{
    const std::string strHead = "GENIO D\n001FORMAT(3F12.3)\n";
    const std::string strEnd = F(0) + F(0) + F(0) + "\n";
    const std::string strTwo = F(1) + F(2) + F(3) + "\n" + F(5) + F(2) + F(3) + "\n";
    std::string strClothoid = GenioFile(1.0, "\n");
    // The spiral into the right-hand arc is given a length it cannot have.
    strClothoid.replace(strClothoid.find(F(160.0, 16, 6)), 16, F(100.001, 16, 6));
    // The reverse spiral's end given the radius of its start: a transition between equal radii.
    std::string strEqualRadii = GenioFile(1.0, "\n");
    strEqualRadii.replace(strEqualRadii.find(F(-200.0)), 12, F(300.0));
    struct CaseS
    {
        std::string strText;
        std::string strExpected;
    };
    const CaseS aCases[] = {
        {"GENIO D\n001FORMAT(3G12.3)\n", "12 " + PathOf("road.gen") + ":2: the format item \"3G12.3\""},
        {strHead + "080,P001,7=3\n" + F(1) + "       12.3x" + F(3) + "\n" + strEnd, "road.gen:4: field 2 \"       12.3x\" of string P001 is no number"},
        {strHead + "080,P001,7=3\n" + strTwo, "8 " + PathOf("road.gen") + ":5: the file ends inside a record of string P001"},
        {strHead + "080,P001,7=3\n" + strTwo + strEnd + "080,P001,7=3\n" + strTwo + strEnd, "road.gen:7: the label P001"},
        {"GENIO D\n080,P001,7=3\n" + strTwo + strEnd, "road.gen:2: string P001 comes before any format record"},
        // A field of the string's layout without a width, of any type.
        {"GENIO D\n001FORMAT(2F12.3,F)\n080,P001,7=3\n" + strTwo + strEnd,
         "12 " + PathOf("road.gen") + ":3: field 3 of string P001 has the format item \"F\", which gives it no width"},
        {"GENIO D\n001FORMAT(F12.3,F0.3,F12.3)\n080,P001,7=3\n" + strTwo + strEnd, "road.gen:3: field 2 of string P001 has the format item \"F0.3\""},
        {"GENIO D\n001FORMAT(2F12.3,2X,I)\n080,P001,7=3\n" + strTwo + strEnd, "road.gen:3: field 3 of string P001 has the format item \"2X\""},
        {"GENIO D\n001FORMAT(3F12.3,A)\n080,P001,7=3\n" + strTwo + strEnd + "080,P002,7=4\n" + strTwo + strEnd,
         "road.gen:7: field 4 of string P002 has the format item \"A\""},
        {strHead + "080,P001,7=abc\n" + strTwo + strEnd, "road.gen:3: option 7 \"abc\" of string P001 is no integer"},
        {strHead + "080,P001,4=1.5.0,7=3\n" + strTwo + strEnd, "road.gen:3: option 4 \"1.5.0\""},
        {strClothoid, "road.gen:24: string MC00: the plan cannot be built"},
        {strEqualRadii, "road.gen:26: string MC00: the plan cannot be built"},
    };
    UTL::ClearAssertionReports();
    for (const CaseS& oCase : aCases)
    {
        const std::string strError = ErrorOf(oCase.strText);
        EXPECT_NE(strError.find(oCase.strExpected), std::string::npos) << strError << "\nexpected: " << oCase.strExpected;
    }
    EXPECT_EQ(UTL::GetAssertionCount(), 0u);
    // Blank fields are zeros.
    EXPECT_EQ(ErrorOf(strHead + "080,P001,7=3\n" + F(1) + F(2) + std::string(12, ' ') + "\n" + F(5) + F(2) + F(3) + "\n" + strEnd), "");
    // Items without a width beyond the string's layout are not read.
    EXPECT_EQ(ErrorOf("GENIO D\n001FORMAT(3F12.3,2X,I,A)\n080,P001,7=3\n" + strTwo + strEnd), "");
    // A label is taken only by a string that is built: one of a single distinct point leaves it free.
    const std::string strOnePoint = F(1) + F(2) + F(3) + "\n" + F(1) + F(2) + F(4) + "\n";
    EXPECT_EQ(ErrorOf(strHead + "080,P001,7=3\n" + strOnePoint + strEnd + "080,P001,7=3\n" + strTwo + strEnd), "");
    EXPECT_EQ(m_vecAlignments.size(), 1u);
}

// A geometry string must start and end an element; a first record without height leaves the
// profile to start at the second, which is then taken once, however long the string is.
TEST_F(GenioParserTest, AGeometryStringStartsAndEndsAnElementAndItsProfileMayStartLater)
{
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    const std::string strRoad = GenioFile(1.0, "\n");
    const size_t nGeometry = strRoad.find("080,MC00");
    const auto Changed = [&](const std::string& strOld, const std::string& strNew, size_t nFrom) {
        std::string s = strRoad;
        return s.replace(s.find(strOld, nFrom), strOld.size(), strNew);
    };
    const std::string strNoHeight = F(-999.0, 16, 6);
    struct CaseS
    {
        std::string strText;
        std::string strExpected;
    };
    const CaseS aCases[] = {
        {Changed("PBT PBT ", "T   PBT ", 0), "road.gen:22: string MC00: the first record starts no element (PB or PBT)"},
        {Changed(F(100.0, 16, 6), strNoHeight, nGeometry), "road.gen:22: string MC00: the first record has a profile code but no height"},
        {Changed("PAT PAT ", "PT  PT  ", 0), "road.gen:28: string MC00: the last record ends no element (PA or PAT)"},
    };
    for (const CaseS& oCase : aCases)
    {
        const std::string strError = ErrorOf(oCase.strText);
        EXPECT_NE(strError.find(oCase.strExpected), std::string::npos) << strError << "\nexpected: " << oCase.strExpected;
    }
    EXPECT_EQ(UTL::GetAssertionCount(), ulAssertions);
    const std::string strFormat = "001FORMAT(4F16.6,F10.3,F12.3,F10.5,F6.1,2A4,2F6.1)\n080,MC00,7=112\n";
    const auto Record = [](double dY, const std::string& strZ, double dChainage, const std::string& strCodes) {
        return F(1000.0, 16, 6) + F(dY, 16, 6) + strZ + F(dChainage, 16, 6) + F(0, 10) + F(999999.9) + F(0.01, 10, 5) +
               F(0, 6, 1) + strCodes + F(0, 6, 1) + F(0, 6, 1) + "\n";
    };
    const std::string strEnd = F(0, 16) + F(0, 16) + F(0, 16) + F(0, 16) + F(0, 10) + F(0) + F(0, 10, 5) + F(0, 6, 1) +
                               "        " + F(0, 6, 1) + F(0, 6, 1) + "\n";
    const std::string strTwo = "GENIO TWO\n" + strFormat + Record(2000.0, strNoHeight, 0.0, "PBT     ") +
                               Record(2100.0, F(101.0, 16, 6), 100.0, "PAT PAT ") + strEnd;
    // The second record of the long string has a profile code of its own.
    const std::string strLong = Changed("PBT PBT ", "PBT     ", 0)
                                    .replace(strRoad.find(F(100.0, 16, 6), nGeometry), 16, strNoHeight)
                                    .replace(strRoad.find("TS      "), 8, "TS  T   ");
    // Of two records only the second has a height: a profile of one point, which is none.
    Parse(strTwo);
    ASSERT_EQ(m_vecAlignments.size(), 1u);
    EXPECT_EQ(m_vecAlignments[0]->GetVerticalAlignment().GetSegmentCount(), 0u);
    EXPECT_TRUE(WriteAndImport(*m_pParser, m_oProperties));
    m_vecLayers.clear();
    Parse(strLong);
    ASSERT_FALSE(m_vecAlignments.empty());
    const CNV::AlignmentRef& spLine = m_vecAlignments.back();
    EXPECT_NEAR(spLine->GetVerticalAlignment().GetFromPoint().GetX(), 100.0, 1e-9);
    EXPECT_NEAR(spLine->GetVerticalAlignment().GetFromPoint().GetY(), 101.0, 1e-9);
    EXPECT_NEAR(spLine->GetVerticalAlignment().GetToPoint().GetY(), 105.0, 1e-9);
    EXPECT_TRUE(WriteAndImport(*m_pParser, m_oProperties));
    EXPECT_EQ(UTL::GetAssertionCount(), ulAssertions);
}

TEST_F(GenioParserTest, ADesignInMetresOrFeetBecomesARoadJobThroughItsTangentPoints)
{
    // The files are read with a comma as the decimal separator of the process.
    ASSERT_TRUE(m_bCommaLocale);
    const std::vector<TangentS> vecRoad = DesignedRoad();
    for (const double dUnit : {1.0, FOOT})
    {
        Parse(GenioFile(dUnit), dUnit == 1.0 ? CNV::UD_Meter : CNV::UD_IntFoot);
        ASSERT_TRUE(WriteAndImport(*m_pParser, m_oProperties)) << dUnit;
        const auto mapLines = Stringlines();
        ASSERT_EQ(mapLines.count("MC00"), 1u);
        for (const TangentS& oTangent : vecRoad)
        {
            const GMP::Point3DC oAt = At(*mapLines.at("MC00"), oTangent.dChainage);
            EXPECT_NEAR(oAt.GetX(), oTangent.oPoint.GetX(), 1e-4) << oTangent.dChainage << " " << dUnit;
            EXPECT_NEAR(oAt.GetY(), oTangent.oPoint.GetY(), 1e-4) << oTangent.dChainage << " " << dUnit;
            EXPECT_NEAR(oAt.GetZ(), 100.0 + 0.01 * oTangent.dChainage, 1e-4) << oTangent.dChainage << " " << dUnit;
        }
        // Radii: the middles of both arcs lie at their radius from the centre.
        for (const auto& [dMiddle, dRadius, dEnd] : {std::tuple{210.0, 300.0, 160.0}, std::tuple{400.0, 200.0, 360.0}})
        {
            const GMP::Point3DC oA = At(*mapLines.at("MC00"), dEnd), oM = At(*mapLines.at("MC00"), dMiddle),
                                oB = At(*mapLines.at("MC00"), 2 * dMiddle - dEnd);
            GMP::CircularArcC oArc;
            ASSERT_EQ(oArc.Create(oA, oM, oB), GMP::GMP_S_OK);
            EXPECT_NEAR(oArc.GetRadius(), dRadius, 1e-3) << dMiddle;
        }
        // The point string at its first point and after its break.
        ASSERT_EQ(mapLines.count("P001"), 1u);
        const GMP::Point3DC oFirst = At(*mapLines.at("P001"), 0.0);
        EXPECT_NEAR(oFirst.GetX(), 1000.0, 1e-4);
        EXPECT_NEAR(oFirst.GetZ(), 100.0, 1e-4);
        m_vecLayers.clear();
    }
}
} // namespace

// A point string longer than one plan curve holds (the builder cuts it every 23 points) is
// imported whole: its profile pieces meet at the cut points, which the job gets once.
TEST_F(GenioParserTest, ALongPointStringBecomesARoadJobWithItsHeights)
{
    std::string s = "GENIO   LONG ROAD\n001FORMAT(3F12.3)\n080,MC01,7=103\n";
    for (int i = 0; i < 60; ++i)
    {
        s += F(1000.0 + i * 5.0) + F(2000.0) + F(100.0 + i * 0.05) + "\n";
    }
    s += F(0) + F(0) + F(0) + "\n";
    Parse(s);
    ASSERT_TRUE(WriteAndImport(*m_pParser, m_oProperties));
    const auto mapLines = Stringlines();
    ASSERT_EQ(mapLines.count("MC01"), 1u);
    for (double dChainage : {0.0, 57.5, 110.0, 115.0, 117.5, 230.0, 295.0})
    {
        const GMP::Point3DC oAt = At(*mapLines.at("MC01"), dChainage);
        EXPECT_NEAR(oAt.GetX(), 1000.0 + dChainage, 1e-6) << dChainage;
        EXPECT_NEAR(oAt.GetZ(), 100.0 + dChainage * 0.01, 1e-6) << dChainage;
    }
}
