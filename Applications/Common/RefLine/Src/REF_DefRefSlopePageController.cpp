/*
 * Runs the page that defines a slope by its type, its ratio and the two offsets of its hinge, and
 * keeps these values for the next task in an archive. Setup declares the missing model items and
 * loads the stored slope into them; F1 takes the page into the model, saves from there and closes.
 * SHIFT F2 opens the settings. Loading and saving must agree on the order and types of the
 * archive's fields.
 */
#include "REF_DefRefSlopePageController.h"

#include "REF_ConfigModel.h"
#include "REF_DefRefSlopePageDialog.h"
#include "REF_RefLineAppl.h"
#include "REF_RefLineModel.h"

#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppBaseC.h"
#include "GUI/FunctionKeyI.h"
#include "UTL/Report.h"

#include <numbers>

namespace REF
{
namespace
{
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_TITLE = 297;
constexpr unsigned long SLOPE_ARCHIVE = 9;
constexpr unsigned long SLOPE_ARCHIVE_VERSION = 1;
// About 0.785, which is 45 degrees as an angle in radians; it is used when no complete slope can
// be read.
constexpr double FIRST_SLOPE = 0.25 * std::numbers::pi;
} // namespace

DefRefSlopePageControllerC::DefRefSlopePageControllerC(RefLineApplC* poApplication, RefLineModelC* poModel)
    : m_poApplication(poApplication)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    m_poDialog = new DefRefSlopePageDialogC(poModel);
    if (!AddDialog(DLG_SLOPE, m_poDialog, true))
    {
        // OnF1Pressed tests this pointer and, without a page, saves the model's values as they
        // are.
        m_poDialog = nullptr;
        UTL_ASSERT_TEXT("AddDialog(1, poDialog, true)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
}

DefRefSlopePageControllerC::~DefRefSlopePageControllerC() = default;

RefLineModelC* DefRefSlopePageControllerC::GetRefLineModel() const
{
    auto* poModel = dynamic_cast<RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefLineModel");
    }
    return poModel;
}

void DefRefSlopePageControllerC::Setup()
{
    GUI::ControllerC::Setup();
    SetTitle(StringC(REFLINE_TEXTS, TOK_TITLE));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Declared before the load below, whose setters fill these values.
    poModel->DeclareMissingItems({REF_LINE_ITEM(MI_SLOPE_RATIO_DEFINED, VT_Real),
                                  REF_LINE_ITEM(MI_SLOPE_HINGE_HZ_OFFSET, VT_Real),
                                  REF_LINE_ITEM(MI_SLOPE_HINGE_VT_OFFSET, VT_Real)});
    // An archive that is missing or cut short is no failure here: the load then sets the defaults
    // and still returns true.
    if (!LoadStaticData(poModel))
    {
        UTL_ASSERT_TEXT("LoadStaticData(pModel)");
    }
}

void DefRefSlopePageControllerC::OnF1Pressed()
{
    if (m_poDialog != nullptr)
    {
        // The page goes into the model first, because SaveStaticData reads the model and not the
        // controls.
        m_poDialog->StoreCtrls();
    }
    // A slope that cannot be kept for the next task still serves this one.
    SaveStaticData();
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void DefRefSlopePageControllerC::OnShiftF2Pressed()
{
    // The settings controller is made at the first press and used again for as long as it stays
    // registered under this id.
    if (GetController(CTL_CONFIG) == nullptr)
    {
        const RefLineModelC* poModel = GetRefLineModel();
        ConfigModelC* poConfigModel = poModel == nullptr ? nullptr : poModel->GetConfigModel();
        // Making the controller takes both the application and the settings model; if either is
        // absent the surveyor stays on this page.
        if (m_poApplication == nullptr || poConfigModel == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poRefApp");
            return;
        }
        GUI::ControllerC* poConfigController =
            m_poApplication->CreateConfigController(this, poConfigModel->GetModelBase(), 0);
        if (!AddController(CTL_CONFIG, poConfigController, false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Config, poConfigController, false)");
            return;
        }
    }
    if (!SetActiveController(CTL_CONFIG, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Config, true)");
    }
}

bool DefRefSlopePageControllerC::LoadStaticData(RefLineModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive(REFLINE_TEXTS, SLOPE_ARCHIVE);
    unsigned short unReserved = 0;
    short nType = 0;
    double dSlope = FIRST_SLOPE;
    double dHzOffset = 0.0;
    double dVtOffset = 0.0;
    // The leading number is read only to reach the fields behind it, and its value is not used.
    // SaveStaticData writes a 0 in that place, followed by the type and the three reals in this
    // same order.
    const bool bStored = oArchive.IsOpen() && oArchive.ReadUShort(unReserved) && oArchive.ReadShort(nType) &&
                         oArchive.ReadDouble(dSlope) && oArchive.ReadDouble(dHzOffset) &&
                         oArchive.ReadDouble(dVtOffset);
    // A read that fails midway may already have changed some values. If only the last offset is
    // missing, the type, slope and first offset are dropped too, so the model never gets a mix of
    // stored and default values.
    if (!bStored)
    {
        nType = 0;
        dSlope = FIRST_SLOPE;
        dHzOffset = 0.0;
        dVtOffset = 0.0;
    }
    poModel->SetSlopeType(nType);
    poModel->SetSlopeRatioDefined(dSlope);
    poModel->SetSlopeHingeHzOffset(dHzOffset);
    poModel->SetSlopeHingeVtOffset(dVtOffset);
    return true;
}

bool DefRefSlopePageControllerC::SaveStaticData() const
{
    const RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive(REFLINE_TEXTS, SLOPE_ARCHIVE, ConfigSetArchiveC::MODE_Write);
    if (!oArchive.IsOpen())
    {
        return false;
    }
    oArchive.SetVersionNumber(SLOPE_ARCHIVE_VERSION);
    // The type is narrowed to a short to match the ReadShort of the load. Store is reached only
    // when every write succeeded, and a failure anywhere gives false.
    return oArchive.WriteUShort(0) && oArchive.WriteShort(static_cast<short>(poModel->GetSlopeType())) &&
           oArchive.WriteDouble(poModel->GetSlopeRatioDefined()) && oArchive.WriteDouble(poModel->GetSlopeHingeHzOffset()) &&
           oArchive.WriteDouble(poModel->GetSlopeHingeVtOffset()) && oArchive.Store();
}
} // namespace REF
