/*
 * Builds the page that asks how a plane is come by and keeps its radio group in step with the
 * model's MI_METHOD item. The constructor creates the controls once; UpdateCtrls then takes the
 * method from the model, writes a usable one back where needed and shows it.
 */
#include "REP_CreateOrSelectPlaneDialog.h"
#include "GUI/RadioButtonCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PageLines.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr unsigned long TOK_Title = 113;
constexpr unsigned long TOK_Question = 114;
constexpr unsigned long TOK_MeasurePoints = 115;
constexpr unsigned long TOK_ExistingPoints = 116;
constexpr unsigned long TOK_SelectPlane = 117;
constexpr long LINE_JobPoints = 101;
constexpr long LINE_SelectPlane = 102;
} // namespace

CreateOrSelectPlaneDialogC::CreateOrSelectPlaneDialogC(DefineReferencePlaneModelC* poModel)
    : PlanePageDialogC(poModel),
      m_poMeasureRadioButton(PageLines::RadioButton(Model::MI_METHOD, Model::METHOD_Measure, TOK_MeasurePoints)),
      m_poSelectPlaneRadioButton(PageLines::RadioButton(LINE_SelectPlane, Model::METHOD_StoredPlane, TOK_SelectPlane))
{
    SetTitle(StringC(ODM::DbApplicationC::AT_ReferencePlane, TOK_Title));
    SetHelpId(PageLines::CONTEXT_ChoosePlane);
    AddCtrl(PageLines::TextLine(0, TOK_Question));
    AddCtrl(m_poMeasureRadioButton);
    AddCtrl(PageLines::RadioButton(LINE_JobPoints, Model::METHOD_JobPoints, TOK_ExistingPoints));
    AddCtrl(m_poSelectPlaneRadioButton);
}

void CreateOrSelectPlaneDialogC::UpdateCtrls()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // False on a database error too, so the stored-plane choice then disappears as if the job held
    // no plane.
    const bool bPlanes = poModel->HasStoredPlanes();
    m_poSelectPlaneRadioButton->SetVisible(bPlanes);
    // Measuring until the surveyor chose (a new definition empties the method), and when a
    // stored plane is no longer there to choose.
    short nMethod = Model::METHOD_Measure;
    // The range tests run only on a value that was read. If METHOD_StoredPlane is still set after
    // the job's last plane went, the last test holds and the method goes back to measuring.
    if (!poModel->GetItemVal(Model::MI_METHOD, nMethod) || nMethod < Model::METHOD_Measure ||
        nMethod > Model::METHOD_StoredPlane || (nMethod == Model::METHOD_StoredPlane && !bPlanes))
    {
        nMethod = Model::METHOD_Measure;
        UTL_VERIFY(poModel->SetItemVal(Model::MI_METHOD, nMethod));
    }
    m_poMeasureRadioButton->SetGroupValue(nMethod);
}
} // namespace REP
