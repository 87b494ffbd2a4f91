#include "DDN_LineNewMapView.h"

#include "ABL/ReportDbError.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbErrorC.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
using Model = STO::ManageReferenceNewEditModelC;
constexpr long STAKEOUT_TEXTS = 10005;
constexpr long SEL_Tap = 0;
constexpr long SEL_Point = 1;
constexpr long KIND_Line = 0;
constexpr long KIND_Arc = 1;

bool IsTwoPointLine(const Model& oModel)
{
    return oModel.GetLineMethod() == STO::ACS::ManageReferenceLinesAccessorC::RLM_TwoPoints;
}
bool IsThreePointArc(const Model& oModel)
{
    return oModel.GetArcMethod() == STO::ACS::ManageReferenceArcsAccessorC::RAM_ThreePoints;
}
} // namespace

LineNewMapViewControllerC::LineNewMapViewControllerC(GUI::ModelC* poExchangeModel)
    : STO::RefLineMapViewControllerC(poExchangeModel)
{
    ClearFunctionKey(GUI::FKEY_F3);
}

void LineNewMapViewControllerC::Setup()
{
    STO::RefLineMapViewControllerC::Setup();
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
        return;
    if (!poMap->ShowLayer(LID_DbLine, true))
        UTL_ASSERT_TEXT("poMapDialog->ShowLayer(LID_DbLine, true)");
    // Taps pick points only: a line under the finger is not taken as picked.
    else if (!poMap->EnableLayerSelection(LID_DbLine, false))
        UTL_ASSERT_TEXT("poMapDialog->EnableLayerSelection(LID_DbLine, false)");
}

bool LineNewMapViewControllerC::NextAfterPick(long lActive, long& lNext) const
{
    const auto& oModel = *dynamic_cast<const Model*>(GetModel());
    switch (lActive)
    {
    case Model::AP_Start:
        if (oModel.IsArc() == KIND_Line)
            lNext = IsTwoPointLine(oModel) ? Model::AP_End : Model::AP_Start;
        else if (oModel.IsArc() == KIND_Arc)
            lNext = IsThreePointArc(oModel) ? Model::AP_Second : Model::AP_End;
        else
            return false;
        return true;
    case Model::AP_Second: lNext = Model::AP_End; return true;
    case Model::AP_End:
        lNext = !m_bContinueLine                                            ? Model::AP_Start
                : oModel.IsArc() == KIND_Arc && IsThreePointArc(oModel) ? Model::AP_Second
                                                                            : Model::AP_End;
        return true;
    default: UTL_ASSERT_TEXT("false"); return true;
    }
}

void LineNewMapViewControllerC::OnMapSelectionChanged(long lEventId, long lDetail)
{
    auto* poModel = dynamic_cast<Model*>(GetModel());
    ABL::DbPointLayerC* poLayer = GetDbPointLayer();
    if (lEventId != SEL_Tap || lDetail != SEL_Point || poModel == nullptr || poLayer == nullptr)
        return;
    // A continued line by direction has its start already and nothing to pick.
    if (m_bContinueLine && poModel->IsArc() == KIND_Line && !IsTwoPointLine(*poModel))
        return;
    const long lActive = poModel->GetActivePoint();
    long lNext = lActive;
    const auto* poItem = poLayer->GetSelection().GetItemCount() == 0
                             ? nullptr
                             : dynamic_cast<const ABL::DbPointMapItemC*>(poLayer->GetSelection().GetItem(0).get());
    if (poItem != nullptr)
    {
        try
        {
            const ABL::DbTransactionGuardC oTransaction(1, 0);
            if (!NextAfterPick(lActive, lNext))
                return;
            if (lActive == Model::AP_Start)
                poModel->SetStartPointRef(poItem->GetPointRef());
            else if (lActive == Model::AP_Second)
                poModel->SetSecondPointRef(poItem->GetPointRef());
            else if (lActive == Model::AP_End)
                poModel->SetEndPointRef(poItem->GetPointRef());
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
    UpdateGraphics();
    poModel->SetActivePoint(lNext);
    if (ABL::MapDialogC* poMap = GetMapDialog())
        poMap->RefreshMap();
    ShowPickHint();
}

long LineNewMapViewControllerC::SettledActivePoint(long lActive) const
{
    const auto& oModel = *dynamic_cast<const Model*>(GetModel());
    if (!m_bContinueLine)
        return lActive == Model::AP_None ? Model::AP_Start : lActive;
    // A continued line or arc starts where the last one ended.
    if (oModel.IsArc() == KIND_Line)
        return IsTwoPointLine(oModel) ? Model::AP_End : Model::AP_None;
    if (oModel.IsArc() == KIND_Arc && (lActive == Model::AP_None || lActive == Model::AP_Start))
        return IsThreePointArc(oModel) ? Model::AP_Second : Model::AP_End;
    return lActive;
}

void LineNewMapViewControllerC::SelectEditedPoint()
{
    auto* poModel = dynamic_cast<Model*>(GetModel());
    if (poModel == nullptr)
        return;
    SetPointLayerOff(poModel->IsPointLayerOff());
    ABL::DbPointLayerC* poLayer = GetDbPointLayer();
    if (poLayer == nullptr)
        return;
    poLayer->GetSelection().Clear();
    const long lActive = SettledActivePoint(poModel->GetActivePoint());
    if (lActive != poModel->GetActivePoint())
        poModel->SetActivePoint(lActive);
    ODM::DbObjectC oPoint;
    switch (lActive)
    {
    case Model::AP_None: break;
    case Model::AP_Start: oPoint = poModel->GetStartPointRef(); break;
    case Model::AP_Second: oPoint = poModel->GetSecondPointRef(); break;
    case Model::AP_End: oPoint = poModel->GetEndPointRef(); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    if (!oPoint.IsNull() &&
        !poLayer->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new ABL::DbPointMapItemC(oPoint))))
        UTL_ASSERT_TEXT("poSurveyPointLayer->GetSelection().AddItem(boost::shared_ptr<ABL::DbPointMapItemC>(new "
                        "ABL::DbPointMapItemC(refTP)))");
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        UTL_ASSERT_TEXT("poMapDlg");
        return;
    }
    poMap->RefreshMap();
    UpdateGraphics();
    ZoomToElement();
    ShowPickHint();
}

void LineNewMapViewControllerC::ShowPickHint() const
{
    const auto* poModel = dynamic_cast<const Model*>(GetModel());
    if (poModel == nullptr || IsPointLayerOff())
        return;
    switch (poModel->GetActivePoint())
    {
    case Model::AP_None:
    case Model::AP_Start:
        if (!m_bContinueLine)
            GUI::ShowInfoMessage(STAKEOUT_TEXTS, TOK_SelectStart);
        break;
    case Model::AP_Second: GUI::ShowInfoMessage(STAKEOUT_TEXTS, TOK_SelectSecond); break;
    case Model::AP_End: GUI::ShowInfoMessage(STAKEOUT_TEXTS, TOK_SelectEnd); break;
    default: break;
    }
}
} // namespace DDN
