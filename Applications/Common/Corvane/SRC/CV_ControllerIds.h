#pragma once
#include "GUI/AppBaseC.h"

namespace CV
{
// Controller ids of the road application's screens.
enum ControllerIdE : long
{
    CTL_ID_ROAD_TABBED = 2000,
    CTL_ID_CONFIGURATION = 2001,
    CTL_ID_METHODS_CONFIG = 2014,
    CTL_ID_DEFINE = 2018,
    CTL_ID_DEFINE_2ND_PANEL = 2019,
    CTL_ID_EDIT_VIEW_DATA = 2021,
    CTL_ID_VIEW_DATA = 2023,
    CTL_ID_VIEW_DATA_SEG = 2024,
    CTL_ID_JOB_SELECTION = 2026,
    CTL_ID_DEFINE_WORK = 2028,
    CTL_ID_SLOPE_STAKEOUT_SETTINGS = 2029,
    CTL_ID_SLOPE_STAKEOUT_TYPESEL = 2030,
    CTL_ID_SHIFT = 2031,
    CTL_ID_TASK_MGMT = 2032,
    CTL_ID_SAVE_TASK = 2033,
    CTL_ID_UPDATE_TASK = 2034
};

// The framework's exit codes, as the road code names them.
using GUI::EC_KEY_CONT;
using GUI::EC_KEY_ESC;
using GUI::EC_KEY_QUIT;

// Dialog ids (and panel ids) of the road application's pages.
enum DialogIdE : long
{
    DLG_RC_Graphics = 2,
    DLG_RC_Design = 3,
    DLG_RC_QualityControl = 4,
    DLG_RC_TPS = 5,
    DLG_RC_Info = 7,
    DLG_TaskMgmt = 28,
    DLG_MC_Methods = 31,
    DLG_Define = 32,
    DLG_JobSelection = 50,
    DLG_DefineWork = 52,
    DLG_SlopeStakeoutMethods = 54,
    DLG_SlopeStakeoutTypes = 55,
    DLG_Shift = 56,
    DLG_DefineManualSlopeHingeOff = 53,
    DLG_ShiftHoriz = 57,
    DLG_ShiftVert = 58,
    DLG_SaveTask = 59,
    DLG_UpdateTask = 60
};
} // namespace CV
