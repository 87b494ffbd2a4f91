/*
 * Averages the measured points that share the survey model's point id, shows the result and stores
 * it on confirmation. Setup computes first because the dialog's text is built from the result, and
 * F1 then writes that same mean without reading the job again. Without a job or a survey model the
 * average stays empty and nothing can be stored.
 */
#include "ABL/PntAverageControllerC.h"

#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"

namespace ABL
{
PntAverageControllerC::PntAverageControllerC(ODM::DbDatabaseC* poJob, SurveyModelC* poSurveyModel)
    : m_poJob(poJob), m_poSurveyModel(poSurveyModel)
{
}

void PntAverageControllerC::Compute()
{
    // Starting from an empty object keeps an earlier result from surviving the early return.
    m_oAveraging = PointAveragingC();
    if (m_poJob == nullptr || m_poSurveyModel == nullptr)
    {
        return;
    }
    try
    {
        m_oAveraging.Read(*m_poJob, m_poSurveyModel->GetPointId());
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, true);
        // Drops whatever was read before the failure, so a partial average is never shown or
        // stored.
        m_oAveraging = PointAveragingC();
    }
}

void PntAverageControllerC::Setup()
{
    Compute();
    auto* poDialog = new GUI::StandardDialogC();
    poDialog->SetTitle(StringC(0, TXT_Title));
    poDialog->SetMessageLine(StringC::Format(L"%lu: %.4f %.4f %.4f (%.4f %.4f)", GetCount(), GetMean().GetEast(),
                                             GetMean().GetNorth(), GetMean().GetHeight(), GetPlanSpread(), GetHeightSpread()));
    GUI::FKeyDef oCont;
    oCont.strLable = StringC(0, 5459);
    // The dialog itself ignores its keys: CONT is the controller's.
    oCont.poReceiver = this;
    poDialog->SetFunctionKey(0, oCont);
    AddDialog(DLG_Average, poDialog, true);
}

void PntAverageControllerC::OnF1Pressed()
{
    // With nothing to store, the key acts like ESC.
    if (GetCount() == 0 || m_poJob == nullptr || m_poSurveyModel == nullptr)
    {
        Close(GUI::EC_KEY_ESC);
        return;
    }
    ODM::DbPointS oPoint;
    oPoint.m_strId = m_poSurveyModel->GetPointId();
    oPoint.m_dEast = GetMean().GetEast();
    oPoint.m_dNorth = GetMean().GetNorth();
    // A mean from plan positions alone has no height; the database's undefined value marks that,
    // and the dimension below agrees with it.
    oPoint.m_dHeight = GetMean().GetDimension() >= 3 ? GetMean().GetHeight() : ODM::DB_UNDEFINED_DOUBLE;
    oPoint.m_nDimension = GetMean().GetDimension();
    oPoint.m_nCoordSystemKind = SensorData::PositionC::CK_Grid;
    try
    {
        m_poJob->StorePoint(oPoint);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, true);
        // The controller stays open after a failed store, so the user can try again or leave.
        return;
    }
    Close(GUI::EC_KEY_CONT);
}
} // namespace ABL
