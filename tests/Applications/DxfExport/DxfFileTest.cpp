// The DXF writer and its entities, byte by byte: the three-column group codes, "%f" reals,
// lengths in the distance unit, the closing groups, the entity records with their
// attributes, colours, line types, arcs and bulges, texts in the drawing's code page.
#include "Common/WideToNarrow.h"
#include "EXP_DxfEntities.h"
#include "EXP_DxfFile.h"
#include "GUI/ColorIndex.h"
#include "GUI/DistanceUnit.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace
{
constexpr double PI = 3.141592653589793;

class DxfFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oPath = std::filesystem::temp_directory_path() /
                  ("dxffile_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".dxf");
        UTL::ClearAssertionReports();
        GUI::SetDistanceUnit(GUI::DU_Metre);
    }
    void TearDown() override
    {
        GUI::SetDistanceUnit(GUI::DU_Metre);
        std::filesystem::remove(m_oPath);
    }
    // What a writer without chapters leaves after the calls and its close, without the
    // closing groups.
    template <class FnT> std::string Written(FnT fnWrite, bool b3D = false)
    {
        {
            EXP::DxfFileC oFile(m_oPath.string().c_str(), b3D, false);
            fnWrite(oFile);
            oFile.Close();
        }
        std::ifstream oIn(m_oPath, std::ios::binary);
        std::string strAll(std::istreambuf_iterator<char>(oIn), {});
        const std::string strEnd = "  0\nENDSEC\n  0\nEOF\n";
        EXPECT_GE(strAll.size(), strEnd.size());
        EXPECT_EQ(strEnd, strAll.substr(strAll.size() - std::min(strAll.size(), strEnd.size())));
        return strAll.substr(0, strAll.size() - std::min(strAll.size(), strEnd.size()));
    }
    static EXP::DxfAttributesC Layer(const wchar_t* pszLayer, unsigned long ulColor = 0, int nStyle = 0)
    {
        EXP::DxfAttributesC oAttributes;
        oAttributes.SetLayer(pszLayer);
        oAttributes.SetColor(ulColor);
        oAttributes.SetLineStyle(nStyle);
        return oAttributes;
    }
    static unsigned long Rgb(int r, int g, int b)
    {
        return SDI::DisplayAttributesC::MakeColor(static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                                  static_cast<unsigned char>(b));
    }

    std::filesystem::path m_oPath;
};

TEST_F(DxfFileTest, CloseAloneWritesTheFourClosingLines)
{
    EXPECT_EQ("", Written([](EXP::DxfFileC&) {}));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfFileTest, GroupCodesAreRightAlignedInThreeColumnsAndRealsHaveSixDecimals)
{
    EXPECT_EQ("  0\nSECTION\n  8\nL\n 10\n1.000000\n 62\n-3\n999\nx\n 40\n0.050000\n",
              Written([](EXP::DxfFileC& oFile) {
                  oFile.WriteString(0, "SECTION");
                  oFile.WriteString(8, "L");
                  oFile.WriteDouble(10, 1.0);
                  oFile.WriteInt(62, -3);
                  oFile.WriteString(999, "x");
                  oFile.WriteDouble(40, 0.05);
              }));
    EXPECT_EQ("  0\nTABLE\n  2\nLTYPE\n", Written([](EXP::DxfFileC& oFile) { oFile.BeginTable("LTYPE"); }));
}

