/*
 * Lets the user enter a direction and a distance from the station, with an optional height, and
 * turns them into the design position of the stake-out model. Setup creates the point-id
 * generator, and activation then draws the next id from it. F1 checks the entries, computes the
 * point, stores the page and closes; a failed check or computation leaves the page open. Shift F5
 * switches the id sequence and renews the caption of its key.
 */
#include "STO_TPS_ManualEntryController.h"

#include "ABL/IdGeneratorC.h"
#include "GUI/AppC.h"
#include "GUI/KeyC.h"
#include "MAT/Angle.h"
#include "MAT/Inverse.h"
#include "STO_TPS_ManualEntryDialog.h"
#include "STO_TPS_StakeoutModel.h"
#include "TBL/MeasurementC.h"
#include "TPI/InstrumentSetupC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "UTL/Report.h"

namespace STO::TPS
{
namespace
{
constexpr long TEXT_MODULE = 10005;
constexpr unsigned long TOK_EnterKey = 83;
} // namespace

ManualEntryControllerC::ManualEntryControllerC(TpsStakeoutModelC* poModel)
{
    // The point is entered from the station of the total station: no other sensor meanwhile.
    SetActivateListener(new ABL::LockActiveMeasSysC());
    if (poModel == nullptr)
    {
        // Without a model neither page nor keys are added; the later methods therefore check for a
        // missing model, dialog or generator themselves.
        UTL_ASSERT_TEXT("0 != poStakeModel");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poStakeModel)");
    AddDialog(DLG_Entry, new ManualEntryDialogC(TEXT_MODULE, poModel), true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(TEXT_MODULE, TOK_EnterKey));
    SetIdModeKey(poModel->GetIdMode());
}

ManualEntryControllerC::~ManualEntryControllerC() = default;

TpsStakeoutModelC* ManualEntryControllerC::GetStakeModel() const
{
    auto* poModel = dynamic_cast<TpsStakeoutModelC*>(GetModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poStakeModel");
    return poModel;
}

void ManualEntryControllerC::Setup()
{
    if (TpsStakeoutModelC* poModel = GetStakeModel())
    {
        // The generator works on the stake model, so it is made only when there is one. Otherwise
        // it stays null, and both activation and Shift F5 pass over it.
        m_poIdGenerator = std::make_unique<ABL::IdGeneratorC>(poModel, nullptr);
        m_poIdGenerator->Reset();
    }
    GUI::ControllerC::Setup();
}

void ManualEntryControllerC::OnControllerActivated()
{
    if (m_poIdGenerator != nullptr)
        m_poIdGenerator->GenerateNextPointIdBeforeStore();
    GUI::ControllerC::OnControllerActivated();
}

// The key switches the point-id sequence, and says so with the framework's words of the
// sequences (common 5735, 5736), as the key-in pages do: common 5732 and 5733 are the words
// of the laser pointer here.
void ManualEntryControllerC::SetIdModeKey(short nIdMode)
{
    SetFunctionKey(GUI::FKEY_SHIFT_F5, GUI::FKeyDef{ABL::IdGeneratorC::IdModeKeyCaption(nIdMode), 0xFFFF, true, this});
}

void ManualEntryControllerC::OnShiftF5Pressed()
{
    // When the sequence cannot be switched the caption stays as it is, so the key keeps naming the
    // mode in force.
    if (m_poIdGenerator == nullptr || !m_poIdGenerator->SwitchIdMode())
        return;
    SetIdModeKey(m_poIdGenerator->GetIdMode());
    GUI::AppC::UpdateFunctionKeys();
}

void ManualEntryControllerC::OnF1Pressed()
{
    auto* poDialog = dynamic_cast<ManualEntryDialogC*>(GetDialog(DLG_Entry));
    if (GetStakeModel() == nullptr || poDialog == nullptr)
    {
        if (poDialog == nullptr)
            UTL_ASSERT_TEXT("false");
        return;
    }
    // The order matters: the computation reads the entries only after they have been validated,
    // and the page is stored only once the design position is set.
    if (poDialog->Validate() && ComputeManualPoint())
    {
        poDialog->StoreCtrls();
        Close(EC_Entered);
    }
}

// Returns true only after the design position has been handed to the model; every failure returns
// earlier and leaves the model's previous position in place.
bool ManualEntryControllerC::ComputeManualPoint()
{
    TpsStakeoutModelC* poModel = GetStakeModel();
    auto* poDialog = dynamic_cast<ManualEntryDialogC*>(GetDialog(DLG_Entry));
    if (poModel == nullptr || poDialog == nullptr)
    {
        if (poDialog == nullptr)
            UTL_ASSERT_TEXT("false");
        return false;
    }
    const ManualEntryValuesS oEntries = poDialog->GetEntries();
    const TPI::InstrumentSetupC oSetup;
    const TPI::InstrumentSetupC::DataS* poSetup = oSetup.Get();
    // No bearing or distance means anything without a station to start from.
    if (poSetup == nullptr || !poSetup->oStation.HasPlan())
    {
        GUI::AppC::ShowMessage(StringC(0, TBL::MeasurementC::TXT_NoSetup));
        return false;
    }
    // Height may be missing, but direction and distance are both needed; this return shows no
    // message.
    if (!oEntries.oDirection || !oEntries.oDistance)
        return false;
    const SensorData::PositionC& oStation = poSetup->oStation;
    // X carries east and Y north, both in the station's point and in the result read below.
    const GMP::Point2DC oPlan = MAT::ComputePolar(GMP::Point2DC(oStation.GetEast(), oStation.GetNorth()),
                                                  MAT::ConvertAzimuthDirection(*oEntries.oDirection), *oEntries.oDistance);
    // Without a height the point is two-dimensional: the height is undefined, the dimension is 2
    // and the height kind is none. With one, the dimension is 3 and the height is taken to be of
    // the station's kind.
    const bool bHeight = oEntries.oHeight.has_value();
    SensorData::PositionC oDesign(oPlan.GetX(), oPlan.GetY(), bHeight ? *oEntries.oHeight : GMP::UNDEFINED_DOUBLE,
                                  bHeight ? 3 : 2, oStation.GetCoordinateKind());
    // The point is derived from the station's coordinates, so it must carry the station's datum
    // and coordinate kind to be read in the same system.
    oDesign.SetGeodeticDatum(oStation.GetGeodeticDatum());
    oDesign.SetHeightKind(bHeight ? oStation.GetHeightKind() : static_cast<short>(SensorData::PositionC::HK_None));
    poModel->SetDesignPos(oDesign);
    return true;
}
} // namespace STO::TPS
