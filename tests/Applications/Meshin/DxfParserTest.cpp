// The DTM import's read of a DXF file: its 3D faces as the terrain models of a DTM job, one
// for each run of faces on one layer, quads as two triangles, the unit and the axes, the
// reports every 512 faces with cancel and low space, and malformed files; the job read back
// with the road computation's loader.
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "DTM_DtmBuilder.h"
#include "DTM_DxfParser.h"
#include "CNV_ProgressReporter.h"
#include "ODM/DbQueryC.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/AxisOrientationC.h"
#include "KRT/DtmC.h"
#include "KRT/DtmHeightResultC.h"
#include "KRT/JobLoaderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <algorithm>
#include <cstring>
#include <sstream>

namespace
{
namespace fs = std::filesystem;
using Parser = DTM::DxfParserC;
using Info = ABL::AppSystemInfoC;

// One face as R12() writes it. a is indexed by corner and then by x, y, z. The fourth corner only
// counts when bQuad is set; otherwise its values are ignored.
struct FaceS
{
    std::string strLayer; // empty: no group 8
    double a[4][3];
    bool bQuad = false;
};

// Faces as a CAD program writes them in an R12 file of entities only.
std::string R12(const std::vector<FaceS>& vecFaces, const char* pszEnd = "\n")
{
    // A DXF file is a sequence of pairs, a line with the group code and a line with its value.
    // pszEnd ends both lines, so the same faces can be written with LF or with CR LF.
    std::ostringstream o;
    o.precision(17);
    auto Pair = [&](const std::string& strCode, const std::string& strValue) { o << strCode << pszEnd << strValue << pszEnd; };
    Pair("  0", "SECTION");
    Pair("  2", "ENTITIES");
    for (const FaceS& oFace : vecFaces)
    {
        Pair("  0", "3DFACE");
        if (!oFace.strLayer.empty())
            Pair("  8", oFace.strLayer);
        for (int c = 0; c < 4; ++c)
        {
            // A triangle has no form of its own in a 3DFACE: its third corner is written again as
            // the fourth.
            const int k = (c == 3 && !oFace.bQuad) ? 2 : c;
            for (int d = 0; d < 3; ++d)
            {
                std::ostringstream v;
                // Seventeen significant digits are enough to get the same double back when the
                // text is read, so the checks to 1e-9 aren't disturbed by the file.
                v.precision(17);
                v << oFace.a[k][d];
                // The tens of the code give the axis and the units the corner: y of the second
                // corner is 10 * 2 + 1 = 21, z of the fourth is 33.
                Pair(" " + std::to_string(10 * (d + 1) + c), v.str());
            }
        }
    }
    // The two blanks before the 0 are more than looks. Other tests search the text for this very
    // pair to cut the file off there.
    Pair("  0", "ENDSEC");
    Pair("  0", "EOF");
    return o.str();
}

FaceS Face(const std::string& strLayer, double dX = 0.0, double dY = 0.0, double dZ = 10.0)
{
    // A right-angled triangle with legs of 10 and corner heights of dZ, dZ + 1 and dZ + 2. Steps
    // of 20 in dX therefore keep faces from touching.
    return {strLayer, {{dX, dY, dZ}, {dX + 10, dY, dZ + 1}, {dX, dY + 10, dZ + 2}, {0, 0, 0}}};
}

class RecordingProgressC : public CNV::ProgressI
{
public:
    void SetProgress(float fPercent) override { m_vecPercents.push_back(fPercent); }
    void SetStatus(const int& nStatus) override { m_vecSteps.push_back(nStatus); }
    // The increment stands first so that each question is counted, even when m_nCancelAt is 0 and
    // nothing is ever cancelled. With 2, the first question is answered no, and the second and
    // later ones yes.
    bool IsCancelled() override { return ++m_nAsked >= m_nCancelAt && m_nCancelAt > 0; }
    std::vector<float> m_vecPercents;
    std::vector<int> m_vecSteps;
    int m_nAsked = 0;
    int m_nCancelAt = 0;
};

// Each test works on a job "Terrain" in a temporary folder. Parse() writes its text to a file and
// runs the parser on it; Dtms() and HeightAt() then look at the result through the road loader and
// not through the parser's own classes.
class DxfParserTest : public ::testing::Test
{
protected:
    static constexpr unsigned long long PLENTY = 1ull << 40;
    void SetUp() override
    {
        char szTemplate[] = "/tmp/meshin-dxf-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(Info::Instance()->SetDataFolder((m_oRoot / "data").string()));
        m_oConnection.Open(Info::eLocalMemory);
        ODM::JobInfoC oInfo(L"Terrain", Info::eLocalMemory);
        oInfo.SetSubKind(4);
        m_oConnection.CreateJob(oInfo);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Terrain"));
        m_oProperties.SetLinearUnit(CNV::UD_Meter);
        // The parser looks at the free space while it reads, so the tests set the reported value
        // and don't depend on the disk they run on.
        Info::Instance()->SetReportedFreeSpace(Info::eLocalMemory, PLENTY);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // Axis orientation and free space belong to shared objects, not to the fixture, and tests
        // change both. They're put back here so that a test that stops early leaves nothing
        // behind.
        GUI::GetAxisOrientation().SetXAxisReversed(false);
        GUI::GetAxisOrientation().SetYAxisReversed(false);
        Info::Instance()->SetReportedFreeSpace(Info::eLocalMemory, PLENTY);
        m_poJob.reset();
        UTL::Log::DestroyInstance();
        fs::remove_all(m_oRoot);
    }
    std::string Write(const std::string& strText, const char* pszName = "terrain.dxf") const
    {
        const fs::path oPath = m_oRoot / pszName;
        // Binary mode keeps line ends exactly as the test wrote them. The stream is a temporary,
        // so the file is flushed and closed by the end of this statement, before the parser opens
        // it.
        std::ofstream(oPath, std::ios::binary) << strText;
        return oPath.string();
    }
    int Parse(const std::string& strText, CNV::ProgressI* poProgress = nullptr)
    {
        Parser oParser;
        oParser.Open(Write(strText).c_str());
        oParser.SetDatabase(m_poJob.get());
        const int nResult = oParser.Parse(m_oProperties, Info::eLocalMemory, poProgress);
        // The count is also taken when the read was cancelled or ran low on space. If Parse
        // throws, this line isn't reached and m_ulFaces keeps its old value.
        m_ulFaces = oParser.GetFaceCount();
        return nResult;
    }
    // The job's terrain models as the road applications load them: name and triangle count.
    std::vector<std::pair<std::string, size_t>> Dtms(KRT::DtmCollectionT* poOut = nullptr)
    {
        KRT::JobLoaderC oLoader;
        KRT::DtmCollectionT oDtms;
        // An empty job loads successfully too and gives an empty list, on which the test of a file
        // without faces relies.
        EXPECT_TRUE(oLoader.LoadDtms(m_poJob.get(), oDtms));
        std::vector<std::pair<std::string, size_t>> vec;
        for (size_t n = 0; n < oDtms.GetItemCount(); ++n)
        {
            GMP::RefCountPtrC<KRT::DtmC> spDtm;
            oDtms.GetItem(n, spDtm);
            vec.emplace_back(spDtm->GetName(), spDtm->GetTriangleCount());
        }
        if (poOut != nullptr)
            *poOut = oDtms;
        return vec;
    }
    // nDtm is the position in the order in which the loader returned the models. It fits the list
    // from Dtms() only as long as that list hasn't been sorted.
    static double HeightAt(const KRT::DtmCollectionT& oDtms, size_t nDtm, double dX, double dY)
    {
        GMP::RefCountPtrC<KRT::DtmC> spDtm;
        oDtms.GetItem(nDtm, spDtm);
        KRT::DtmHeightResultC oResult;
        EXPECT_TRUE(spDtm->ComputeHeight(GMP::Point3DC(dX, dY), oResult)) << dX << " " << dY;
        return oResult.GetHeight().GetDbl();
    }

