/*
 * Builds and fills a read-only page with two counts and, for each quantity, the deviation of one
 * observation and that of the mean. The constructor creates the lines from the list of quantities,
 * and UpdateCtrls later reads the model and writes into those same lines. The two lists are
 * matched by index, so they must keep the same order and length. The derived pages contribute
 * nothing but their count kinds and quantities.
 */
#include "SOA_ResultPageDialogC.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/EditAngleCtrlC.h"
#include "SOA_Defs.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long HELP_ResultPage = 418;
constexpr unsigned short EMPTY_LINE = 16;
} // namespace

ResultPageDialogC::ResultPageDialogC(SetsModelC* poSetsModel, int eTargetKind, int eSetKind,
                                     std::vector<QuantityS> vQuantities)
    : m_eTargetKind(eTargetKind), m_eSetKind(eSetKind), m_vQuantities(std::move(vQuantities))
{
    SetHelpId(HELP_ResultPage);
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("ResultPageDialogC::SetModel(poSetsModel)");
    }
    m_poPointsNbCtrl = AddLine(GUI::ComboLineCtrlC::IC_Integer, ResultTexts::TXT_PointsUsed);
    m_poSetsNbCtrl = AddLine(GUI::ComboLineCtrlC::IC_Integer, ResultTexts::TXT_SetsUsed);
    // The loop runs over the member because the parameter has been moved from and can no longer be
    // relied on. Each pass appends one pair of lines, which keeps m_vpoDevCtrls in step with
    // m_vQuantities.
    for (const QuantityS& oQuantity : m_vQuantities)
    {
        InsertEmptyLine(EMPTY_LINE);
        GUI::ComboLineCtrlC* poSingle = AddLine(oQuantity.nInputType, oQuantity.ulSingleLabel);
        GUI::ComboLineCtrlC* poMean = AddLine(oQuantity.nInputType, oQuantity.ulMeanLabel);
        // A deviation of a few seconds or millimetres reads as nothing without its unit.
        const StringC strUnit = oQuantity.nInputType == GUI::ComboLineCtrlC::IC_Angle
                                    ? GUI::EditAngleCtrlC::UnitText()
                                    : StringC(GUI::GetDistanceUnitName());
        for (GUI::ComboLineCtrlC* poLine : {poSingle, poMean})
        {
            if (auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()))
                poInput->SetUnitText(strUnit);
        }
        m_vpoDevCtrls.emplace_back(poSingle, poMean);
    }
}

GUI::ComboLineCtrlC* ResultPageDialogC::AddLine(short nInputType, unsigned long ulLabel)
{
    // The id is one more than the number of controls already in the dialog, so a line has to be
    // added before the next one is created; otherwise two lines would get the same id.
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, static_cast<long>(GetCtrlCount() + 1));
    poLine->SetLabel(StringC(APPL_TYPE, ulLabel));
    // The page only shows values.
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("poLine->GetInputCtrl()->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    AddCtrl(poLine);
    return poLine;
}

void ResultPageDialogC::ShowValue(GUI::ComboLineCtrlC& oLine, bool bHas, double dValue)
{
    // A line whose input is not a number field is left untouched.
    auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(oLine.GetInputCtrl());
    if (poInput == nullptr)
    {
        return;
    }
    if (bHas)
    {
        poInput->SetValue(dValue);
    }
    else
    {
        // A missing value empties the field, so the -1.0 preset of the caller never appears as a
        // deviation.
        poInput->SetEmpty();
    }
}

void ResultPageDialogC::UpdateCtrls()
{
    const auto* poModel = dynamic_cast<SetsModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The counts are shown even when they are 0, unlike the deviations, which may be empty.
    ShowValue(*m_poPointsNbCtrl, true, poModel->GetTargetCount(m_eTargetKind));
    ShowValue(*m_poSetsNbCtrl, true, poModel->GetSetCount(m_eSetKind));
    for (size_t n = 0; n < m_vQuantities.size(); ++n)
    {
        double dSingle = -1.0;
        double dMean = -1.0;
        const bool bSingle = poModel->GetStdDev(dSingle, m_vQuantities[n].eKind, false);
        // The deviation of the mean is asked for only if that of one observation exists. If the
        // first is missing, both lines are emptied without a report; if only the second is
        // missing, that is reported and its line alone is emptied.
        const bool bMean = bSingle && poModel->GetStdDev(dMean, m_vQuantities[n].eKind, true);
        if (bSingle && !bMean)
        {
            UTL_ASSERT_TEXT("false");
        }
        ShowValue(*m_vpoDevCtrls[n].first, bSingle, dSingle);
        ShowValue(*m_vpoDevCtrls[n].second, bMean, dMean);
    }
    // The base class updates last, when the lines already hold their new values.
    GUI::StandardDialogC::UpdateCtrls();
}

// Two quantities make six value lines: two counts, then a pair for the horizontal and a pair for
// the vertical angle.
AnglesPageDialogC::AnglesPageDialogC(SetsModelC* poSetsModel)
    : ResultPageDialogC(poSetsModel, TK_AngleUsed, SK_AngleUsed,
                        {{OBS_HorizAngle, GUI::ComboLineCtrlC::IC_Angle, ResultTexts::TXT_StdDevHz, ResultTexts::TXT_StdDevAvgHz},
                         {OBS_VertAngle, GUI::ComboLineCtrlC::IC_Angle, ResultTexts::TXT_StdDevV, ResultTexts::TXT_StdDevAvgV}})
{
}

// One quantity makes four value lines: two counts and the pair for the slope distance.
DistPageDialogC::DistPageDialogC(SetsModelC* poSetsModel)
    : ResultPageDialogC(poSetsModel, TK_DistUsed, SK_DistUsed,
                        {{OBS_SlopeDist, GUI::ComboLineCtrlC::IC_Distance, ResultTexts::TXT_StdDevDist,
                          ResultTexts::TXT_StdDevAvgDist}})
{
}
} // namespace SOA
