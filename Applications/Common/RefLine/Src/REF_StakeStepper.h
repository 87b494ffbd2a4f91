#pragma once
#include "REF_LineComputations.h"

namespace REF
{
class RefLineModelC;

// What one step tells its caller: the classes of the next special point ahead and its
// distance from the point reached ({1, 1, 0} when there is none).
struct StakeStepS
{
    long lHzType;
    long lVtType;
    double dDistance;
};

// The design point one increment on along the line (back with StakeStepBackward), in the
// direction of use, stopping earlier at the special points the settings ask for: element
// joints, arc middles and centres, the ends, the corners of an offset line and the
// vertical alignment's tangent points and high and low points. The point reached gets its
// class in the model.
void StakeStepForward(RefLineModelC* poModel, StakeStepS* poStep);
void StakeStepBackward(RefLineModelC* poModel, StakeStepS* poStep);
void StakeStep(RefLineModelC* poModel, bool bForward, StakeStepS* poStep);
// The classes of the place at a distance from the line's stored start (on a straight, an
// arc, a parabola; 2 where no element lies), and an arc's radius (1e6 elsewhere).
void ClassifyLinePosition(RefLineModelC* poModel, double dLineDistance, long* plHzType, long* plVtType,
                          double* pdRadius);
// The model's line as stored; null when it cannot be loaded. The model keeps it for the
// next call on the same line of the same job.
LinePtrT LoadModelLine(RefLineModelC* poModel);
} // namespace REF