    fs::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
    CNV::JobPropertiesC m_oProperties;
    unsigned long m_ulFaces = 0;
};

TEST_F(DxfParserTest, EachRunOfFacesOnOneLayerIsATerrainModelOfItsOwn)
{
    const std::vector<FaceS> vecFaces = {Face("A"), Face("A", 20), Face("B"), Face("A", 40)};
    EXPECT_EQ(Parser::PR_Done, Parse(R12(vecFaces)));
    EXPECT_EQ(4u, m_ulFaces);
    using V = std::vector<std::pair<std::string, size_t>>;
    V vecDtms = Dtms();
    std::sort(vecDtms.begin(), vecDtms.end());
    // The run matters, not the layer's name alone: A, A makes a model of two triangles, B ends it,
    // and the last A starts a new model, named A01 because A is taken.
    EXPECT_EQ((V{{"A", 2}, {"A01", 1}, {"B", 1}}), vecDtms);
}

// A drawing written without group 8 puts its faces on layer 0, first or after another layer.
TEST_F(DxfParserTest, FacesWithoutALayerLieOnTheDefaultLayer)
{
    using V = std::vector<std::pair<std::string, size_t>>;
    // In the second case a face without a layer follows one on A. It must land on "0": the layer
    // of the face before isn't carried over.
    const struct
    {
        std::vector<FaceS> vecFaces;
        V vecDtms;
    } aCases[] = {
        {{Face(""), Face("", 20)}, {{"0", 2}}},
        {{Face("A"), Face(""), Face("", 20)}, {{"0", 2}, {"A", 1}}},
    };
    for (const auto& oCase : aCases)
    {
        // The job is closed before it's deleted, then made anew. Models left from the case before
        // would be counted again, and their names would force numbers onto the new ones.
        m_poJob.reset();
        m_oConnection.DeleteJob(StringC(L"Terrain"));
        ODM::JobInfoC oInfo(L"Terrain", Info::eLocalMemory);
        oInfo.SetSubKind(4);
        m_oConnection.CreateJob(oInfo);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Terrain"));
        EXPECT_EQ(Parser::PR_Done, Parse(R12(oCase.vecFaces)));
        EXPECT_EQ(oCase.vecFaces.size(), m_ulFaces);
        V vecDtms = Dtms();
        std::sort(vecDtms.begin(), vecDtms.end());
        EXPECT_EQ(oCase.vecDtms, vecDtms);
    }
}

TEST_F(DxfParserTest, LayerNamesAreCutToSixteenCharactersAndNumberedWhenTaken)
{
    const struct
    {
        std::vector<std::string> vecLayers;
        // Both GROUND names are cut to GROUND_SURVEY_20. The second finds it taken, and the number
        // replaces the last two characters to stay within sixteen. Shorter names have it appended,
        // to the last name tried: TOPO, then TOPO01, then TOPO0102.
        std::vector<std::string> vecNames;
    } aCases[] = {
        {{"GROUND_SURVEY_2024_NORTH", "GROUND_SURVEY_2024_SOUTH"}, {"GROUND_SURVEY_20", "GROUND_SURVEY_01"}},
        {{"TOPO", "X", "TOPO", "Y", "TOPO"}, {"TOPO", "TOPO01", "TOPO0102", "X", "Y"}},
        {{std::string(300, 'L')}, {std::string(16, 'L')}},
    };
    for (const auto& oCase : aCases)
    {
        m_poJob.reset();
        m_oConnection.DeleteJob(StringC(L"Terrain"));
        ODM::JobInfoC oInfo(L"Terrain", Info::eLocalMemory);
        m_oConnection.CreateJob(oInfo);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Terrain"));
        std::vector<FaceS> vecFaces;
        for (const std::string& strLayer : oCase.vecLayers)
            vecFaces.push_back(Face(strLayer));
        EXPECT_EQ(Parser::PR_Done, Parse(R12(vecFaces)));
        std::vector<std::string> vecNames;
        for (const auto& [strName, nTriangles] : Dtms())
            vecNames.push_back(strName);
        std::sort(vecNames.begin(), vecNames.end());
        // Both lists are sorted because only the set of names is checked, not the order in which
        // the job returns them.
        std::vector<std::string> vecExpected = oCase.vecNames;
        std::sort(vecExpected.begin(), vecExpected.end());
        EXPECT_EQ(vecExpected, vecNames);
    }
}

TEST_F(DxfParserTest, AQuadIsTwoTrianglesCountedAsOneFace)
{
    // All four corners lie on the plane z = 10 + y, so both points at y = 5 have the height 15.
    // Corners 1 to 3 alone wouldn't cover (2, 5), so that height shows the second triangle was
    // stored.
    FaceS oQuad = {"TOPO", {{0, 0, 10}, {10, 0, 10}, {10, 10, 20}, {0, 10, 20}}, true};
    EXPECT_EQ(Parser::PR_Done, Parse(R12({oQuad}, "\r\n")));
    EXPECT_EQ(1u, m_ulFaces);
    KRT::DtmCollectionT oDtms;
    EXPECT_EQ((std::vector<std::pair<std::string, size_t>>{{"TOPO", 2}}), Dtms(&oDtms));
    EXPECT_NEAR(15.0, HeightAt(oDtms, 0, 2.0, 5.0), 1e-9) << "the half of corner 4";
    EXPECT_NEAR(15.0, HeightAt(oDtms, 0, 8.0, 5.0), 1e-9);
}

TEST_F(DxfParserTest, AFaceOfNoAreaIsNoTriangle)
{
    // Lines drawn with 3DFACEs: corners that repeat, or that lie on one line; and a quad whose
    // fourth corner repeats its first, which is one triangle.
    const std::vector<FaceS> vecFaces = {
        {"TOPO", {{0, 0, 1}, {5, 5, 2}, {5, 5, 2}, {0, 0, 0}}},
        {"TOPO", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}}},
        {"TOPO", {{1000, 2000, 1}, {1001, 2001, 2}, {1003, 2003, 4}, {0, 0, 0}}},
        {"TOPO", {{0, 0, 10}, {10, 0, 10}, {10, 10, 20}, {0, 0, 10}}, true},
        Face("TOPO", 20),
    };
    EXPECT_EQ(Parser::PR_Done, Parse(R12(vecFaces)));
    // Two of the five faces count: the quad, of which only the triangle of corners 1 to 3 has an
    // area, and the last face. The third has three different corners, but its steps of (1, 1) and
    // (3, 3) run in one direction.
    EXPECT_EQ(2u, m_ulFaces);
    EXPECT_EQ((std::vector<std::pair<std::string, size_t>>{{"TOPO", 2}}), Dtms());
}

