/*
 * Checks the surface manager against a job database: adding, looking up, listing, deleting and
 * reloading surfaces, and the volume that belongs to one. The tests act through the manager and
 * then compare its set in memory with the application records in the job, type 16003 for surfaces
 * and 16004 for volumes. Set-up empties the job of the fixture's own surface, so counts and
 * indices start from zero. Some tests arm a fault first to see that a failed write leaves memory
 * and job in step.
 */
#include <vector>
#include "GUI/ComboBoxDynCtrlC.h"
#include "FullMedium.h"
#include "ODM/DbFaultC.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "SUV_SurfaceAppSettingsAccessor.h"
#include "SUV_SurfaceManager.h"
#include "SUV_VolumeAppResultsAccessor.h"
#include "SurfaceJobFixture.h"

namespace
{
using namespace SUV;

// A manager on the fixture's measuring job, whose own surface object is removed so that
// the job holds only the surfaces the tests make.
class SurfaceManagerTest : public SurfaceJobFixture
{
protected:
    void SetUp() override
    {
        SurfaceJobFixture::SetUp();
        m_poDb->DeleteApplication(m_oSurface);
    }

    // Each surface becomes the current one as it is added, so the last name in the list is current
    // afterwards.
    void AddSurfaces(std::initializer_list<const wchar_t*> lstNames)
    {
        for (const wchar_t* pszName : lstNames)
        {
            ASSERT_TRUE(m_oManager.AddSurface(pszName, 3, L"0.8.9"));
        }
    }

    // Reads each name by selecting its surface and then puts the former selection back, so the
    // current index is unchanged for the caller. Selecting modifies the manager, hence the
    // const_cast in this const method.
    std::vector<StringC> Names() const
    {
        std::vector<StringC> vecNames;
        for (short n = 0; n < m_oManager.GetNoSurfaces(); ++n)
        {
            SurfaceManagerC& oManager = const_cast<SurfaceManagerC&>(m_oManager);
            const short nCurrent = oManager.GetCurrentSurfaceIndex();
            oManager.SelectSurfaceByIndex(n);
            vecNames.push_back(oManager.GetCurrentSurface()->GetName());
            oManager.SelectSurfaceByIndex(nCurrent);
        }
        return vecNames;
    }

