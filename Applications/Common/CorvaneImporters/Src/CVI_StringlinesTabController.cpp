#include "CVI_StringlinesTabController.h"
#include "CVI_LayerHandler.h"
#include "CVI_MapController.h"
#include "CVI_RailStringsTableDialog.h"
#include "CVI_RoadStringsTableDialog.h"
#include "CVI_StringPropertiesController.h"

#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long TOK_RAIL_TITLE = 71;
constexpr unsigned long TOK_TABLE_TITLE = 128;
constexpr unsigned long TOK_PROPERTIES = 138;
constexpr unsigned long TT_MAP_TOK = 4058;
constexpr unsigned long K_OK_TOK = 5457;
constexpr short PAGE_Table = 0;
} // namespace

StringlinesTabController::StringlinesTabController(CNV::LayerElmC* pLayerElm, CNV::AlignmentVector* pDesignAlignments, bool bWithMap,
                                                   bool bNameEditable)
    : m_pDesignAlignments(pDesignAlignments), m_pLayerElm(pLayerElm), m_bWithMap(bWithMap)
{
    auto* pModel = new LayerHandler(pLayerElm, pDesignAlignments);
    pModel->SetNameEditable(bNameEditable);
    if (!SetModel(pModel))
    {
        UTL_ASSERT_TEXT("false");
        delete pModel;
    }
}

StringlinesTabController::~StringlinesTabController()
{
    m_pDesignAlignments = nullptr;
    m_pLayerElm = nullptr;
}

LayerHandler* StringlinesTabController::GetLayerHandler() const
{
    auto* pModel = dynamic_cast<LayerHandler*>(GetModel());
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pLayerHandler");
    }
    return pModel;
}

StringsTableDialog* StringlinesTabController::GetTableDialog() const
{
    auto* pTable = dynamic_cast<StringsTableDialog*>(GetTabbedDialog()->GetPage(PAGE_Table));
    if (pTable == nullptr)
    {
        UTL_ASSERT_TEXT("pTableDlg");
    }
    return pTable;
}

void StringlinesTabController::Setup()
{
    LayerHandler* pModel = GetLayerHandler();
    if (pModel == nullptr)
    {
        return;
    }
    StringsTableDialog* pTable = nullptr;
    if (m_pLayerElm->IsRail())
    {
        pTable = new RailStringsTableDialog();
        SetTitle(StringC(TEXTS, TOK_RAIL_TITLE));
    }
    else
    {
        pTable = new RoadStringsTableDialog();
    }
    if (!pTable->SetModel(pModel))
    {
        UTL_ASSERT_TEXT("pTable->SetModel(pLayerHandler)");
    }
    if (!GetTabbedDialog()->AddPage(pTable, StringC(TEXTS, TOK_TABLE_TITLE)))
    {
        UTL_ASSERT_TEXT("false");
        delete pTable;
    }
    if (m_bWithMap)
    {
        auto* pMap = new MapController(m_pLayerElm->IsRail() ? MapController::MODE_Rail : MapController::MODE_Road);
        if (!pMap->SetModel(pModel))
        {
            UTL_ASSERT_TEXT("pMap->SetModel(pLayerHandler)");
        }
        // The tabbed controller owns a page even when it refuses it.
        if (!AddPage(pMap, StringC(0, TT_MAP_TOK)))
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    SetupFunctionKeys();
    GUI::TabbedControllerC::Setup();
}

void StringlinesTabController::SetupFunctionKeys()
{
    GUI::FKeyDef oOk = GUI::TextKey(0, K_OK_TOK);
    oOk.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, oOk);
    GUI::FKeyDef oProperties = GUI::TextKey(TEXTS, TOK_PROPERTIES);
    oProperties.poReceiver = this;
    SetFunctionKey(m_pLayerElm->IsRail() ? GUI::FKEY_SHIFT_F5 : GUI::FKEY_F3, oProperties);
}

void StringlinesTabController::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
    if (nNewPage == PAGE_Table)
    {
        if (StringsTableDialog* pTable = GetTableDialog())
        {
            pTable->UpdateCtrls();
        }
        SetupFunctionKeys();
    }
    else
    {
        // The properties of a row belong to the table.
        ClearFunctionKey(GUI::FKEY_F3);
    }
}

void StringlinesTabController::OnF3Pressed() { ShowRowProperties(); }

void StringlinesTabController::OnShiftF5Pressed() { ShowRowProperties(); }

void StringlinesTabController::ShowRowProperties()
{
    StringsTableDialog* pTable = GetTableDialog();
    LayerHandler* pModel = GetLayerHandler();
    if (pTable == nullptr || pModel == nullptr || pTable->GetCurrentIndex() < 0)
    {
        return;
    }
    pModel->SetSelectedIndex(pTable->GetCurrentIndex());
    ShowProperties();
}

void StringlinesTabController::ShowProperties()
{
    if (dynamic_cast<StringPropertiesController*>(GetController(CID_Properties)) == nullptr)
    {
        RemoveController(CID_Properties);
        auto* pCtrl = new StringPropertiesController();
        if (!pCtrl->SetModel(GetLayerHandler()))
        {
            UTL_ASSERT_TEXT("pCtrl->SetModel(pLayerHandler)");
        }
        if (!AddController(CID_Properties, pCtrl))
        {
            delete pCtrl;
            return;
        }
    }
    if (!SetActiveController(CID_Properties, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CID_Properties, true)");
    }
}

void StringlinesTabController::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    if (lCtrlId != CID_Properties)
    {
        return;
    }
    // The properties page may have renamed the line.
    GUI::TabbedControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        if (StringsTableDialog* pTable = GetTableDialog())
        {
            pTable->UpdateCtrls();
        }
        if (LayerHandler* pModel = GetLayerHandler())
        {
            pModel->RefreshMapNames();
        }
    }
}

void StringlinesTabController::OnF1Pressed()
{
    LayerHandler* pModel = GetLayerHandler();
    StringsTableDialog* pTable = GetTableDialog();
    if (pModel == nullptr || pTable == nullptr)
    {
        return;
    }
    if (GetTabbedDialog()->GetActivePageIndex() != PAGE_Table)
    {
        pModel->TakeOverMapSelection();
    }
    GUI::BaseCtrlC* pCtrlWrong = nullptr;
    if (pTable->CheckData(pCtrlWrong) != 0)
    {
        SelectPage(PAGE_Table);
        if (pCtrlWrong != nullptr && !pCtrlWrong->SetFocus())
        {
            UTL_ASSERT_TEXT("pCtrlWrong->SetFocus()");
        }
        return;
    }
    if (m_pLayerElm->GetCenterline() && !m_pLayerElm->IsSelected())
    {
        m_pLayerElm->SetSelected(true);
    }
    Close(GUI::EC_KEY_CONT);
}
} // namespace CVI