TEST_F(DxfParserTest, CoordinatesAreInMetresAndFollowTheAxes)
{
    const struct
    {
        int nUnit;
        bool bReverseX;
        bool bReverseY;
        double dFactor;
    } aCases[] = {{CNV::UD_Meter, true, false, 1.0}, {CNV::UD_IntFoot, false, true, 0.3048},
                  {CNV::UD_Millimeter, false, false, 0.001}};
    for (const auto& oCase : aCases)
    {
        m_poJob.reset();
        m_oConnection.DeleteJob(StringC(L"Terrain"));
        m_oConnection.CreateJob(ODM::JobInfoC(L"Terrain", Info::eLocalMemory));
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Terrain"));
        m_oProperties.SetLinearUnit(oCase.nUnit);
        GUI::GetAxisOrientation().SetXAxisReversed(oCase.bReverseX);
        GUI::GetAxisOrientation().SetYAxisReversed(oCase.bReverseY);
        // The height rises with y alone, z = 5 + (y - 20), so it's 25 at (20, 40). In feet that's
        // 7.62 m, at (6.096, 12.192) before the sign of the axes.
        FaceS oFace = {"G", {{10, 20, 5}, {110, 20, 5}, {10, 120, 105}, {0, 0, 0}}};
        EXPECT_EQ(Parser::PR_Done, Parse(R12({oFace})));
        KRT::DtmCollectionT oDtms;
        Dtms(&oDtms);
        const double f = oCase.dFactor;
        // A reversed axis changes the sign of its coordinate but not the height. The unit's factor
        // applies to all three.
        const double dX = (oCase.bReverseX ? -1 : 1) * 20 * f;
        const double dY = (oCase.bReverseY ? -1 : 1) * 40 * f;
        EXPECT_NEAR(25 * f, HeightAt(oDtms, 0, dX, dY), 1e-9) << oCase.nUnit;
    }
}

