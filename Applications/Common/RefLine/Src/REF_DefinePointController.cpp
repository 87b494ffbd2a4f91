/*
 * Hosts the page that defines the point to stake and links it to the settings, the cut sheet and
 * the next step. On activation it may fill the design height from the line, using the geometry and
 * the distance the model holds. The page's values are stored in the model before F1 closes the
 * step and before SHIFT F2 opens the settings, and they are read back from the model when a
 * sub-controller closes.
 */
#include "REF_DefinePointController.h"

#include "REF_ConfigModel.h"
#include "REF_DefinePointDialog.h"
#include "REF_DefinitionKeys.h"
#include "REF_LineComputations.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"

#include "GUI/FunctionKeyI.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
namespace
{
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_TITLE = 54;
constexpr unsigned long K_CUT_SHEET_TOK = 182;
// The point dialog compares the height mode with the same value, written as a plain 2, when it
// decides which height line to show; keep the two equal.
constexpr long HEIGHT_MODE_DEFINED = 2;

// The line's height at the defined point, in the direction of use; undefined without one.
double LineHeightAtDefinedPoint(RefLineModelC& oModel)
{
    // Two geometries are needed: the distance is measured on the line in use, while the height is
    // read from the whole line at the point found there.
    LinePtrT spUsed;
    LinePtrT spWhole;
    GetLineGeometry(&oModel, spUsed, spWhole, nullptr, nullptr, nullptr);
    if (!spUsed || !spWhole)
    {
        return GMP::UNDEFINED_DOUBLE;
    }
    // For a reversed line the distance is counted from the other end: with a used length of 100
    // and a defined distance of 30, the point is computed at 70.
    double dDistance = oModel.GetItemValue(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE).m_dValue;
    if (oModel.IsReverseLine())
    {
        dDistance = spUsed->GetLength() - dDistance;
    }
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    if (!spUsed->ComputeAtDistance(dDistance, 0.0, 0.0, spResult) || !spResult)
    {
        return GMP::UNDEFINED_DOUBLE;
    }
    return GetHeightOnLine(spResult->GetPoint(), spWhole);
}
} // namespace

// The items are declared before the dialog is created, so the dialog finds them in the model. A
// null model is reported, but the dialog is still created and has to cope with having none.
DefinePointControllerC::DefinePointControllerC(RefLineApplC* poApplication, RefLineModelC* poModel)
    : m_poApplication(poApplication)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    SetModel(poModel);
    if (poModel != nullptr)
    {
        poModel->DeclareMissingItems({
            REF_LINE_ITEM(MI_BASE_DIST_ALONG_LINE, VT_Real),
            REF_LINE_ITEM(MI_DEFINED_HEIGHT, VT_Real),
            REF_LINE_ITEM(MI_SEGMENT_START_DIST, VT_Real),
            REF_LINE_ITEM(MI_SEGMENT_LENGTH, VT_Real),
        });
    }
    m_poDialog = new DefinePointDialogC(poModel);
    if (!AddDialog(DLG_POINT, m_poDialog, true))
    {
        // A dialog that could not be added must not be used later; the handlers below test this
        // pointer for null.
        m_poDialog = nullptr;
        UTL_ASSERT_TEXT("AddDialog(1, poDialog, true)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
}

DefinePointControllerC::~DefinePointControllerC() = default;

RefLineModelC* DefinePointControllerC::GetRefLineModel() const
{
    auto* poModel = dynamic_cast<RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefLineModel");
    }
    return poModel;
}

void DefinePointControllerC::Setup()
{
    GUI::ControllerC::Setup();
    SetTitle(StringC(REFLINE_TEXTS, TOK_TITLE));
}

// Sets the cut sheet key afresh on each activation, as it depends on the task: the two quick line
// tasks have none. The design height is brought up to date before the base class activation runs.
void DefinePointControllerC::OnControllerActivated()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel != nullptr)
    {
        const long lTask = poModel->GetTask();
        if (lTask == ConfigModelC::TSK_STAKE_QUICKLINE || lTask == ConfigModelC::TSK_MEAS_QUICKLINE)
        {
            ClearFunctionKey(GUI::FKEY_SHIFT_F3);
        }
        else
        {
            SetFunctionKey(GUI::FKEY_SHIFT_F3, GUI::TextKey(REFLINE_TEXTS, K_CUT_SHEET_TOK));
        }
        const ConfigModelC* poConfig = poModel->GetConfigModel();
        // Coming from the line, the design height starts as the line's; coming back from
        // the stake-out it stays as the surveyor entered it.
        if (poModel->IsMovingForward() && poConfig != nullptr && poConfig->GetHeightMode() == HEIGHT_MODE_DEFINED)
        {
            const double dHeight = LineHeightAtDefinedPoint(*poModel);
            // With no geometry or no computed point the height is undefined, and the model keeps
            // the design height it already has.
            if (!GMP::IsUndefined(dHeight))
            {
                poModel->SetItemVal(RefLineModelC::MI_DEFINED_HEIGHT, dHeight);
            }
        }
    }
    GUI::ControllerC::OnControllerActivated();
}

void DefinePointControllerC::OnF1Pressed()
{
    // The values typed last reach the model before the stake-out reads them.
    if (m_poDialog != nullptr)
    {
        m_poDialog->StoreCtrls();
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void DefinePointControllerC::OnShiftF2Pressed()
{
    // The page comes back from the settings with the model's values: what was chosen goes there first.
    if (m_poDialog != nullptr)
    {
        m_poDialog->StoreCtrls();
    }
    OpenConfig(*this, CTL_Config, m_poApplication, GetRefLineModel());
}

void DefinePointControllerC::OnShiftF3Pressed()
{
    // The points staked to the line in use: the line's items stay as they are.
    RefLineModelC* poModel = GetRefLineModel();
    StringC strLineName;
    // The cut sheet is opened by line name, so without a readable name it is not opened at all.
    if (poModel == nullptr || !poModel->GetItemVal(RefLineModelC::MI_LINE_NAME, strLineName))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    OpenCutSheet(*this, CTL_CutSheet, poModel, strLineName);
}

// The page is refreshed after whichever sub-controller closes, since the settings can change the
// input mode and thereby the lines shown. The two controllers opened from here are then removed.
void DefinePointControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (m_poDialog != nullptr)
    {
        m_poDialog->UpdateCtrls();
    }
    if (lCtrlId == CTL_Config || lCtrlId == CTL_CutSheet)
    {
        RemoveController(lCtrlId);
    }
}
} // namespace REF
