#pragma once
#include "Common/StringC.h"
#include "GTK_RowData.h"

#include <cstdint>

namespace CVE
{
// The curve set fitted at a point of intersection (a PI of the plan or a PVI of the
// profile). The sets with transitions come in three families in steps of four: clothoid
// (7-10), cubic parabola (11-14), bloss (15-18), each as arc-transition, transition-arc,
// transition-transition and transition-arc-transition, named in the order of the chainage.
enum PIElementTypeE : std::int32_t
{
    PIE_None = 1,
    PIE_Parabola = 2,
    PIE_Curve = 3,
    PIE_Clothoid = 4,
    PIE_Parabola3 = 5,
    PIE_Bloss = 6,
    PIE_CurveClothoid = 7,
    PIE_ClothoidCurve = 8,
    PIE_ClothoidClothoid = 9,
    PIE_ClothoidCurveClothoid = 10,
    PIE_CurveParabola3 = 11,
    PIE_Parabola3Curve = 12,
    PIE_Parabola3Parabola3 = 13,
    PIE_Parabola3CurveParabola3 = 14,
    PIE_CurveBloss = 15,
    PIE_BlossCurve = 16,
    PIE_BlossBloss = 17,
    PIE_BlossCurveBloss = 18,
};

// Which values of a row the surveyor gives; the conversions derive the others.
enum PIInputMethodE : std::int32_t
{
    PIM_Unknown = 0,
    PIM_Length = 1,
    PIM_Radius = 2,
    PIM_Parameter = 3,
    PIM_RadiusLength = 4,
    PIM_RadiusParam = 5,
    PIM_ParamLength = 6,
    PIM_RadiusLengths = 7,
    PIM_RadiusParams = 8,
};

// One point of intersection with the curve set fitted there. A PI row uses the position and
// the transition values, a PVI row the chainage, elevation and the vertical curve's values;
// whether a list holds PIs or PVIs follows from the alignment it stands for.
class PIRowDataC : public GTK::RowDataC
{
public:
    PIRowDataC() { Reset(); }
    PIRowDataC(const PIRowDataC&) = default;
    PIRowDataC& operator=(const PIRowDataC&) = default;
    ~PIRowDataC() override = default;

    // An empty row: no curve set, no method chosen, every value 0.
    void Reset();
    // The same intersection and curve set: the chainage, the texts, the element index and
    // the neighbour mark are not compared; values within 0.0001 are equal.
    static bool IsEqual(const PIRowDataC& oRow, const PIRowDataC& oOther);

    StringC m_strStation;
    // The type-ahead key of a PI: the distance along the PI polygon from the first PI. A PVI's
    // key is its station text; a copy of it would cost the profile's list a tenth of its reading.
    StringC m_strKey;
    PIElementTypeE m_eType = PIE_None;
    PIInputMethodE m_eMethod = PIM_Unknown;
    double m_dStation = 0.0;
    double m_dChainage = 0.0;
    double m_dElevation = 0.0;
    double m_dLength = 0.0;
    double m_dRadius = 0.0;
    double m_dParameter = 0.0;
    double m_dNorthing = 0.0;
    double m_dEasting = 0.0;
    double m_dLengthIn = 0.0;
    double m_dLengthOut = 0.0;
    double m_dParamIn = 0.0;
    double m_dParamOut = 0.0;
    double m_dStartRadius = 0.0;
    double m_dEndRadius = 0.0;
    // A single transition between two finite radii.
    bool m_bPartial = false;
    // A single transition whose curvature grows with the chainage.
    bool m_bEntry = false;
    // The element of the alignment at which the row was read.
    std::uint16_t m_nElementIndex = 0;
    // A neighbour was edited and this row's curve set is built anew.
    bool m_bNeighbourChanged = false;
};
} // namespace CVE
