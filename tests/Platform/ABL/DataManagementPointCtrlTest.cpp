// The framework's point-id line takes only the ids of its job's points.
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/BaseCtrlC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"
#include "OBS/SubjectC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
class ChoiceCounterC : public OBS::CommandC
{
public:
    void Execute(long lEventId, long) override { m_vlEvents.push_back(lEventId); }
    std::vector<long> m_vlEvents;
};

// The job holds a single point, KP1, so any other id is unknown until a test stores it.
class PointLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() / ("abl-pointline-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Known"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Known"));
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"KP1";
        m_oJob.StorePoint(oPoint);
    }
    void TearDown() override
    {
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

// Typed text is checked against the job's points. A refused text changes neither the line nor its
// observers' knowledge, whereas an empty text is taken and means that no point is chosen.
TEST_F(PointLineTest, OnlyAPointOfTheJobOrNoneIsTaken)
{
    ABL::DataManagementPointCtrlC oLine(&m_oJob, 4);
    ChoiceCounterC oCounter;
    oLine.GetSubject().Attach(&oCounter);
    EXPECT_TRUE(oLine.OnTextEntered(StringC(L"KP1")));
    EXPECT_FALSE(oLine.OnTextEntered(StringC(L"KP2")));
    // As a pattern KP* would match KP1, but the line wants a whole id and does not take wildcards.
    EXPECT_FALSE(oLine.OnTextEntered(StringC(L"KP*")));
    EXPECT_EQ(StringC(L"KP1"), oLine.GetShownText());
    EXPECT_TRUE(oLine.OnTextEntered(StringC()));
    // Five texts were entered and two taken, KP1 and the empty one, which makes two events.
    EXPECT_EQ((std::vector<long>{GUI::BaseCtrlC::EVT_ChoiceChanged, GUI::BaseCtrlC::EVT_ChoiceChanged}),
              oCounter.m_vlEvents);
    oLine.SetCtrlState(GUI::BaseCtrlC::CS_Disabled);
    // KP1 is a valid id and was taken above, so the refusal comes from the disabled state.
    EXPECT_FALSE(oLine.OnTextEntered(StringC(L"KP1")));
}

// With no job there are no points to compare with, so the line accepts what is typed.
TEST_F(PointLineTest, WithoutAJobAnyIdIsTaken)
{
    ABL::DataManagementPointCtrlC oLine(nullptr, 4);
    EXPECT_TRUE(oLine.OnTextEntered(StringC(L"anything")));
    EXPECT_EQ(nullptr, oLine.GetJob());
}
} // namespace

namespace
{
// The number a script passes is turned into text and looked up as a point id: 12 finds the point
// called "12". It is neither a row of the list nor the database's own number.
TEST_F(PointLineTest, TheScriptsSelectNamesAPointByItsNumber)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"12";
    m_oJob.StorePoint(oPoint);
    ABL::DataManagementPointCtrlC oLine(&m_oJob, 4);
    EXPECT_TRUE(oLine.OnSelectKey(12));
    EXPECT_EQ(StringC(L"12"), oLine.GetShownText());
    EXPECT_FALSE(oLine.OnSelectKey(13)) << "no such point";
    EXPECT_EQ(StringC(L"12"), oLine.GetShownText());
}
} // namespace

namespace
{
// Walks through the ways to choose a point and counts the events on the way, so that refusals are
// shown to be silent as well as without effect.
TEST_F(PointLineTest, PointsAreChosenByIdUniqueNumberOrAsTheNextOfTheList)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"KP2";
    // The returned reference carries the number the job gave the point, which is what the unique
    // choice below goes by.
    const ODM::DbObjectC oSecond = m_oJob.StorePoint(oPoint);
    oPoint.m_strId = L"KP3";
    m_oJob.StorePoint(oPoint);
    ABL::DataManagementPointCtrlC oLine(&m_oJob, 4);
    ChoiceCounterC oCounter;
    oLine.GetSubject().Attach(&oCounter);

    EXPECT_TRUE(oLine.SelectNext()) << "none chosen: the first";
    EXPECT_EQ(StringC(L"KP1"), oLine.GetShownText());
    // With true as second argument the text is read as the point's unique number, not as its id.
    EXPECT_TRUE(oLine.SelectPoint(StringC(std::to_wstring(oSecond.GetId())), true));
    EXPECT_EQ(StringC(L"KP2"), oLine.GetShownText());
    EXPECT_EQ(oSecond, oLine.GetSelectedPoint());
    EXPECT_EQ(StringC(std::to_wstring(oSecond.GetId())), oLine.GetUniqueId());
    EXPECT_TRUE(oLine.SelectNext());
    EXPECT_EQ(StringC(L"KP3"), oLine.GetShownText());
    // The step past the last point fails and does not wrap round to KP1.
    EXPECT_FALSE(oLine.SelectNext()) << "the list's end";
    EXPECT_EQ(StringC(L"KP3"), oLine.GetShownText());

    // An empty id is refused here although OnTextEntered takes one. KP1 is a good id, but fails
    // when it is asked for as a unique number.
    const struct
    {
        const wchar_t* m_pszId;
        bool m_bUnique;
    } aRefused[] = {{L"", false}, {L"KP9", false}, {L"KP*", false}, {L"KP1", true}, {L"999", true}};
    for (const auto& oCase : aRefused)
    {
        EXPECT_FALSE(oLine.SelectPoint(StringC(oCase.m_pszId), oCase.m_bUnique)) << oCase.m_pszId;
    }
    EXPECT_EQ(StringC(L"KP3"), oLine.GetShownText()) << "a refused choice keeps the chosen point";
    // The three events are the step to KP1, the choice of KP2 by number and the step to KP3. The
    // failed step and the five refusals add none.
    EXPECT_EQ(3U, oCounter.m_vlEvents.size());

    EXPECT_TRUE(oLine.SelectPoint(StringC(L"KP1"), false));
    // Clearing the line clears the choice with it, so both the reference and the unique number
    // become empty.
    EXPECT_TRUE(oLine.OnTextEntered(StringC()));
    EXPECT_TRUE(oLine.GetSelectedPoint().IsNull());
    EXPECT_TRUE(oLine.GetUniqueId().IsEmpty());
}

// The control walks a list it has read before, so a point stored meanwhile stays out of reach
// until ReloadList.
TEST_F(PointLineTest, TheListIsReadAnewOnlyWhenReloaded)
{
    ABL::DataManagementPointCtrlC oLine(&m_oJob, 4);
    EXPECT_TRUE(oLine.SelectNext());
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"KP2";
    m_oJob.StorePoint(oPoint);
    // KP1 is still the last point of the list as read, even though the job already has KP2.
    EXPECT_FALSE(oLine.SelectNext());
    // The reload keeps KP1 chosen; were the choice lost, the next step would show KP1 again
    // instead of KP2.
    oLine.ReloadList();
    EXPECT_TRUE(oLine.SelectNext());
    EXPECT_EQ(StringC(L"KP2"), oLine.GetShownText());
}
} // namespace
