/*
 * Keeps the surfaces of the job and a current one among them. m_vecSurfaces owns the surfaces
 * through raw pointers and m_itCurrent is an iterator into it, so a change of the vector must be
 * followed by a new selection. Adding, loading and deleting go through the job, and adding and
 * deleting change the list only after the job's part has succeeded.
 */
#include "SUV_SurfaceManager.h"
#include <algorithm>
#include <memory>
#include "GUI/BusyIndicatorC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "SUV_JobLayout.h"
#include "SUV_JobOperation.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "UTL/Report.h"

namespace SUV
{
SurfaceManagerC::SurfaceManagerC() : m_itCurrent(m_vecSurfaces.begin()) {}

SurfaceManagerC::~SurfaceManagerC() { DeleteAllSurfaces(); }

SurfaceC* SurfaceManagerC::GetCurrentSurface() const
{
    return m_vecSurfaces.empty() ? nullptr : *m_itCurrent;
}

short SurfaceManagerC::GetCurrentSurfaceIndex() const
{
    return m_vecSurfaces.empty() ? static_cast<short>(-1)
                                 : static_cast<short>(m_itCurrent - m_vecSurfaces.begin());
}

// Needs at least one surface, as end() - 1 is undefined for an empty vector.
void SurfaceManagerC::SelectLastSurface() { m_itCurrent = m_vecSurfaces.end() - 1; }

void SurfaceManagerC::SelectTaskSurface()
{
    if (GetNoSurfaces() > 0 && !SetCurrentSurface(m_strLastSurfaceName))
    {
        SelectLastSurface();
    }
}

// A negative index becomes 0. The upper end is not limited, so the caller must pass an index below
// the number of surfaces.
void SurfaceManagerC::SelectSurfaceByIndex(short nIndex)
{
    m_itCurrent = m_vecSurfaces.begin() + std::max<short>(nIndex, 0);
}

// Limits the index to the last surface: 5 with three surfaces selects index 2. With an empty list
// m_itCurrent becomes begin() and must not be dereferenced.
void SurfaceManagerC::SelectIndex(size_t nIndex)
{
    m_itCurrent = m_vecSurfaces.empty()
                      ? m_vecSurfaces.begin()
                      : m_vecSurfaces.begin() + static_cast<long>(std::min(nIndex, m_vecSurfaces.size() - 1));
}

bool SurfaceManagerC::SetCurrentSurface(const StringC& strName)
{
    const short nIndex = FindSurfaceIndex(strName);
    if (nIndex < 0)
    {
        return false;
    }
    SelectSurfaceByIndex(nIndex);
    return true;
}

// Ignores case and returns the first match. The search ends at index 32767, the largest value a
// 16-bit short can return.
short SurfaceManagerC::FindSurfaceIndex(const StringC& strName) const
{
    for (size_t n = 0; n < m_vecSurfaces.size() && n <= 32767; ++n)
    {
        if (m_vecSurfaces[n]->GetName().CompareNoCase(strName) == 0)
        {
            return static_cast<short>(n);
        }
    }
    return -1;
}

void SurfaceManagerC::FillSurfaceList(GUI::ComboBoxDynCtrlC* poComboBox, bool bOnlyTriangulated) const
{
    if (poComboBox == nullptr)
    {
        return;
    }
    poComboBox->RemoveAll();
    short nId = 0;
    for (const SurfaceC* poSurface : m_vecSurfaces)
    {
        if (!bOnlyTriangulated || poSurface->IsTriangulationValid())
        {
            poComboBox->AddItem(poSurface->GetName(), nId);
        }
        // Counts surfaces that are not shown too, so an item's id stays its index in the vector.
        // If the second of three is left out, the ids are 0 and 2.
        ++nId;
    }
}

bool SurfaceManagerC::DeleteSurface(const StringC& strName)
{
    const short nIndex = FindSurfaceIndex(strName);
    if (nIndex < 0 || !m_vecSurfaces[static_cast<size_t>(nIndex)]->DeleteFromJob())
    {
        return false;
    }
    // Read before the erase, which invalidates m_itCurrent. With index 2 current and index 1
    // deleted, the same surface is selected again at index 1.
    const size_t nCurrent = static_cast<size_t>(GetCurrentSurfaceIndex());
    delete m_vecSurfaces[static_cast<size_t>(nIndex)];
    m_vecSurfaces.erase(m_vecSurfaces.begin() + nIndex);
    // The surfaces behind the deleted one moved down one place.
    SelectIndex(nCurrent > static_cast<size_t>(nIndex) ? nCurrent - 1 : nCurrent);
    return true;
}

void SurfaceManagerC::DeleteAllSurfaces()
{
    for (SurfaceC* poSurface : m_vecSurfaces)
    {
        delete poSurface;
    }
    m_vecSurfaces.clear();
    m_itCurrent = m_vecSurfaces.begin();
}

// A null record or a failed LoadFromResult makes the run fail; poSurface then frees the object and
// the list stays as it was.
bool SurfaceManagerC::AddSurface(const StringC& strName, long lAppVersion, const StringC& strEngineVersion)
{
    GUI::BusyIndicatorC oBusy;
    std::unique_ptr<SurfaceC> poSurface;
    const bool bDone = RunInMeasJob(true, [&](ODM::DbDatabaseC& oDatabase) {
        const ODM::DbObjectC oRecord =
            CreateTerravolRecord(oDatabase, JobLayout::SURFACE_APPLICATION_TYPE, lAppVersion);
        if (oRecord.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(oRecord);
        oResults.SetDTMEngineVersion(strEngineVersion);
        oResults.SetSurfaceName(strName);
        oResults.SetNoBoundaryPoints(0);
        oResults.SetNoSurfacePoints(0);
        oResults.SetNoTotalPoints(0);
        oResults.TriangulationIsValid(false);
        poSurface = std::make_unique<SurfaceC>(oRecord);
        return poSurface->LoadFromResult();
    });
    if (!bDone)
    {
        return false;
    }
    m_vecSurfaces.push_back(poSurface.release());
    // push_back may have moved the storage, so the old iterator cannot be kept.
    m_itCurrent = m_vecSurfaces.end() - 1;
    return true;
}

void SurfaceManagerC::LoadSurfaces()
{
    // Remembered as an index, because DeleteAllSurfaces frees the objects and resets the iterator.
    // If fewer surfaces come back, SelectIndex falls back to the last one.
    const size_t nRemembered = m_vecSurfaces.empty() ? 0 : static_cast<size_t>(GetCurrentSurfaceIndex());
    DeleteAllSurfaces();
    // Loading only reads: a medium that cannot be written still shows its surfaces.
    RunInMeasJob(false, [&](ODM::DbDatabaseC& oDatabase) {
        for (const ODM::DbObjectC& oRecord : oDatabase.FindApplications(JobLayout::SURFACE_APPLICATION_TYPE))
        {
            auto poSurface = std::make_unique<SurfaceC>(oRecord);
            poSurface->LoadFromResult();
            poSurface->GetTriangulationResults().LoadFromJob();
            m_vecSurfaces.push_back(poSurface.release());
        }
        return true;
    });
    SelectIndex(nRemembered);
}
} // namespace SUV