TEST_F(DxfParserTest, ReportsComeEvery512FacesAndTheCountStaysExact)
{
    // The last face closed by its section's end, or by the end of the file alone.
    struct CaseS
    {
        unsigned long ulFaces;
        bool bEndSection;
    };
    // The counts lie on both sides of the report limits: 510 and 511, 1022 and 1023. Near a limit
    // it also makes a difference whether another section end follows the last face.
    for (const auto& [ulFaces, bEndSection] : {CaseS{1, true}, CaseS{510, true}, CaseS{511, true}, CaseS{1000, true},
                                               CaseS{1023, true}, CaseS{511, false}, CaseS{1022, false}, CaseS{1023, false}})
    {
        SCOPED_TRACE(bEndSection ? "ENDSEC" : "EOF only");
        std::vector<FaceS> vecFaces(ulFaces, Face("G"));
        // All faces start out as the same triangle. Their x values are moved to 20 * n here and 20
        // * n + 10 in the next loop, so that no two overlap in the model.
        for (size_t n = 0; n < vecFaces.size(); ++n)
            vecFaces[n].a[0][0] = vecFaces[n].a[2][0] = static_cast<double>(n) * 20;
        for (size_t n = 0; n < vecFaces.size(); ++n)
            vecFaces[n].a[1][0] = static_cast<double>(n) * 20 + 10;
        RecordingProgressC oProgress;
        m_poJob.reset();
        m_oConnection.DeleteJob(StringC(L"Terrain"));
        m_oConnection.CreateJob(ODM::JobInfoC(L"Terrain", Info::eLocalMemory));
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Terrain"));
        std::string strText = R12(vecFaces);
        if (!bEndSection)
        {
            // rfind takes the last section end, the one after the faces. The EOF pair stays, so
            // the file is still complete enough to be read as done.
            strText.erase(strText.rfind("  0\nENDSEC\n"), std::strlen("  0\nENDSEC\n"));
        }
        EXPECT_EQ(Parser::PR_Done, Parse(strText, &oProgress));
        EXPECT_EQ(ulFaces, m_ulFaces);
        EXPECT_EQ(std::vector<int>{Parser::STEP_READ}, oProgress.m_vecSteps);
        // One question at the start, one for each 512 faces the count passes before the
        // file's end.
        EXPECT_EQ(static_cast<int>(1 + (ulFaces + (bEndSection ? 1 : 0)) / 512), oProgress.m_nAsked) << ulFaces;
        ASSERT_FALSE(oProgress.m_vecPercents.empty());
        EXPECT_NEAR(3.0f, oProgress.m_vecPercents.front(), 0.5f) << "the bar starts at 3 %";
        EXPECT_EQ(ulFaces, Dtms().at(0).second);
    }
}

