/*
 * Checks the model's point vector and its operations on the points of a job. The vector test moves
 * and erases at both ends and watches which element is current. The job tests store points that
 * are linked to an application record, hand that record to the model and compare the ids left in
 * the database after the deletions. Database faults are then forced to see that an operation
 * reports the error, answers false and leaves the points in place.
 */
#include "ABL/PointStoreC.h"
#include "ODM/DbApplicationC.h"
#include "THP_MeasResultAccessor.h"
#include "ThpModelFixture.h"

#include <functional>
#include <string>

namespace
{
class ModelTest : public ThpModelFixture
{
protected:
    // The application record is created here but not given to the model. A test calls
    // SetApplication itself, and one test relies on its absence.
    void SetUp() override
    {
        ThpModelFixture::SetUp();
        m_oApplication = ABL::PointStoreC::CreateJobRecord(StringC(L"ApplThp"), 2, 10160, 147);
        ASSERT_FALSE(m_oApplication.IsNull());
    }
    // A measured point as the survey stores it: its raw record names the application record.
    ODM::DbObjectC StoreMeasured(const wchar_t* pszId, const ODM::DbObjectC& oApplication, bool bHidden)
    {
        const ODM::DbObjectC oPoint = StorePoint(pszId, 1.0, 2.0, 3.0);
        ODM::DbGenericResultC oMeas = m_poDb->CreateRecord(oPoint, ABL::PointStoreC::MEAS_TABLE);
        // This field is the link by which the model finds the points of its application; a point
        // without it belongs to none.
        oMeas.SetField("JobRecord", ODM::DbVariantC(ODM::VT_UniqueId, oApplication.GetId(), 0));
        THP::ACS::DbTHPMeasurementResultAccessorC oResult(m_poDb.get());
        oResult.Attach(oPoint);
        oResult.InitDefaults();
        // Set after InitDefaults, which writes false into the same flag and would otherwise undo
        // it.
        oResult.SetHidePointFlag(bHidden);
        return oPoint;
    }
    // Ids in the order the database loads the points, with duplicates kept, so two points called
    // "1" give two entries.
    std::vector<std::string> PointIds() const
    {
        std::vector<std::string> vIds;
        for (const ODM::DbPointS& oPoint : m_poDb->LoadPoints(ODM::DbPointFilterS()))
        {
            vIds.push_back(oPoint.m_strId.ToUtf8());
        }
        return vIds;
    }

