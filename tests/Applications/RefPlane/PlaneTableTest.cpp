#include "ABL/ReportDbError.h"
#include "ModelFixture.h"
#include "ODM/DbFaultC.h"
#include "REP_PlaneListCtrl.h"

namespace
{
using List = REP::PlaneListCtrlC;

class PlaneTableTest : public ModelFixture
{
protected:
    void StorePlane(const wchar_t* pszName, std::initializer_list<std::array<double, 3>> aoPoints)
    {
        m_poModel = NewModel();
        AddPoints(aoPoints);
        m_poModel->SetItemVal(REP::DefineReferencePlaneModelC::MI_PLANE_ID, StringC(pszName));
        ASSERT_TRUE(m_poModel->StorePlane());
    }

    static std::vector<std::string> Names(const List& oList)
    {
        std::vector<std::string> vecNames;
        for (const short nRow : oList.GetRowIds())
        {
            vecNames.push_back(oList.GetCellText(List::colName, nRow).ToUtf8() + ":" +
                               oList.GetCellText(List::colNoPoints, nRow).ToUtf8());
        }
        return vecNames;
    }
};
} // namespace

TEST_F(PlaneTableTest, PlanesAreListedAndDeletedWholeOrNotAtAll)
{
    StorePlane(L"Wall1", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    StorePlane(L"Wall2", {{0, 5, 0}, {10, 5, 0}});
    // A plane record without points or settings (as left by another program) still lists
    // its name; its missing settings are reported.
    ODM::DbFeatureC oBare;
    oBare.SetName(L"Bare");
    oBare.SetType(REP::DefineReferencePlaneModelC::PLANE_FEATURE_TYPE);
    m_poDb->InsertFeature(oBare);
    List oList(m_poDb.get());
    oList.Refresh(true);
    EXPECT_EQ((std::vector<std::string>{"Wall1:3", "Wall2:2", "Bare:"}), Names(oList));
    // A delete the job refuses leaves the plane and says so.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("Commit");
    EXPECT_FALSE(oList.DeleteSelectedItem());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(3u, m_poDb->FindFeatures(REP::DefineReferencePlaneModelC::PLANE_FEATURE_TYPE).size());
    // Deleted, with its settings.
    ASSERT_TRUE(oList.DeleteSelectedItem());
    EXPECT_EQ((std::vector<std::string>{"Wall2:2", "Bare:"}), Names(oList));
    EXPECT_EQ(2u, m_poDb->FindFeatures(REP::DefineReferencePlaneModelC::PLANE_FEATURE_TYPE).size());
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        EXPECT_EQ("0 != poGenericResult", oReport.strExpression);
    }
}