TEST_F(DxfParserTest, ACancelOrALowDeviceEndsTheReadAtTheNextReportWithTheModelSoFar)
{
    std::vector<FaceS> vecFaces(600, Face("G"));
    for (size_t n = 0; n < vecFaces.size(); ++n)
    {
        vecFaces[n].a[0][0] = vecFaces[n].a[2][0] = static_cast<double>(n) * 20;
        vecFaces[n].a[1][0] = static_cast<double>(n) * 20 + 10;
    }
    RecordingProgressC oProgress;
    // The first question comes at the start of the read, so the second is the one at the first
    // report, well before the 600 faces are through.
    oProgress.m_nCancelAt = 2;
    EXPECT_EQ(Parser::PR_Cancelled, Parse(R12(vecFaces), &oProgress));
    // The report comes with the 512th face, which isn't stored yet, so 511 are complete. The model
    // holds the same number: a cancel keeps what was read.
    EXPECT_EQ(511u, m_ulFaces);
    EXPECT_EQ(511u, Dtms().at(0).second) << "saved before the result";

    m_poJob.reset();
    m_oConnection.DeleteJob(StringC(L"Terrain"));
    m_oConnection.CreateJob(ODM::JobInfoC(L"Terrain", Info::eLocalMemory));
    m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
    m_poJob->OpenJob(StringC(L"Terrain"));
    // One less than the limit is enough. The value is already low when the read begins, and still
    // 511 faces are stored: the space is looked at with the report, not before the first face. No
    // progress object is needed for it.
    Info::Instance()->SetReportedFreeSpace(Info::eLocalMemory, Parser::MIN_FREE_SPACE - 1);
    EXPECT_EQ(Parser::PR_LowSpace, Parse(R12(vecFaces)));
    EXPECT_EQ(511u, m_ulFaces);
}