// Every group is the bytes fprintf's "%3d\n%f\n", "%3d\n%d\n" and "%3d\n%s\n" give: ties
// of the seventh decimal that binary fractions hold exactly, signs, zero, huge and tiny
// reals, negative and wide codes, long texts.
TEST_F(DxfFileTest, GroupsAreTheBytesOfThePrintfFormats)
{
    std::vector<double> vdValues = {0.0078125, -0.0078125, 2.5e-7, -0.0, 0.0, 0.5, 1e-7, 4.9999995, 123456.0000005,
                                    1e20, -1.7976931348623157e308, 5e-324, 1e15 + 0.25, 0.1 + 0.2};
    std::mt19937_64 oRandom(7);
    std::uniform_real_distribution<double> oAny(-1e5, 1e5);
    for (int n = 0; n < 5000; ++n)
    {
        vdValues.push_back(oAny(oRandom));
        vdValues.push_back(std::ldexp(static_cast<double>(oRandom() % 100000000), -static_cast<int>(oRandom() % 30)));
    }
    const std::vector<int> vnCodes = {0, 5, 8, 10, 62, 100, 999, 1071, -1, -42};
    const std::string strLong(700, 'a');
    std::string strExpected;
    char szLine[1024];
    for (size_t n = 0; n < vdValues.size(); ++n)
    {
        const int nCode = vnCodes[n % vnCodes.size()];
        std::snprintf(szLine, sizeof szLine, "%3d\n%f\n%3d\n%d\n", nCode, vdValues[n], nCode, static_cast<int>(n) - 5000);
        strExpected += szLine;
    }
    strExpected += "  1\n" + strLong + "\n  1\n\n";
    const std::string strWritten = Written([&](EXP::DxfFileC& oFile) {
        for (size_t n = 0; n < vdValues.size(); ++n)
        {
            const int nCode = vnCodes[n % vnCodes.size()];
            oFile.WriteDouble(nCode, vdValues[n]);
            oFile.WriteInt(nCode, static_cast<int>(n) - 5000);
        }
        oFile.WriteString(1, strLong.c_str());
        oFile.WriteString(1, nullptr);
    });
    EXPECT_TRUE(strExpected == strWritten) << "the first difference at byte "
                                           << std::mismatch(strExpected.begin(), strExpected.end(), strWritten.begin(),
                                                            strWritten.end())
                                                      .first -
                                                  strExpected.begin();
}

TEST_F(DxfFileTest, PointsAreConvertedAndGetAHeightOnlyInA3DFileWhenTheyHaveOne)
{
    const auto Points = [](EXP::DxfFileC& oFile) {
        oFile.WritePoint(GMP::Point3DC(1.0, 2.0, 3.0));
        oFile.WriteSecondPoint(GMP::Point3DC(1.0, 2.0));
    };
    EXPECT_EQ(" 10\n1.000000\n 20\n2.000000\n 11\n1.000000\n 21\n2.000000\n", Written(Points, false));
    EXPECT_EQ(" 10\n1.000000\n 20\n2.000000\n 30\n3.000000\n 11\n1.000000\n 21\n2.000000\n", Written(Points, true));
    GUI::SetDistanceUnit(GUI::DU_InternationalFoot);
    const std::string strFeet = Written([](EXP::DxfFileC& oFile) {
        oFile.WritePoint(GMP::Point3DC(0.3048, 0.0));
        oFile.WriteDouble(40, 0.3048);
    });
    // Coordinates in feet; a plain real (a text height) as it is.
    EXPECT_EQ(" 10\n1.000000\n 20\n0.000000\n 40\n0.304800\n", strFeet);
}

TEST_F(DxfFileTest, SelectWithoutChaptersWritesEverythingIntoTheFile)
{
    EXPECT_EQ("  0\nA\n  0\nB\n", Written([](EXP::DxfFileC& oFile) {
                  EXPECT_TRUE(oFile.Select(EXP::DxfFileC::S_Entities));
                  oFile.WriteString(0, "A");
                  EXPECT_TRUE(oFile.Select(EXP::DxfFileC::S_Tables));
                  oFile.WriteString(0, "B");
              }));
}

