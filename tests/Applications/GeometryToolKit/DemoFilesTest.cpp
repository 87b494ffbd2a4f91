// The demo road's PWK files and its road job give the road computation's centreline.
#include "GtkTestSupport.h"
#include "PwkTestSupport.h"

#include "GTK_Model.h"

#include "KRT/Compute3DResultC.h"
#include "KRT/RoadJobReaderC.h"
#include "KRT/StringlineBuilderC.h"
#include "KRT/StringlineC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbFeatureC.h"

namespace
{
// Each test gets a folder of its own into which the demo road is imported as a road job, and that
// job is open in m_oRoad while the test runs.
class DemoFilesTest : public PwkTest::FileFixture
{
protected:
    void SetUp() override
    {
        // Goes first because the base fixture provides m_oDir, which everything below uses.
        FileFixture::SetUp();
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml", std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml",
                                            "--job", "Road", "--device", "local", "--data", m_oDir.string(),
                                            "--kind", "road"};
        std::vector<char*> vecArgv;
        for (std::string& strArg : vecArgs)
        {
            // The pointers lead into the strings of vecArgs. The loop must take them by reference,
            // and vecArgs must not change before the command has run, or they would dangle.
            vecArgv.push_back(strArg.data());
        }
        // The import has to succeed before the job is opened: it creates the job named Road that
        // OpenJob asks for below.
        ASSERT_EQ(0, LandXmlToJbX::RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oRoad.Attach(&m_oConnection);
        m_oRoad.OpenJob(StringC(L"Road"));
    }
    void TearDown() override
    {
        // Runs in the opposite order of SetUp: the job is closed while its connection is still
        // open, and the base fixture comes last.
        m_oRoad.Close();
        m_oConnection.Close();
        FileFixture::TearDown();
    }

    // Declared before m_oRoad and so destroyed after it, which keeps the connection alive as long
    // as the database attached to it.
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oRoad;
};

TEST_F(DemoFilesTest, FilesAndRoadJobAgreeWithTheRoadComputationAtEveryElementBoundary)
{
    // The road computation's centreline of the job.
    ODM::DbObjectC oCentreline;
    ODM::DbFeatureC oFeature;
    for (const ODM::DbObjectC& oLine : KRT::RoadJobReaderC::FindStringlines(m_oRoad))
    {
        ASSERT_TRUE(m_oRoad.LoadFeature(oLine, oFeature));
        if (oFeature.GetName() == StringC(L"CL"))
        {
            oCentreline = oLine;
            // Leaving the loop here also keeps oFeature on the centreline. ReadStringline below
            // uses it, and another round would load the next line into it.
            break;
        }
    }
    ASSERT_FALSE(oCentreline.IsNull());
    KRT::RoadJobReaderC::StringlineS oLine;
    ASSERT_TRUE(KRT::RoadJobReaderC::ReadStringline(m_oRoad, oFeature, oLine));
    KRT::StringlineC oStringline;
    ASSERT_TRUE(KRT::StringlineBuilderC::Build(oLine, oStringline));

    GTK::GtkModelC oFiles;
    oFiles.m_bLinesArcsOnly = false;
    oFiles.m_strAlignmentPath = StringC::FromUtf8(std::string(FIELD_SOURCE_DIR) + "/demo/data/ALN_CL.PWK");
    oFiles.m_strProfilePath = StringC::FromUtf8(std::string(FIELD_SOURCE_DIR) + "/demo/data/PRF_CL.PWK");
    ASSERT_TRUE(oFiles.CreateReferenceFromPwkFiles()) << (m_vecTexts.empty() ? "" : m_vecTexts.back());
    GTK::GtkModelC oJob;
    oJob.m_bLinesArcsOnly = false;
    // The second model draws on the road job instead of files. Source, database and line name must
    // all be set before CreateReferenceGeometry is called.
    oJob.m_nImportDataSource = GTK::DSC_RoadJob;
    oJob.SetDatabase(&m_oRoad);
    oJob.m_strLineName = StringC(L"CL");
    ASSERT_TRUE(oJob.CreateReferenceGeometry());

    for (GTK::GtkModelC* poModel : {&oFiles, &oJob})
    {
        auto* po3D = dynamic_cast<GTK::GtkReference3DC*>(poModel->m_poReference);
        // The heights below need a 3D reference; with any other kind the cast gives null and the
        // test stops here.
        ASSERT_NE(nullptr, po3D);
        EXPECT_EQ(StringC(L"CL"), po3D->GetName());
        // Equal counts allow one index to address the same element in both.
        ASSERT_EQ(oStringline.GetHorizontalCount(), po3D->GetSegmentCount());
        double dStart = 0.0;
        // Runs one past the last element, because n elements have n + 1 boundaries.
        for (size_t i = 0; i <= oStringline.GetHorizontalCount(); ++i)
        {
            // The boundary before element i, and the end of the last one.
            const bool bEnd = i == oStringline.GetHorizontalCount();
            // There is no element at the last index, so the end is taken from the whole length,
            // and its point from the end of element i - 1.
            const double dDistance = bEnd ? oStringline.GetLength() : oStringline.GetHorizontalStart(i);
            SCOPED_TRACE(dDistance);
            GMP::RefCountPtrC<KRT::Compute3DResultC> spDesign;
            ASSERT_TRUE(oStringline.ComputeAtDistance(dDistance, 0.0, 0.0, spDesign));
            const GMP::SegmentC* poElement = po3D->GetSegment(static_cast<unsigned short>(bEnd ? i - 1 : i));
            const GMP::Point3DC oPoint = bEnd ? poElement->GetToPoint() : poElement->GetFromPoint();
            EXPECT_NEAR(spDesign->GetPoint().GetX(), oPoint.GetX(), 1e-4);
            EXPECT_NEAR(spDesign->GetPoint().GetY(), oPoint.GetY(), 1e-4);
            // At this point dStart is the sum of the element lengths before the boundary. The
            // element's own length is added only afterwards.
            EXPECT_NEAR(dDistance, dStart, 1e-4);
            dStart += bEnd ? 0.0 : poElement->GetLength();
            double dHeight = 0.0;
            // The height is asked for by chainage, so the start chainage is added; the stringline
            // above takes the plain distance.
            ASSERT_TRUE(po3D->GetHeightAtChainage(po3D->GetStartChainage() + dDistance, dHeight));
            EXPECT_NEAR(spDesign->GetPoint().GetZ(), dHeight, 1e-4);
        }
    }
    EXPECT_TRUE(m_vecNumbers.empty());
}
} // namespace
