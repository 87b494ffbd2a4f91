/*
 * Checks what the engine writes when it stores a triangulation, as a DTM job on the DTM device or
 * as a DXF file, and what is left behind when the writing fails. Surfaces are triangulated through
 * the fixture's engine, stored, and then read back by other means: the road job reader, the raw
 * features or the lines of the file. Faults are armed just before a store, by operation name and
 * occurrence, so that it breaks off at a chosen step. The job or file count before and after tells
 * whether remains were left. Unit, axis directions and numeric locale are shared by the whole
 * process and are put back after use.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "GUI/AxisOrientationC.h"
#include "GUI/DistanceUnit.h"
#include "KRT/RoadJobReaderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"
#include "SurfaceEngineFixture.h"
#include "TRI_DB4.h"
#include "TRI_Delaunay.h"
#include "TRI_Dxf.h"

namespace
{
using namespace SUV;

// A triangulated surface of the measuring job and the DTM device's folder.
class TriangulationStoreTest : public SurfaceEngineFixture
{
protected:
    // The device is the one the engine stores to, so this connection sees the jobs that StoreToDtm
    // makes.
    void SetUp() override
    {
        SurfaceEngineFixture::SetUp();
        m_oDtmDevice.Open(TriangulationEngineC::DTM_DEVICE);
    }

    // Axis directions and unit outlive a test; the next one would otherwise write mirrored
    // coordinates or feet.
    void TearDown() override
    {
        GUI::GetAxisOrientation().SetXAxisReversed(false);
        GUI::GetAxisOrientation().SetYAxisReversed(false);
        GUI::SetDistanceUnit(GUI::DU_Metre);
        SurfaceEngineFixture::TearDown();
    }

    // Four corners and an apex give 5 points and 4 triangles, the counts the tests read back. A
    // failed assertion here ends this helper and not the test that called it.
    void TriangulatePyramid()
    {
        AddBoundary({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}});
        AddSurfacePoints({{{5, 5, 6}}});
        ASSERT_TRUE(Triangulate());
    }

    void MakeDtmJob(const wchar_t* pszName)
    {
        ODM::JobInfoC oInfo(pszName, TriangulationEngineC::DTM_DEVICE);
        m_oDtmDevice.CreateJob(oInfo);
    }

    // A file that cannot be opened gives an empty list, so a comparison with expected lines fails
    // instead of crashing.
    std::vector<std::string> Lines(const std::string& strPath)
    {
        std::ifstream oFile(strPath);
        std::vector<std::string> vecLines;
        for (std::string strLine; std::getline(oFile, strLine);)
        {
            vecLines.push_back(strLine);
        }
        return vecLines;
    }

    // Names the folder without creating it; a test that writes there creates it first.
    std::string Folder() const { return m_strRoot + "/dxf"; }

    ODM::DbConnectionC m_oDtmDevice;
};

TEST_F(TriangulationStoreTest, UniqueNamesSkipEveryJobNameInAnyLetterCase)
{
    EXPECT_EQ(StringC(L"Pile"), m_oEngine.GetUniqueDtmName(L"Pile"));
    // Pile is taken, Pile2 is taken by pile2 in spite of the small letter, and Pile3 is taken, so
    // the first free name is Pile4. Heap is free and gets no number.
    for (const wchar_t* pszName : {L"Pile", L"pile2", L"Pile3"})
    {
        MakeDtmJob(pszName);
    }
    EXPECT_EQ(StringC(L"Pile4"), m_oEngine.GetUniqueDtmName(L"Pile"));
    EXPECT_EQ(StringC(L"Heap"), m_oEngine.GetUniqueDtmName(L"Heap"));
    // When the jobs cannot be listed no name can be called unique; the caller gets a text in place
    // of a name and no exception.
    ODM::DbFaultC::FailAt("ListJobs");
    EXPECT_EQ(StringC(L"<Database Error>"), m_oEngine.GetUniqueDtmName(L"Pile"));
}

TEST_F(TriangulationStoreTest, ADtmJobHoldsEveryTriangleForTheRoadComputation)
{
    TriangulatePyramid();
    MakeDtmJob(L"Pile");
    // The job Pile made above occupies the name, so the model lands in Pile2, and that is the job
    // read from here on.
    ASSERT_TRUE(m_oEngine.StoreToDtm(L"Pile"));
    const ODM::JobInfoC oInfo = m_oDtmDevice.GetJobInfo(L"Pile2");
    EXPECT_EQ(ODM::DbJobC::JSK_Dtm, oInfo.GetSubKind());
    EXPECT_EQ(StringC(L"TVL"), oInfo.GetCreator());
    EXPECT_NE(std::wstring::npos, oInfo.GetDescription().Std().find(L'\n'));

    ODM::DbDatabaseC oDtm(&m_oDtmDevice);
    oDtm.OpenJob(StringC(L"Pile2"), ODM::DbDatabaseC::OM_Read);
    EXPECT_EQ(7, oDtm.GetJob().GetNumericProperty());
    // Reading back goes through the reader of the road computation, so the test fails when writer
    // and reader no longer agree on the layout.
    const std::vector<KRT::RoadJobReaderC::TerrainModelS> vecModels = KRT::RoadJobReaderC::ReadTerrainModels(oDtm);
    ASSERT_EQ(1u, vecModels.size());
    EXPECT_EQ(StringC(L"Pile2"), vecModels[0].strName);
    EXPECT_EQ(4u, vecModels[0].vecFaces.size());
    // Triangles share their nodes: 5 points are stored and not 4 × 3 = 12.
    EXPECT_EQ(5u, vecModels[0].vecPoints.size());
    ODM::DbFeatureC oFeature;
    ASSERT_TRUE(oDtm.LoadFeature(oDtm.FindFeatures(15).front(), oFeature));
    EXPECT_EQ(1, oFeature.GetClassCode());
    EXPECT_EQ(1, oFeature.GetStateCode());
}

TEST_F(TriangulationStoreTest, AFailedDtmStoreLeavesNoJob)
{
    TriangulatePyramid();
    const size_t nJobs = m_oDtmDevice.ListJobs().size();
    // The third record is refused, when earlier ones have been written already; the store has to
    // take back a job that was begun.
    ODM::DbFaultC::FailAt("CreateRecord", 3);
    EXPECT_FALSE(m_oEngine.StoreToDtm(L"Pile"));
    ODM::DbConnectionC::RefreshJobs();
    EXPECT_EQ(nJobs, m_oDtmDevice.ListJobs().size());
    // Nor does a name that could not be made unique.
    ODM::DbFaultC::FailAt("ListJobs");
    // The armed fault has to be spent inside the store, because the next line lists the jobs
    // itself and must succeed.
    EXPECT_FALSE(m_oEngine.StoreToDtm(L"Pile"));
    EXPECT_EQ(nJobs, m_oDtmDevice.ListJobs().size());
    // Nor a surface whose name no job may have.
    EXPECT_FALSE(m_oEngine.StoreToDtm(L".newjob-t"));
    EXPECT_EQ(nJobs, m_oDtmDevice.ListJobs().size());
}

TEST_F(TriangulationStoreTest, ADtmStoreKilledAnywhereLeavesNoJobToBeListed)
{
    TriangulatePyramid();
    const size_t nJobs = m_oDtmDevice.ListJobs().size();
    // The job's header and properties, the model's feature and its triangles, the move.
    const struct
    {
        const char* pszOperation;
        // Which call of the operation ends the process, counted from 1.
        unsigned nOccurrence;
    } aKills[] = {{"SetJob", 1}, {"InsertFeature", 1}, {"CreateRecord", 3}, {"PublishJob", 1}, {"MoveJob", 1}};
    for (const auto& oKill : aKills)
    {
        SCOPED_TRACE(std::string(oKill.pszOperation) + " " + std::to_string(oKill.nOccurrence));
        // The store runs in a child process with a copy of the engine and its triangulation. The
        // kill ends the child alone, while what it wrote to the device stays for the parent to
        // find.
        const pid_t nChild = fork();
        if (nChild == 0)
        {
            // Armed after the fork, so the parent's own store at the end is not hit.
            ODM::DbFaultC::KillAt(oKill.pszOperation, oKill.nOccurrence);
            m_oEngine.StoreToDtm(L"Pile");
            // Leaves without the test framework's shutdown, which belongs to the parent. The
            // status 0 also tells that the kill point was never reached.
            _exit(0);
        }
        int nStatus = 0;
        waitpid(nChild, &nStatus, 0);
        // An ordinary exit fails here, so an operation that is renamed or no longer called cannot
        // pass as a survived kill.
        EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGKILL) << nStatus;
        // The changes were made by another process, so the job list is refreshed before it is
        // counted.
        ODM::DbConnectionC::RefreshJobs();
        EXPECT_EQ(nJobs, m_oDtmDevice.ListJobs().size());
    }
    ASSERT_TRUE(m_oEngine.StoreToDtm(L"Pile"));
    EXPECT_EQ(nJobs + 1, m_oDtmDevice.ListJobs().size()) << "the remains of the killed stores are no jobs";
}

TEST_F(TriangulationStoreTest, OverwritingAModelReplacesItOnlyWhenTheNewOneIsWritten)
{
    TriangulatePyramid();
    ODM::DbDatabaseC oDtm(&m_oDtmDevice);
    MakeDtmJob(L"Models");
    oDtm.OpenJob(StringC(L"Models"));
    // The first of the flags allows an existing model of the name to be replaced; the store with
    // false further down is refused for that reason.
    TRI::StoreTerrainModel(L"Pile", oDtm, *m_oEngine.GetTriangulation(), true, true, false, nullptr, nullptr);
    // The replacement breaks off at its second record. The old model must still be the one that is
    // read, with its 4 faces.
    ODM::DbFaultC::FailAt("CreateRecord", 2);
    EXPECT_THROW(
        TRI::StoreTerrainModel(L"Pile", oDtm, *m_oEngine.GetTriangulation(), true, true, false, nullptr, nullptr),
        TRI::RuntimeErrorC);
    EXPECT_EQ(1u, KRT::RoadJobReaderC::ReadTerrainModels(oDtm).size());
    EXPECT_EQ(4u, KRT::RoadJobReaderC::ReadTerrainModels(oDtm)[0].vecFaces.size());
    try
    {
        TRI::StoreTerrainModel(L"Pile", oDtm, *m_oEngine.GetTriangulation(), false, true, false, nullptr, nullptr);
        ADD_FAILURE() << "no error";
    }
    catch (const TRI::LogicalErrorC& oError)
    {
        EXPECT_EQ(20005, oError.GetKind());
    }
    // After a broken and a refused attempt the overwrite succeeds. The features are counted
    // directly, so a leftover that the reader might pass over would show as a second one.
    TRI::StoreTerrainModel(L"Pile", oDtm, *m_oEngine.GetTriangulation(), true, true, false, nullptr, nullptr);
    EXPECT_EQ(1u, oDtm.FindFeatures(15).size());
}

TEST_F(TriangulationStoreTest, TheStoreSendsAStepEventPerHundredthOfTheTriangles)
{
    // Keeps the codes in the order they arrive, as both their number and their order are checked.
    struct CountS : TRI::EventHandlerI
    {
        void OnEvent(int nCode) override { vecCodes.push_back(nCode); }
        std::vector<int> vecCodes;
    };
    // Two rows of n points give a strip of 2n - 2 triangles: 50 (step 1) and 250 (step 2).
    for (const auto& [nPoints, nSteps] : {std::pair<int, int>{26, 50}, {126, 125}})
    {
        // For 26 points a row there are 50 triangles, fewer than a hundred, so each one is a step.
        // For 126 there are 250, and 250 / 100 gives a step of 2 and 125 events.
        std::vector<TRI::NodeC*> vecNodes;
        for (int n = 0; n < nPoints; ++n)
        {
            vecNodes.push_back(new TRI::NodeC(n, 0, 0));
            // The upper row is shifted by half a spacing. Without the shift neighbouring points
            // would form squares, whose four corners lie on one circle and can be split along
            // either diagonal.
            vecNodes.push_back(new TRI::NodeC(n + 0.5, 1, 0));
        }
        CountS oCount;
        TRI::DelaunayC oDelaunay(vecNodes, nullptr, &oCount, 3, 0);
        // The triangulation reports to the same handler; its codes are dropped so that those of
        // the store remain.
        oCount.vecCodes.clear();
        ODM::DbDatabaseC oDtm(&m_oDtmDevice);
        const StringC strName = StringC::Format(L"Row%d", nPoints);
        MakeDtmJob(strName.GetWStr());
        oDtm.OpenJob(strName);
        TRI::StoreTerrainModel(L"Row", oDtm, oDelaunay, true, true, false, nullptr, nullptr);
        ASSERT_EQ(static_cast<size_t>(nPoints * 2 - 2), oDelaunay.GetTrigs().size());
        // The expected sequence is 8 at the start, a 9 for each step, then 10 and 11 as the last
        // two.
        EXPECT_EQ(8, oCount.vecCodes.front());
        EXPECT_EQ(nSteps, std::count(oCount.vecCodes.begin(), oCount.vecCodes.end(), 9)) << nPoints;
        EXPECT_EQ((std::vector<int>{10, 11}), std::vector<int>(oCount.vecCodes.end() - 2, oCount.vecCodes.end()));
        // The test created the nodes and frees them itself; the triangulation has only borrowed
        // them.
        for (TRI::NodeC* poNode : vecNodes)
        {
            delete poNode;
        }
    }
}

TEST_F(TriangulationStoreTest, OneTriangleIsWrittenLineByLine)
{
    // The heights and positions differ enough for the corners to be told apart by X and Y alone.
    std::vector<TRI::NodeC*> vecNodes{new TRI::NodeC(0, 0, 0), new TRI::NodeC(1, 0, 0), new TRI::NodeC(0, 1, 2)};
    TRI::DelaunayC oOne(vecNodes, nullptr, nullptr, 3, 0);
    std::filesystem::create_directories(Folder());
    const std::string strPath = Folder() + "/one.dxf";
    std::FILE* poFile = std::fopen(strPath.c_str(), "w");
    ASSERT_TRUE(TRI::WriteDxf(oOne, poFile, 1.0, 1.0, 1.0));
    std::fclose(poFile);
    const std::vector<std::string> vecLines = Lines(strPath);
    // 32 lines of frame, 28 for the face and 4 for the end. The face has 2 pairs of code and value
    // for its type and layer and 4 corners × 3 axes = 12 pairs for its coordinates, which makes 14
    // pairs.
    ASSERT_EQ(32u + 28u + 4u, vecLines.size());
    const std::vector<std::string> vecFrame = {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009",
                                               "  0", "ENDSEC",  "  0", "SECTION", "  2", "CLASSES", "  0", "ENDSEC",
                                               "  0", "SECTION", "  2", "TABLES",  "  0", "ENDSEC", "  0", "SECTION",
                                               "  2", "BLOCKS",  "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"};
    EXPECT_EQ(vecFrame, std::vector<std::string>(vecLines.begin(), vecLines.begin() + 32));
    // The corners in the triangle's counter-clockwise order from its first node, the third
    // repeated as the fourth.
    const std::vector<std::vector<std::string>> vecCorners = {
        {"0.000000", "0.000000", "0.000000"}, {"1.000000", "0.000000", "0.000000"}, {"0.000000", "1.000000", "2.000000"}};
    const TRI::TrigC& oTrig = *oOne.GetTrigs().front();
    // The triangulation may begin the triangle at any corner. The node with X 1 is the second of
    // vecCorners, the one with Y 1 the third, and otherwise it is the first.
    const size_t nFirst = oTrig.GetN1()->GetX() == 1.0 ? 1 : oTrig.GetN1()->GetY() == 1.0 ? 2 : 0;
    std::vector<std::string> vecFace = {"  0", "3DFACE", "  8", "Triangulation"};
    const char* const apszCodes[4][3] = {{" 10", " 20", " 30"}, {" 11", " 21", " 31"}, {" 12", " 22", " 32"},
                                         {" 13", " 23", " 33"}};
    for (size_t nCorner = 0; nCorner < 4; ++nCorner)
    {
        for (size_t nAxis = 0; nAxis < 3; ++nAxis)
        {
            vecFace.push_back(apszCodes[nCorner][nAxis]);
            // With nFirst 1 the four corners take the entries 1, 2, 0 and 0: the modulus goes
            // round the triangle and the minimum repeats the third corner.
            vecFace.push_back(vecCorners[(nFirst + std::min<size_t>(nCorner, 2)) % 3][nAxis]);
        }
    }
    EXPECT_EQ(vecFace, std::vector<std::string>(vecLines.begin() + 32, vecLines.begin() + 60));
    EXPECT_EQ((std::vector<std::string>{"  0", "ENDSEC", "  0", "EOF"}),
              std::vector<std::string>(vecLines.begin() + 60, vecLines.end()));
    for (TRI::NodeC* poNode : vecNodes)
    {
        delete poNode;
    }
}

TEST_F(TriangulationStoreTest, TheDxfFileFollowsTheUnitAndTheAxesWithADecimalPointInAnyLocale)
{
    AddSurfacePoints({{{0, 20, 5}}, {{10, 20, 5}}, {{0, 12.3456789, 5}}});
    ASSERT_TRUE(Triangulate());
    // With both axes reversed X and Y are written with the opposite sign while the height keeps
    // its own. An X of 0 becomes -0.000000, which the search below expects as it is.
    GUI::GetAxisOrientation().SetXAxisReversed(true);
    GUI::GetAxisOrientation().SetYAxisReversed(true);
    std::filesystem::create_directories(Folder());
    const std::string strPath = Folder() + "/mirrored.dxf";
    // The German locale writes a comma as the decimal sign. Where it is not installed the call
    // returns null and changes nothing; the test then still checks the values but not the
    // influence of the locale.
    const char* pszLocale = std::setlocale(LC_NUMERIC, "de_DE.utf8");
    const bool bStored = m_oEngine.StoreToDxf(StringC::FromUtf8(strPath));
    // Restored before the first assertion, as a failed one leaves the test at once and would pass
    // the locale on.
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_TRUE(bStored);
    const std::string strText = (std::ostringstream() << std::ifstream(strPath).rdbuf()).str();
    // Nodes lie on the 0.0001 grid: 12.3456789 is 12.3457.
    for (const char* pszValue : {"\n-10.000000\n", "\n-0.000000\n", "\n-20.000000\n", "\n-12.345700\n", "\n5.000000\n"})
    {
        EXPECT_NE(std::string::npos, strText.find(pszValue)) << pszValue << (pszLocale ? pszLocale : "");
    }
    EXPECT_EQ(std::string::npos, strText.find(','));

    // The second store goes to the same path and replaces the file: 5 m / 0.3048 is 16.404199 ft.
    // One entry in the folder at the end means that no auxiliary file stays beside it.
    GUI::SetDistanceUnit(GUI::DU_InternationalFoot);
    ASSERT_TRUE(m_oEngine.StoreToDxf(StringC::FromUtf8(strPath)));
    const std::string strFeet = (std::ostringstream() << std::ifstream(strPath).rdbuf()).str();
    EXPECT_NE(std::string::npos, strFeet.find("\n16.404199\n"));
    EXPECT_EQ(1u, std::distance(std::filesystem::directory_iterator(Folder()), std::filesystem::directory_iterator()));
}

TEST_F(TriangulationStoreTest, AFailedDxfWriteLeavesAnExistingFileUntouched)
{
    TriangulatePyramid();
    // A folder that does not exist is reported by the return value.
    EXPECT_FALSE(m_oEngine.StoreToDxf(StringC::FromUtf8(m_strRoot + "/no/such/folder/p.dxf")));
    std::filesystem::create_directories(Folder());
    const std::string strPath = Folder() + "/pile.dxf";
    std::ofstream(strPath) << "the old file\n";
    // Full storage: no file may grow beyond a few hundred bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write beyond the limit fails with an error instead of ending the
    // process. The old limits are kept for putting back.
    rlimit oOld{};
    getrlimit(RLIMIT_FSIZE, &oOld);
    rlimit oSmall = oOld;
    // Four faces need far more than 300 bytes. Output this short may sit in a buffer until the
    // file is flushed or closed, so the store has to notice an error there too. Just the soft
    // limit is lowered, which a process may raise again without privileges.
    oSmall.rlim_cur = 300;
    setrlimit(RLIMIT_FSIZE, &oSmall);
    const bool bStored = m_oEngine.StoreToDxf(StringC::FromUtf8(strPath));
    // Lifted before the checks, as the limit holds for every file of the process, a redirected
    // test log included.
    setrlimit(RLIMIT_FSIZE, &oOld);
    EXPECT_FALSE(bStored);
    EXPECT_EQ((std::vector<std::string>{"the old file"}), Lines(strPath));
    // The partly written new file has to be gone as well.
    EXPECT_EQ(1u, std::distance(std::filesystem::directory_iterator(Folder()), std::filesystem::directory_iterator()));
}
} // namespace
