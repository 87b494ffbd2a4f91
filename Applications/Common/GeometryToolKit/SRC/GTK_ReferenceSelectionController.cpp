#include "GTK_ReferenceSelectionController.h"

#include "GTK_Model.h"
#include "GTK_ReferencesDialog.h"
#include "GTK_ReferencesListCtrl.h"
#include "GTK_ReferencesListIterator.h"

#include "GUI/AppManagerC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned short KEY_F1 = 0;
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
    if (!SetModel(poModel))
    {
        return;
    }
    poModel->m_bSelectionMode = bSelectionMode;
    m_poReferencesController = new GtkReferencesControllerC(this, poModel, bReadOnly);
    if (!AddPage(m_poReferencesController, StringC(COMMON_TEXTS, TT_GTK_REFERENCES_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poReferencesController, StringC(0, TT_GTK_REFERENCES_TOK))");
        m_poReferencesController = nullptr;
    }
    GUI::AppManagerC::Instance().GetCommandSubject().Attach(this);
    SetFunctionKey(KEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
}

GtkReferenceSelectionControllerC::~GtkReferenceSelectionControllerC()
{
    DetachAll();
    m_poReferencesController = nullptr;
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
    if (lCommandId != CMD_JOB_LINES_CHANGED)
    {
        return;
    }
    UpdateList(true);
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
    if (poList->GetRowData() == nullptr)
    {
        GUI::ShowInfoMessage(COMMON_TEXTS, TOK_NO_REFERENCE);
        return;
    }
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
    ShowDataSourceTitles(*poGtkModel);
}

void GtkReferenceSelectionControllerC::ShowDataSourceTitles(const GtkModelC& oModel)
{
    const bool bRoadJob = oModel.m_nImportDataSource == DSC_RoadJob;
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    if (poTabbed == nullptr)
    {
        return;
    }
    poTabbed->SetTitle(StringC(COMMON_TEXTS, bRoadJob ? TOK_ROAD_JOB_TITLE : TOK_TITLE));
    poTabbed->SetPageTitle(PAGE_References,
                           StringC(COMMON_TEXTS, bRoadJob ? TOK_ROAD_JOB_REFERENCES : TT_GTK_REFERENCES_TOK));
}
} // namespace GTK