TEST_F(DxfFileTest, SectionChaptersAreJoinedInSectionOrderEachEndedByItsChapter)
{
    {
        EXP::DxfFileC oFile(m_oPath.string().c_str(), false, true);
        ASSERT_TRUE(oFile.Select(EXP::DxfFileC::S_Entities));
        oFile.WriteString(0, "E");
        ASSERT_TRUE(oFile.Select(EXP::DxfFileC::S_Blocks));
        oFile.WriteString(0, "B");
        ASSERT_TRUE(oFile.Select(EXP::DxfFileC::S_Tables));
        oFile.WriteString(0, "T");
        ASSERT_TRUE(oFile.Select(EXP::DxfFileC::S_Header));
        oFile.WriteString(0, "H");
        oFile.Close();
    }
    std::ifstream oIn(m_oPath, std::ios::binary);
    EXPECT_EQ("  0\nH\n  0\nT\n  0\nENDSEC\n  0\nB\n  0\nENDSEC\n  0\nE\n  0\nENDSEC\n  0\nEOF\n",
              std::string(std::istreambuf_iterator<char>(oIn), {}));
    for (int n = 2; n <= 4; ++n)
    {
        EXPECT_FALSE(std::filesystem::exists(m_oPath.string() + "_" + std::to_string(n)));
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfFileTest, NamesAndTextsAreWrittenInTheDrawingsCodePageWithTheDxfEscapes)
{
    struct CaseS
    {
        const wchar_t* pszText;
        const char* pszWritten;
    };
    const CaseS aCases[] = {
        {L"Lining", "Lining"},
        {L"a^b", "a^ b"},
        {L"Stra\u00dfe \u00e9", "Stra\xdf" "e \xe9"},
        {L"\u20ac 5", "\x80 5"},
        {L"\u0151", "\\U+0151"},
        {L"line\nfeed\ttab", "line^Jfeed^Itab"},
        {L"\U0001F600", "\\U+D83D\\U+DE00"},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(std::string("  1\n") + oCase.pszWritten + "\n",
                  Written([&](EXP::DxfFileC& oFile) { oFile.WriteWString(1, oCase.pszText); }))
            << oCase.pszWritten;
    }
    // At most 255 bytes, cut before a character whose form does not fit whole.
    const std::wstring strLong(300, L'x');
    EXPECT_EQ("  8\n" + std::string(255, 'x') + "\n",
              Written([&](EXP::DxfFileC& oFile) { oFile.WriteWString(8, strLong.c_str()); }));
    char szCut[9] = {};
    EXPECT_EQ(6u, RAZArevu::WideToNarrow(szCut, 8, L"abcdef\u0151"));
    EXPECT_STREQ("abcdef", szCut);
}

TEST_F(DxfFileTest, LayerNamesLoseTheCharactersReadersRefuse)
{
    struct CaseS
    {
        const wchar_t* pszName;
        const wchar_t* pszLayer;
    };
    const CaseS aCases[] = {{L"A:B C", L"A_B_C"}, {L"A: B C", L"A__B_C"}, {L"0", L"0"}, {L"<>/\\'\":;?*|,=`\x7f ", L"________________"},
                            {L"a\nb", L"a_b"}};
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(std::wstring(oCase.pszLayer), Layer(oCase.pszName).GetLayer()) << oCase.pszLayer;
    }
    EXPECT_EQ(std::wstring(L"0"), EXP::DxfAttributesC().GetLayer());
}

TEST_F(DxfFileTest, ColoursTakeTheirPaletteNumberAndAnotherColourTheNearest)
{
    struct CaseS
    {
        unsigned long ulColor;
        int nNumber;
    };
    const CaseS aCases[] = {{0, 0},
                            {Rgb(255, 0, 0), 1},
                            {Rgb(0, 0, 255), 5},
                            {Rgb(0, 255, 0), 90},
                            {Rgb(224, 0, 255), 6},
                            {Rgb(255, 255, 255), 7},
                            // Magenta is not in the palette: 224,0,255 is nearest.
                            {Rgb(255, 0, 255), 6},
                            {Rgb(250, 5, 3), 1}};
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oCase.nNumber, EXP::DxfAttributesC::ColorNumber(oCase.ulColor)) << std::hex << oCase.ulColor;
    }
    // On a tie the first entry in table order.
    const GUI::ColorIndexS aTable[] = {{Rgb(10, 0, 0), 3}, {Rgb(0, 0, 0), 4}};
    EXPECT_EQ(3, GUI::FindColorIndex(Rgb(5, 0, 0), aTable, 2));
    EXPECT_EQ(0, GUI::FindColorIndex(Rgb(5, 0, 0), aTable, 0));
}

TEST_F(DxfFileTest, EntitiesWriteTheirRecordsWithLayerColourAndLineType)
{
    EXPECT_EQ("  0\nPOINT\n  8\nPOINTS\n 62\n0\n  6\nSolid_Line\n 10\n1.000000\n 20\n2.000000\n",
              Written([](EXP::DxfFileC& oFile) {
                  EXP::DxfPointC(GMP::Point3DC(1.0, 2.0, 5.0), Layer(L"POINTS")).Write(&oFile);
              }));
    EXPECT_EQ("  0\nLINE\n  8\nDELTAS\n 62\n90\n  6\nDashed_Line\n 10\n0.000000\n 20\n0.000000\n 11\n1.000000\n 21\n"
              "-1.000000\n",
              Written([](EXP::DxfFileC& oFile) {
                  EXP::DxfLineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(1.0, -1.0), Layer(L"DELTAS", 0x00FF00, 1))
                      .Write(&oFile);
              }));
    // A line without length lies where its ends are.
    EXPECT_EQ("  0\nLINE\n  8\nDELTAS\n 62\n0\n  6\nSolid_Line\n 10\n5.000000\n 20\n1.000000\n 11\n5.000000\n 21\n"
              "1.000000\n",
              Written([](EXP::DxfFileC& oFile) {
                  EXP::DxfLineC(GMP::Point3DC(5.0, 1.0), GMP::Point3DC(5.0, 1.0), Layer(L"DELTAS")).Write(&oFile);
              }));
    for (const auto& [nStyle, pszName] : std::initializer_list<std::pair<int, const char*>>{
             {0, "Solid_Line"}, {1, "Dashed_Line"}, {2, "Dotted_Line"}, {3, "DashDot_Line"}, {4, "DashDotDot_Line"},
             {7, "Solid_Line"}})
    {
        EXPECT_STREQ(pszName, EXP::DxfAttributesC::LineTypeName(nStyle)) << nStyle;
    }
}

