/*
 * Runs the template editor as two tabbed pages that share one handling model. Setup makes sure
 * there is a template, adds the pages and picks the title by editing mode. F1 then goes through
 * CheckPages, StoreAllPages and Close in that order, and a refusal ends it before anything is
 * stored. The pages change only the model's template; nothing here writes to the job.
 */
#include "SXS_TemplateHandling.h"

#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_Template.h"
#include "SXS_TemplateElementsPage.h"
#include "SXS_TemplateGeneralPage.h"
#include "SXS_TemplateHandlingModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_XSection;
constexpr unsigned long TT_SXS_GENERAL_TOK = 6;
constexpr unsigned long TT_SXS_ELEMENTS_TOK = 27;
constexpr unsigned long TOK_TitleNew = 22;
constexpr unsigned long TOK_TitleEdit = 23;
constexpr unsigned long TOK_TitleCopy = 38;
constexpr unsigned long TOK_Store = 5645;
constexpr long EC_KEY_CONT = 1;
} // namespace

TemplateHandlingControllerC::TemplateHandlingControllerC(TemplateHandlingModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel( poModel )");
    }
}

TemplateHandlingModelC* TemplateHandlingControllerC::GetHandlingModel() const
{
    return dynamic_cast<TemplateHandlingModelC*>(GetModel());
}

void TemplateHandlingControllerC::Setup()
{
    TemplateHandlingModelC* poModel = GetHandlingModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        UTL_ASSERT_TEXT("false");
        return;
    }
    // This comes before the pages are added, because they work on the model's template and the
    // General dialog does nothing without one. The model takes ownership of the new template, and
    // the mode is set to match so that the title switch below finds a valid case.
    if (poModel->GetTemplate() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        poModel->SetTemplate(new TemplateC());
        poModel->SetMode(TemplateHandlingModelC::MODE_New);
    }
    // The pages are added in the order of PAGE_General (0) and PAGE_Elements (1), the numbers by
    // which they are fetched and selected later.
    if (!AddPage(new TemplateGeneralPageControllerC(poModel), StringC(MODULE, TT_SXS_GENERAL_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage( m_poGeneralController, StringC(ODM::DbApplicationC::AT_XSection, TT_SXS_GENERAL_TOK) )");
    }
    if (!AddPage(new TemplateElementsPageControllerC(poModel), StringC(MODULE, TT_SXS_ELEMENTS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage( m_poElementsController, StringC(ODM::DbApplicationC::AT_XSection, TT_SXS_ELEMENTS_TOK) )");
    }
    switch (poModel->GetMode())
    {
    case TemplateHandlingModelC::MODE_New: GetTabbedDialog()->SetTitle(StringC(MODULE, TOK_TitleNew)); break;
    case TemplateHandlingModelC::MODE_Edit: GetTabbedDialog()->SetTitle(StringC(MODULE, TOK_TitleEdit)); break;
    case TemplateHandlingModelC::MODE_Copy: GetTabbedDialog()->SetTitle(StringC(MODULE, TOK_TitleCopy)); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Store));
    GUI::TabbedControllerC::Setup();
}

// Stops at the first page with a nonzero result and brings that page to the front, so the Elements
// page is not checked while the name is refused. A page that cannot be found is passed over as if
// it had no objection.
int TemplateHandlingControllerC::CheckPages()
{
    if (auto* poGeneral = dynamic_cast<TemplateGeneralPageControllerC*>(GetPageController(PAGE_General)))
    {
        if (const int nResult = poGeneral->CheckInput(); nResult != 0)
        {
            SelectPage(PAGE_General);
            return nResult;
        }
    }
    if (auto* poElements = dynamic_cast<TemplateElementsPageControllerC*>(GetPageController(PAGE_Elements)))
    {
        if (const int nResult = poElements->CheckElements(); nResult != 0)
        {
            SelectPage(PAGE_Elements);
            return nResult;
        }
    }
    return 0;
}

// The pages are stored independently: if one is missing, the other is still stored.
void TemplateHandlingControllerC::StoreAllPages()
{
    auto* poGeneralController = dynamic_cast<TemplateGeneralPageControllerC*>(GetPageController(PAGE_General));
    if (poGeneralController == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poGeneralController");
    }
    else
    {
        poGeneralController->StoreData();
    }
    auto* poElementsController = dynamic_cast<TemplateElementsPageControllerC*>(GetPageController(PAGE_Elements));
    if (poElementsController == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poElementsController");
    }
    else
    {
        poElementsController->StoreData();
    }
}

void TemplateHandlingControllerC::OnF1Pressed()
{
    // Only a refusal stops here. Result 1, an empty template, goes on to be stored, although
    // CheckPages has already switched to the Elements page.
    if (CheckPages() == TemplateElementsPageControllerC::CHECK_Refused)
    {
        return;
    }
    // Storing has to come before closing, since the name is read from the page's control.
    StoreAllPages();
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace SXS