TEST_F(DxfParserTest, AFileWithoutFacesStoresNothing)
{
    // The LINE has a layer and coordinates with the same codes as a face, but it's no 3DFACE. The
    // codes come without leading blanks here, which must be read just the same.
    std::string strText = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nG\n10\n0\n20\n0\n30\n0\n11\n5\n21\n5\n31\n0\n"
                          "0\nENDSEC\n0\nEOF\n";
    EXPECT_EQ(Parser::PR_NoFace, Parse(strText));
    EXPECT_EQ(0u, m_ulFaces);
    // A layer that was merely mentioned may not leave an empty model behind.
    EXPECT_TRUE(Dtms().empty());
}

TEST_F(DxfParserTest, AnR2000DrawingGivesTheFacesOfItsEntitiesOnly)
{
    // The block TREE holds a 3DFACE on the layer BLOCKED, which must not be taken since it's
    // outside the ENTITIES section. The face on BASE also carries pairs with the codes 5, 330 and
    // 100, which R12() doesn't write and which must be passed over.
    const std::string strText =
        "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1015\r\n  9\r\n$INSUNITS\r\n 70\r\n     6\r\n"
        "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n     2\r\n"
        "  0\r\nLAYER\r\n  2\r\nBASE\r\n 70\r\n     0\r\n 62\r\n     3\r\n  6\r\nCONTINUOUS\r\n  0\r\nENDTAB\r\n"
        "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\nTREE\r\n"
        " 70\r\n     0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n  0\r\n3DFACE\r\n  8\r\nBLOCKED\r\n"
        " 10\r\n0\r\n 20\r\n0\r\n 30\r\n0\r\n 11\r\n1\r\n 21\r\n0\r\n 31\r\n0\r\n 12\r\n0\r\n 22\r\n1\r\n 32\r\n0\r\n"
        " 13\r\n0\r\n 23\r\n1\r\n 33\r\n0\r\n  0\r\nENDBLK\r\n  0\r\nENDSEC\r\n"
        "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
        "  0\r\n3DFACE\r\n  5\r\n2A\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\nBASE\r\n100\r\nAcDbFace\r\n"
        " 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n1.0\r\n 11\r\n10.0\r\n 21\r\n0.0\r\n 31\r\n1.0\r\n"
        " 12\r\n0.0\r\n 22\r\n10.0\r\n 32\r\n1.0\r\n 13\r\n0.0\r\n 23\r\n10.0\r\n 33\r\n1.0\r\n"
        "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    EXPECT_EQ(Parser::PR_Done, Parse(strText));
    EXPECT_EQ(1u, m_ulFaces);
    EXPECT_EQ((std::vector<std::pair<std::string, size_t>>{{"BASE", 1}}), Dtms());
}

