#include "SUV_TriSurfPointsDialog.h"

#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "SUV_PointListCtrl.h"
#include "UTL/Report.h"

#include <string>

namespace SUV
{
namespace
{
constexpr long DIALOG_NUMBER = 371;
constexpr unsigned long TOK_LeftOut = 179;
} // namespace

TriSurfPointsDialogC::TriSurfPointsDialogC(GUI::ModelC* poModel, PointListCtrlC* poList)
{
    SetModel(poModel);
    SetDialogNumber(DIALOG_NUMBER);
    SetTable(poList);
}

bool TriSurfPointsDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

void TriSurfPointsDialogC::UpdateCtrls()
{
    const auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    const SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    const long lLeftOut = poSurface == nullptr ? 0 : poSurface->GetNoLeftOutPoints();
    SetMessageLine(lLeftOut == 0 ? StringC()
                                 : StringC::InsertArguments(StringC(ODM::DbApplicationC::AT_Terravol, TOK_LeftOut),
                                                            {StringC(std::to_wstring(lLeftOut))}));
    GUI::TableDialogC::UpdateCtrls();
}
} // namespace SUV
