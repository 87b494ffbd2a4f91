/*
 * Keeps one process-wide table of flags and mirrors it in a configuration archive. Access goes
 * through Table(), which loads on first use, while Load() itself works on Storage() and so does
 * not call itself again. Changes stay in memory until Save().
 */
#include "CV_SlopeTypeSelection.h"

#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbApplicationC.h"

#include <array>

namespace CV
{
namespace
{
struct TableS
{
    // All false until Load() fills it, so these values mean nothing while bLoaded is false.
    std::array<bool, SlopeTypeSelectionC::METHOD_COUNT> abOffered{};
    bool bLoaded = false;
};

TableS& Storage()
{
    static TableS s_oTable;
    return s_oTable;
}

// The table, read on first use.
TableS& Table()
{
    if (!Storage().bLoaded)
    {
        SlopeTypeSelectionC::Load();
    }
    return Storage();
}

bool IsMethod(long lMethod)
{
    return lMethod >= 0 && lMethod < SlopeTypeSelectionC::METHOD_COUNT;
}
} // namespace

void SlopeTypeSelectionC::Load()
{
    // Set before reading, so a missing or damaged archive is not tried again at the next access.
    Storage().bLoaded = true;
    std::array<bool, METHOD_COUNT>& abOffered = Storage().abOffered;
    abOffered.fill(true);
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET_SlopeTypes);
    unsigned long ulVersion = 0;
    if (oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion) && ulVersion == SLOPE_TYPES_VERSION)
    {
        // A damaged archive offers every method, as a missing one does.
        std::array<bool, METHOD_COUNT> abRead{};
        bool bRead = true;
        for (bool& bOffered : abRead)
        {
            // After the first failed read no more are tried. If the third flag fails, the two
            // already read are dropped with abRead and all six methods stay offered.
            bRead = bRead && oArchive.ReadBool(bOffered);
        }
        if (bRead)
        {
            abOffered = abRead;
        }
    }
    oArchive.Close();
}

bool SlopeTypeSelectionC::Save()
{
    // Fetched before the archive is opened for writing: a first use here still has to read the old
    // contents.
    const std::array<bool, METHOD_COUNT>& abOffered = Table().abOffered;
    ConfigSetArchiveC oArchive;
    if (!oArchive.Open(ODM::DbApplicationC::AT_Corvane, CFG_SET_SlopeTypes, ConfigSetArchiveC::MODE_Write))
    {
        return false;
    }
    oArchive.SetVersionNumber(SLOPE_TYPES_VERSION);
    bool bWritten = true;
    for (const bool bOffered : abOffered)
    {
        bWritten = bWritten && oArchive.WriteBool(bOffered);
    }
    const bool bSaved = bWritten && oArchive.Save();
    oArchive.Close();
    return bSaved;
}

bool SlopeTypeSelectionC::IsOffered(long lMethod)
{
    // The range test comes first and guards the array index.
    return IsMethod(lMethod) && Table().abOffered[static_cast<size_t>(lMethod)];
}

void SlopeTypeSelectionC::SetOffered(long lMethod, bool bOffered)
{
    if (IsMethod(lMethod))
    {
        Table().abOffered[static_cast<size_t>(lMethod)] = bOffered;
    }
}

long SlopeTypeSelectionC::GetFirstOffered()
{
    for (long lMethod = 0; lMethod < METHOD_COUNT; ++lMethod)
    {
        if (IsOffered(lMethod))
        {
            return lMethod;
        }
    }
    SetOffered(0, true);
    return 0;
}
} // namespace CV
