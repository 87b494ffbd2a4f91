// The framework's data-management view of a job's points: what its table shows of each
// point's height.
#include "ABL/DataManagementControllerC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/TableDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"
#include "SensorData/PositionC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
using SensorData::PositionC;

// An empty job and the loaded texts are the ground for the table test: points are added with
// Store, and the view is built over the job afterwards.
class DataManagementViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Column titles and the names of kinds and datums are compared as readable words, so the
        // texts must be loaded. If that fails, the assertion ends SetUp and the test body is not
        // run.
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_oDir = std::filesystem::temp_directory_path() / ("abl-dmview-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"View"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"View"));
    }
    void TearDown() override
    {
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // Place and coordinate system are the same for all points, so that what differs between two
    // rows comes from the height, its kind and its datum.
    void Store(const wchar_t* pszId, double dHeight, short nDatumKind, short nHeightKind)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = 500000.0;
        oPoint.m_dNorth = 5300000.0;
        oPoint.m_dHeight = dHeight;
        // The dimension follows from the height: 452.125 gives 3, the undefined value gives 2. The
        // exact comparison works because the undefined value is a fixed constant handed through
        // unchanged.
        oPoint.m_nDimension = dHeight == ODM::DB_UNDEFINED_DOUBLE ? 2 : 3;
        oPoint.m_nCoordSystemKind = PositionC::CK_Grid;
        oPoint.m_nDatumKind = nDatumKind;
        oPoint.m_nHeightKind = nHeightKind;
        m_oJob.StorePoint(oPoint);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

// A receiver's heights say whether they are ellipsoidal or above the geoid, and on which
// datum; the job's own grid heights (an imported point's, a total station's) and a point
// in plan only say nothing of either.
TEST_F(DataManagementViewTest, EachHeightShowsItsKindAndDatumWhereItHasOne)
{
    // Kind and datum appear together or not at all. FACE has a datum but no height kind, so both
    // cells stay empty. PLAN has both but no height they could describe. ODD has a height and the
    // datum GD_Local, yet its kind 9 has no name to show, and the datum is then left out too.
    const struct CaseS
    {
        const wchar_t* pszId;
        double dHeight;
        short nDatumKind;
        short nHeightKind;
        const char* pszHeight;
        const char* pszKind;
        const char* pszDatum;
    } aCases[] = {
        {L"ELL", 452.125, PositionC::GD_Local, PositionC::HK_Ellipsoidal, "452.125", "Ellipsoidal", "Local"},
        {L"EGM", 404.5, PositionC::GD_Local, PositionC::HK_Orthometric, "404.500", "Orthometric", "Local"},
        {L"WGS", 452.0, PositionC::GD_Global, PositionC::HK_Ellipsoidal, "452.000", "Ellipsoidal", "Global"},
        {L"GRID", 101.0, 0, PositionC::HK_None, "101.000", "", ""},
        {L"FACE", 1.5, 1, PositionC::HK_None, "1.500", "", ""},
        {L"PLAN", ODM::DB_UNDEFINED_DOUBLE, PositionC::GD_Local, PositionC::HK_Orthometric, "", "", ""},
        {L"ODD", 7.0, PositionC::GD_Local, 9, "7.000", "", ""},
    };
    for (const CaseS& oCase : aCases)
    {
        Store(oCase.pszId, oCase.dHeight, oCase.nDatumKind, oCase.nHeightKind);
    }
    // The view is made after the points are stored, so its table can show them.
    ABL::DataManagementControllerC oView(&m_oJob, nullptr, 0, 0, nullptr);
    // The first page is expected to be the table; the cast gives null for any other kind of page,
    // and the assertion stops the test before the pointer is used.
    const auto* poPage = dynamic_cast<const GUI::TableDialogC*>(oView.GetTabbedDialog()->GetPage(0));
    ASSERT_NE(nullptr, poPage);
    const GUI::ListMultiColCtrlC* poTable = poPage->GetTable();
    // One row per case is required before the loop, because it reads row n as case n.
    ASSERT_EQ(std::size(aCases), poTable->GetRowCount());
    // Of the columns checked, 1 holds the id, 3 the height, 4 the kind and 5 the datum.
    EXPECT_EQ("Ht. kind", poTable->GetColTitle(4).ToUtf8());
    EXPECT_EQ("Datum", poTable->GetColTitle(5).ToUtf8());
    // The rows come in the order the points were stored, so the counter runs alongside the cases.
    short nRow = 0;
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszId).ToUtf8());
        EXPECT_EQ(StringC(oCase.pszId), poTable->GetCellText(1, nRow));
        // Heights are shown with three decimals, 404.5 as 404.500, and an undefined height leaves
        // the cell blank.
        EXPECT_EQ(oCase.pszHeight, poTable->GetCellText(3, nRow).ToUtf8());
        EXPECT_EQ(oCase.pszKind, poTable->GetCellText(4, nRow).ToUtf8());
        EXPECT_EQ(oCase.pszDatum, poTable->GetCellText(5, nRow).ToUtf8());
        ++nRow;
    }
}
} // namespace
