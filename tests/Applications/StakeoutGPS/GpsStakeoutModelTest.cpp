// The receiver's stake-out model: the orientation line given the grid's coordinate
// system once, and the difference check's lines and labels.
#include "ABL/AppSystemInfoC.h"
#include "GMP/LineC.h"
#include "GMP/SpatialReferenceC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_DiffCheckController.h"
#include "STO_GPS_DiffCheckDialog.h"
#include "STO_GPS_StakeoutModel.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace StakeoutTest
{
namespace
{
using STO::DeltaValueC;
using STO::GPS::StoGpsStakeoutModelC;

// Runs the receiver's stake-out model against a job database in a temporary directory. A test sets
// values on the model, its config or the job, then reads the outcome back through the model's
// getters or through a page that a fresh difference-check controller builds. The data root, the
// registered measurement job and the assertion reports are process-wide, so setup puts them in a
// known state before the test and teardown withdraws the job before the fixture's own database
// object goes.
class GpsStakeoutModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique suffix over the X's, so the template has to be a writable
        // array and not a pointer to a literal.
        char szTemplate[] = "/tmp/stgpsmodel-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        // Set before the job is opened, so that its files land under the directory teardown
        // removes.
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, ODM::JobInfoC(),
                                                ODM::DEV_LocalMemory);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The system info was given the address of a fixture member, so the job is withdrawn while
        // that member is still open and alive.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        std::filesystem::remove_all(m_strRoot);
    }
    static GMP::LineC NorthLine() { return GMP::LineC(GMP::Point3DC(100.0, 200.0, 0.0), GMP::Point3DC(100.0, 300.0, 0.0)); }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    // The order of these members matters: the job takes the connection's address and the model
    // takes the config, so each is declared after what it needs and destroyed before it.
    ODM::DbDatabaseC m_oJob{&m_oConnection};
    HeldC<STO::GPS::StoGpsConfigModelC> m_oConfig{new STO::GPS::StoGpsConfigModelC()};
    HeldC<StoGpsStakeoutModelC> m_oModel{new StoGpsStakeoutModelC(m_oConfig.Get())};
};

TEST_F(GpsStakeoutModelTest, TheModelsSettingsAndCopies)
{
    EXPECT_EQ(m_oConfig.Get(), m_oModel->GetGpsConfigModel());
    HeldC<StoGpsStakeoutModelC> oCopy(new StoGpsStakeoutModelC(*m_oModel.Get()));
    EXPECT_EQ(m_oModel->GetDelegate(), oCopy->GetDelegate());
    // A config of another type is accepted by the constructor, but the getter for the receiver's
    // config then gives null, so callers have to check it.
    HeldC<TestConfigModelC> oOther(new TestConfigModelC());
    HeldC<StoGpsStakeoutModelC> oOtherModel(new StoGpsStakeoutModelC(oOther.Get()));
    EXPECT_EQ(nullptr, oOtherModel->GetGpsConfigModel());
}

// No line, a line that has its system, and a grid without a system leave the line as it
// is; a line without one gets the grid's at the first reading and keeps it after.
TEST_F(GpsStakeoutModelTest, TheOrientationLineGetsTheGridsSystemOnce)
{
    EXPECT_TRUE(m_oModel->GetOriLine() == nullptr || m_oModel->GetOriLine()->IsEmpty());

    m_oModel->SetOriLine(NorthLine());
    // Reading the line is what attaches a system, and the job has none yet, so the line comes back
    // without one.
    EXPECT_FALSE(m_oModel->GetOriLine()->GetSpatialReference()) << "the job has no coordinate system";

    GMP::LineC oReferenced = NorthLine();
    GMP::RefCountPtrC<GMP::SpatialReferenceC> spOwn(new GMP::SpatialReferenceC("Local"));
    oReferenced.SetSpatialReference(spOwn);
    m_oModel->SetOriLine(oReferenced);
    // The job gets its system only after the line with its own was set; the next reading must
    // still return the very same object, not the job's.
    m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM"), "EPSG:32632");
    EXPECT_EQ(spOwn.Get(), m_oModel->GetOriLine()->GetSpatialReference().Get());

    m_oModel->SetOriLine(NorthLine());
    const GMP::SpatialReferenceC* poFirst = m_oModel->GetOriLine()->GetSpatialReference().Get();
    ASSERT_NE(nullptr, poFirst);
    EXPECT_EQ("EPSG:32632", poFirst->GetDefinition());
    // Compares addresses, since a reference built anew at each reading would still have an equal
    // definition.
    EXPECT_EQ(poFirst, m_oModel->GetOriLine()->GetSpatialReference().Get()) << "converted once";
    // Attaching the system leaves the coordinates alone: X is still the 100.0 of NorthLine.
    EXPECT_EQ(100.0, m_oModel->GetOriLine()->GetStartPoint().GetX());
}

