#pragma once
#include <vector>
#include "Common/StringC.h"
#include "SUV_Surface.h"

namespace GUI
{
class ComboBoxDynCtrlC;
} // namespace GUI

namespace SUV
{
// The surfaces of the measuring job and the current one, which the tasks work on, with the
// name of the surface last worked on that the application keeps in its settings.
class SurfaceManagerC
{
public:
    SurfaceManagerC();
    SurfaceManagerC(const SurfaceManagerC&) = delete;
    SurfaceManagerC& operator=(const SurfaceManagerC&) = delete;
    virtual ~SurfaceManagerC();

    short GetNoSurfaces() const { return static_cast<short>(m_vecSurfaces.size()); }
    // Null, respectively -1, while there are no surfaces.
    SurfaceC* GetCurrentSurface() const;
    short GetCurrentSurfaceIndex() const;
    // The set must not be empty.
    void SelectLastSurface();
    // A negative index selects the first surface; the index must be below GetNoSurfaces.
    void SelectSurfaceByIndex(short nIndex);
    bool SetCurrentSurface(const StringC& strName);
    // The first surface of that name in any letter case; -1 when none.
    short FindSurfaceIndex(const StringC& strName) const;
    const StringC& GetLastSurfaceName() const { return m_strLastSurfaceName; }
    // A task starts on the surface named last, else on the last of the set; nothing changes
    // without surfaces.
    void SelectTaskSurface();
    void SetLastSurfaceName(const StringC& strName) { m_strLastSurfaceName = strName; }
    // Each item's id is the surface's index, also when surfaces before it are left out.
    void FillSurfaceList(GUI::ComboBoxDynCtrlC* poComboBox, bool bOnlyTriangulated) const;
    // Deletes the surface from the job and the set; the current surface is then another
    // one of the set (the one that took its place, else the new last one).
    bool DeleteSurface(const StringC& strName);
    // The job is not touched.
    void DeleteAllSurfaces();

    // A new surface record in the measuring job and its surface, which becomes current.
    bool AddSurface(const StringC& strName, long lAppVersion, const StringC& strEngineVersion);
    // The set built again from the job's surface records; the current index is kept where
    // the set still has it, else the last surface is current.
    void LoadSurfaces();

private:
    void SelectIndex(size_t nIndex);

    StringC m_strLastSurfaceName;
    std::vector<SurfaceC*> m_vecSurfaces;
    std::vector<SurfaceC*>::iterator m_itCurrent;
};
} // namespace SUV
