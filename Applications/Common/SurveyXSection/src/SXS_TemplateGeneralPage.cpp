/*
 * Registers the General page's dialog under CTL_General and forwards storing and checking to it,
 * looking the dialog up by that number on each call.
 */
#include "SXS_TemplateGeneralPage.h"

#include "SXS_TemplateGeneralPageDlg.h"
#include "SXS_TemplateHandlingModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr int CHECK_Refused = 2;
} // namespace

TemplateGeneralPageControllerC::TemplateGeneralPageControllerC(TemplateHandlingModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel( poModel )");
    }
    if (!AddDialog(CTL_General, new TemplateGeneralPageDialogC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog( CTL_General, poDialog, true )");
    }
}

void TemplateGeneralPageControllerC::StoreData()
{
    GUI::BaseDialogC* poDialog = GetDialog(CTL_General);
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poDialog");
        return;
    }
    poDialog->StoreCtrls();
}

int TemplateGeneralPageControllerC::CheckInput()
{
    auto* poDialog = dynamic_cast<TemplateGeneralPageDialogC*>(GetDialog(CTL_General));
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poDialog");
        // A missing dialog counts as a refusal, not as valid input, so the editor's F1 neither
        // stores nor closes.
        return CHECK_Refused;
    }
    return poDialog->CheckInput();
}
} // namespace SXS
