// The framework's line choice offers a job's lines, not its areas, and says when one is
// chosen.
#include "ABL/DataManagementLineCtrlC.h"
#include "GMP/Area2DC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/Polyline3DC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// Keeps the event ids in the order they arrive, so a test can check both how many there were and
// which.
class LineChoiceCounterC : public OBS::CommandC
{
public:
    void Execute(long lEventId, long) override { m_vlEvents.push_back(lEventId); }
    std::vector<long> m_vlEvents;
};

// The job "Lines" starts empty, and a test adds its features with Store before it builds the
// choice.
class LineChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() / ("abl-linechoice-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Lines"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Lines"));
    }
    void TearDown() override
    {
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // A null poShape stores a feature with a name and no shape. The returned reference lets a test
    // check later that the chosen feature is the stored one.
    ODM::DbObjectC Store(const wchar_t* pszName, const GMP::GeometryBaseC* poShape)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        if (poShape != nullptr)
            oFeature.SetShape(*poShape);
        return m_oJob.InsertFeature(oFeature);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

// Four features cover the cases: a plan line, a spatial line, one without shape and an area. What
// is left out is the area alone, so a feature whose shape is missing still counts as a line.
TEST_F(LineChoiceTest, TheJobsLinesOfAnyKindAreOfferedButNoArea)
{
    GMP::Polyline2DC oPlan;
    oPlan.AddSegment(GMP::LineC(GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 1, 0)));
    GMP::Polyline3DC oSpatial;
    oSpatial.AddSegment(GMP::LineC(GMP::Point3DC(0, 0, 1), GMP::Point3DC(1, 1, 2)));
    GMP::Area2DC oArea;
    const ODM::DbObjectC oPlanRef = Store(L"Plan", &oPlan);
    Store(L"Spatial", &oSpatial);
    Store(L"Bare", nullptr);
    Store(L"Area", &oArea);
    // The choice is built after the features are stored, so its list can hold them.
    ABL::DataManagementLineCtrlC oChoice(&m_oJob, 1);
    std::vector<std::wstring> vecOffered;
    for (size_t n = 0; n < oChoice.GetComboBoxInputCtrl()->GetItemCount(); ++n)
        vecOffered.push_back(oChoice.GetComboBoxInputCtrl()->GetEntryText(n).Std());
    // The lines come in the order they were stored, with Area dropped from the end.
    EXPECT_EQ((std::vector<std::wstring>{L"Plan", L"Spatial", L"Bare"}), vecOffered);

    LineChoiceCounterC oCounter;
    // The counter is attached after the list is filled, so it sees the two selections below and
    // nothing earlier.
    oChoice.GetSubject().Attach(&oCounter);
    // An area cannot be chosen by its name either, although the job has a feature called that.
    EXPECT_FALSE(oChoice.SelectFeatureId(StringC(L"Area")));
    EXPECT_TRUE(oChoice.SelectFeatureId(StringC(L"Plan")));
    // One event for two attempts: the refused Area sends none, the accepted Plan sends one.
    EXPECT_EQ(std::vector<long>{GUI::BaseCtrlC::EVT_ChoiceChanged}, oCounter.m_vlEvents);
    ODM::DbObjectC oChosen;
    ASSERT_TRUE(oChoice.GetSelectedFeatureRef(oChosen));
    EXPECT_EQ(oPlanRef.GetId(), oChosen.GetId());
}

// A null job is allowed. The list is then empty, and asking for the selection returns false and
// leaves the reference null.
TEST_F(LineChoiceTest, WithoutAJobNothingIsOfferedOrChosen)
{
    ABL::DataManagementLineCtrlC oChoice(nullptr, 1);
    EXPECT_EQ(0u, oChoice.GetComboBoxInputCtrl()->GetItemCount());
    ODM::DbObjectC oChosen;
    EXPECT_FALSE(oChoice.GetSelectedFeatureRef(oChosen));
    EXPECT_TRUE(oChosen.IsNull());
}
} // namespace
