#pragma once
#include "Common/StringC.h"

namespace ABL
{
class BullsEyeDrawCtrlC;
}

namespace CV
{
class RoadConfigModelC;
class SetoutModelC;

// The steps the road bull's-eyes of both sensor builds share, each on the framework's
// bull's-eye control. An item that cannot be read is asserted with its own text and the
// value read so far is used.

// The display set-up of a new bull's-eye: by the screen's orientation, without tolerance
// differences, on the automatic range.
void SetUpBullsEyeDisplay(ABL::BullsEyeDrawCtrlC& oControl);
// The active road configuration on the control: tolerances, the orientation mode that the
// build's orientation item names (its mapping gives -1 for a type the sensor does not
// offer, asserted, and the rest stays) and the half-metre option.
void ApplyBullsEyeConfiguration(ABL::BullsEyeDrawCtrlC& oControl, long lOrientationItem, int (*pfnModeOf)(short),
                                const char* pszOrientationAssertion);
// The tolerance areas (both off with the quality check off; heights counted the other
// way round from the configuration) and the polar display of the stake mode.
void ApplyBullsEyeTolerances(ABL::BullsEyeDrawCtrlC& oControl, const RoadConfigModelC& oCfg);
// The reference point of orientation mode 4 (items 85/86, no height), named by the
// orientation of the configuration item given: the known or the last point, else none.
void SetBullsEyeReferencePoint(ABL::BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel,
                               const RoadConfigModelC& oCfg, long lOrientationItem, const char* pszAssertion);
// The segment of the active method's current element as the alignment of mode 5; false
// (asserted) without an active set-out method.
bool SetBullsEyeAlignment(ABL::BullsEyeDrawCtrlC& oControl);
// Without a measured position (items 96/97) the control shows no points and no
// differences: true then, and the caller paints it so.
bool ClearBullsEyeWithoutPosition(ABL::BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel);
// The design against the measured position in the control's orientation mode: the points,
// mode 5's display and the along/across differences.
void SetBullsEyeDesign(ABL::BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel, const RoadConfigModelC& oCfg);
// The measured point (items 96/97, 98 when valid) and the design point of the mode, with
// the design height from the measured height and the cut or fill.
void SetBullsEyePoints(ABL::BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel, int nMode);
// Mode 5: the chainage and offset differences, turned round while staking against the
// chainage direction.
void SetBullsEyeAlignmentDisplay(ABL::BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel);
// The differences the along/across tolerance tests, by the quality check's type.
void SetBullsEyeAlongAcrossDeltas(ABL::BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel,
                                  const RoadConfigModelC& oCfg, int nMode);
} // namespace CV
