#pragma once
#include "Common/StringC.h"

namespace GUI
{
class StandardDialogC;
}

namespace CVE_COG
{
class InverseModelC;
struct InverseResultRowC;

// What an inverse page shows of a computed or stored inverse.
struct InverseValuesS
{
    bool bHeightValid = false;
    bool bPositionValid = false;
    bool bNoDirection = false;
    double dBearing = 0.0;
    double dHorizDist = 0.0;
    double dDiffHeight = 0.0;
    double dSlopeDist = 0.0;
    double dGrade = 0.0;
    double dDiffNorthing = 0.0;
    double dDiffEasting = 0.0;

    static InverseValuesS Of(const InverseModelC& oModel);
    static InverseValuesS Of(const InverseResultRowC& oRow);
    // The inclination a grade line can take: the undefined marker unless heights and plan
    // positions are both known and the points lie apart in plan.
    double UsableGrade() const;
};

// The output lines of an inverse page (direction, distances, height difference,
// inclination, coordinate differences) that the input page and the detail view share.
class InverseLinesC
{
public:
    static constexpr long CTRL_Direction = 105;
    static constexpr long CTRL_HorizDist = 106;
    static constexpr long CTRL_DiffHeight = 107;
    static constexpr long CTRL_SlopeDist = 108;
    static constexpr long CTRL_Inclination = 109;
    static constexpr long CTRL_DiffEasting = 110;
    static constexpr long CTRL_DiffNorthing = 111;

    // The prompt of a direction by the framework's direction format.
    static StringC DirectionPrompt();
    // The lines after the point lines, empty; the differences in the coordinate order.
    static void AddResultLines(GUI::StandardDialogC& oDialog);
    // The two difference lines again, in the coordinate order now set.
    static void ReorderDifferences(GUI::StandardDialogC& oDialog);
    static void SetDirectionPrompt(GUI::StandardDialogC& oDialog);
    // The valid values shown, the others emptied.
    static void Show(GUI::StandardDialogC& oDialog, const InverseValuesS& oValues);
    static void Clear(GUI::StandardDialogC& oDialog);
};
} // namespace CVE_COG
