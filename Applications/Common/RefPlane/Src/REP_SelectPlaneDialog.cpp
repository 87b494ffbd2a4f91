#include "REP_SelectPlaneDialog.h"
#include "ABL/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DateTime.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PageLines.h"
#include "UTL/Report.h"

#include <utility>

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr unsigned long TOK_Title = 121;
constexpr unsigned long TOK_Plane = 9;
constexpr unsigned long TOK_NoPoints = 10;
constexpr unsigned long P_DATE_TOK = 5567;
constexpr unsigned long P_TIME_TOK = 5562;

GUI::ComboLineCtrlC* TextLineOf(const GUI::StandardDialogC& oDialog, long lId)
{
    return static_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId));
}
} // namespace

SelectPlaneDialogC::SelectPlaneDialogC(DefineReferencePlaneModelC* poModel) : PlanePageDialogC(poModel)
{
    SetTitle(StringC(ODM::DbApplicationC::AT_ReferencePlane, TOK_Title));
    AddCtrl(PageLines::ComboLine(GUI::ComboLineCtrlC::IC_ComboBox, Model::MI_SELECTED_PLANE, TOK_Plane, true));
    AddCtrl(PageLines::ComboLine(GUI::ComboLineCtrlC::IC_String, Model::MI_NO_POINTS, TOK_NoPoints, false));
    for (const auto& [lId, ulToken] : {std::pair<long, unsigned long>{Model::MI_DATE, P_DATE_TOK}, {Model::MI_TIME, P_TIME_TOK}})
    {
        GUI::ComboLineCtrlC* poLine = PageLines::ComboLine(GUI::ComboLineCtrlC::IC_String, lId, 0, false);
        poLine->SetLabel(0, ulToken);
        AddCtrl(poLine);
    }
    FollowLines();
}

void SelectPlaneDialogC::FillPlanes()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    GUI::ComboBoxDynCtrlC* poList = TextLineOf(*this, Model::MI_SELECTED_PLANE)->GetComboBoxInputCtrl();
    poList->RemoveAll();
    m_vecPlanes.clear();
    try
    {
        ABL::DbTransactionGuardC oTransaction(0, 0);
        for (const ODM::DbObjectC& oPlane : poModel->GetDatabase()->FindFeatures(Model::PLANE_FEATURE_TYPE))
        {
            ODM::DbFeatureC oFeature;
            if (poModel->GetDatabase()->LoadFeature(oPlane, oFeature))
            {
                poList->AddItem(oFeature.GetName(), static_cast<short>(m_vecPlanes.size()));
                m_vecPlanes.push_back(oPlane);
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
}

void SelectPlaneDialogC::UpdateCtrls()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    FillPlanes();
    GUI::ComboBoxDynCtrlC* poList = TextLineOf(*this, Model::MI_SELECTED_PLANE)->GetComboBoxInputCtrl();
    size_t nShown = 0;
    while (nShown < m_vecPlanes.size() && !(m_vecPlanes[nShown] == poModel->GetPlaneRecordRef()))
    {
        ++nShown;
    }
    if (nShown == m_vecPlanes.size() && !m_vecPlanes.empty())
    {
        // The page describes the plane its list shows from the start.
        nShown = 0;
        poModel->LoadPlane(m_vecPlanes.front());
    }
    if (nShown < m_vecPlanes.size())
    {
        UTL_VERIFY(poList->SetSelectedId(static_cast<short>(nShown)));
    }
    ShowPlane();
}

void SelectPlaneDialogC::ShowPlane()
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    long lPoints = 0;
    double dStored = 0.0;
    const bool bPlane = !poModel->GetPlaneRecordRef().IsNull() && poModel->GetItemVal(Model::MI_DATE, dStored);
    poModel->GetItemVal(Model::MI_NO_POINTS, lPoints);
    const auto llStored = static_cast<int64_t>(dStored);
    TextLineOf(*this, Model::MI_NO_POINTS)->GetStringInputCtrl()->SetString(bPlane ? StringC::Format(L"%ld", lPoints) : StringC());
    TextLineOf(*this, Model::MI_DATE)->GetStringInputCtrl()->SetString(bPlane ? GUI::DateText(llStored, 0) : StringC());
    TextLineOf(*this, Model::MI_TIME)->GetStringInputCtrl()->SetString(bPlane ? GUI::TimeText(llStored, 0) : StringC());
}

void SelectPlaneDialogC::StoreCtrls()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    const GUI::ComboBoxDynCtrlC* poList = TextLineOf(*this, Model::MI_SELECTED_PLANE)->GetComboBoxInputCtrl();
    if (poModel == nullptr || !poList->HasSelection())
    {
        return;
    }
    const ODM::DbObjectC& oChosen = m_vecPlanes.at(static_cast<size_t>(poList->GetSelectedId()));
    if (!(oChosen == poModel->GetPlaneRecordRef()))
    {
        poModel->LoadPlane(oChosen);
    }
}
} // namespace REP
