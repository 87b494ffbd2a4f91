/*
 * Shows the coordinate quality of the survey model in a line that cannot take the focus.
 */
#include "ABL/CoordQualityLineC.h"

#include "ABL/GpsSurveyModelAccessorI.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineNumberInputC.h"

namespace ABL
{
namespace
{
constexpr short DIMENSION_3D = 3;
} // namespace

CoordQualityLineC::CoordQualityLineC() : SurveyModelLineC(IC_Distance, LABEL_TOK)
{
    SetId(LINE_ID);
    SetCtrlState(CS_FocusUnable);
}

void CoordQualityLineC::Refresh()
{
    // A GNSS model is decided here completely: its quality if it has one, otherwise an empty line.
    // It never reaches the position test below.
    if (const GpsSurveyModelAccessorI* poGnss = GpsSurveyModelAccessorI::Of(GetSurveyModel()))
    {
        double dQuality = 0.0;
        if (poGnss->GetCoordQuality(dQuality))
        {
            GetDistanceInputCtrl()->SetValue(dQuality);
        }
        else
        {
            GetDistanceInputCtrl()->SetEmpty();
        }
        return;
    }
    const auto* poPosition = dynamic_cast<const SurveyModelPositionI*>(GetSurveyModel());
    // Other models show 0.0 for a three-dimensional position; one without height, or a model
    // without a position, leaves the line empty.
    if (poPosition != nullptr && poPosition->GetPositionRecord().GetDimension() == DIMENSION_3D)
    {
        GetDistanceInputCtrl()->SetValue(0.0);
        return;
    }
    GetDistanceInputCtrl()->SetEmpty();
}
} // namespace ABL