    ODM::DbObjectC m_oApplication;
};

TEST_F(ModelTest, PointVectorNavigationAtItsEnds)
{
    m_poModel->ClearPointsVec();
    EXPECT_TRUE(m_poModel->IsPointsVecAtEnd());
    EXPECT_FALSE(m_poModel->NextPointsVec());
    // Erasing from an empty vector is no error: it answers true and changes nothing.
    EXPECT_TRUE(m_poModel->ErasePointsVecCurrent());
    EXPECT_EQ(0, m_poModel->GetPointsVecSize());

    for (const wchar_t* pszId : {L"A", L"B", L"C", L"D"})
    {
        m_poModel->AppendPointsVec();
        m_poModel->SetPointVecID(StringC(pszId));
    }
    EXPECT_EQ(3, m_poModel->GetPointsVecIdx()) << "the appended element is the current one";
    m_poModel->MovePointsVecTo(false);
    EXPECT_TRUE(m_poModel->NextPointsVec());
    EXPECT_TRUE(m_poModel->NextPointsVec());
    EXPECT_TRUE(m_poModel->NextPointsVec());
    // A failed step leaves the index on the last element instead of moving past it.
    EXPECT_FALSE(m_poModel->NextPointsVec());
    EXPECT_EQ(3, m_poModel->GetPointsVecIdx());

    m_poModel->MovePointsVecTo(false);
    // Erasing the first element keeps index 0, where B has moved up. Erasing the last one, D at
    // index 2, steps back to C at index 1, so the index stays valid.
    m_poModel->ErasePointsVecCurrent();
    EXPECT_EQ(0, m_poModel->GetPointsVecIdx());
    EXPECT_EQ(StringC(L"B"), m_poModel->GetPointVecID());
    m_poModel->MovePointsVecTo(true);
    EXPECT_EQ(2, m_poModel->GetPointsVecIdx());
    m_poModel->ErasePointsVecCurrent();
    EXPECT_EQ(1, m_poModel->GetPointsVecIdx());
    EXPECT_EQ(StringC(L"C"), m_poModel->GetPointVecID());
}

// The operations reach only the points of the current application record; the hidden point
// stays when the auxiliary points go.
TEST_F(ModelTest, JobOperationsKeepToTheApplicationRecord)
{
    // Same name as the first record and also a point "1", so neither name nor point id is enough
    // to tell the two applications apart.
    const ODM::DbObjectC oOther = ABL::PointStoreC::CreateJobRecord(StringC(L"ApplThp"), 2, 10160, 148);
    StoreMeasured(L"1", m_oApplication, false);
    StoreMeasured(L"2", m_oApplication, false);
    StoreMeasured(L"3", m_oApplication, true);
    StoreMeasured(L"1", oOther, false);
    StorePoint(L"K", 0.0, 0.0, 0.0);
    m_poModel->SetApplication(m_oApplication);

    ODM::DbObjectC oFound;
    bool bFound = false;
    // The return value tells whether the search ran without error; whether a point was found is
    // told by bFound.
    ASSERT_TRUE(m_poModel->FindApplMeasurement(oFound, StringC(L"2"), &bFound));
    ASSERT_TRUE(bFound);
    ASSERT_TRUE(m_poModel->DelMeasurement(oFound));
    EXPECT_EQ((std::vector<std::string>{"1", "3", "1", "K"}), PointIds());

    // Removes "1" of this application. "3" stays because its hidden flag is set, and goes with
    // DelApplPoints; "1" of the other record and the unlinked K outlast both.
    ASSERT_TRUE(m_poModel->DelAuxPoint());
    EXPECT_EQ((std::vector<std::string>{"3", "1", "K"}), PointIds());
    ASSERT_TRUE(m_poModel->DelApplPoints());
    EXPECT_EQ((std::vector<std::string>{"1", "K"}), PointIds());
    ASSERT_TRUE(m_poModel->DelApplication());
    ODM::DbApplicationC oGone;
    EXPECT_FALSE(m_poDb->LoadApplication(m_oApplication, oGone));
    EXPECT_TRUE(m_vBoxes.empty());
}

// Having no application record is not an error: the calls answer true and do nothing. bFound
// starts as true so that the false is seen to be written by the search.
TEST_F(ModelTest, WithoutApplicationRecordNothingIsFoundOrDeleted)
{
    StoreMeasured(L"1", m_oApplication, false);
    ODM::DbObjectC oFound;
    bool bFound = true;
    EXPECT_TRUE(m_poModel->FindApplMeasurement(oFound, StringC(L"1"), &bFound));
    EXPECT_FALSE(bFound);
    EXPECT_TRUE(m_poModel->DelAuxPoint());
    EXPECT_TRUE(m_poModel->DelApplPoints());
    EXPECT_TRUE(m_poModel->DelApplication());
    EXPECT_EQ(1u, PointIds().size());
}

// A failing job: each operation reports the error (7777) and answers false; nothing of a
// deletion stays half done.
TEST_F(ModelTest, AFailingJobIsReportedAndAnsweredFalse)
{
    StoreMeasured(L"1", m_oApplication, false);
    StoreMeasured(L"2", m_oApplication, false);
    m_poModel->SetApplication(m_oApplication);
    ODM::DbObjectC oFound;
    bool bFound = false;
    // Searched before any fault is set, so that DelMeasurement below gets a valid point.
    ASSERT_TRUE(m_poModel->FindApplMeasurement(oFound, StringC(L"1"), &bFound));
    // The name is the database step that is made to fail. For the point deletions it is the
    // commit, so the unchanged point count shows that the whole deletion is taken back.
    const std::vector<std::pair<const char*, std::function<bool()>>> aOperations = {
        {"FindPoints", [&] { return m_poModel->FindApplMeasurement(oFound, StringC(L"1"), &bFound); }},
        {"Commit", [&] { return m_poModel->DelMeasurement(oFound); }},
        {"Commit", [&] { return m_poModel->DelAuxPoint(); }},
        {"Commit", [&] { return m_poModel->DelApplPoints(); }},
        {"DeleteApplication", [&] { return m_poModel->DelApplication(); }},
    };
    for (const auto& [pszFault, fnOperation] : aOperations)
    {
        m_vBoxes.clear();
        ODM::DbFaultC::FailAt(pszFault);
        EXPECT_FALSE(fnOperation());
        ODM::DbFaultC::Clear();
        ASSERT_EQ(1u, m_vBoxes.size());
        EXPECT_EQ(7777, m_vBoxes[0].lNumber);
        // Both points are still there after a failure, so the next operation in the list starts
        // from the same data.
        EXPECT_EQ(2u, PointIds().size());
    }
}
} // namespace
