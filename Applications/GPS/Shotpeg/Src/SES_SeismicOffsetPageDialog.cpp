#include "SES_SeismicOffsetPageDialog.h"

#include "SES_ConfigModel.h"
#include "SES_ShotpegModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/GridConverterC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "STO_StakeoutController.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr long APPL = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_Along = 110;
constexpr unsigned long TOK_Across = 111;
constexpr unsigned long TOK_RefDistance = 112;
constexpr unsigned long TOK_Azimuth = 113;
constexpr unsigned long TOK_Distance = 114;
constexpr unsigned long TOK_RefPoint = 115;
constexpr short POINT_CLASS_SKIPPED = 30;

GUI::ComboLineCtrlC* NewLine(short nType, long lId, unsigned long ulLabel, bool bEditable)
{
    auto* poLine = new GUI::ComboLineCtrlC(nType, lId);
    poLine->SetLabel(APPL, ulLabel);
    poLine->SetCtrlState(bEditable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

void ShowDistance(GUI::ComboLineCtrlC* poLine, bool bValid, double dValue)
{
    if (bValid)
        poLine->GetDistanceInputCtrl()->SetValue(dValue);
    else
        poLine->GetDistanceInputCtrl()->SetEmpty();
}
} // namespace

SeismicOffsetPageDialogC::SeismicOffsetPageDialogC(ShotpegModelC* poModel)
    : m_poAzimuthCtrl(NewLine(GUI::ComboLineCtrlC::IC_AngleAz, LINE_Azimuth, TOK_Azimuth, true)),
      m_poAlongLineCtrl(NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_AlongLine, TOK_Along, false)),
      m_poAcrossLineCtrl(NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_AcrossLine, TOK_Across, false)),
      m_poDistanceCtrl(NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_Distance, TOK_Distance, false)),
      m_poRefPointCtrl(new ABL::DataManagementPointCtrlC(
          ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob), LINE_RefPoint)),
      m_poRefDistanceCtrl(NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_RefDistance, TOK_RefDistance, false)),
      m_oRefPointObserver(this, &SeismicOffsetPageDialogC::OnRefPointEvent),
      m_oAzimuthObserver(this, &SeismicOffsetPageDialogC::OnAzimuthEvent)
{
    if (poModel != nullptr)
        SetModel(poModel);
    m_poAzimuthCtrl->GetSubject().Attach(&m_oAzimuthObserver);
    AddCtrl(m_poAzimuthCtrl);
    AddCtrl(m_poAlongLineCtrl);
    AddCtrl(m_poAcrossLineCtrl);
    AddCtrl(m_poDistanceCtrl);
    m_poRefPointCtrl->SetLabel(StringC(APPL, TOK_RefPoint));
    m_poRefPointCtrl->GetSubject().Attach(&m_oRefPointObserver);
    AddCtrl(m_poRefPointCtrl);
    AddCtrl(m_poRefDistanceCtrl);
    SetHelpId(HELP_ID);
}

ShotpegModelC* SeismicOffsetPageDialogC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(GetModel());
}

void SeismicOffsetPageDialogC::OnDialogCreated()
{
    SelectFirstRefPoint();
    GUI::StandardDialogC::OnDialogCreated();
}

void SeismicOffsetPageDialogC::SelectFirstRefPoint()
{
    ODM::DbDatabaseC* poJob = m_poRefPointCtrl->GetJob();
    if (GetShotpegModel() == nullptr || poJob == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        for (const ODM::DbPointS& oPoint : poJob->LoadPoints(ODM::DbPointFilterS()))
        {
            if (oPoint.m_nPointClass == POINT_CLASS_SKIPPED || oPoint.m_nPointClass != ABL::PointStoreC::CLASS_Measured)
                continue;
            m_poRefPointCtrl->SelectPoint(oPoint.m_strId, false);
            break;
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
    OnRefPointChanged(GUI::BaseCtrlC::EVT_ChoiceChanged);
}

void SeismicOffsetPageDialogC::OnRefPointEvent(long lEventId, long)
{
    OnRefPointChanged(lEventId);
}

void SeismicOffsetPageDialogC::OnRefPointChanged(long lEvent)
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr)
        return;
    poModel->m_bRefPointValid = false;
    const ODM::DbObjectC oRef = m_poRefPointCtrl->GetSelectedPointRef();
    ODM::DbPointS oPoint;
    if (oRef.IsNull() || m_poRefPointCtrl->GetJob() == nullptr)
        return;
    try
    {
        if (!m_poRefPointCtrl->GetJob()->LoadPoint(oRef, oPoint))
            return;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // No reference rather than the position held: that one is the point chosen before.
        ABL::ShowDbErrorMessage(oError);
        return;
    }
    SensorData::PositionC oPosition = STO::StakeoutControllerC::PositionOf(oPoint);
    if (oPosition.GetDimension() < 2)
        return;
    // A grid position stays as it is; another is brought into the grid.
    if (oPosition.GetCoordinateKind() != SensorData::PositionC::CK_Grid && !ABL::GridConverterC().Convert(oPosition))
        return;
    poModel->m_oRefPointPosition = oPosition;
    poModel->m_bRefPointValid = true;
}

void SeismicOffsetPageDialogC::OnAzimuthEvent(long lEventId, long)
{
    OnAzimuthChanged(lEventId);
}

void SeismicOffsetPageDialogC::OnAzimuthChanged(long lEvent)
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    if (lEvent == GUI::BaseCtrlC::EVT_ValueEntered)
        poModel->m_dLineAzimuth = m_poAzimuthCtrl->GetAngleAzInputCtrl()->GetValue();
}

void SeismicOffsetPageDialogC::ShowLineAzimuth()
{
    if (const ShotpegModelC* poModel = GetShotpegModel())
        m_poAzimuthCtrl->GetAngleAzInputCtrl()->SetValue(poModel->m_dLineAzimuth);
}

void SeismicOffsetPageDialogC::UpdateCtrls()
{
    GUI::StandardDialogC::UpdateCtrls();
    const ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    ShowDistance(m_poAlongLineCtrl, poModel->m_bLineOffsetsValid, poModel->m_dAlongLine);
    ShowDistance(m_poAcrossLineCtrl, poModel->m_bLineOffsetsValid, poModel->m_dAcrossLine);
    ShowDistance(m_poDistanceCtrl, poModel->m_bLineOffsetsValid, poModel->m_dLineOffsetDistance);
    ShowDistance(m_poRefDistanceCtrl, poModel->m_bRefPointDistanceValid, poModel->m_dRefPointDistance);
}
} // namespace SES
