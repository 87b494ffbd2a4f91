/*
 * Builds the tabbed dialog in which a reference is edited and keeps the function keys in step with
 * the page on show. The constructor sets the model first, because CreatePages reads the design
 * state from it to choose the pages. On a page change the controls of the page being left are
 * stored, then the new page's dialog number goes to the controller, which sets the keys. That
 * number identifies a page whatever its tab position: a profile has no General page, so its
 * Elements page comes first but still carries 2.
 */
#include "GTK_ReferenceDialog.h"

#include "GTK_ElementsPageDialog.h"
#include "GTK_GeneralPageDialog.h"
#include "GTK_Model.h"
#include "GTK_ReferenceController.h"
#include "GTK_SegmentListCtrl.h"
#include "GTK_SegmentListIterator.h"

#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TXT_GENERAL = 8677;
constexpr unsigned long TXT_ELEMENTS = 8732;
constexpr unsigned long TXT_PROFILE_ELEMENTS = 8740;
constexpr unsigned long TXT_PROFILE_MAP = 8733;
constexpr unsigned long TXT_MAP = 5046;
constexpr unsigned long TXT_EDIT_PLAN = 8730;
constexpr unsigned long TXT_EDIT_PROFILE = 8731;
} // namespace

GtkReferenceDialogC::GtkReferenceDialogC(GtkModelC* poModel, GtkReferenceControllerC* poController,
                                         GUI::BaseDialogC* poMapDialog)
    : m_poMapDialog(poMapDialog), m_pReferenceController(poController)
{
    SetModel(poModel);
    CreatePages();
}

GtkReferenceDialogC::~GtkReferenceDialogC()
{
    m_poGeneralPage = nullptr;
    m_poElementsPage = nullptr;
    m_poMapDialog = nullptr;
    m_pReferenceController = nullptr;
}

bool GtkReferenceDialogC::SetModel(GUI::ModelC* poModel)
{
    return GtkModelC::Cast(poModel) != nullptr && GUI::ModelHandlerC::SetModel(poModel);
}

GtkModelC* GtkReferenceDialogC::GetGtkModel() const
{
    auto* pGtkModel = dynamic_cast<GtkModelC*>(GetModel());
    UTL_VERIFY(0 != pGtkModel);
    return pGtkModel;
}

void GtkReferenceDialogC::CreatePages()
{
    GtkModelC* poModel = GetGtkModel();
    // Pages are built once; a further call while either page exists asserts and adds nothing. In a
    // profile m_poGeneralPage stays null, so callers of GetGeneralPage must expect that.
    if (poModel == nullptr || m_poGeneralPage != nullptr || m_poElementsPage != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bProfile = poModel->m_eDesignState == DES_Vertical;
    m_poElementsPage = new GtkElementsPageDialogC(poModel);
    m_poElementsPage->SetDialogNumber(GtkReferenceControllerC::PAGE_Elements);
    if (bProfile)
    {
        AddPage(m_poElementsPage, StringC(COMMON_TEXTS, TXT_PROFILE_ELEMENTS));
    }
    else
    {
        m_poGeneralPage = new GtkGeneralPageDialogC(poModel);
        m_poGeneralPage->SetDialogNumber(GtkReferenceControllerC::PAGE_General);
        AddPage(m_poGeneralPage, StringC(COMMON_TEXTS, TXT_GENERAL));
        AddPage(m_poElementsPage, StringC(COMMON_TEXTS, TXT_ELEMENTS));
    }
    if (m_poMapDialog != nullptr)
    {
        // The map is number 3 in both cases, although it is the third tab of a plan and the second
        // of a profile.
        m_poMapDialog->SetDialogNumber(GtkReferenceControllerC::PAGE_Map);
        AddPage(m_poMapDialog, StringC(COMMON_TEXTS, bProfile ? TXT_PROFILE_MAP : TXT_MAP));
    }
}

void GtkReferenceDialogC::OnDialogActivated()
{
    const GtkModelC* poModel = GetGtkModel();
    if (poModel != nullptr && poModel->m_eDesignState != DES_Horizontal && poModel->m_eDesignState != DES_Vertical)
    {
        UTL_ASSERT_TEXT("GTK::DES_Vertical == GetGtkModel()->m_eDesignState");
    }
    const bool bPlan = poModel == nullptr || poModel->m_eDesignState == DES_Horizontal;
    SetTitle(StringC(COMMON_TEXTS, bPlan ? TXT_EDIT_PLAN : TXT_EDIT_PROFILE));
    // Still null only when the constructor could not build the pages, for want of a toolkit model;
    // they are then made up here, before the base class activates the dialog.
    if (m_poElementsPage == nullptr)
    {
        CreatePages();
    }
    GUI::TabbedDialogC::OnDialogActivated();
}

void GtkReferenceDialogC::OnPageChanged(short nIndex)
{
    if (m_pReferenceController == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pReferenceController");
        return;
    }
    // What was typed on the page left is taken over before the keys change.
    if (GUI::BaseDialogC* poLeft = GetPage(m_nShownPage); poLeft != nullptr && m_nShownPage != nIndex)
    {
        poLeft->StoreCtrls();
    }
    m_nShownPage = nIndex;
    GUI::BaseDialogC* poPage = GetPage(nIndex);
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The dialog number is passed, not nIndex, since the same index means different pages in a
    // plan and in a profile.
    m_pReferenceController->SetFunctionKeys(poPage->GetDialogNumber());
}

void GtkReferenceDialogC::RefreshElementList()
{
    GtkSegmentListIteratorC* poIterator = m_poElementsPage != nullptr ? m_poElementsPage->GetListIterator() : nullptr;
    if (poIterator == nullptr)
    {
        return;
    }
    // Taken before the update, which may move the selection. Afterwards the old id is put back,
    // and a redraw follows only if it had changed and the list accepted it again.
    const unsigned short nIndex = poIterator->GetSelectedId();
    m_poElementsPage->GetListCtrl()->UpdateList();
    if (poIterator->GetSelectedId() != nIndex && poIterator->SetSelectedId(nIndex))
    {
        m_poElementsPage->GetListCtrl()->Redraw(0);
    }
}
} // namespace GTK
