/*
 * Averages the stored measurements of one point, shows the mean with its largest deviations, and
 * stores it as a grid point on F1. Setup runs Compute before it builds the dialog, because the
 * count, mean and spreads left in the members feed the message line and later OnF1Pressed. A count
 * of zero means there is no mean to store, so F1 then closes with the escape code.
 */
#include "TBL/PntAverageControllerC.h"

#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "TBL/SurveyModelC.h"

#include <algorithm>
#include <cmath>

namespace TBL
{
PntAverageControllerC::PntAverageControllerC(ODM::DbDatabaseC* poJob, SurveyModelC* poSurveyModel)
    : m_poJob(poJob), m_poSurveyModel(poSurveyModel)
{
}

void PntAverageControllerC::Compute()
{
    m_ulCount = 0;
    m_oMean = SensorData::PositionC();
    if (m_poJob == nullptr || m_poSurveyModel == nullptr)
    {
        return;
    }
    std::vector<SensorData::PositionC> vPositions;
    try
    {
        vPositions = ABL::PointStoreC::GetMeasurements(*m_poJob, m_poSurveyModel->GetPointId());
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return;
    }
    double dEast = 0.0, dNorth = 0.0, dHeight = 0.0;
    // Heights are counted apart from positions, since a 2D measurement still contributes to east
    // and north. With heights 10.0, undefined and 10.2, the height mean is 20.2 / 2 = 10.1, while
    // east and north are divided by 3.
    unsigned long ulHeights = 0;
    for (const SensorData::PositionC& oPosition : vPositions)
    {
        dEast += oPosition.GetEast();
        dNorth += oPosition.GetNorth();
        if (oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oPosition.GetHeight()))
        {
            dHeight += oPosition.GetHeight();
            ++ulHeights;
        }
    }
    m_ulCount = static_cast<unsigned long>(vPositions.size());
    if (m_ulCount == 0)
    {
        return;
    }
    m_oMean = SensorData::PositionC(dEast / m_ulCount, dNorth / m_ulCount,
                                    ulHeights == 0 ? GMP::UNDEFINED_DOUBLE : dHeight / ulHeights, ulHeights == 0 ? 2 : 3,
                                    SensorData::PositionC::CK_Grid);
    m_dPlanSpread = 0.0;
    m_dHeightSpread = 0.0;
    // A second pass is needed because deviations can be taken only from the finished mean. Each
    // spread is the largest deviation, not a standard deviation: offsets of 0.003 east and 0.004
    // north count as 0.005 in plan.
    for (const SensorData::PositionC& oPosition : vPositions)
    {
        m_dPlanSpread = std::max(m_dPlanSpread, std::hypot(oPosition.GetEast() - m_oMean.GetEast(),
                                                           oPosition.GetNorth() - m_oMean.GetNorth()));
        if (ulHeights != 0 && oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oPosition.GetHeight()))
        {
            m_dHeightSpread = std::max(m_dHeightSpread, std::fabs(oPosition.GetHeight() - m_oMean.GetHeight()));
        }
    }
}

void PntAverageControllerC::Setup()
{
    Compute();
    auto* poDialog = new GUI::StandardDialogC();
    poDialog->SetTitle(StringC(0, TXT_Title));
    poDialog->SetMessageLine(StringC::Format(L"%lu: %.4f %.4f %.4f (%.4f %.4f)", m_ulCount, m_oMean.GetEast(),
                                             m_oMean.GetNorth(), m_oMean.GetHeight(), m_dPlanSpread, m_dHeightSpread));
    GUI::FKeyDef oCont;
    oCont.strLable = StringC(0, 5459);
    poDialog->SetFunctionKey(0, oCont);
    AddDialog(DLG_Average, poDialog, true);
}

void PntAverageControllerC::OnF1Pressed()
{
    if (m_ulCount == 0 || m_poJob == nullptr || m_poSurveyModel == nullptr)
    {
        Close(GUI::EC_KEY_ESC);
        return;
    }
    ODM::DbPointS oPoint;
    oPoint.m_strId = m_poSurveyModel->GetPointId();
    oPoint.m_dEast = m_oMean.GetEast();
    oPoint.m_dNorth = m_oMean.GetNorth();
    // The dimension decides here, so a 2D mean is stored with the database's own undefined marker
    // instead of the GMP one that Compute put in.
    oPoint.m_dHeight = m_oMean.GetDimension() >= 3 ? m_oMean.GetHeight() : ODM::DB_UNDEFINED_DOUBLE;
    oPoint.m_nDimension = m_oMean.GetDimension();
    oPoint.m_nCoordSystemKind = SensorData::PositionC::CK_Grid;
    // If storing fails, the error is reported and the controller is not closed, so the computed
    // mean is kept.
    try
    {
        m_poJob->StorePoint(oPoint);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return;
    }
    Close(GUI::EC_KEY_CONT);
}
} // namespace TBL