TEST_F(DxfParserTest, AMalformedFileEndsTheReadWithItsLineAndTheModelsSoFarStay)
{
    const std::string strGood = R12({Face("A")});
    const std::string strHead = strGood.substr(0, strGood.find("  0\nENDSEC"));
    const struct
    {
        const char* pszName;
        std::string strText;
        // Where the error must point: at the offending line, such as 38 for "1,5", the sixth line
        // appended. When the text simply stops it's the last line there is, 32 for the bare head
        // and 33 for a lone code.
        const char* pszLine;
    } aCases[] = {
        {"a code that is no integer", strHead + "1O\nX\n  0\nEOF\n", "dxf:33:"},
        {"a number with a comma", strHead + "  0\n3DFACE\n  8\nB\n 10\n1,5\n", "dxf:38:"},
        {"no EOF", strHead, "dxf:32:"},
        {"a code without value", strHead + "  0\n", "dxf:33:"},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a", 22) + std::string(20, '\0'), "dxf:1:"},
    };
    for (const auto& oCase : aCases)
    {
        try
        {
            Parse(oCase.strText);
            // Only reached if nothing was thrown. Without it a file that was read by mistake would
            // pass the test unnoticed.
            ADD_FAILURE() << oCase.pszName << ": read";
        }
        catch (const CNV::ErrorC& oError)
        {
            EXPECT_EQ(8, oError.GetCode()) << oCase.pszName;
            const std::string strText = oError.GetText().ToUtf8();
            EXPECT_NE(std::string::npos, strText.find("terrain.dxf")) << oCase.pszName << ": " << strText;
            EXPECT_NE(std::string::npos, strText.find(oCase.pszLine)) << oCase.pszName << ": " << strText;
        }
    }
}
} // namespace

namespace
{
TEST_F(DxfParserTest, AModelWhoseFeatureWentMissingEndsTheReadAsAJobDatabaseError)
{
    DTM::DtmBuilderC oBuilder;
    oBuilder.SetDatabase(m_poJob.get());
    ASSERT_TRUE(oBuilder.SetLayer(StringC(L"A")));
    oBuilder.AddTriangle(GMP::Point3DC(0, 0, 1), GMP::Point3DC(1, 0, 1), GMP::Point3DC(0, 1, 1));
    {
        // The query and its result have a block of their own, so both are gone before Save() works
        // on the same job.
        ODM::DbQueryC oQuery(m_poJob.get(), 1);
        ODM::DbResultC oResult;
        oQuery.SetResult(&oResult);
        ODM::DbFeatureC oPattern;
        oPattern.SetName(StringC(L"A"));
        oPattern.SetTypeCode(15);
        // The model's feature is found although Save() hasn't been called: the builder puts it
        // into the job earlier. That's what makes it possible for it to disappear in between.
        ASSERT_TRUE(oQuery.FindFirst(oResult, oPattern, ODM::DbFilterC(0, 5), 1, 0));
        oResult.GetFeatureRef().DeleteFeature();
    }
    // The builder must not go on as if the triangles had been stored, nor quietly make a new
    // feature. It throws, and an assertion is reported as well.
    EXPECT_THROW(oBuilder.Save(), ODM::DbErrorC);
    EXPECT_FALSE(UTL::GetAssertionReports().empty());
}

TEST(ProgressReporterTest, FilesBeyondTwoGibibytesGiveTheirPercentage)
{
    RecordingProgressC oProgress;
    CNV::ProgressReporterC oReporter(&oProgress);
    // Three gibibytes. The position reported below, 5/6 of it, is 2684354560 and thus beyond the
    // largest signed 32-bit number, so a narrower type on the way would spoil the 83.33 %.
    const uint64_t ullTotal = 3ull << 30;
    oReporter.SetTotal(ullTotal);
    EXPECT_TRUE(oReporter.Report(ullTotal / 2 + (ullTotal / 3)));
    ASSERT_EQ(1u, oProgress.m_vecPercents.size());
    EXPECT_NEAR(83.33f, oProgress.m_vecPercents[0], 0.01f);
    // One byte further is no visible progress, so nothing new is sent to the bar. The result is
    // still true, meaning the read may go on.
    EXPECT_TRUE(oReporter.Report(ullTotal / 2 + (ullTotal / 3) + 1));
    EXPECT_EQ(1u, oProgress.m_vecPercents.size()) << "steps of more than 2 %";
}
} // namespace

