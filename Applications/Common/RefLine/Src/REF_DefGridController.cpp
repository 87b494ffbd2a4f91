/*
 * Runs the page where the surveyor sets up a stake-out grid, and carries its two modes from one
 * run to the next in an archive. The constructor declares the grid items in the model and adds the
 * page; Setup then writes the begin, the increments and the stored modes into the model.
 * Activation clears the model's modified flag, entries on the page set it, and F1 reads it to
 * decide whether the modes are written back. SHIFT F2 opens the settings, and the page is filled
 * again from the model when they close.
 */
#include "REF_DefGridController.h"

#include "REF_DefGridDialog.h"
#include "REF_DefinitionKeys.h"
#include "REF_RefLineModel.h"

#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/FunctionKeyI.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_TITLE = 72;
constexpr unsigned long GRID_ARCHIVE_VERSION = 1;
constexpr double FIRST_INCREMENT = 10.0;
} // namespace

DefGridControllerC::DefGridControllerC(RefLineApplC* poApplication, RefLineModelC* poModel)
    : m_poApplication(poApplication)
{
    if (poApplication == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poApp");
    }
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    SetModel(poModel);
    SetTitle(StringC(REFLINE_TEXTS, TOK_TITLE));
    // The page shows the items from its first layout on.
    if (poModel != nullptr)
    {
        poModel->DeclareMissingItems({
            REF_LINE_ITEM(MI_GRID_ALONG_BEGIN, VT_Real),
            REF_LINE_ITEM(MI_GRID_INCREMENT_ALONG, VT_Real),
            REF_LINE_ITEM(MI_GRID_INCREMENT_ACROSS, VT_Real),
            REF_LINE_ITEM(MI_GRID_NEXT_LINE_MODE, VT_Short),
            REF_LINE_ITEM(MI_GRID_POINTID_MODE, VT_Short),
        });
    }
    m_poDialog = new DefGridDialogC(poModel);
    if (!AddDialog(DLG_GRID, m_poDialog, true))
    {
        // The key handlers and the return from the settings test this pointer, so without a page
        // they skip it and go on.
        m_poDialog = nullptr;
        UTL_ASSERT_TEXT("AddDialog(1, poDialog, true)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
}

DefGridControllerC::~DefGridControllerC() = default;

RefLineModelC* DefGridControllerC::GetRefLineModel() const
{
    // The cast gives null for a missing model and for one of another type alike, so callers test
    // the result.
    auto* poModel = dynamic_cast<RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void DefGridControllerC::Setup()
{
    GUI::ControllerC::Setup();
    if (RefLineModelC* poModel = GetRefLineModel())
    {
        // A begin already in the model survives a new set-up, while both increments go back to 10
        // each time.
        if (poModel->IsItemEmpty(RefLineModelC::MI_GRID_ALONG_BEGIN))
        {
            poModel->SetItemVal(RefLineModelC::MI_GRID_ALONG_BEGIN, 0.0);
        }
        poModel->SetItemVal(RefLineModelC::MI_GRID_INCREMENT_ACROSS, FIRST_INCREMENT);
        poModel->SetItemVal(RefLineModelC::MI_GRID_INCREMENT_ALONG, FIRST_INCREMENT);
    }
    LoadGridConfig();
}

void DefGridControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    // What the page changes from here on decides whether the modes are kept.
    if (RefLineModelC* poModel = GetRefLineModel())
    {
        poModel->SetModified(false);
    }
}

unsigned long DefGridControllerC::ArchiveNumber() const
{
    // Loading and storing both ask here, so each sensor keeps its own pair: 4 while the total
    // station is active, 5 otherwise.
    return ABL::SystemStateC::Instance()->IsMeasSysActive(ABL::SystemStateC::SENSOR_TPS) ? ARCHIVE_TPS : ARCHIVE_GNSS;
}

bool DefGridControllerC::LoadGridConfig()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive(GetApplicationId(), ArchiveNumber());
    short nNextLineMode = 0;
    short nPointIdMode = 0;
    // The reads follow the order in which StoreGridConfig writes. One failure resets both modes:
    // if the first reads 1 and the second fails, the result is 0 and 0, not 1 and 0.
    if (!oArchive.IsOpen() || !oArchive.ReadShort(nNextLineMode) || !oArchive.ReadShort(nPointIdMode))
    {
        nNextLineMode = 0;
        nPointIdMode = 0;
    }
    poModel->SetGridNextLineMode(nNextLineMode);
    poModel->SetGridPointIdMode(nPointIdMode);
    return true;
}

bool DefGridControllerC::StoreGridConfig() const
{
    const RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive(GetApplicationId(), ArchiveNumber(), ConfigSetArchiveC::MODE_Write);
    if (!oArchive.IsOpen())
    {
        return false;
    }
    oArchive.SetVersionNumber(GRID_ARCHIVE_VERSION);
    // The chain stops at the first failure, so Store is reached only after both modes were
    // written.
    return oArchive.WriteShort(poModel->GetGridNextLineMode()) && oArchive.WriteShort(poModel->GetGridPointIdMode()) &&
           oArchive.Store();
}

void DefGridControllerC::OnF1Pressed()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poDlg");
    }
    else
    {
        // This comes before the test of the flag, because storing the page is what sets it; a mode
        // just picked in a list may reach the model only here.
        m_poDialog->StoreCtrls();
    }
    // The modes are kept for the next run only when the surveyor changed something.
    if (poModel->IsModified())
    {
        // A changed begin or increment also sets the flag and so leads here, though only the two
        // modes are written. The page closes whether or not the archive could be stored.
        poModel->SetModified(false);
        StoreGridConfig();
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void DefGridControllerC::OnShiftF2Pressed()
{
    // The page comes back from the settings with the model's values: what was chosen goes there first.
    if (m_poDialog != nullptr)
    {
        m_poDialog->StoreCtrls();
    }
    OpenConfig(*this, CTL_CONFIG, m_poApplication, GetRefLineModel());
}

void DefGridControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_CONFIG && m_poDialog != nullptr)
    {
        m_poDialog->UpdateCtrls();
    }
}
} // namespace REF
