// The catalogue of a job's point groups: the search functions, the iterator, the table and
// its dialog, on groups stored by the model and on group objects written by hand.
#include "PointGroupFixture.h"

#include "ABL/ReportDbError.h"
#include "Common/TextDatabaseC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"
#include "SOA_ConfigModel.h"
#include "SOA_DbPointsListsAccessor.h"
#include "SOA_ManagePointListDynControlC.h"
#include "SOA_ManagePointListIteratorC.h"
#include "SOA_ManagePointListTableDialogC.h"
#include "SOA_PointListCatalogue.h"
#include "SOA_PointListModel.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <string>
#include <vector>

namespace
{
// Groups reach the job here in two ways: Store goes through the model and its checks, WriteByHand
// writes the object directly. The second can therefore make what the model refuses, such as two
// groups of one name.
class PointListCatalogueTest : public PointGroupFixture
{
protected:
    void SetUp() override
    {
        PointGroupFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    }
    // A group stored by the model, of the first nPoints job points.
    ODM::DbObjectC Store(const wchar_t* pszName, size_t nPoints)
    {
        // A group saved as new must have a name the job does not hold yet, or SaveList answers
        // another code. That fails the expectation but does not stop the helper, which still
        // returns whatever reference the model has.
        SOA::PointsListsModelC oList(m_poModel);
        Fill(oList, pszName, nPoints);
        EXPECT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
        return oList.GetListRef();
    }
    // A group object as another program writes it, whatever name the job holds already.
    ODM::DbObjectC WriteByHand(const wchar_t* pszName, unsigned short unPts, double dCreated)
    {
        // Name and point count go straight into the record and no link to a point is made, so the
        // count is just the number passed in. The type and number given here must match what the
        // catalogue looks for, otherwise the group would not be listed.
        ODM::DbApplicationC oObject(StringC(L"ApplSetsList"), 2, 10200);
        oObject.SetCreationTime(dCreated);
        const ODM::DbObjectC oList = m_oJob.CreateApplication(oObject);
        SOA::DbPointsListsAccessor oRecord(&m_oJob);
        oRecord.Attach(oList);
        oRecord.SetName(StringC(pszName));
        oRecord.SetPts(unPts);
        return oList;
    }
    static std::vector<std::string> Cells(const SOA::ManagePointListDynControlC& oTable, short nColumn)
    {
        std::vector<std::string> vCells;
        // Walks the row ids in the table's own order, so the result can be compared with the
        // expected rows from top to bottom without knowing the ids.
        for (short nRow : oTable.GetRowIds())
        {
            vCells.push_back(oTable.GetCellText(nColumn, nRow).ToUtf8());
        }
        return vCells;
    }
};

TEST_F(PointListCatalogueTest, AJobWithoutGroupsHasAnEmptyCatalogue)
{
    // An empty name asks whether there is any group at all: false here, true in the next test once
    // groups are stored. The null job is accepted too and stands for the fixture's job, as the
    // searches there show.
    EXPECT_FALSE(SOA::PointListExists(nullptr, StringC()));
    EXPECT_FALSE(SOA::PointListExists(&m_oJob, StringC(L"North")));
    ODM::DbObjectC oFound;
    EXPECT_FALSE(SOA::FindPointList(nullptr, StringC(L"North"), oFound));
    SOA::ManagePointListIteratorC oIterator;
    EXPECT_EQ(0, oIterator.GetItemCount());
    EXPECT_TRUE(oIterator.IsEmpty());
    EXPECT_TRUE(oIterator.GetElementStr().IsEmpty());
    EXPECT_EQ(0, oIterator.GetCreationTime());
    ODM::DbObjectC oCurrent;
    oIterator.GetCurrentListRef(oCurrent);
    EXPECT_TRUE(oCurrent.IsNull());
    EXPECT_FALSE(oIterator.Delete());
    SOA::ManagePointListDynControlC oTable;
    oTable.Redraw(0);
    EXPECT_EQ(0u, oTable.GetRowCount());
    EXPECT_TRUE(oTable.GetIterator()->IsEmpty());
    // Asking an empty catalogue for its name, time, reference or deletion is ordinary use, so none
    // of the calls above may leave an assertion report.
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

TEST_F(PointListCatalogueTest, GroupsAreFoundByNameTheFirstOfOneNameFirstAndByTheirKey)
{
    const ODM::DbObjectC oNorth = Store(L"North", 3);
    // SaveList would answer SL_NameExists for a second North, so the twin is written by hand. It
    // comes after the first North, which is the one a search by name must return.
    const ODM::DbObjectC oTwin = WriteByHand(L"North", 0, 1.0e9);
    const ODM::DbObjectC oSouth = Store(L"South", 1);
    EXPECT_TRUE(SOA::PointListExists(nullptr, StringC()));
    EXPECT_TRUE(SOA::PointListExists(nullptr, StringC(L"South")));
    EXPECT_FALSE(SOA::PointListExists(nullptr, StringC(L"south"))) << "names are compared as they are";
    // Starts on South so that the failed search below shows that it leaves the caller's reference
    // untouched.
    ODM::DbObjectC oFound = oSouth;
    EXPECT_FALSE(SOA::FindPointList(nullptr, StringC(), oFound)) << "an empty name finds nothing";
    EXPECT_EQ(oSouth, oFound);
    ASSERT_TRUE(SOA::FindPointList(&m_oJob, StringC(L"North"), oFound));
    EXPECT_EQ(oNorth, oFound);

    SOA::ManagePointListIteratorC oIterator(&m_oJob);
    EXPECT_EQ(3, oIterator.GetItemCount());
    ASSERT_TRUE(oIterator.Search(StringC(L"South"), false));
    ODM::DbObjectC oCurrent;
    oIterator.GetCurrentListRef(oCurrent);
    EXPECT_EQ(oSouth, oCurrent);
    SOA::PointListInfoC oInfo;
    oIterator.GetListInfo(oInfo);
    EXPECT_EQ("South", oInfo.strName.ToUtf8());
    EXPECT_EQ(1, oInfo.unPointCount);
    EXPECT_EQ(SOA::PointListInfoC::ASM_Manual, oInfo.eAutoSurveyMode);
    EXPECT_FALSE(oIterator.Search(StringC(L"West"), false));
    oIterator.GetCurrentListRef(oCurrent);
    EXPECT_EQ(oSouth, oCurrent) << "a failed search does not move";
    ASSERT_TRUE(oIterator.Search(StringC(L"North"), false));
    oIterator.GetCurrentListRef(oCurrent);
    EXPECT_EQ(oNorth, oCurrent);

    // The name North leads to the first group, so the twin can be reached through its key: the
    // object's id as decimal text, which GetDateTimeStr gives back.
    const std::string strTwinKey = std::to_string(oTwin.GetId());
    ASSERT_TRUE(oIterator.SearchUnique(StringC::FromUtf8(strTwinKey), false));
    EXPECT_EQ(strTwinKey, oIterator.GetDateTimeStr().ToUtf8());
    EXPECT_EQ(1000000000, oIterator.GetCreationTime());
    // Text with a letter, empty text, a negative number and a number no group has are all refused,
    // and the iterator stays on the twin.
    for (const wchar_t* pszKey : {L"x1", L"", L"-1", L"999999"})
    {
        EXPECT_FALSE(oIterator.SearchUnique(StringC(pszKey), false)) << StringC(pszKey).ToUtf8();
    }
    EXPECT_EQ(strTwinKey, oIterator.GetDateTimeStr().ToUtf8());
}

TEST_F(PointListCatalogueTest, TheTableShowsEachGroupInThreeViewsAndDeletingKeepsTheJobPoints)
{
    // The record states 7 points though no link exists. The 7 expected in the points column shows
    // that the table reads the stored count and does not count links.
    WriteByHand(L"Old", 7, 1.0e9); // 09.09.2001 01:46 UTC
    Store(L"North", 3);
    SOA::ManagePointListDynControlC oTable;
    oTable.Redraw(0);
    EXPECT_EQ((std::vector<std::string>{"Old", "North"}), Cells(oTable, SOA::ManagePointListDynControlC::COL_Name));
    EXPECT_EQ((std::vector<std::string>{"7", "3"}), Cells(oTable, SOA::ManagePointListDynControlC::COL_Points));
    // Row 0 is Old, whose creation time is fixed by the test. North gets its time from the model,
    // so its cells are not compared.
    EXPECT_EQ("09.09.2001", Cells(oTable, SOA::ManagePointListDynControlC::COL_Date)[0]);
    EXPECT_EQ("01:46", Cells(oTable, SOA::ManagePointListDynControlC::COL_Time)[0]);
    ASSERT_EQ(3u, oTable.GetConfigCount());
    // Each view pairs the name with one more column: view 0 shows column 1, view 1 column 2 and
    // view 2 column 3.
    for (short nView = 0; nView < 3; ++nView)
    {
        const auto& vColumns = oTable.GetConfigAt(static_cast<size_t>(nView))->GetColumns();
        ASSERT_EQ(2u, vColumns.size());
        EXPECT_EQ(SOA::ManagePointListDynControlC::COL_Name, vColumns[0].nColumnId);
        EXPECT_EQ(nView + 1, vColumns[1].nColumnId);
    }
    EXPECT_EQ(0, oTable.GetConfig()) << "the first view is shown";
    // Selects North, the second row, because the deletion further down works on the current row.
    // Had the change of view gone back to the first row, Old would be deleted instead.
    ASSERT_TRUE(oTable.SetSelectedStr(StringC(L"North"), false));
    ASSERT_TRUE(oTable.SetConfig(2));
    EXPECT_EQ("North", oTable.GetIterator()->GetElementStr().ToUtf8()) << "a view keeps the row";

    ASSERT_TRUE(oTable.DeleteCurrentEntry());
    EXPECT_EQ((std::vector<std::string>{"Old"}), Cells(oTable, SOA::ManagePointListDynControlC::COL_Name));
    EXPECT_EQ(1u, m_oJob.FindApplications(10200).size());
    EXPECT_EQ(3u, m_oJob.LoadPoints(ODM::DbPointFilterS()).size()) << "the job points stay";
    // The links must go with the group. One left behind would still tie a job point to a group
    // that is no longer there.
    for (const ODM::DbObjectC& oPoint : m_vecPoints)
    {
        EXPECT_TRUE(m_oJob.FindLinksTo(oPoint, SOA::SetsModelC::POINT_GROUP_LINK).empty());
    }
}

TEST_F(PointListCatalogueTest, TheDialogStandsOnTheModelsGroup)
{
    Store(L"North", 3);
    const ODM::DbObjectC oSouth = Store(L"South", 2);
    SOA::PointsListsModelC oModel(m_poModel);
    // South is the second group, so finding the dialog on it shows that the row was taken from the
    // model and is not just the first one.
    ASSERT_TRUE(oModel.LoadList(oSouth));
    SOA::ManagePointListTableDialogC oDialog(&oModel);
    EXPECT_EQ("Point groups", oDialog.GetTitle().ToUtf8());
    oDialog.UpdateCtrls();
    ODM::DbObjectC oCurrent;
    oDialog.GetListCtrl()->GetIterator()->GetCurrentListRef(oCurrent);
    EXPECT_EQ(oSouth, oCurrent);
    ASSERT_TRUE(oDialog.DeleteSelectedItem());
    EXPECT_EQ(1u, oDialog.GetListCtrl()->GetRowCount());
}

TEST_F(PointListCatalogueTest, ADatabaseErrorIsShownAndFindsNothing)
{
    Store(L"North", 3);
    // The count is compared with its value before the fault, so reports from earlier work do not
    // matter.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("FindApplications");
    ODM::DbObjectC oFound;
    EXPECT_FALSE(SOA::FindPointList(nullptr, StringC(L"North"), oFound));
    EXPECT_TRUE(oFound.IsNull());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    // A fault strikes once and is then spent, so it is set again for the iterator. The Requery
    // after it runs without one and finds the group.
    ODM::DbFaultC::FailAt("FindApplications");
    SOA::ManagePointListIteratorC oIterator;
    EXPECT_TRUE(oIterator.IsEmpty());
    EXPECT_EQ(ulReports + 2, ABL::GetDbErrorReportCount());
    ASSERT_TRUE(oIterator.Requery());
    EXPECT_EQ(1, oIterator.GetItemCount());
    // A deletion the job refuses half-way keeps the group with every point of it.
    ODM::DbFaultC::FailAt("DeleteApplication");
    EXPECT_FALSE(oIterator.Delete());
    EXPECT_EQ(ulReports + 3, ABL::GetDbErrorReportCount());
    ASSERT_EQ(1, oIterator.GetItemCount());
    ODM::DbObjectC oGroup;
    oIterator.GetCurrentListRef(oGroup);
    EXPECT_EQ(3u, m_oJob.ListLinks(oGroup, SOA::SetsModelC::POINT_GROUP_LINK).size());
}
} // namespace