namespace
{
// ezdxf's own reading of the faces: layer and the three first corners, a line a face.
std::vector<std::pair<std::string, std::array<double, 9>>> EzdxfFaces(const std::string& strPath)
{
    // ezdxf runs in a process of its own and prints to a file beside the drawing. Path and layer
    // names mustn't contain blanks: the path goes into the command without quotes, and the layer
    // is read back as one word.
    const std::string strOut = strPath + ".faces";
    const std::string strCommand =
        "/usr/bin/python3 -c \"import ezdxf,sys\nfor e in ezdxf.readfile(sys.argv[1]).modelspace().query('3DFACE'):\n"
        " print(e.dxf.layer, *[c for v in (e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2) for c in v])\" " +
        strPath + " > " + strOut;
    EXPECT_EQ(0, std::system(strCommand.c_str()));
    std::vector<std::pair<std::string, std::array<double, 9>>> vec;
    std::ifstream oIn(strOut);
    std::string strLayer;
    // The loop ends when no further layer can be read. After a failed command the list is thus
    // empty or short, which the caller notices by its size.
    while (oIn >> strLayer)
    {
        std::array<double, 9> a{};
        for (double& d : a)
            oIn >> d;
        vec.emplace_back(strLayer, a);
    }
    return vec;
}

TEST_F(DxfParserTest, EveryFaceOfADrawingEzdxfWroteLiesOnItsModelAsEzdxfReadsIt)
{
    const std::string strMake = "/usr/bin/python3 " + std::string(FIELD_SOURCE_DIR) +
                                "/demo/data/make-demo-terrain.py " + m_oRoot.string();
    ASSERT_EQ(0, std::system(strMake.c_str()));
    const std::string strPath = (m_oRoot / "demo-terrain.dxf").string();
    const auto vecFaces = EzdxfFaces(strPath);
    // Checked before the loop at the end, which would pass without testing anything if ezdxf had
    // returned no faces.
    ASSERT_EQ(129u, vecFaces.size());
    m_oProperties.SetLinearUnit(CNV::UD_IntFoot);
    // The parser is used directly because Parse() would write a text of its own, while here an
    // existing file is to be read.
    Parser oParser;
    oParser.Open(strPath.c_str());
    oParser.SetDatabase(m_poJob.get());
    ASSERT_EQ(Parser::PR_Done, oParser.Parse(m_oProperties, Info::eLocalMemory, nullptr));
    EXPECT_EQ(129u, oParser.GetFaceCount());
    KRT::DtmCollectionT oDtms;
    const auto vecDtms = Dtms(&oDtms);
    ASSERT_EQ(2u, vecDtms.size());
    const double f = 0.3048;
    for (const auto& [strLayer, a] : vecFaces)
    {
        // Any layer that isn't the first model's is taken to be the second's, and the next line
        // makes sure of it before the index is used.
        const size_t nDtm = vecDtms[0].first == strLayer ? 0 : 1;
        ASSERT_EQ(strLayer, vecDtms[nDtm].first);
        // The face's centroid in metres: its height on the model is the face's own.
        const double dX = (a[0] + a[3] + a[6]) / 3 * f;
        const double dY = (a[1] + a[4] + a[7]) / 3 * f;
        EXPECT_NEAR((a[2] + a[5] + a[8]) / 3 * f, HeightAt(oDtms, nDtm, dX, dY), 1e-9) << strLayer;
    }
}
} // namespace