TEST_F(DxfFileTest, TextsCarryTheirHeightTimesThreeAlignmentsAndTheAlignmentPoint)
{
    EXPECT_EQ("  0\nTEXT\n 10\n1.000000\n 20\n2.000000\n  8\nDELTAS_TEXT\n 62\n0\n  6\nSolid_Line\n 40\n0.150000\n  1\n"
              "a^ b\n 50\n90.000000\n 72\n2\n 73\n2\n 11\n1.000000\n 21\n2.000000\n",
              Written([](EXP::DxfFileC& oFile) {
                  EXP::DxfTextC(GMP::Point3DC(1.0, 2.0), Layer(L"DELTAS_TEXT"), L"a^b", EXP::DxfTextC::HA_Right,
                                EXP::DxfTextC::VA_Middle, 0.05, 90.0)
                      .Write(&oFile);
              }));
    struct CaseS
    {
        int nVertical;
        int nCode;
        unsigned long ulAssertions;
    };
    for (const CaseS& oCase : {CaseS{EXP::DxfTextC::VA_Baseline, 0, 0}, CaseS{EXP::DxfTextC::VA_Middle, 2, 0},
                               CaseS{EXP::DxfTextC::VA_Top, 3, 0}, CaseS{7, 0, 1}})
    {
        UTL::ClearAssertionReports();
        EXPECT_EQ(oCase.nCode, EXP::DxfTextC::VerticalCode(oCase.nVertical));
        EXPECT_EQ(oCase.ulAssertions, UTL::GetAssertionCount());
    }
    // A bad horizontal alignment is written as left, and reported.
    UTL::ClearAssertionReports();
    const std::string strBad = Written([](EXP::DxfFileC& oFile) {
        EXP::DxfTextC(GMP::Point3DC(0.0, 0.0), Layer(L"T"), L"x", 5, EXP::DxfTextC::VA_Top, 0.1, 0.0).Write(&oFile);
    });
    EXPECT_NE(std::string::npos, strBad.find(" 72\n0\n 73\n3\n"));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(DxfFileTest, ArcsRunCounterClockwiseAndGiveTheirBulge)
{
    const GMP::Point3DC oCentre(0.0, 0.0);
    GMP::CircularArcC oCounter;
    ASSERT_EQ(GMP::GMP_S_OK, oCounter.Create(GMP::Point3DC(1.0, 0.0), GMP::Point3DC(0.0, 1.0), oCentre, false, 1.0));
    GMP::CircularArcC oClockwise;
    ASSERT_EQ(GMP::GMP_S_OK, oClockwise.Create(GMP::Point3DC(0.0, 1.0), GMP::Point3DC(1.0, 0.0), oCentre, true, 1.0));
    GMP::CircularArcC oThroughZero;
    ASSERT_EQ(GMP::GMP_S_OK,
              oThroughZero.Create(GMP::Point3DC(0.0, -1.0), GMP::Point3DC(0.0, 1.0), oCentre, false, 1.0));
    EXPECT_NEAR(std::tan(PI / 8.0), EXP::DxfArcC(oCounter).GetBulge(), 1e-9);
    EXPECT_NEAR(-std::tan(PI / 8.0), EXP::DxfArcC(oClockwise).GetBulge(), 1e-9);
    EXPECT_NEAR(1.0, EXP::DxfArcC(oThroughZero).GetBulge(), 1e-9);
    const std::string strClockwise = Written([&](EXP::DxfFileC& oFile) { EXP::DxfArcC(oClockwise).Write(&oFile); });
    EXPECT_NE(std::string::npos, strClockwise.find(" 40\n1.000000\n 50\n0.000000\n 51\n90.000000\n")) << strClockwise;
    const std::string strCounter = Written([&](EXP::DxfFileC& oFile) { EXP::DxfArcC(oCounter).Write(&oFile); });
    EXPECT_NE(std::string::npos, strCounter.find(" 50\n0.000000\n 51\n90.000000\n")) << strCounter;
}
} // namespace
