/*
 * Keeps the last used line and arc methods in a settings archive, as two longs under a version
 * number. Load must read them in the order in which Store writes them, line before arc.
 */
#include "STO_ManageReferenceConfigSet.h"

#include "Common/ConfigSetArchiveC.h"

namespace STO
{
void ManageReferenceConfigSetC::Load()
{
    *this = ManageReferenceConfigSetC();
    ConfigSetArchiveC oArchive;
    if (!oArchive.Open(APPL_TYPE, SET_NUMBER))
        return;
    unsigned long ulVersion = 0;
    if (oArchive.GetVersionNumber(&ulVersion) && ulVersion != GetVersionNo())
        return;
    long lLine = 0;
    long lArc = 0;
    // Both values are read before either is taken, so an archive that yields only the first leaves
    // both defaults, 1 and 2.
    if (oArchive.ReadLong(lLine) && oArchive.ReadLong(lArc))
    {
        m_lLastLineMethod = lLine;
        m_lLastArcMethod = lArc;
    }
}

void ManageReferenceConfigSetC::Store()
{
    ConfigSetArchiveC oArchive(APPL_TYPE, SET_NUMBER, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(GetVersionNo());
    oArchive.WriteLong(m_lLastLineMethod);
    oArchive.WriteLong(m_lLastArcMethod);
    // A store the medium refuses shows its cause in the settings' error box.
    oArchive.Store();
}
} // namespace STO