    SurfaceManagerC m_oManager;
};

TEST_F(SurfaceManagerTest, AnEmptyManagerHasNoCurrentSurface)
{
    EXPECT_EQ(nullptr, m_oManager.GetCurrentSurface());
    EXPECT_EQ(-1, m_oManager.GetCurrentSurfaceIndex());
    EXPECT_EQ(0, m_oManager.GetNoSurfaces());
    // Loading from a job without surfaces has to end in the same empty state as a new manager.
    m_oManager.LoadSurfaces();
    EXPECT_EQ(0, m_oManager.GetNoSurfaces());
    EXPECT_EQ(nullptr, m_oManager.GetCurrentSurface());
}

TEST_F(SurfaceManagerTest, ANewSurfaceIsCurrentAndItsRecordIsStamped)
{
    AddSurfaces({L"Pile"});
    SurfaceC* poSurface = m_oManager.GetCurrentSurface();
    ASSERT_NE(nullptr, poSurface);
    EXPECT_EQ(StringC(L"Pile"), poSurface->GetName());
    EXPECT_EQ(3, poSurface->GetRecordAttribute());
    EXPECT_FALSE(poSurface->ArePointsChecked());
    EXPECT_EQ(0, poSurface->GetNoTotalPoints());

    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(poSurface->GetResultRef());
    StringC strName;
    oResults.GetSurfaceName(strName);
    EXPECT_EQ(StringC(L"Pile"), strName);
    EXPECT_FALSE(oResults.IsTriangulationValid());
    EXPECT_EQ(0u, oResults.GetNoTotalPoints());
    ODM::DbVariantC oValue;
    // Only the presence of the engine version is checked here, not its value.
    ASSERT_TRUE(oResults.GetField("_S_V_EngineVer", oValue));
    ACS::SurfaceAppSettingsAccessorC oSettings;
    // Settings and results share one record: both accessors are attached to the same reference.
    oSettings.Attach(poSurface->GetResultRef());
    ASSERT_TRUE(oSettings.GetField("_S_V_DTMJobName", oValue));
    EXPECT_EQ(StringC(L"Pile"), StringC(oValue.GetWText()));
    ASSERT_TRUE(oSettings.GetField("_S_V_DTMJobDev", oValue));
    EXPECT_EQ(static_cast<long>(ODM::DEV_LocalMemory), oValue.GetLong());
    ODM::DbApplicationC oApplication;
    ASSERT_TRUE(m_poDb->LoadApplication(poSurface->GetResultRef(), oApplication));
    EXPECT_EQ(StringC(L"Terravol"), oApplication.GetName());
    EXPECT_EQ(16003, oApplication.GetType());
    EXPECT_FALSE(oApplication.GetSystemInfo().IsEmpty());

    // Names are not checked for uniqueness.
    AddSurfaces({L"Pile"});
    // Both surfaces named "Pile" count, and the newer one at index 1 is current.
    EXPECT_EQ(2, m_oManager.GetNoSurfaces());
    EXPECT_EQ(1, m_oManager.GetCurrentSurfaceIndex());
}

TEST_F(SurfaceManagerTest, LookupsIgnoreLetterCaseAndTakeTheFirstMatch)
{
    AddSurfaces({L"Pile", L"PILE", L"Pit"});
    // "Pile" at 0 and "PILE" at 1 both match without regard to case, so even the exact spelling of
    // the second one yields 0.
    EXPECT_EQ(0, m_oManager.FindSurfaceIndex(L"pile"));
    EXPECT_EQ(0, m_oManager.FindSurfaceIndex(L"PILE"));
    EXPECT_EQ(-1, m_oManager.FindSurfaceIndex(L"Heap"));
    EXPECT_TRUE(m_oManager.SetCurrentSurface(L"pit"));
    EXPECT_EQ(2, m_oManager.GetCurrentSurfaceIndex());
    // A name that is not found leaves the selection where it was, here on index 2.
    EXPECT_FALSE(m_oManager.SetCurrentSurface(L"Heap"));
    EXPECT_EQ(2, m_oManager.GetCurrentSurfaceIndex());
    // An index below the range is not refused but ends on the first surface, so the selection
    // moves from 2 to 0.
    m_oManager.SelectSurfaceByIndex(-5);
    EXPECT_EQ(0, m_oManager.GetCurrentSurfaceIndex());
    m_oManager.SelectLastSurface();
    EXPECT_EQ(2, m_oManager.GetCurrentSurfaceIndex());
}

TEST_F(SurfaceManagerTest, TheListIdsAreTheSurfaceIndicesAlsoWhenSurfacesAreLeftOut)
{
    AddSurfaces({L"A", L"B", L"C"});
    m_oManager.SelectSurfaceByIndex(0);
    m_oManager.GetCurrentSurface()->SetTriangulationIsValid(true);
    m_oManager.SelectSurfaceByIndex(2);
    m_oManager.GetCurrentSurface()->SetTriangulationIsValid(true);
    GUI::ComboBoxDynCtrlC oBox;
    // An entry from before the fill, which must be gone afterwards: the count below is 2, not 3.
    oBox.AddItem(L"stale", 7);
    // With true only surfaces with a valid triangulation are listed, so B drops out. C is then the
    // second entry but keeps id 2, which means an id can be used directly as a surface index.
    m_oManager.FillSurfaceList(&oBox, true);
    ASSERT_EQ(2u, oBox.GetItemCount());
    EXPECT_EQ(0, oBox.GetItemId(0));
    EXPECT_EQ(2, oBox.GetItemId(1));
    EXPECT_EQ(StringC(L"C"), oBox.GetEntryText(1));
    m_oManager.FillSurfaceList(&oBox, false);
    EXPECT_EQ(3u, oBox.GetItemCount());
    // A missing box is tolerated; the call only has to return.
    m_oManager.FillSurfaceList(nullptr, false);
}

TEST_F(SurfaceManagerTest, DeletingLeavesACurrentSurfaceOfTheSet)
{
    struct CaseS
    {
        short nCurrent;
        const wchar_t* pszDeleted;
        const wchar_t* pszCurrentAfter;
    };
    // The current surface is followed by identity where it survives. Deleting A while C is current
    // at index 2 leaves B and C, so the index has to drop to 1 for C to stay current. Deleting B
    // while it is current at index 1 leaves A and C, and index 1 now means C.
    const CaseS aCases[] = {
        {2, L"C", L"B"}, // the current last one: the new last one
        {1, L"B", L"C"}, // the current one: the one that took its place
        {2, L"A", L"C"}, // one before the current one: the current one stays
        {0, L"C", L"A"}, // one behind it: it stays
    };
    for (const CaseS& oCase : aCases)
    {
        m_oManager.DeleteAllSurfaces();
        // Records still in the job after the set is emptied are deleted too, because the check at
        // the end of each case counts all records of the type.
        for (const ODM::DbObjectC& oRecord : m_poDb->FindApplications(16003))
        {
            m_poDb->DeleteApplication(oRecord);
        }
        AddSurfaces({L"A", L"B", L"C"});
        m_oManager.SelectSurfaceByIndex(oCase.nCurrent);
        ASSERT_TRUE(m_oManager.DeleteSurface(oCase.pszDeleted));
        EXPECT_EQ(2, m_oManager.GetNoSurfaces());
        ASSERT_NE(nullptr, m_oManager.GetCurrentSurface()) << oCase.pszDeleted;
        EXPECT_EQ(StringC(oCase.pszCurrentAfter), m_oManager.GetCurrentSurface()->GetName()) << oCase.pszDeleted;
        EXPECT_EQ(2u, m_poDb->FindApplications(16003).size());
    }
    // The last case deleted C, so A and B are what is left; without them there is no current
    // surface.
    ASSERT_TRUE(m_oManager.DeleteSurface(L"A"));
    ASSERT_TRUE(m_oManager.DeleteSurface(L"B"));
    EXPECT_EQ(nullptr, m_oManager.GetCurrentSurface());
    EXPECT_FALSE(m_oManager.DeleteSurface(L"Heap"));
}

TEST_F(SurfaceManagerTest, AFailedDeletionKeepsTheSurface)
{
    AddSurfaces({L"A", L"B"});
    // The job refuses to delete the record, so the surface must stay in the set as well; otherwise
    // it would come back with the next load.
    ODM::DbFaultC::FailAt("DeleteApplication");
    EXPECT_FALSE(m_oManager.DeleteSurface(L"A"));
    EXPECT_EQ(2, m_oManager.GetNoSurfaces());
    EXPECT_EQ(2u, m_poDb->FindApplications(16003).size());
}

TEST_F(SurfaceManagerTest, LoadingRebuildsTheSetInJobOrderAndKeepsTheCurrentIndex)
{
    AddSurfaces({L"A", L"B", L"C"});
    m_oManager.SelectSurfaceByIndex(1);
    // Two statistics are set and the 3D area is not. After the reload the first two come back from
    // the record, and the missing one reads as 0.0.
    m_oManager.GetCurrentSurface()->GetTriangulationResults().SetNoTriangles(12);
    m_oManager.GetCurrentSurface()->GetTriangulationResults().SetArea2D(250.5);
    m_oManager.LoadSurfaces();
    EXPECT_EQ((std::vector<StringC>{L"A", L"B", L"C"}), Names());
    EXPECT_EQ(1, m_oManager.GetCurrentSurfaceIndex());
    EXPECT_EQ(12, m_oManager.GetCurrentSurface()->GetTriangulationResults().GetNoTriangles());
    EXPECT_EQ(250.5, m_oManager.GetCurrentSurface()->GetTriangulationResults().GetArea2D());
    EXPECT_EQ(0.0, m_oManager.GetCurrentSurface()->GetTriangulationResults().GetArea3D());

    // A remembered index beyond the surfaces loaded ends on the last one.
    m_oManager.SelectSurfaceByIndex(2);
    // A second manager on the same job adds a fourth record that m_oManager does not know about.
    SurfaceManagerC oOther;
    oOther.AddSurface(L"D", 3, L"0.8.9");
    for (const ODM::DbObjectC& oRecord : m_poDb->FindApplications(16003))
    {
        // The first record is never deleted, so front() names the same one in each round. Of the
        // four records one remains, and the remembered index 2 has to fall back to 0.
        if (!(oRecord == m_poDb->FindApplications(16003).front()))
        {
            m_poDb->DeleteApplication(oRecord);
        }
    }
    m_oManager.LoadSurfaces();
    EXPECT_EQ(1, m_oManager.GetNoSurfaces());
    EXPECT_EQ(0, m_oManager.GetCurrentSurfaceIndex());

    // On a medium that cannot be written the surfaces are read all the same: loading writes
    // nothing.
    FullMedium::Fill("SetField");
    m_oManager.LoadSurfaces();
    ODM::DbFaultC::Clear();
    EXPECT_EQ(1, m_oManager.GetNoSurfaces());
}

TEST_F(SurfaceManagerTest, AFailedCreationAddsNoSurfaceAndLeavesNoRecord)
{
    // Fields can be written only once the application object exists, so the fault leaves a
    // half-made record, which AddSurface has to take away again.
    ODM::DbFaultC::FailAt("SetField", 3);
    EXPECT_FALSE(m_oManager.AddSurface(L"Pile", 3, L"0.8.9"));
    EXPECT_EQ(0, m_oManager.GetNoSurfaces());
    EXPECT_TRUE(m_poDb->FindApplications(16003).empty());
}

TEST_F(SurfaceManagerTest, StatisticsWithoutARecordKeepTheirValuesAsTheirWritesAllow)
{
    // An empty reference gives the statistics no record to write to. The setters differ in that
    // case: the area keeps the new 5.0 in memory, while the triangle count stays 0.
    TriangulationStatsC oStats{ODM::DbObjectC()};
    oStats.SetArea2D(5.0);
    oStats.SetNoTriangles(4);
    EXPECT_EQ(5.0, oStats.GetArea2D());
    EXPECT_EQ(0, oStats.GetNoTriangles());
    EXPECT_EQ(2u, UTL::GetAssertionCount());
}

TEST_F(SurfaceManagerTest, AVolumeHasARecordOfItsOwnCarryingTheSurfaceAttribute)
{
    AddSurfaces({L"Pile"});
    SurfaceC* poSurface = m_oManager.GetCurrentSurface();
    VolumeC* poVolume = poSurface->GetVolume();
    ASSERT_NE(nullptr, poVolume);
    // The volume is made once and then handed out again, so asking twice does not add a second
    // record.
    EXPECT_EQ(poVolume, poSurface->GetVolume());
    poVolume->SetReferenceHeight(12.5);
    poVolume->GetResults()->SetVolumeTotal(99.0);
    ODM::DbApplicationC oApplication;
    ASSERT_TRUE(m_poDb->LoadApplication(poVolume->GetRecordRef(), oApplication));
    EXPECT_EQ(16004, oApplication.GetType());
    // The flags are the 3 that AddSurfaces passed as the surface's record attribute.
    EXPECT_EQ(3u, oApplication.GetFlags());
    ACS::VolumeAppResultsAccessorC oResults;
    oResults.Attach(poVolume->GetRecordRef());
    ODM::DbVariantC oValue;
    // The volume names its surface by text, not by a reference to the surface's record.
    ASSERT_TRUE(oResults.GetField("_S_V_Surface1", oValue));
    EXPECT_EQ(StringC(L"Pile"), StringC(oValue.GetWText()));
    ASSERT_TRUE(oResults.GetField("_S_V_RefHeight", oValue));
    EXPECT_EQ(12.5, oValue.GetDouble());
    ASSERT_TRUE(oResults.GetField("_S_V_VolumeTotal", oValue));
    EXPECT_EQ(99.0, oValue.GetDouble());

    // Copied before the new volume is made, so the comparison does not have to go through poVolume
    // afterwards.
    const ODM::DbObjectC oFirst = poVolume->GetRecordRef();
    VolumeC* poNew = poSurface->CreateVolume();
    EXPECT_FALSE(oFirst == poNew->GetRecordRef());
    // CreateVolume makes a further record and leaves the earlier one in the job.
    EXPECT_EQ(2u, m_poDb->FindApplications(16004).size());
}
} // namespace
