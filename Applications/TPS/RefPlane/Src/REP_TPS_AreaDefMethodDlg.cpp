/*
 * Offers the ways to outline the scan area as picture entries built from one fixed table. Whether
 * the scan is on a plane is settled at construction and changes only the dialog number and the
 * pictures, not the methods on offer. The method itself serves as the entry's id, so what the
 * controller reads back on leaving can go into the model unchanged, and a refresh can select the
 * stored method by the same id.
 */
#include "REP_TPS_AreaDefMethodDlg.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ControllerC.h"
#include "ODM/DbApplicationC.h"
#include "REP_TPS_DefScanParamModel.h"
#include "UTL/Report.h"

namespace REP::TPS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_Label = 9826;
constexpr unsigned long TOK_Title = 9825;
constexpr long NUMBER_Plane = 607;
constexpr long NUMBER_Surface = 606;

struct EntryS
{
    short nMethod;
    unsigned long ulText;
    unsigned long ulPrompt;
    long lPicturePlane;
    long lPictureSurface;
};
// A plane scan shows picture 1022 for the rectangle, a surface scan 1024; the texts are the same
// for both.
constexpr EntryS ENTRIES[] = {{DefScanParamModelC::ADM_Rectangular, 9827, 9828, 1022, 1024},
                              {DefScanParamModelC::ADM_Polygon, 9829, 9830, 1021, 1023}};
constexpr long BACKGROUND_Plane = 1015;
constexpr long BACKGROUND_Surface = 1016;
} // namespace

AreaDefMethodDlgC::AreaDefMethodDlgC(bool bScanOnPlane)
    : GUI::BitmapTextSelectDialogC(DefScanParamModelC::MI_Method, 0, TOK_Label)
{
    SetTitle(StringC(MODULE, TOK_Title));
    SetDialogNumber(bScanOnPlane ? NUMBER_Plane : NUMBER_Surface);
    for (const EntryS& oEntry : ENTRIES)
    {
        if (AddEntry(StringC(MODULE, oEntry.ulText), StringC(MODULE, oEntry.ulPrompt),
                     bScanOnPlane ? oEntry.lPicturePlane : oEntry.lPictureSurface,
                     bScanOnPlane ? BACKGROUND_Plane : BACKGROUND_Surface, oEntry.nMethod) == GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            UTL_ASSERT_TEXT("AddItem(...)");
        }
    }
}

short AreaDefMethodDlgC::GetSelectedMethod() const
{
    const GUI::ComboLineCtrlC* poLine = GetSelectLine();
    // Without a select line the rectangular method is returned.
    return poLine == nullptr ? static_cast<short>(DefScanParamModelC::ADM_Rectangular)
                           : poLine->GetComboBoxInputCtrl()->GetSelectedId();
}

void AreaDefMethodDlgC::UpdateCtrls()
{
    // A missing controller or a model of another class gives null here, and the selection then
    // stays as it is.
    const auto* poModel =
        GetController() == nullptr ? nullptr : dynamic_cast<const DefScanParamModelC*>(GetController()->GetModel());
    short nMethod = DefScanParamModelC::ADM_Rectangular;
    if (GUI::ComboLineCtrlC* poLine = GetSelectLine(); poLine != nullptr && poModel != nullptr &&
                                                       poModel->GetItemVal(DefScanParamModelC::MI_Method, nMethod))
    {
        poLine->GetComboBoxInputCtrl()->SetSelectedId(nMethod);
    }
}
} // namespace REP::TPS
