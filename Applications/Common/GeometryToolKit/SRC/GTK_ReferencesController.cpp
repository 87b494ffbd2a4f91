/*
 * Runs the chooser's references page: it shows the table of references, opens the plan editor or
 * the import on top of it and brings their results back. The main model is the shared state,
 * because its references list holds the current row that editing, import and the caller's key work
 * with. F3 and F4 first have the model create the reference geometry, while F5 starts an import on
 * a separate model. When either child closes, OnActiveControllerClosed updates the table and sets
 * the F3 key anew.
 */
#include "GTK_ReferencesController.h"

#include "GTK_HzReferenceController.h"
#include "GTK_ImportReferenceController.h"
#include "GTK_Model.h"
#include "GTK_ReferencesDialog.h"
#include "GTK_ReferencesListCtrl.h"
#include "GTK_ReferencesListIterator.h"

#include "GUI/BusyScopeC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_IMPORT = 8672;
constexpr unsigned long TOK_EDIT = 8679;
constexpr unsigned long TOK_HELP = 5458;

// What an import starts from and what it leaves for the next one.
void CopyImportChoices(const GtkModelC& oFrom, GtkModelC& oTo)
{
    oTo.m_nSavedImportDataSource = oFrom.m_nSavedImportDataSource;
    oTo.m_eDevice = oFrom.m_eDevice;
    oTo.m_strJobName = oFrom.m_strJobName;
    oTo.m_strAlignmentFileName = oFrom.m_strAlignmentFileName;
    oTo.m_strProfileFileName = oFrom.m_strProfileFileName;
    oTo.m_strLineName = oFrom.m_strLineName;
}
} // namespace

GtkReferencesControllerC::GtkReferencesControllerC(GtkReferenceSelectionControllerC* poParent, GtkModelC* poModel,
                                                   bool bReadOnly)
    : m_oCallbacks(BindCommand(&GtkReferencesControllerC::OnModelCommand)), m_bReadOnly(bReadOnly)
{
    // A refused model leaves the page without dialog, keys and parent, which is why UpdateList
    // tests m_poDialog for null.
    if (!SetModel(poModel))
    {
        return;
    }
    m_poDialog = new GtkReferencesDialogC(poModel);
    m_poDialog->SetDialogNumber(DLG_References);
    AddDialog(DLG_References, m_poDialog, true);
    // Has to follow the dialog's construction, which makes the model's references list if there is
    // none. Without that list RefreshEditKey would clear F3.
    RefreshEditKey();
    if (!m_bReadOnly)
    {
        SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(COMMON_TEXTS, TOK_IMPORT));
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F1, GUI::TextKey(COMMON_TEXTS, TOK_HELP));
    SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::FKeyDef());
    m_poParent = poParent;
}

GtkReferencesControllerC::~GtkReferencesControllerC()
{
    DetachAll();
    m_poDialog = nullptr;
    m_poParent = nullptr;
}

bool GtkReferencesControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<GtkModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

GtkModelC* GtkReferencesControllerC::GetGtkModel() const
{
    // The result can be null, so the callers in this class test it before use.
    auto* poGtkModel = dynamic_cast<GtkModelC*>(GetModel());
    UTL_VERIFY(0 != poGtkModel);
    return poGtkModel;
}

void GtkReferencesControllerC::Execute(long lEventId, long lArgument)
{
    GTK::Execute(*this, m_oCallbacks, lEventId, lArgument, 0);
}

void GtkReferencesControllerC::SetUserKey(const StringC& strCaption, UserKeyT fnCallback)
{
    if (strCaption.IsEmpty() || !fnCallback)
    {
        return;
    }
    GUI::FKeyDef oKey;
    oKey.strLable = strCaption;
    SetFunctionKey(GUI::FKEY_F4, oKey);
    m_pfnUserKey = std::move(fnCallback);
}

void GtkReferencesControllerC::UpdateList(bool bReload)
{
    if (m_poDialog != nullptr && m_poDialog->GetListCtrl() != nullptr)
    {
        m_poDialog->GetListCtrl()->UpdateList(bReload);
    }
    // A rebuilt list may have gained its first row or lost its last.
    RefreshEditKey();
}

void GtkReferencesControllerC::OnModelCommand(long lCommandId, long lParameter)
{
    // The import model notifies this controller, which was attached to it in OnF5Pressed. The
    // command is passed on through the main model's notifier, because observers of the main model
    // are not attached to the import model.
    GtkModelC* poGtkModel = GetGtkModel();
    if (poGtkModel == nullptr)
    {
        return;
    }
    if (lCommandId != GtkModelC::CMD_LINE_STORED)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poGtkModel->GetNotifier().Notify(lCommandId, lParameter);
}

void GtkReferencesControllerC::OnControllerActivated()
{
    UTL_VERIFY(GetDialog(DLG_References) != 0);
    GUI::ControllerC::OnControllerActivated();
}

void GtkReferencesControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // The exit code is not asked for an import, so the table is reloaded even if the import was
    // left without CONT. TakeImport reads the import controller through GetController and
    // therefore runs ahead of the base class handler.
    if (lCtrlId == CTL_Import)
    {
        TakeImport();
    }
    else if (lCtrlId == CTL_Edit && lExitCode == GUI::EC_KEY_CONT)
    {
        // The editor stored the reference and its row: shown again as it is now.
        UpdateList(false);
    }
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_Edit)
    {
        // Counterpart of CreateReferenceGeometry in OnF3Pressed. It runs for every exit code of
        // the editor, so leaving without CONT drops the geometry too.
        if (GtkModelC* poGtkModel = GetGtkModel())
        {
            poGtkModel->DeleteReferenceGeometry();
        }
    }
    RefreshEditKey();
}

void GtkReferencesControllerC::OnF3Pressed()
{
    GtkModelC* poGtkModel = GetGtkModel();
    if (poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The switch is a static shared by all instances of this class. It is tested before any
    // geometry is created, so nothing has to be undone when F3 is off.
    if (!IsEditingByF3())
    {
        return;
    }
    if (!poGtkModel->CreateReferenceGeometry())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poGtkModel->m_eDesignState = DES_Horizontal;
    // An edit controller that is still registered is activated again instead of being built a
    // second time.
    if (GetController(CTL_Edit) == nullptr && !AddController(CTL_Edit, new GtkHzReferenceControllerC(poGtkModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Edit, pCtrl)");
    }
    if (!SetActiveController(CTL_Edit, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Edit, true)");
    }
}

void GtkReferencesControllerC::OnF4Pressed()
{
    GtkModelC* poGtkModel = GetGtkModel();
    if (poGtkModel == nullptr)
    {
        return;
    }
    // The geometry is created before the callback runs, so the callback can work with it. If that
    // fails, the callback is not called.
    if (!poGtkModel->CreateReferenceGeometry())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_pfnUserKey)
    {
        m_pfnUserKey();
    }
}

void GtkReferencesControllerC::OnF5Pressed()
{
    if (m_bReadOnly)
    {
        return;
    }
    const GUI::BusyScopeC oBusy(1);
    // The import model is set up once, together with its controller. While that controller stays
    // registered, a further F5 activates it with the settings it already has.
    if (GetController(CTL_Import) == nullptr)
    {
        const GtkModelC* poGtkModel = GetGtkModel();
        if (poGtkModel == nullptr)
        {
            return;
        }
        auto* poImportModel = new GtkModelC();
        poImportModel->m_bAreasAsLines = true;
        // The import leaves out neither 3D nor area features, whatever the main model excludes.
        // The restriction to lines and arcs is taken over from the main model below.
        poImportModel->m_bExclude3D = false;
        poImportModel->m_bExcludeAreas = false;
        poImportModel->m_eDesignState = DES_Import;
        poImportModel->m_bLinesArcsOnly = poGtkModel->m_bLinesArcsOnly;
        // Both models work on the same database, so a reload of the main list can find what the
        // import stored.
        poImportModel->SetDatabase(poGtkModel->m_poDatabase);
        poImportModel->m_eJobUsage = poGtkModel->m_eJobUsage;
        poImportModel->m_bShowNameLine = poGtkModel->m_bShowNameLine;
        CopyImportChoices(*poGtkModel, *poImportModel);
        poImportModel->GetNotifier().Attach(this);
        if (!AddController(CTL_Import, new GtkImportReferenceControllerC(poImportModel)))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Import, pCtrl)");
            return;
        }
    }
    if (!SetActiveController(CTL_Import, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Import, true)");
    }
}

void GtkReferencesControllerC::TakeImport()
{
    // The rows must be rebuilt before the search, otherwise a line just stored would not be among
    // them. The second UpdateList then redraws without reloading and keeps the row that the search
    // made current.
    UpdateList(true);
    const auto* poImport = dynamic_cast<const GtkImportReferenceControllerC*>(GetController(CTL_Import));
    GtkModelC* poGtkModel = GetGtkModel();
    if (poImport == nullptr || poGtkModel == nullptr)
    {
        return;
    }
    if (poGtkModel->m_poReferencesListIter != nullptr)
    {
        poGtkModel->m_poReferencesListIter->SearchName(poImport->GetStoredName(), true);
        UpdateList(false);
    }
    if (const GtkModelC* poImportModel = poImport->GetGtkModel())
    {
        CopyImportChoices(*poImportModel, *poGtkModel);
    }
}

void GtkReferencesControllerC::RefreshEditKey()
{
    // Casts directly instead of calling GetGtkModel, so a missing model simply means no F3 key and
    // raises no failed verification.
    const GtkModelC* poGtkModel = dynamic_cast<GtkModelC*>(GetModel());
    const bool bEdit = !m_bReadOnly && poGtkModel != nullptr && poGtkModel->m_poReferencesListIter != nullptr &&
                       !poGtkModel->m_poReferencesListIter->IsEmpty() && poGtkModel->m_bEditAllowed;
    if (bEdit)
    {
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(COMMON_TEXTS, TOK_EDIT));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F3);
    }
}
} // namespace GTK
