#pragma once

namespace SXS
{
constexpr unsigned char MAX_NUM_OF_TEMPLATES = 50;
constexpr unsigned char MAX_NUM_OF_ELEMENTS_IN_TEMPLATE = 50;
// An index or count that is not set.
constexpr unsigned char SXS_NONE = 0xff;

// Results of every template operation.
enum SxsResultE : int
{
    Sxs_Ok = 0,
    Sxs_EmptyTemplate = 1,
    Sxs_Error = 2,
    Sxs_NoDatabase = 3,
    Sxs_NotFound = 5,
    Sxs_OutOfRange = 6
};

// When a free code is recorded: before or after the measured point.
enum CodingRecCodeE : int
{
    CRC_Undefined = 0,
    CRC_BeforeMeas = 1,
    CRC_AfterMeas = 2
};

// The code types the template editing offers, mapped from the job's code types.
enum SxsCodeTypeE : int
{
    SCT_Undefined = 0,
    SCT_FreeCode = 1,
    SCT_ThematicCodes = 2
};

// The job database's code types an element records.
constexpr long DB_CODE_None = 0;
constexpr long DB_CODE_Free = 2;
constexpr long DB_CODE_Point = 3;

// Walk settings of the configuration.
enum SurveyMethodE : long
{
    SMT_Alternating = 1,
    SMT_SameDirection = 2
};
enum SurveyDirectionE : long
{
    SDR_FirstToLast = 1,
    SDR_LastToFirst = 2
};

// Common text of the no-code placeholder.
constexpr unsigned long TXT_NoCode = 5544;
} // namespace SXS
