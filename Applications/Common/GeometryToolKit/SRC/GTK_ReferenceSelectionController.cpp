/*
 * Runs the chooser for a reference, with a list page and a map page working on one shared model.
 * The list page is added in the constructor, the map page on activation. Events from the running
 * application's notifier arrive in Execute and pass through m_oCallbacks to OnCommand, which
 * reloads the list and then has the map select the current reference. F1 takes the selected row,
 * has the model create the geometry and closes the chooser only if that succeeds.
 */
#include "GTK_ReferenceSelectionController.h"

#include "GTK_Model.h"
#include "GTK_ReferencesDialog.h"
#include "GTK_ReferencesListCtrl.h"
#include "GTK_ReferencesListIterator.h"
#include "GTK_ReferencesMapController.h"

#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TT_MAP_TOK = 4058;
constexpr unsigned long TOK_TITLE = 8657;
constexpr unsigned long TT_GTK_REFERENCES_TOK = 8658;
constexpr unsigned long TOK_ROAD_JOB_TITLE = 8715;
constexpr unsigned long TOK_ROAD_JOB_REFERENCES = 8716;
constexpr unsigned long TOK_NO_REFERENCE = 8687;
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

GtkReferenceSelectionControllerC::GtkReferenceSelectionControllerC(GtkModelC* poModel, bool bSelectionMode,
                                                                   bool bReadOnly)
    : m_oCallbacks(BindCommand(&GtkReferenceSelectionControllerC::OnCommand))
{
    SetSelectionMode(bSelectionMode);
    // A model of another kind ends construction here, before the list page, the notifier and the
    // F1 key are set up.
    if (!SetModel(poModel))
    {
        return;
    }
    poModel->m_bSelectionMode = bSelectionMode;
    m_poReferencesController = new GtkReferencesControllerC(this, poModel, bReadOnly);
    if (!AddPage(m_poReferencesController, StringC(COMMON_TEXTS, TT_GTK_REFERENCES_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poReferencesController, StringC(0, TT_GTK_REFERENCES_TOK))");
        // A page that was not added is forgotten, so the null checks in the other methods skip it.
        m_poReferencesController = nullptr;
    }
    // Without an active application nothing is attached; changes to the job are then noticed only
    // by the IsListOutdated checks on F1 and on the way back from the map.
    if (GUI::ApplicationC* poRunning = GUI::AppManagerC::Instance().GetActiveApplication())
    {
        poRunning->GetNotifier().Attach(this);
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
}

GtkReferenceSelectionControllerC::~GtkReferenceSelectionControllerC()
{
    // Detaching comes first, so that no notification arrives while the page pointers are being
    // cleared.
    DetachAll();
    m_poReferencesController = nullptr;
    m_poMapViewController = nullptr;
}

bool GtkReferenceSelectionControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<GtkModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::TabbedControllerC::SetModel(poModel);
}

GtkModelC* GtkReferenceSelectionControllerC::GetGtkModel() const
{
    auto* poGtkModel = dynamic_cast<GtkModelC*>(GetModel());
    UTL_VERIFY(0 != poGtkModel);
    return poGtkModel;
}

void GtkReferenceSelectionControllerC::Execute(long lEventId, long lArgument)
{
    // The namespace must be written out: inside the class, plain Execute would find this member
    // and not the free function.
    GTK::Execute(*this, m_oCallbacks, lEventId, lArgument, 0);
}

void GtkReferenceSelectionControllerC::SetUserKey(const StringC& strCaption,
                                                 GtkReferencesControllerC::UserKeyT fnCallback)
{
    if (m_poReferencesController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poReferencesController->SetUserKey(strCaption, std::move(fnCallback));
}

void GtkReferenceSelectionControllerC::UpdateList(bool bReload)
{
    if (m_poReferencesController != nullptr)
    {
        m_poReferencesController->UpdateList(bReload);
    }
}

void GtkReferenceSelectionControllerC::OnCommand(long lCommandId)
{
    if (lCommandId != GUI::ApplicationC::CMD_DataChanged)
    {
        return;
    }
    // List first, map second: the reload may change which reference is current, and the map is to
    // select that one.
    UpdateList(true);
    if (m_poMapViewController != nullptr)
    {
        m_poMapViewController->SelectCurrentReference();
    }
}

void GtkReferenceSelectionControllerC::OnF1Pressed()
{
    GtkModelC* poGtkModel = GetGtkModel();
    if (poGtkModel == nullptr)
    {
        return;
    }
    GtkReferencesListIteratorC* poList = poGtkModel->m_poReferencesListIter;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A line stored while the chooser was open (an import, another application) is listed
    // before the row is taken.
    if (poList->IsListOutdated())
    {
        poList->Refresh(true);
    }
    // Checked after the refresh, so a list that was empty until then can still supply a row. With
    // no row the user gets a message and the chooser stays open.
    if (poList->GetRowData() == nullptr)
    {
        GUI::ShowInfoMessage(COMMON_TEXTS, TOK_NO_REFERENCE);
        return;
    }
    // If the geometry cannot be created the chooser stays open, and another row can be tried.
    if (poGtkModel->CreateReferenceGeometry())
    {
        Close(GUI::EC_KEY_CONT);
    }
}

void GtkReferenceSelectionControllerC::OnControllerActivated()
{
    GUI::TabbedControllerC::OnControllerActivated();
    GtkModelC* poGtkModel = GetGtkModel();
    if (poGtkModel == nullptr)
    {
        return;
    }
    if (m_poReferencesController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The map page is built once and kept for later activations. The titles below are set every
    // time, because they depend on the model's data source at that moment.
    if (m_poMapViewController == nullptr)
    {
        AddMapPage(*poGtkModel);
    }
    ShowDataSourceTitles(*poGtkModel);
}

void GtkReferenceSelectionControllerC::AddMapPage(GtkModelC& oModel)
{
    m_poMapViewController = new GtkReferencesMapControllerC(MAP_DIALOG_ID);
    if (!m_poMapViewController->SetModel(&oModel))
    {
        UTL_ASSERT_TEXT("m_poMapViewController->SetModel(poModel)");
    }
    // Set up once, as the framework would before showing it.
    m_poMapViewController->PrepareActivation();
    if (!AddPage(m_poMapViewController, StringC(COMMON_TEXTS, TT_MAP_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poMapViewController, StringC(0, TT_MAP_TOK))");
        // Back to null, so the next activation tries again to add the map page.
        m_poMapViewController = nullptr;
    }
}

void GtkReferenceSelectionControllerC::ShowDataSourceTitles(const GtkModelC& oModel)
{
    const bool bRoadJob = oModel.m_nImportDataSource == DSC_RoadJob;
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    if (poTabbed == nullptr)
    {
        return;
    }
    // Both the dialog title and the list tab are set for either source, since the constructor gave
    // the tab its general text even for a road job.
    poTabbed->SetTitle(StringC(COMMON_TEXTS, bRoadJob ? TOK_ROAD_JOB_TITLE : TOK_TITLE));
    poTabbed->SetPageTitle(PAGE_References,
                           StringC(COMMON_TEXTS, bRoadJob ? TOK_ROAD_JOB_REFERENCES : TT_GTK_REFERENCES_TOK));
}

void GtkReferenceSelectionControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    GtkModelC* poGtkModel = dynamic_cast<GtkModelC*>(GetModel());
    // Until both pages and a model exist, a page change goes straight to the base class.
    if (m_poReferencesController != nullptr && m_poMapViewController != nullptr && poGtkModel != nullptr)
    {
        if (nNewPage == PAGE_References && nPreviousPage == PAGE_Map)
        {
            // Only a job that changed meanwhile costs a rebuild; else the row stays.
            const GtkReferencesDialogC* poDialog = m_poReferencesController->GetReferencesDialog();
            GtkReferencesListCtrlC* poListCtrl = poDialog == nullptr ? nullptr : poDialog->GetListCtrl();
            if (poListCtrl != nullptr)
            {
                GUI::ListIteratorC* poIterator = poListCtrl->GetListIterator();
                auto* poList = dynamic_cast<GtkReferencesListIteratorC*>(poIterator);
                // True asks for the rebuild. An iterator of another kind counts as not outdated,
                // so the list is then updated without one.
                poListCtrl->UpdateList(poList != nullptr && poList->IsListOutdated());
            }
        }
        else if (nNewPage == PAGE_Map)
        {
            m_poMapViewController->SelectCurrentReference();
        }
    }
    // The base class is called in every case, and last, when the page being shown is already up to
    // date.
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}
} // namespace GTK
