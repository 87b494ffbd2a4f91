/*
 * Shows the point list as a table and sums up problem points on the message line. UpdateCtrls
 * counts afresh from the current surface each time, so the line follows a change of surface as
 * well as of points.
 */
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
constexpr unsigned long TOK_WithoutHeight = 184;

// Puts the count into the token's text as its only argument.
StringC CountText(unsigned long ulToken, long lCount)
{
    return StringC::InsertArguments(StringC(ODM::DbApplicationC::AT_Terravol, ulToken),
                                    {StringC(std::to_wstring(lCount))});
}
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
    const long lWithoutHeight = poSurface == nullptr ? 0 : poSurface->GetNoPointsWithoutHeight();
    // A count of 0 adds no text. With 3 points left out and 2 without height both texts appear
    // with a space between them; with 0 and 2 the second stands alone, without a leading space.
    std::wstring strLine = lLeftOut == 0 ? std::wstring() : CountText(TOK_LeftOut, lLeftOut).Std();
    if (lWithoutHeight != 0)
    {
        strLine += (strLine.empty() ? L"" : L" ") + CountText(TOK_WithoutHeight, lWithoutHeight).Std();
    }
    // The line is set even when it is empty, which clears an earlier message.
    SetMessageLine(StringC(strLine));
    GUI::TableDialogC::UpdateCtrls();
}
} // namespace SUV