// The receiver's lines: the direction and the plan distance, or in/out and left/right,
// where nothing to go reads as in and left.
TEST_F(GpsStakeoutModelTest, TheDifferenceCheckLabelsTheWayToGo)
{
    using Page = STO::GPS::StoGpsDiffCheckDialogC;
    // Each call replaces the caller's controller, so the page has to be taken from the return
    // value again; a page pointer from an earlier call is not to be used.
    const auto Open = [this](std::unique_ptr<STO::GPS::DiffCheckControllerC>& poController) {
        poController = std::make_unique<STO::GPS::DiffCheckControllerC>(m_oModel.Get());
        auto* poPage = dynamic_cast<Page*>(poController->GetDialog(STO::DiffCheckControllerC::DLG_Page));
        poPage->OnDialogActivated();
        poPage->UpdateCtrls();
        return poPage;
    };
    // Only for lines the page has: the cast result is used unchecked, which is why the terrain
    // case at the end looks at GetCtrl itself.
    const auto Label = [](Page* poPage, long lId) { return dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(lId))->GetLabel(); };
    std::unique_ptr<STO::GPS::DiffCheckControllerC> poController;
    m_oConfig->SetStakeMode(0);
    Page* poPage = Open(poController);
    EXPECT_EQ(GUI::ComboLineCtrlC::IC_AngleHz,
              dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(Page::LINE_SensorA))->GetInputType());
    EXPECT_EQ(StringC(10005, Page::TOK_Direction), Label(poPage, Page::LINE_SensorA));
    EXPECT_EQ(StringC(10005, Page::TOK_Distance), Label(poPage, Page::LINE_SensorB));

    m_oConfig->SetStakeMode(1);
    struct CaseS
    {
        DeltaValueC oValue;
        unsigned long ulInOut;
        unsigned long ulLeftRight;
    };
    // Zero falls on the negative side: -1.0 and 0.0 both give in and left, 2.0 gives out and
    // right. A default-built delta, with no value given, takes the out and right labels.
    for (const CaseS& oCase : {CaseS{DeltaValueC(true, -1.0), Page::TOK_In, Page::TOK_Left},
                               CaseS{DeltaValueC(true, 0.0), Page::TOK_In, Page::TOK_Left},
                               CaseS{DeltaValueC(true, 2.0), Page::TOK_Out, Page::TOK_Right},
                               CaseS{DeltaValueC(), Page::TOK_Out, Page::TOK_Right}})
    {
        SCOPED_TRACE(oCase.oValue.GetValue());
        m_oModel->SetDeltaInOut(oCase.oValue);
        m_oModel->SetDeltaLeftRight(oCase.oValue);
        // Opened again for each case after both deltas are set, so the labels come from the values
        // of this case.
        poPage = Open(poController);
        EXPECT_EQ(StringC(10005, oCase.ulInOut), Label(poPage, Page::LINE_SensorA));
        EXPECT_EQ(StringC(10005, oCase.ulLeftRight), Label(poPage, Page::LINE_SensorB));
    }
    // The stake mode is still 1 here, yet with a DTM in use the first sensor line is not on the
    // page at all.
    m_oConfig->SetDtmUse(1);
    poPage = Open(poController);
    EXPECT_EQ(nullptr, poPage->GetCtrl(Page::LINE_SensorA));
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}
} // namespace
} // namespace StakeoutTest
