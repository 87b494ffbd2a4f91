#include "DDN_ExtendLineDlg.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_Util.h"
#include "GTK_Model.h"

#include "ABL/DataManagementLineCtrlC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GMP/Polyline2DC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_Line = 31;
constexpr unsigned long TOK_EndPoint = 32;
constexpr unsigned long TOK_NoLine = 34;
constexpr unsigned long TOK_NoPlan = 35;
constexpr unsigned long TOK_NoEndPoint = 36;
constexpr unsigned long TOK_Length = 67;
constexpr long MSG_Line = 5411;
constexpr long DIALOG_NUMBER = 651;
constexpr unsigned short LINE_SPACE = 16;

long Refuse(long lResult, unsigned long ulToken)
{
    ABL::MessageBoxC(0, MSG_Line, TEXTS, ulToken, GUI::MessageDialogC::BTN_Ok).Run();
    return lResult;
}

// The line's plan polyline; null when it has none or an empty one.
GMP::RefCountPtrC<GMP::GeometryBaseC> PlanOf(const ODM::DbObjectC& oLine)
{
    ODM::DbFeatureC oFeature;
    if (oLine.GetDatabase() == nullptr || !oLine.GetDatabase()->LoadFeature(oLine, oFeature))
        return {};
    GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
    const auto* poPolyline = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get());
    return poPolyline == nullptr || poPolyline->IsEmpty() ? GMP::RefCountPtrC<GMP::GeometryBaseC>() : spShape;
}
} // namespace

ExtendLineDlgC::ExtendLineDlgC(DMDataNewModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    SetDialogNumber(DIALOG_NUMBER);
    m_poLineCtrl = new ABL::DataManagementLineCtrlC(poModel->GetModelData()->m_poDatabase, LINE_Line);
    m_poLineCtrl->SetLabel(TEXTS, TOK_Line);
    m_poLineCtrl->GetSubject().Attach(this);
    AddCtrl(m_poLineCtrl);
    InsertEmptyLine(LINE_SPACE);
    auto* poLength = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_Length);
    poLength->SetLabel(TEXTS, TOK_Length);
    poLength->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    poLength->GetDistanceInputCtrl()->SetEmpty();
    AddCtrl(poLength);
    auto* poEnd = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_EndPoint);
    poEnd->SetLabel(TEXTS, TOK_EndPoint);
    poEnd->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poEnd);
}

ExtendLineDlgC::~ExtendLineDlgC() { DetachAll(); }

DMDataNewModelC* ExtendLineDlgC::GetDataNewModel() const
{
    auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poModel");
    return poModel;
}

GUI::ComboLineCtrlC* ExtendLineDlgC::Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId)); }

void ExtendLineDlgC::UpdateCtrls()
{
    GUI::StandardDialogC::UpdateCtrls();
    OnLineChanged(GUI::BaseCtrlC::EVT_ChoiceChanged);
}

void ExtendLineDlgC::Execute(long lEventId, long lLineId)
{
    if (lLineId == LINE_Line)
        OnLineChanged(lEventId);
}

void ExtendLineDlgC::OnLineChanged(long lEvent)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr || m_poLineCtrl == nullptr)
        return;
    GUI::ComboLineNumberInputC* poLength = Line(LINE_Length)->GetDistanceInputCtrl();
    GUI::ComboLineStringInputC* poEnd = Line(LINE_EndPoint)->GetStringInputCtrl();
    poLength->SetEmpty();
    poEnd->SetString(StringC());
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    try
    {
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        ODM::DbObjectC oLine;
        if (!m_poLineCtrl->GetSelectedFeatureRef(oLine))
            return;
        oData.m_strLastLineId = m_poLineCtrl->GetShownText();
        oData.m_oRefExtendLine = oLine;
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spPlan = PlanOf(oLine);
        const auto* poPlan = dynamic_cast<const GMP::Polyline2DC*>(spPlan.Get());
        if (poPlan == nullptr)
            return;
        poLength->SetValue(poPlan->GetLength());
        const ODM::DbObjectC oEnd = GTK::GtkModelC::GetVertexPoint(poPlan->GetToPoint(), oData.m_poDatabase);
        StringC strEnd;
        if (!oEnd.IsNull() && GetPointId(strEnd, oEnd))
        {
            poEnd->SetString(strEnd);
            oData.m_oRefLastEndPoint = oEnd;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
}

long ExtendLineDlgC::CheckInput(GUI::BaseCtrlC** ppoFocus)
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    ODM::DbObjectC oLine;
    if (poModel == nullptr || m_poLineCtrl == nullptr || !m_poLineCtrl->GetSelectedFeatureRef(oLine))
    {
        *ppoFocus = m_poLineCtrl;
        return Refuse(CHK_NoLine, TOK_NoLine);
    }
    try
    {
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spPlan = PlanOf(oLine);
        const auto* poPlan = dynamic_cast<const GMP::Polyline2DC*>(spPlan.Get());
        if (poPlan == nullptr)
        {
            *ppoFocus = m_poLineCtrl;
            return Refuse(CHK_NoLine, TOK_NoPlan);
        }
        if (poPlan->GetToPoint().IsEmpty() ||
            GTK::GtkModelC::GetVertexPoint(poPlan->GetToPoint(), poModel->GetModelData()->m_poDatabase).IsNull())
        {
            *ppoFocus = m_poLineCtrl;
            return Refuse(CHK_NoEndPoint, TOK_NoEndPoint);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return CHK_NoEndPoint;
    }
    return CHK_Valid;
}
} // namespace DDN
