// The cut-sheet writer: XML and CSV cut sheets of a line as other programs read them
// (xmllint, Python's csv and xml.etree), the values of survey and stake-out results, and a
// file that is only ever replaced by a whole cut sheet.
#include "ArcLineDesign.h"
#include "CSWR_CutSheetFile.h"
#include "CSWR_CutSheetWriter.h"
#include "CutSheetFixture.h"
#include "CutSheetReaders.h"
#include "LandXmlChecker.h"

#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "KRT/RoadJobLayout.h"
#include "ODM/DbJobC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "StringHelper.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace
{
using CutSheetTest::StakedS;
using SAO::APPL_STAKEOUT;
using SAO::APPL_SURVEY;
using TestSupport::XmlElementS;

// 1 June 2014, 07:05:09 UTC.
constexpr double JUNE_2014 = 1401606309.0;
// A value that is not available: an empty CSV field, an XML attribute left out (which the
// readers give as empty).
const std::string NOT_AVAILABLE;
// What the screen shows for such a value; never a value of the file.
const std::string PLACEHOLDER = "<No code>";

// Each test stores points in the measurement job, writes a cut sheet of the line in m_oLine
// through Write, and parses the file with an independent reader before comparing fields. Write
// opens its own read transaction, so the ones used to prepare data have to be finished first. CSV
// checks address columns by their number counted from 1, while XML checks go by tag and attribute.
// Expected differences follow from the values stored by AddStakedPoint and AddMeasuredToLine, so
// changing a number there changes the results of several tests.
class CutSheetWriterTest : public CutSheetTest::CutSheetFixture
{
protected:
    void SetUp() override
    {
        // The base class opens the job that AddLine writes to, so it has to run first. L1 runs
        // from 0+100 to 0+350 and is the line written unless a test replaces m_oLine.
        CutSheetFixture::SetUp();
        m_oLine = AddLine(L"L1", 100.0, 350.0, 250.0);
    }
    void TearDown() override
    {
        // The open function is static and outlives the test. Resetting it here keeps a test that
        // stops early from passing its replacement on to the next.
        CSWR::CutSheetFileC::SetOpenFunction(nullptr);
        CutSheetFixture::TearDown();
    }

    // The whole of a stake-out result as the stake-out stores it.
    ODM::DbObjectC AddStakedPoint(const ODM::DbObjectC& oApplication, const wchar_t* pszName)
    {
        // The arguments are measured chainage, measured offset, height difference, measured height
        // and design height. They fit together: 100.625 - 100.5 = 0.125, a fill.
        const ODM::DbObjectC oPoint =
            AddPoint(oApplication, APPL_STAKEOUT, {pszName, 120.0, 1.25, 0.125, 100.5, 100.625, L"KERB"});
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        REF::ACS::DbStakeoutResultAccessorC oResult(&m_oMeas);
        oResult.Attach(oPoint);
        // AddPoint has already stored the measured chainage 120.000 and offset 1.25. With the
        // design values added here the differences are 120.012 - 120.000 = 0.012 and 1.5 - 1.25 =
        // 0.25.
        oResult.SetChainage(120.012, true);
        oResult.SetDesignOffset(1.5);
        // True stands for the design coordinate and false for the measured one. The differences
        // become 1000.00 - 999.99 = 0.010 north and 2000.00 - 2000.02 = -0.020 east.
        oResult.SetNorth(1000.0, true);
        oResult.SetNorth(999.99, false);
        oResult.SetEast(2000.0, true);
        oResult.SetEast(2000.02, false);
        oResult.SetPoint3DCQ(StringC(L"0.004"));
        oResult.SetInstrGroup(StringC(L"TPS"));
        oResult.SetField("_SAO_DPtTypStr", ODM::DbVariantC(ODM::VT_WText, L"Start point", -1));
        // The vertical type is present but empty, and the writer has to treat it like a missing
        // one and leave the attribute out.
        oResult.SetField("_SAO_DPtVTypStr", ODM::DbVariantC(ODM::VT_WText, L"", -1));
        // This field appears in the file as the vertical shift, 0.200.
        oResult.SetField("_DesignHtOffset", ODM::DbVariantC(ODM::VT_Double, 0.2, 1));
        oTransaction.Commit();
        return oPoint;
    }

    // A point measured to the line with the fields the survey's store writes for it, with
    // either sensor: the design chainage is the line's start (where the line definition
    // leaves the defined point), the coordinates' differences are taken to no design
    // point, the foot on the line is kept only where the point was reduced to the line.
    struct MeasuredToLineS
    {
        const wchar_t* pszName;
        const wchar_t* pszGroup;
        const wchar_t* pszQuality;
        // Missing when the point could not be reduced to the line; the file then has no station
        // for it.
        std::optional<double> oChainage;
        double dOffset;
        // Measured minus line, so a positive value means the point lies above the line.
        double dDeltaHt;
        double dNorth;
        double dEast;
        double dHeight;
        // North comes first, then east.
        std::optional<std::pair<double, double>> oFoot;
    };
    void AddMeasuredToLine(const ODM::DbObjectC& oApplication, const MeasuredToLineS& oPoint)
    {
        const ODM::DbObjectC oStored =
            AddPoint(oApplication, APPL_SURVEY, {oPoint.pszName, oPoint.oChainage, oPoint.dOffset, oPoint.dDeltaHt});
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        REF::ACS::DbSurveyResultAccessorC oResult(&m_oMeas);
        oResult.Attach(oStored);
        // The record keeps the height difference a second time as the staked height offset, with
        // the same value.
        oResult.SetStakedHtOffset(oPoint.dDeltaHt);
        // This is the line's start and not the station belonging to the point. A writer that took
        // it for the design station would give 100 - 130 = -30 for a point at 0+130; the tests
        // expect a difference of 0+000.000.
        oResult.SetChainage(100.0, true);
        if (oPoint.oChainage)
        {
            oResult.SetChainage(*oPoint.oChainage, false);
        }
        oResult.SetEast(oPoint.dEast, false);
        oResult.SetNorth(oPoint.dNorth, false);
        oResult.SetOrthoHeight(oPoint.dHeight);
        oResult.SetInstrGroup(StringC(oPoint.pszGroup));
        oResult.SetPoint3DCQ(StringC(oPoint.pszQuality));
        if (oPoint.oFoot)
        {
            // Without a foot these fields stay away, and the file then has no design coordinates
            // and no coordinate differences.
            oResult.SetBasePtNorth(oPoint.oFoot->first);
            oResult.SetBasePtEast(oPoint.oFoot->second);
        }
        oTransaction.Commit();
    }

    // The stored point is loaded, changed in one member and written back, so that its other
    // members keep their values. The time is in seconds since 1970, UTC. The return type has to be
    // void because ASSERT_TRUE leaves the function with a plain return.
    void SetCreated(const ODM::DbObjectC& oPoint, double dTime)
    {
        ODM::DbPointS oStored;
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        ASSERT_TRUE(m_oMeas.LoadPoint(oPoint, oStored));
        oStored.m_dCreated = dTime;
        m_oMeas.UpdatePoint(oPoint, oStored);
        oTransaction.Commit();
    }

    std::string PathOf(const char* pszName) const { return (m_oDir / pszName).string(); }

    // Writes the line's cut sheet as the export does: inside a read transaction, metres,
    // three decimals, chainages as k+rrr.ddd.
    bool Write(const std::string& strPath, bool bXml, long lApplicationId = APPL_STAKEOUT, int nUnit = 1,
               uint32_t nDecimals = 3)
    {
        ODM::DbTransactionC oTransaction;
        // The writer must be both created and used inside a transaction. This one only reads and
        // ends with the scope, so there is nothing to commit.
        oTransaction.Begin(0);
        ABL::AppVersionS oVersion;
        // Version 2 and 5 appear in the file as V2.05: the minor number is padded to two digits.
        oVersion.usMajor = 2;
        oVersion.usMinor = 5;
        // The first format argument selects how stations look: 2 gives 0+120.000, while 0 gives a
        // plain number. Unit 1 is metres and unit 2 feet. The job passed is the one holding the
        // line; the points themselves are stored in m_oMeas.
        CSWR::CutSheetWriterC oWriter(&m_oLines, m_oLine, CSWR::DistanceFormatC(2, nUnit, nDecimals), oVersion,
                                      lApplicationId);
        const StringHelperC strPath8(strPath.c_str(), ' ');
        return bXml ? oWriter.WriteXml(strPath8) : oWriter.WriteCsv(strPath8);
    }

    static std::string Read(const std::string& strPath)
    {
        // Binary mode keeps line ends and bytes beyond ASCII as they are in the file. A file that
        // cannot be opened reads as an empty text.
        std::ifstream oIn(strPath, std::ios::binary);
        std::ostringstream oText;
        oText << oIn.rdbuf();
        return oText.str();
    }

    // The elements of that tag, in document order.
    static std::vector<XmlElementS> Elements(const std::vector<XmlElementS>& vecAll, const std::string& strTag)
    {
        // The result can be empty. The tests take elements with at(0), which throws if the tag is
        // missing and so fails the test instead of reading past the end.
        std::vector<XmlElementS> vecFound;
        for (const XmlElementS& oElement : vecAll)
        {
            if (oElement.strTag == strTag)
            {
                vecFound.push_back(oElement);
            }
        }
        return vecFound;
    }
    // An attribute left out and one with an empty text both read as empty through Attribute, so
    // this is the way to tell them apart.
    static bool HasAttribute(const XmlElementS& oElement, const std::string& strName)
    {
        return std::any_of(oElement.vecAttributes.begin(), oElement.vecAttributes.end(),
                           [&](const auto& oAttribute) { return oAttribute.first == strName; });
    }
    // Joins the chosen cells with a bar so that one comparison covers several fields. Column
    // numbers start at 1, so column 16 is vecRow.at(15); a row that is too short throws.
    static std::string Cells(const std::vector<std::string>& vecRow, std::initializer_list<size_t> lstColumns)
    {
        std::string strCells;
        // The loop variable has to be a reference. The first column is recognised by its address
        // in the list, and a copy would never match, which would put a bar in front of the first
        // cell.
        for (const size_t& nColumn : lstColumns)
        {
            // An empty cell still stands in its place.
            strCells += (&nColumn == lstColumns.begin() ? "" : "|") + vecRow.at(nColumn - 1);
        }
        return strCells;
    }

    // The line the next Write call exports. SetUp makes it L1, and tests assign another to export
    // that one instead.
    ODM::DbObjectC m_oLine;
};

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper
// function it would leave only the helper and the test would go on.
#define REQUIRE_READERS()                                                                                              \
    if (!TestSupport::HasPython() || !TestSupport::HasXmllint())                                                       \
    {                                                                                                                  \
        GTEST_SKIP() << "python3 and xmllint are needed";                                                              \
    }

TEST_F(CutSheetWriterTest, XmlOfAStakedPointFollowsTheFieldTable)
{
    REQUIRE_READERS();
    // Creator and description contain the characters that XML has to escape, and both must come
    // back unchanged from the reader.
    ODM::DbJobC(&m_oLines).SetCreator(StringC(L"Surveyor & Co"));
    ODM::DbJobC(&m_oLines).SetDescription(StringC(L"Kerb <north> \"A\""));
    SetCreated(AddStakedPoint(AddApplication(APPL_STAKEOUT), L"S1"), JUNE_2014);
    const std::string strPath = PathOf("CUT.xml");
    ASSERT_TRUE(Write(strPath, true));
    // An empty result means xmllint had nothing to complain about.
    EXPECT_EQ("", TestSupport::Xmllint(strPath));
    // The declaration has to be at position 0, since XML allows nothing in front of it. It also
    // fixes the encoding in which the rest of the file is read.
    EXPECT_EQ(0u, Read(strPath).find("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"));

    // The order of the document.
    EXPECT_EQ("VortaStakedData", TestSupport::XmllintXpath(strPath, "name(/*)"));
    const char* apszOrder[] = {"Units", "Application", "JobData", "StakedPoints"};
    // XPath counts positions from 1, hence n + 1. The names are compared by position because
    // programs reading the file may depend on the order.
    for (int n = 0; n < 4; ++n)
    {
        EXPECT_EQ(apszOrder[n], TestSupport::XmllintXpath(strPath, "name(/VortaStakedData/*[" + std::to_string(n + 1) + "])"));
    }
    const char* apszPoint[] = {"PointData",      "DesignPosition", "MeasuredPosition", "DeltaPosition",
                               "DesignStation",  "MeasuredStation", "DeltaStation"};
    for (int n = 0; n < 7; ++n)
    {
        EXPECT_EQ(apszPoint[n], TestSupport::XmllintXpath(strPath, "name(//StakedPoint[1]/*[" + std::to_string(n + 1) + "])"));
    }
    EXPECT_EQ("Meter (m)", TestSupport::XmllintXpath(strPath, "string(/VortaStakedData/Units/@linearUnit)"));
    EXPECT_EQ("V2.05", TestSupport::XmllintXpath(strPath, "string(//Application/@version)"));

    const std::vector<XmlElementS> vecAll = TestSupport::ReadXmlWithPython(strPath);
    const XmlElementS oJob = Elements(vecAll, "JobData").at(0);
    EXPECT_EQ("Lines", oJob.Attribute("name"));
    EXPECT_EQ("Surveyor & Co", oJob.Attribute("creator"));
    EXPECT_EQ("Kerb <north> \"A\"", Elements(vecAll, "JobDescription").at(0).strText);
    const XmlElementS oLine = Elements(vecAll, "StakedPoints").at(0);
    // The values are those given to AddLine in SetUp, with stations in the k+rrr.ddd form and the
    // length as a plain number.
    EXPECT_EQ("L1|0+100.000|0+350.000|250.000", oLine.Attribute("lineName") + "|" + oLine.Attribute("startStation") +
                                                    "|" + oLine.Attribute("endStation") + "|" +
                                                    oLine.Attribute("lineLength"));
    const XmlElementS oPoint = Elements(vecAll, "StakedPoint").at(0);
    EXPECT_EQ("S1|KERB|", oPoint.Attribute("name") + "|" + oPoint.Attribute("code") + "|" +
                              oPoint.Attribute("description"));
    const XmlElementS oData = Elements(vecAll, "PointData").at(0);
    // The date has a two-digit year here because 2014 lies after 2000. The empty vertical type is
    // the one stored as an empty text.
    EXPECT_EQ("01.06.14|07:05:09|0.004|TPS|Start point|" + NOT_AVAILABLE + "|0.200",
              oData.Attribute("date") + "|" + oData.Attribute("time") + "|" + oData.Attribute("CQ3D") + "|" +
                  oData.Attribute("instrumentGroup") + "|" + oData.Attribute("horizontalPointType") + "|" +
                  oData.Attribute("verticalPointType") + "|" + oData.Attribute("verticalShift"));
    const XmlElementS oDesign = Elements(vecAll, "DesignPosition").at(0);
    // No ellipsoid height was stored, so that attribute has no value, while the orthometric one is
    // the design height 100.625.
    EXPECT_EQ("1000.000|2000.000|100.625|" + NOT_AVAILABLE,
              oDesign.Attribute("north") + "|" + oDesign.Attribute("east") + "|" +
                  oDesign.Attribute("orthometricElevation") + "|" + oDesign.Attribute("ellipsoidElevation"));
    const XmlElementS oMeasured = Elements(vecAll, "MeasuredPosition").at(0);
    EXPECT_EQ("999.990|2000.020|100.500", oMeasured.Attribute("north") + "|" + oMeasured.Attribute("east") + "|" +
                                             oMeasured.Attribute("orthometricElevation"));
    const XmlElementS oDelta = Elements(vecAll, "DeltaPosition").at(0);
    // Each difference is design minus measured. The design lies 0.125 above the measured point, so
    // the text is number 180, the one for fill.
    EXPECT_EQ("0.010|-0.020|0.125|" + StringC(10010, 180).ToUtf8(),
              oDelta.Attribute("north") + "|" + oDelta.Attribute("east") + "|" + oDelta.Attribute("elevation") + "|" +
                  oDelta.Attribute("cutOrFill"));
    const XmlElementS oDesignStation = Elements(vecAll, "DesignStation").at(0);
    const XmlElementS oMeasuredStation = Elements(vecAll, "MeasuredStation").at(0);
    const XmlElementS oDeltaStation = Elements(vecAll, "DeltaStation").at(0);
    // The stations' difference is written in station form, 0+000.012, and the offsets' difference
    // as a plain number, 0.250.
    EXPECT_EQ("0+120.012|1.500|0+120.000|1.250|0+000.012|0.250",
              oDesignStation.Attribute("station") + "|" + oDesignStation.Attribute("offset") + "|" +
                  oMeasuredStation.Attribute("station") + "|" + oMeasuredStation.Attribute("offset") + "|" +
                  oDeltaStation.Attribute("station") + "|" + oDeltaStation.Attribute("offset"));
}

TEST_F(CutSheetWriterTest, EveryStoredTextComesBackWholeFromBothFormats)
{
    REQUIRE_READERS();
    const ODM::DbObjectC oApplication = AddApplication(APPL_STAKEOUT);
    // The name holds a comma and quotes for CSV as well as an ampersand and an angle bracket for
    // XML, so each format has something to escape.
    const ODM::DbObjectC oPoint = AddStakedPoint(oApplication, L"A&B<\"1\">, 2");
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        REF::ACS::DbStakeoutResultAccessorC oResult(&m_oMeas);
        oResult.Attach(oPoint);
        // What other programs leave in texts: entities, quotes, a tab, a line end, a bell
        // (which XML 1.0 cannot hold) and a character beyond Latin-1.
        oResult.SetField("_SAO_DPtTypStr", ODM::DbVariantC(ODM::VT_WText, L"Kink & <Arc>", -1));
        oResult.SetInstrGroup(StringC(L"G\"1\"\tx\ny\az\u20AC"));
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations;
        oAnnotations.AttachPoint(oPoint);
        // The index counts from 0, so annotation 1 is the one called annotation2 in the file.
        oAnnotations.SetPointAnnotation(1, L"r\u00E9f, \"ok\"");
        oTransaction.Commit();
    }
    const std::string strXml = PathOf("texts.xml");
    const std::string strCsv = PathOf("texts.csv");
    ASSERT_TRUE(Write(strXml, true));
    ASSERT_TRUE(Write(strCsv, false));
    EXPECT_EQ("", TestSupport::Xmllint(strXml));
    const std::vector<XmlElementS> vecAll = TestSupport::ReadXmlWithPython(strXml);
    EXPECT_EQ("A&B<\"1\">, 2", Elements(vecAll, "StakedPoint").at(0).Attribute("name"));
    const XmlElementS oData = Elements(vecAll, "PointData").at(0);
    EXPECT_EQ("Kink & <Arc>", oData.Attribute("horizontalPointType"));
    // The bell and the euro sign each become a blank, as neither can be written here. Tab and line
    // end survive, which they do only as character references: an XML parser turns a plain tab or
    // line end inside an attribute into a blank.
    EXPECT_EQ("G\"1\"\tx\ny z ", oData.Attribute("instrumentGroup"));
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the letter f is one.
    EXPECT_EQ("r\xC3\xA9" "f, \"ok\"", oData.Attribute("annotation2"));

    const std::vector<std::vector<std::string>> vecRows = TestSupport::ReadCsvWithPython(strCsv);
    // There is a header and one record, although a text contains a line end: inside quotes it does
    // not end the record.
    ASSERT_EQ(2u, vecRows.size());
    EXPECT_EQ(31u, vecRows[1].size());
    // The columns are name, horizontal type, instrument group, second annotation and line name.
    // CSV can hold the bell, so it stays, and only the euro sign turns into a blank.
    EXPECT_EQ("A&B<\"1\">, 2|Kink & <Arc>|G\"1\"\tx\ny\az |r\xC3\xA9" "f, \"ok\"|L1",
              Cells(vecRows[1], {16, 13, 18, 28, 31}));
    // The name escaped as the field table shows it.
    EXPECT_NE(std::string::npos, Read(strXml).find("name=\"A&amp;B&lt;&quot;1&quot;>, 2\""));
}

