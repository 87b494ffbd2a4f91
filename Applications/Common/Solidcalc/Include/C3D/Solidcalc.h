#pragma once
// Everything an outside program needs to use Solidcalc.
#include "C3D/C3D_Params.h"
#include "C3D/C3D_Results.h"
#include "C3D/CloudC.h"
#include "C3D/ProgressStateC.h"
#include "C3D/SolidcalcC.h"
#include "C3D/SolidcalcEntry.h"
#include "C3D/SurfaceC.h"
#include "C3D/SurfaceConstrainC.h"
