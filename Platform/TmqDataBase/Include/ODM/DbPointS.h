#pragma once
#include "Common/StringC.h"
#include "ODM/DbUndefined.h"

#include <cstddef>
#include <string_view>

namespace ODM
{
// Bits of a point's flags word. Bit 0 marks a removed point; the other bits belong to
// the applications that set them and are kept as they are.
enum DbPointFlagsE : unsigned long
{
    PF_Removed = 0x01
};

// The longest point id and code a job keeps, in characters.
constexpr size_t DB_MAX_POINT_ID_CHARS = 16;
constexpr size_t DB_MAX_POINT_CODE_CHARS = 32;

// One job point as stored: identity, position and bookkeeping.
struct DbPointS
{
    StringC m_strId;                       // the point id the surveyor sees
    unsigned long m_ulUniqueId = 0;        // given by the job when the point is stored
    unsigned long m_ulFlags = 0;
    short m_nPointClass = 0;
    double m_dEast = 0.0;
    double m_dNorth = 0.0;
    double m_dHeight = DB_UNDEFINED_DOUBLE;  // DB_UNDEFINED_DOUBLE: no height
    short m_nDimension = 3;
    short m_nCoordSystemKind = 0;
    short m_nDatumKind = 0;
    short m_nHeightKind = 0;
    double m_dCreated = 0.0;   // 0: the job's clock at storing
    double m_dModified = 0.0;  // 0: the job's clock at storing
    StringC m_strCode;
    StringC m_strAnnotation;
};

// What a writer of many thousands of points takes of each straight into its output: a
// job point's id, place, kinds and texts as the job holds them, the texts the stored UTF-8
// rather than widened, without the point's class, times, datum and height kinds. The texts
// are the read's own and hold only while the row is handed over.
struct DbPointRowS
{
    unsigned long m_ulUniqueId = 0;
    std::string_view m_strId;
    double m_dEast = 0.0;
    double m_dNorth = 0.0;
    double m_dHeight = DB_UNDEFINED_DOUBLE;
    short m_nDimension = 3;
    short m_nCoordSystemKind = 0;
    unsigned long m_ulFlags = 0;
    std::string_view m_strCode;
    std::string_view m_strAnnotation;
};

// Criteria of a point query. Empty criteria select every point not removed, in the
// order of the unique ids.
struct DbPointFilterS
{
    enum SortE { SORT_UniqueId = 0, SORT_NewestFirst = 1, SORT_Nearest = 2 };

    StringC m_strId;               // empty: any; ending in '*': the ids that begin with the rest
    short m_nPointClass = -1;      // -1: any
    short m_nExceptClass = -1;     // a class the points are not of; -1: none
    unsigned long m_ulFlagsUnset = 0;  // flags none of which the points carry; 0: any
    double m_dFrom = 0.0;          // creation time window; 0: open
    double m_dTo = 0.0;
    bool m_bIncludeRemoved = false;
    SortE m_eSort = SORT_UniqueId;
    double m_dEast = 0.0;          // the position of SORT_Nearest
    double m_dNorth = 0.0;
    unsigned long m_ulMaxCount = 0;  // 0: all
};
} // namespace ODM