TEST_F(CutSheetWriterTest, SurveyAndStakeoutResultsFillTheirFieldsAndOneCutOrFill)
{
    REQUIRE_READERS();
    struct RowS
    {
        long lApplicationId;
        double dStoredDelta;
        // Number of the text expected: 181 is cut and 180 is fill. A difference of zero reads as
        // fill here, while the annotation of a point marks it as cut.
        unsigned long ulCutFill;
    } aRows[] = {
        // The survey stores measured minus the line: above it is cut.
        {APPL_SURVEY, 0.125, 181},
        {APPL_SURVEY, -0.125, 180},
        {APPL_STAKEOUT, 0.125, 180},
        {APPL_STAKEOUT, -0.125, 181},
        {APPL_STAKEOUT, 0.0, 180},
        {APPL_SURVEY, 0.0, 180},
    };
    int nRow = 0;
    for (const RowS& oRow : aRows)
    {
        // Each case gets a line of its own, so each file holds exactly one point and the cases
        // cannot mix.
        const std::wstring strLine = L"R" + std::to_wstring(nRow);
        m_oLine = AddLine(strLine.c_str(), 0.0, 10.0, 10.0);
        AddPoint(AddApplication(oRow.lApplicationId, strLine.c_str()), oRow.lApplicationId,
                 {L"P", 5.0, -0.5, oRow.dStoredDelta, 10.0});
        const std::string strPath = PathOf(("row" + std::to_string(nRow++) + ".csv").c_str());
        ASSERT_TRUE(Write(strPath, false, oRow.lApplicationId));
        const std::vector<std::vector<std::string>> vecRows = TestSupport::ReadCsvWithPython(strPath);
        ASSERT_EQ(2u, vecRows.size());
        const std::vector<std::string>& vecPoint = vecRows[1];
        // The expected number is built with three decimals to match the file's format, so -0.125
        // becomes -0.125 and 0.0 becomes 0.000.
        std::ostringstream oStored;
        oStored.precision(3);
        oStored << std::fixed << oRow.dStoredDelta;
        // Column 11 keeps the sign as the application stored it, and column 12 holds the cut or
        // fill text. The same 0.125 therefore stands beside cut for a survey and beside fill for a
        // stake-out.
        EXPECT_EQ(oStored.str() + "|" + StringC(10010, oRow.ulCutFill).ToUtf8(), Cells(vecPoint, {11, 12}))
            << oRow.lApplicationId << " " << oRow.dStoredDelta << ": the stored difference, the one reading";
        if (oRow.lApplicationId == APPL_SURVEY)
        {
            // A survey has no design offset, so neither that nor the offset difference is given,
            // and there are no point types and no vertical shift.
            EXPECT_EQ(NOT_AVAILABLE + "|" + NOT_AVAILABLE + "||" + NOT_AVAILABLE + "|" + NOT_AVAILABLE,
                      Cells(vecPoint, {5, 6, 13, 14, 15}));
        }
        else
        {
            // In a stake-out a design offset that was not stored counts as 0, so the difference is
            // 0 - (-0.5) = 0.500. A missing vertical shift is likewise written as 0.000.
            EXPECT_EQ("0.000|0.500||" + NOT_AVAILABLE + "|0.000", Cells(vecPoint, {5, 6, 13, 14, 15}));
        }
        // A staked point without its design chainage has none; a point measured to the
        // line is set against the line at its own station.
        EXPECT_EQ(oRow.lApplicationId == APPL_SURVEY ? "0+005.000|0+000.000" : NOT_AVAILABLE + "|" + NOT_AVAILABLE,
                  Cells(vecPoint, {2, 3}));
        // These are the two ellipsoid heights, which neither application stored.
        EXPECT_EQ(NOT_AVAILABLE + "|" + NOT_AVAILABLE, Cells(vecPoint, {8, 10}));
        EXPECT_EQ("0+005.000|-0.500|10.000", Cells(vecPoint, {1, 4, 7}));
    }
}

