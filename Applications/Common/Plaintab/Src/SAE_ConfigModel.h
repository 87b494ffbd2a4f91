#pragma once
#include "ABL/AppConfigModelC.h"

namespace SAE
{
// The delimiter between the fields of a line.
enum DelimiterE : short
{
    DLT_Comma = 0,
    DLT_Space = 1,
    DLT_Tab = 2,
    DLT_SemiColon = 3
};

// What a column of the file holds.
enum PointDataE : short
{
    PTD_None = 0,
    PTD_PointID = 1,
    PTD_Easting = 2,
    PTD_Northing = 3,
    PTD_Elevation = 4,
    PTD_Code = 5,
    PTD_Description = 6,
    PTD_Attribute1 = 7,
    PTD_Attribute2 = 8,
    PTD_Attribute3 = 9,
    PTD_Attribute4 = 10,
    PTD_Linework = 11,
    PTD_PointInfo = 12,
    PTD_CodeAndPointInfo = 13
};

// What each line of the ASCII export holds: the delimiter and the contents of the eight
// columns, kept in the application's configuration set.
class ConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr long APPL_TYPE = 14055;
    static constexpr unsigned long ARCHIVE_NUMBER = 2;
    static constexpr unsigned long ARCHIVE_VERSION = 1;
    static constexpr int COLUMN_COUNT = 8;

    ConfigModelC();

    void SetDefaults();
    // A set that does not load or carries another version gives the defaults.
    void Load();
    void Save();

    short m_nDelimiter = DLT_Comma;
    short m_anColumns[COLUMN_COUNT] = {};
};
} // namespace SAE
