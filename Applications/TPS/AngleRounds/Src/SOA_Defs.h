#pragma once
// The kinds and limits the sets model, its configuration and their users share. The
// values are stored in configurations and passed between controllers: they are fixed.

namespace SOA
{
constexpr long APPL_TYPE = 10090;
constexpr unsigned short unMAX_TARGETS = 200;
constexpr unsigned short unMAX_SETS = 200;

enum ListKindE : int
{
    LIST_Target = 0,
    LIST_Set = 1
};
enum TargetCountKindE : int
{
    TK_All = 0,
    TK_AngleUsed = 1,
    TK_DistUsed = 2,
    TK_NoDist = 3,
    TK_AngleAndDistUsed = 4
};
enum SetCountKindE : int
{
    SK_All = 0,
    SK_AngleUsed = 1,
    SK_DistUsed = 2
};
enum ObservationKindE : int
{
    OBS_HorizAngle = 1,
    OBS_VertAngle = 2,
    OBS_SlopeDist = 4,
    OBS_HorizDist = 8
};
enum CompletionE : unsigned long
{
    MCS_FaceOneMissing = 1,
    MCS_FaceTwoMissing = 2
};
enum CalcE : int
{
    CALC_Angle = 1,
    CALC_Distance = 2
};
enum MeasMethodE : int
{
    MM_A1A2B2B1 = 0,
    MM_A1A2B1B2 = 1,
    MM_A1B1A2B2 = 2,
    MM_A1B1B2A2 = 3,
    MM_A1B1C1D1 = 4,
    MM_NONE = 5
};
enum StopForE : int
{
    SF_AllMessages = 0,
    SF_TolExceedOnly = 1,
    SF_Never = 2
};
enum ReMeasureE : int
{
    RM_Never = 0,
    RM_Automatic = 1,
    RM_Manual = 2
};
enum TimeOutE : int
{
    TO_NoTimeOut = 0,
    TO_1sec = 1,
    TO_5sec = 2,
    TO_10sec = 3,
    TO_60sec = 4
};
} // namespace SOA