TEST_F(CutSheetWriterTest, AValueThatIsNotAvailableIsLeftOutAndTheValuesThereStayAsTheyWere)
{
    REQUIRE_READERS();
    // One field looked up in both formats. A null value demands that the XML attribute is absent,
    // while an empty text demands that it is present and empty; in CSV both are an empty cell.
    struct AttributeS
    {
        const char* pszTag;
        const char* pszName;
        // Null: left out.
        const char* pszValue;
        // The CSV column of the same field.
        size_t nColumn;
    };
    struct RowS
    {
        long lApplicationId;
        std::vector<AttributeS> vecAttributes;
    } aRows[] = {
        {APPL_STAKEOUT,
         {{"DesignPosition", "ellipsoidElevation", nullptr, 10},
          {"MeasuredPosition", "ellipsoidElevation", nullptr, 8},
          {"PointData", "verticalPointType", nullptr, 14},
          {"PointData", "verticalShift", "0.200", 15},
          {"DesignStation", "offset", "1.500", 5},
          {"DeltaStation", "offset", "0.250", 6},
          {"DesignPosition", "orthometricElevation", "100.625", 9},
          {"StakedPoint", "code", "KERB", 25},
          // The code has no description: an empty text, not a missing one.
          {"StakedPoint", "description", "", 26}}},
        {APPL_SURVEY,
         {{"DesignPosition", "ellipsoidElevation", nullptr, 10},
          {"MeasuredPosition", "ellipsoidElevation", nullptr, 8},
          {"DesignStation", "offset", nullptr, 5},
          {"DeltaStation", "offset", nullptr, 6},
          {"PointData", "verticalShift", nullptr, 15},
          {"PointData", "verticalPointType", nullptr, 14},
          {"StakedPoint", "code", nullptr, 25},
          {"StakedPoint", "description", nullptr, 26},
          {"MeasuredStation", "station", "0+130.000", 1},
          {"MeasuredStation", "offset", "2.000", 4},
          {"DesignPosition", "orthometricElevation", "100.500", 9},
          {"PointData", "instrumentGroup", "TPS", 18}}},
    };
    for (const RowS& oRow : aRows)
    {
        SCOPED_TRACE(oRow.lApplicationId);
        // A separate line for each application keeps both files at a single point.
        const std::wstring strLine = L"N" + std::to_wstring(oRow.lApplicationId);
        m_oLine = AddLine(strLine.c_str(), 100.0, 350.0, 250.0);
        const ODM::DbObjectC oApplication = AddApplication(oRow.lApplicationId, strLine.c_str());
        if (oRow.lApplicationId == APPL_STAKEOUT)
        {
            AddStakedPoint(oApplication, L"S1");
        }
        else
        {
            // The design height expected for this point, 100.500, is not stored anywhere: it is
            // the measured 100.650 less the stored difference 0.150.
            AddMeasuredToLine(oApplication, {L"M1", L"TPS", L"-----", 130.0, 2.0, 0.150, 998.0, 2030.0, 100.650,
                                             std::pair{1000.0, 2030.0}});
        }
        const std::string strXml = PathOf(("none" + std::to_string(oRow.lApplicationId) + ".xml").c_str());
        const std::string strCsv = PathOf(("none" + std::to_string(oRow.lApplicationId) + ".csv").c_str());
        ASSERT_TRUE(Write(strXml, true, oRow.lApplicationId));
        ASSERT_TRUE(Write(strCsv, false, oRow.lApplicationId));
        EXPECT_EQ(std::string::npos, Read(strXml).find(PLACEHOLDER));
        EXPECT_EQ(std::string::npos, Read(strCsv).find(PLACEHOLDER));
        EXPECT_EQ("", TestSupport::Xmllint(strXml));
        const std::vector<XmlElementS> vecAll = TestSupport::ReadXmlWithPython(strXml);
        const std::vector<std::vector<std::string>> vecRows = TestSupport::ReadCsvWithPython(strCsv);
        ASSERT_EQ(2u, vecRows.size());
        ASSERT_EQ(31u, vecRows[1].size()) << "every column stays in its place";
        for (const AttributeS& oAttribute : oRow.vecAttributes)
        {
            SCOPED_TRACE(std::string(oAttribute.pszTag) + "@" + oAttribute.pszName);
            const XmlElementS oElement = Elements(vecAll, oAttribute.pszTag).at(0);
            // Presence is checked on its own, because the comparison of values below cannot tell
            // an absent attribute from an empty one.
            EXPECT_EQ(oAttribute.pszValue != nullptr, HasAttribute(oElement, oAttribute.pszName));
            const std::string strValue = oAttribute.pszValue != nullptr ? oAttribute.pszValue : "";
            EXPECT_EQ(strValue, oElement.Attribute(oAttribute.pszName));
            EXPECT_EQ(strValue, vecRows[1].at(oAttribute.nColumn - 1));
        }
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// In a survey the line itself is the design. The station is the point's own, the design
// coordinates are those of the foot, and the design height is worked out from the measured height
// and the stored difference.
TEST_F(CutSheetWriterTest, APointMeasuredToTheLineIsSetAgainstItsFootOnTheLine)
{
    REQUIRE_READERS();
    // L1 runs east along north 1000 from its start at 0+100 (east 2000). The total station's
    // point 2 m right of 0+130, 0.150 above the line; the receiver's 1.5 m left of 0+140,
    // 0.100 below it; a point stored while it could not be reduced to the line.
    const MeasuredToLineS aPoints[] = {
        {L"T1", L"TPS", L"-----", 130.0, 2.0, 0.150, 998.0, 2030.0, 100.650, std::pair{1000.0, 2030.0}},
        {L"G1", L"GNSS", L"0.020", 140.0, -1.5, -0.100, 1001.5, 2040.0, 100.400, std::pair{1000.0, 2040.0}},
        {L"N1", L"TPS", L"-----", std::nullopt, 0.0, 0.0, 1010.0, 2050.0, 101.0, std::nullopt},
    };
    const ODM::DbObjectC oApplication = AddApplication(APPL_SURVEY);
    for (const MeasuredToLineS& oPoint : aPoints)
    {
        AddMeasuredToLine(oApplication, oPoint);
    }
    const std::string strCsv = PathOf("survey.csv");
    const std::string strXml = PathOf("survey.xml");
    ASSERT_TRUE(Write(strCsv, false, APPL_SURVEY));
    ASSERT_TRUE(Write(strXml, true, APPL_SURVEY));
    const std::vector<std::vector<std::string>> vecRows = TestSupport::ReadCsvWithPython(strCsv);
    ASSERT_EQ(4u, vecRows.size());
    // Rows are looked up by point name, which is column 16 and so index 15, to keep the checks
    // independent of the row order.
    std::map<std::string, std::vector<std::string>> mapRows;
    for (size_t n = 1; n < vecRows.size(); ++n)
    {
        mapRows[vecRows[n].at(15)] = vecRows[n];
    }
    const std::string strCut = StringC(10010, 181).ToUtf8();
    const std::string strFill = StringC(10010, 180).ToUtf8();
    // Stations: measured, design, difference, then the offsets; the design offset is the
    // stake-out's alone.
    EXPECT_EQ("0+130.000|0+130.000|0+000.000|2.000|" + NOT_AVAILABLE + "|" + NOT_AVAILABLE,
              Cells(mapRows["T1"], {1, 2, 3, 4, 5, 6}));
    // A point to the left has a negative offset. The design station repeats the measured one, so
    // the difference is zero even though the record holds the line's start as design chainage.
    EXPECT_EQ("0+140.000|0+140.000|0+000.000|-1.500", Cells(mapRows["G1"], {1, 2, 3, 4}));
    // Heights: measured, the line's at the point, the survey's difference and its cut or fill.
    EXPECT_EQ("100.650|100.500|0.150|" + strCut, Cells(mapRows["T1"], {7, 9, 11, 12}));
    // The line's height at the point is 100.400 - (-0.100) = 100.500. The stored difference is
    // negative, so the point lies below the line and needs fill.
    EXPECT_EQ("100.400|100.500|-0.100|" + strFill, Cells(mapRows["G1"], {7, 9, 11, 12}));
    // Coordinates: measured, the foot on the line, the foot minus the measured point.
    EXPECT_EQ("998.000|1000.000|2.000|2030.000|2030.000|0.000", Cells(mapRows["T1"], {19, 20, 21, 22, 23, 24}));
    // The north difference is foot minus measured, 1000.0 - 1001.5 = -1.500. East is equal because
    // the foot lies straight across from the point.
    EXPECT_EQ("1001.500|1000.000|-1.500|2040.000|2040.000|0.000", Cells(mapRows["G1"], {19, 20, 21, 22, 23, 24}));
    // These are indices and not column numbers: 17 is the instrument group in column 18, and 16 is
    // the quality in column 17.
    EXPECT_EQ("TPS|GNSS|0.020", mapRows["T1"][17] + "|" + mapRows["G1"][17] + "|" + mapRows["G1"][16]);
    // Without the line's values there is nothing to set it against.
    const std::string strNone = NOT_AVAILABLE + "|" + NOT_AVAILABLE + "|" + NOT_AVAILABLE;
    EXPECT_EQ(strNone, Cells(mapRows["N1"], {1, 2, 3}));
    // Without a foot the measured coordinates remain, and the design and difference cells stay
    // empty but keep their places.
    EXPECT_EQ("1010.000|" + NOT_AVAILABLE + "|" + NOT_AVAILABLE + "|2050.000|" + NOT_AVAILABLE + "|" + NOT_AVAILABLE,
              Cells(mapRows["N1"], {19, 20, 21, 22, 23, 24}));
    // The design height is still worked out here: 101.0 - 0.0 = 101.0.
    EXPECT_EQ("101.000|101.000", Cells(mapRows["N1"], {7, 9})) << "the difference to the line stored as 0";

    const std::vector<XmlElementS> vecAll = TestSupport::ReadXmlWithPython(strXml);
    // Element 0 is T1, the point stored first, so the XML values have to match the CSV row checked
    // for T1.
    const XmlElementS oDesign = Elements(vecAll, "DesignStation").at(0);
    const XmlElementS oPosition = Elements(vecAll, "DesignPosition").at(0);
    EXPECT_EQ("0+130.000|" + NOT_AVAILABLE + "|1000.000|2030.000|100.500",
              oDesign.Attribute("station") + "|" + oDesign.Attribute("offset") + "|" + oPosition.Attribute("north") +
                  "|" + oPosition.Attribute("east") + "|" + oPosition.Attribute("orthometricElevation"));
    EXPECT_EQ("0+000.000", Elements(vecAll, "DeltaStation").at(0).Attribute("station"));
}

TEST_F(CutSheetWriterTest, CsvHasItsHeaderInFieldOrderAndALineOfThirtyOneFieldsAPoint)
{
    REQUIRE_READERS();
    // A and C share the first application object, and B is stored between them under a second one.
    // The expected order A, C, B shows that points are grouped by application object and not
    // sorted by the time of storing.
    const ODM::DbObjectC oFirst = AddApplication(APPL_STAKEOUT);
    AddStakedPoint(oFirst, L"A");
    AddStakedPoint(AddApplication(APPL_STAKEOUT), L"B");
    AddStakedPoint(oFirst, L"C");
    // This point was staked on L2, so it must not turn up in the sheet of L1.
    AddStakedPoint(AddApplication(APPL_STAKEOUT, L"L2"), L"Other");
    const std::string strPath = PathOf("CUT.csv");
    ASSERT_TRUE(Write(strPath, false));
    const std::vector<std::vector<std::string>> vecRows = TestSupport::ReadCsvWithPython(strPath);
    ASSERT_EQ(4u, vecRows.size());
    // Text numbers of the column titles in column order. The position in this list is the column
    // number used by the other tests, for example 227 at place 16 for the point name.
    const unsigned long aulTitles[] = {223, 212, 207, 226, 216, 210, 222, 221, 217, 214, 204, 205, 219, 229, 230, 227,
                                       200, 218, 225, 215, 209, 224, 213, 208, 203, 211, 201, 202, 206, 228, 220};
    ASSERT_EQ(31u, vecRows[0].size());
    for (size_t n = 0; n < 31; ++n)
    {
        EXPECT_EQ(StringC(10010, aulTitles[n]).ToUtf8(), vecRows[0][n]) << n + 1;
    }
    // Both records of the line, the first record's points first.
    std::string strNames;
    for (size_t n = 1; n < vecRows.size(); ++n)
    {
        EXPECT_EQ(31u, vecRows[n].size());
        strNames += vecRows[n].at(15);
    }
    EXPECT_EQ("ACB", strNames);
    EXPECT_EQ(std::string::npos, Read(strPath).find('"')) << "nothing to quote, nothing quoted";
    // Fields are separated by a comma and a blank, and the line name ends the record without a
    // separator behind it.
    EXPECT_NE(std::string::npos, Read(strPath).find(", L1\n"));
}

TEST_F(CutSheetWriterTest, EachApplicationWritesOnlyItsOwnPointsOfTheLine)
{
    REQUIRE_READERS();
    // Measured to L1 and staked on it in one job, as a survey and a stake-out on the same
    // job leave them: each cut sheet holds the points its list shows.
    AddMeasuredToLine(AddApplication(APPL_SURVEY),
                      {L"M1", L"TPS", L"-----", 130.0, 2.0, 0.150, 998.0, 2030.0, 100.650, std::pair{1000.0, 2030.0}});
    AddStakedPoint(AddApplication(APPL_STAKEOUT), L"S1");
    // The grid's staked points are the stake-out's too.
    AddStakedPoint(AddApplication(SAO::APPL_GRID_STAKEOUT), L"G1");
    // The same job and line are exported twice with only the application id changed, so a
    // difference between the files comes from the writer's choice of points.
    for (const long lApplicationId : {APPL_SURVEY, APPL_STAKEOUT})
    {
        const std::string strPath = PathOf(("own" + std::to_string(lApplicationId) + ".csv").c_str());
        ASSERT_TRUE(Write(strPath, false, lApplicationId));
        std::string strNames;
        for (const std::vector<std::string>& vecRow : TestSupport::ReadCsvWithPython(strPath))
        {
            // The header row is included, so the joined text starts with the title of the name
            // column.
            strNames += (strNames.empty() ? "" : "|") + vecRow.at(15);
        }
        // The survey sheet holds M1 alone. The stake-out sheet holds its own S1 and the grid's G1,
        // although the two were stored under different application ids.
        EXPECT_EQ(StringC(10010, 227).ToUtf8() + (lApplicationId == APPL_SURVEY ? "|M1" : "|S1|G1"), strNames);
    }
}

TEST_F(CutSheetWriterTest, ALineWithoutPointsGivesItsFrameInBothFormats)
{
    REQUIRE_READERS();
    const std::string strXml = PathOf("none.xml");
    const std::string strCsv = PathOf("none.csv");
    ASSERT_TRUE(Write(strXml, true));
    ASSERT_TRUE(Write(strCsv, false));
    EXPECT_EQ("", TestSupport::Xmllint(strXml));
    // The element with the line's data is still written, with its end tag directly on the next
    // line and no point between.
    EXPECT_NE(std::string::npos, Read(strXml).find("lineLength=\"250.000\">\n</StakedPoints>\n</VortaStakedData>\n"));
    EXPECT_EQ(1u, TestSupport::ReadCsvWithPython(strCsv).size()) << "the header line only";
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CutSheetWriterTest, ALineKeyedInWithoutTheToolkitsRecordTakesItsOwnLength)
{
    REQUIRE_READERS();
    GMP::LineC oSegment;
    // Create and AddSegment return 0 on success. The segment is 42 m long, and that length is the
    // only source for the values expected below.
    ASSERT_EQ(0, oSegment.Create(GMP::Point3DC(0.0, 0.0, 0.0), GMP::Point3DC(42.0, 0.0, 0.0)));
    GMP::Polyline2DC oShape;
    ASSERT_EQ(0, oShape.AddSegment(oSegment));
    ODM::DbFeatureC oFeature;
    // The line is inserted with a shape but, unlike AddLine, without a record of chainages and
    // length. The writer then starts at 0+000 and takes the end station and the length from the
    // shape.
    oFeature.SetShape(oShape);
    oFeature.SetName(StringC(L"Keyed"));
    oFeature.SetType(4);
    {
        // The block ends this transaction before Write begins its own.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        m_oLine = m_oLines.InsertFeature(oFeature);
        oTransaction.Commit();
    }
    const std::string strPath = PathOf("keyed.xml");
    ASSERT_TRUE(Write(strPath, true));
    const XmlElementS oLine = Elements(TestSupport::ReadXmlWithPython(strPath), "StakedPoints").at(0);
    EXPECT_EQ("Keyed|0+000.000|0+042.000|42.000", oLine.Attribute("lineName") + "|" + oLine.Attribute("startStation") +
                                                      "|" + oLine.Attribute("endStation") + "|" +
                                                      oLine.Attribute("lineLength"));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The job draws an imported design's arc as chords, which fall short of it.
TEST_F(CutSheetWriterTest, AnImportedDesignLineTakesTheLengthOfItsArcs)
{
    REQUIRE_READERS();
    // This puts the design with the arc into the line job; the line is then looked up by name and
    // type, as the import does not hand it back here.
    RefLineTest::ImportArcLine(m_oLines, m_oDir);
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        m_oLine = m_oLines.FindFeature(StringC(L"Kerb"), KRT::RoadJobLayout::FEATURE_TYPE_LINE);
    }
    // Without the line the rest would be pointless, so the test stops here if the lookup finds
    // nothing.
    ASSERT_FALSE(m_oLine.IsNull());
    const std::string strPath = PathOf("kerb.xml");
    // Five decimals are asked for so that even a small shortfall of the chords against the arc
    // length would show in the comparison.
    ASSERT_TRUE(Write(strPath, true, APPL_STAKEOUT, 1, 5));
    const XmlElementS oLine = Elements(TestSupport::ReadXmlWithPython(strPath), "StakedPoints").at(0);
    EXPECT_EQ("0+150.00000|150.00000", oLine.Attribute("endStation") + "|" + oLine.Attribute("lineLength"));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CutSheetWriterTest, DatesUpToTwoThousandKeepTheirCenturyAndFeetApplyToCoordinates)
{
    REQUIRE_READERS();
    // 1 June 2000, noon: the job's creation.
    ODM::DbStorageC::SetClock([] { return 959860800.0; });
    // The job takes its creation time from the storage clock when it is first opened, so the clock
    // is fixed just for that call and put back straight afterwards.
    ODM::DbDatabaseC oOld(&m_oConnection);
    oOld.OpenJob(StringC(L"Old"), ODM::DbDatabaseC::OM_OpenOrCreate);
    ODM::DbStorageC::SetClock(nullptr);
    // The settings record names Old as the job of the line, which is the job the writer is given
    // below.
    AddStakedPoint(AddApplication(APPL_STAKEOUT, L"L1", L"Old"), L"F1");
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(0);
    // The writer is made directly because Write is tied to the job Lines. Format 0 with unit 2
    // gives plain numbers in feet.
    CSWR::CutSheetWriterC oWriter(&oOld, m_oLine, CSWR::DistanceFormatC(0, 2, 3), ABL::AppVersionS(), APPL_STAKEOUT);
    const std::string strPath = PathOf("feet.xml");
    ASSERT_TRUE(oWriter.WriteXml(StringHelperC(strPath.c_str(), ' ')));
    // The transaction is ended before the job it reads from is closed.
    oTransaction.Commit();
    oOld.Close();
    const std::vector<XmlElementS> vecAll = TestSupport::ReadXmlWithPython(strPath);
    // The year 2000 is written with four digits, where the point of June 2014 gets only two.
    EXPECT_EQ("01.06.2000|12:00:00", Elements(vecAll, "JobData").at(0).Attribute("creationDate") + "|" +
                                         Elements(vecAll, "JobData").at(0).Attribute("creationTime"));
    EXPECT_EQ("Int Ft (fi)", Elements(vecAll, "Units").at(0).Attribute("linearUnit"));
    // 1000 m divided by 0.3048 is 3280.840 ft.
    EXPECT_EQ("3280.840", Elements(vecAll, "DesignPosition").at(0).Attribute("north"));
    // 120 m divided by 0.3048 is 393.701 ft, written without the kilometre part because of format
    // 0.
    EXPECT_EQ("393.701", Elements(vecAll, "MeasuredStation").at(0).Attribute("station"));
}

TEST_F(CutSheetWriterTest, RecordsOfOtherProgramsStillGiveAWholeFile)
{
    REQUIRE_READERS();
    const ODM::DbObjectC oApplication = AddApplication(APPL_STAKEOUT);
    // With nothing but a name AddPoint still stores an offset of 0, so a result record exists and
    // has to be deleted below to get a point without one.
    const ODM::DbObjectC oBare = AddPoint(oApplication, APPL_STAKEOUT, {L"Bare"});
    const ODM::DbObjectC oOdd = AddPoint(oApplication, APPL_STAKEOUT, {L"Odd", 10.0});
    {
        // No result record at all; and fields of other types beside extra ones.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        for (const ODM::DbGenericResultC& oRecord : m_oMeas.ListRecords(oBare, "RefLineSurveyResult", nullptr))
        {
            // The listed record is constant, so a copy is made to delete it; the copy refers to
            // the same stored record.
            ODM::DbGenericResultC(oRecord).Delete();
        }
        REF::ACS::DbStakeoutResultAccessorC oResult(&m_oMeas);
        oResult.Attach(oOdd);
        // Each of these fields gets a type that the writer does not expect: text where a number
        // belongs, or a number where text belongs. The text -0.3 is not converted, so the
        // difference is read as 0.
        oResult.SetField("_SAO_DeltaHt", ODM::DbVariantC(ODM::VT_Text, "-0.3", -1));
        oResult.SetField("_SAO_Point3DCQ", ODM::DbVariantC(ODM::VT_Double, 0.01, 1));
        oResult.SetField("_SAO_DPtTypStr", ODM::DbVariantC(ODM::VT_Long, 4L, 0));
        oResult.SetField("_SAO_North", ODM::DbVariantC(ODM::VT_WText, L"north", -1));
        // The writer does not know this field. Its markup must not get into the file, where it
        // would break the XML.
        oResult.SetField("_ForeignField", ODM::DbVariantC(ODM::VT_WText, L"<&>", -1));
        oTransaction.Commit();
    }
    const std::string strXml = PathOf("odd.xml");
    const std::string strCsv = PathOf("odd.csv");
    ASSERT_TRUE(Write(strXml, true));
    ASSERT_TRUE(Write(strCsv, false));
    EXPECT_EQ("", TestSupport::Xmllint(strXml));
    const std::vector<std::vector<std::string>> vecRows = TestSupport::ReadCsvWithPython(strCsv);
    ASSERT_EQ(3u, vecRows.size());
    // With no record at all the station is left out, while the offset and the height difference
    // count as 0, which reads as fill.
    EXPECT_EQ("Bare|" + NOT_AVAILABLE + "|0.000|0.000|" + StringC(10010, 180).ToUtf8(),
              Cells(vecRows[1], {16, 1, 4, 11, 12}));
    // The chainage has the right type and is kept. The numbers given as text become 0.000, and the
    // quality given as a number becomes an empty cell.
    EXPECT_EQ("Odd|0+010.000|0.000||0.000", Cells(vecRows[2], {16, 1, 11, 17, 19}));
    // The header is checked too, so titles and values stay aligned.
    for (const std::vector<std::string>& vecRow : vecRows)
    {
        EXPECT_EQ(31u, vecRow.size());
    }
}

// The writer fills a temporary file and puts it in the target's place only when it is complete. A
// failure at any stage therefore has to leave the target's bytes alone and remove the temporary
// file. The contents are compared directly, so no external reader is needed.
TEST_F(CutSheetWriterTest, AFailedWriteLeavesTheCutSheetThatWasThere)
{
    AddStakedPoint(AddApplication(APPL_STAKEOUT), L"S1");
    const std::string strPath = PathOf("CUT.xml");
    std::ofstream(strPath, std::ios::binary) << "the cut sheet of yesterday\n";
    struct RowS
    {
        const char* pszCase;
        // Arms the failure for a single run. It is called again for each format, since the loop
        // clears all injected failures after every write.
        std::function<void()> fnInject;
    } aRows[] = {
        {"a job error while the points are read", [] { ODM::DbFaultC::FailAt("ListRecords"); }},
        {"a job error while a point is filled", [] { ODM::DbFaultC::FailAt("LoadPoints"); }},
        {"a full device",
         [] { CSWR::CutSheetFileC::SetOpenFunction([](const std::string&) { return std::fopen("/dev/full", "w"); }); }},
    };
    for (const RowS& oRow : aRows)
    {
        for (const bool bXml : {true, false})
        {
            // The device /dev/full can be opened but refuses the data. With buffered output the
            // error may appear only at the flush or close, so a success at opening proves nothing.
            oRow.fnInject();
            EXPECT_FALSE(Write(strPath, bXml)) << oRow.pszCase;
            // Both injections are removed whichever one was used, so the next case meets only its
            // own failure.
            ODM::DbFaultC::Clear();
            CSWR::CutSheetFileC::SetOpenFunction(nullptr);
            EXPECT_EQ("the cut sheet of yesterday\n", Read(strPath)) << oRow.pszCase;
            EXPECT_FALSE(std::filesystem::exists(CSWR::CutSheetFileC::TemporaryOf(strPath))) << oRow.pszCase;
        }
    }
    // A folder that is no folder, and a target that is a folder.
    std::ofstream(PathOf("plain"), std::ios::binary) << "x";
    // A plain file stands where the folder should be, so not even the temporary file can be
    // created.
    EXPECT_FALSE(Write(PathOf("plain") + "/CUT.xml", true));
    std::filesystem::create_directories(PathOf("taken.xml"));
    // Here the temporary file can be written, but it cannot take the place of a folder. That is
    // the last step, and the temporary file still has to be cleaned up.
    EXPECT_FALSE(Write(PathOf("taken.xml"), true));
    EXPECT_FALSE(std::filesystem::exists(CSWR::CutSheetFileC::TemporaryOf(PathOf("taken.xml"))));
    // Written whole, it takes the old one's place.
    EXPECT_TRUE(Write(strPath, true));
    EXPECT_NE(std::string::npos, Read(strPath).find("name=\"S1\""));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CutSheetWriterTest, WithoutATransactionNothingIsTouched)
{
    const std::string strPath = PathOf("CUT.csv");
    std::ofstream(strPath, std::ios::binary) << "kept\n";
    // There is no transaction around the writer on purpose; the helper Write would open one.
    CSWR::CutSheetWriterC oWriter(&m_oLines, m_oLine, CSWR::DistanceFormatC(2, 1, 3), ABL::AppVersionS(), APPL_SURVEY);
    // The call has to fail before the target is opened, as the old content is checked next.
    EXPECT_FALSE(oWriter.WriteCsv(StringHelperC(strPath.c_str(), ' ')));
    EXPECT_EQ("kept\n", Read(strPath));
    // One assertion comes from the constructor and one from WriteCsv, so each of them checks for
    // the transaction by itself.
    EXPECT_EQ(2u, UTL::GetAssertionReports().size()) << "made and asked without one";
}
} // namespace
