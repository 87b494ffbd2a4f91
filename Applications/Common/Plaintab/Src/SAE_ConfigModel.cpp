/*
 * Holds the export's settings and moves them to and from the configuration archive. The record is
 * a plain run of shorts, the delimiter first and then the columns in order, so Load and Save must
 * keep the same sequence. The constructor sets the defaults, which gives a later Load valid values
 * to fall back on.
 */
#include "SAE_ConfigModel.h"

#include "Common/ConfigSetArchiveC.h"

namespace SAE
{
namespace
{
constexpr unsigned long CONFIG_SET = 2;
constexpr unsigned long TOK_Title = 2;
constexpr short DEFAULT_COLUMNS[ConfigModelC::COLUMN_COUNT] = {PTD_PointID, PTD_Easting, PTD_Northing, PTD_Elevation,
                                                               PTD_None,    PTD_None,    PTD_None,     PTD_None};
} // namespace

ConfigModelC::ConfigModelC()
{
    SetConfigNumber(CONFIG_SET);
    SetVersionNumber(ARCHIVE_VERSION);
    SetApplType(APPL_TYPE);
    SetName(StringC(APPL_TYPE, TOK_Title));
    SetDefaults();
}

void ConfigModelC::SetDefaults()
{
    m_nDelimiter = DLT_Comma;
    for (int n = 0; n < COLUMN_COUNT; ++n)
    {
        m_anColumns[n] = DEFAULT_COLUMNS[n];
    }
}

void ConfigModelC::Load()
{
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER);
    unsigned long ulVersion = 0;
    // Only a version that was read and differs is rejected; an open archive that yields no version
    // is still read.
    const bool bVersion = oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion);
    if (!oArchive.IsOpen() || (bVersion && ulVersion != ARCHIVE_VERSION))
    {
        SetDefaults();
        return;
    }
    // A short record leaves the values it lacks as they were.
    if (oArchive.ReadShort(m_nDelimiter))
    {
        for (short& nColumn : m_anColumns)
        {
            if (!oArchive.ReadShort(nColumn))
            {
                // With the delimiter and three columns in the record, columns 1 to 3 are replaced
                // and 4 to 8 keep their values.
                break;
            }
        }
    }
}

void ConfigModelC::Save()
{
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(ARCHIVE_VERSION);
    oArchive.WriteShort(m_nDelimiter);
    for (const short nColumn : m_anColumns)
    {
        oArchive.WriteShort(nColumn);
    }
    // A store the medium refuses shows its cause in the settings' error box.
    oArchive.Store();
}
} // namespace SAE
