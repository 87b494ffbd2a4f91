// What the sensor builds' stake-outs to the line share: the task's set-up, activation and
// end, the map, the grid's next point with its id, the line's record on the store, the
// defined point changed on the stake page, the info page laid out anew, the bull's-eye's
// values and the keys both stake pages show alike.
#include "REF_RefStakeoutController.h"

#include "REF_ConfigModel.h"
#include "REF_DbApplSettingsAccessor.h"
#include "REF_InfoDialog.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_StakeoutModel.h"

#include "ABL/BullsEyeDrawCtrlC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/AppC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "GMP/UndefinedValue.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
// Tokens count only with their table: the step keys and the not-stored message are looked up in
// REFLINE_TEXTS, the settings key's three texts in STAKE_TEXTS.
constexpr long REFLINE_TEXTS = 10010;
constexpr long STAKE_TEXTS = 10005;
constexpr unsigned long TOK_GRID_POINT = 83;
constexpr unsigned long TOK_GRID_LINE = 84;
constexpr unsigned long TOK_DIST_BACK = 294;
constexpr unsigned long TOK_DIST_ON = 293;
constexpr unsigned long TOK_CHAINAGE_BACK = 183;
constexpr unsigned long TOK_CHAINAGE_ON = 184;
constexpr unsigned long TOK_CONFIG = 8;
constexpr unsigned long TOK_AVERAGING_CONFIRM = 108;
constexpr unsigned long TOK_AVERAGING_MEAN = 109;
constexpr unsigned long TOK_NOT_STORED = 368;
constexpr short HEIGHT_KIND_NONE = 0;
constexpr short HEIGHT_KIND_DEFINED = 2;

// An invalid difference goes on as 0.0 with its flag false, so whatever number the bull's-eye
// still holds is not passed along.
STO::DeltaValueC Delta(const ABL::BullsEyeDrawCtrlC::DifferenceS& oDifference)
{
    return STO::DeltaValueC(oDifference.bValid, oDifference.bValid ? oDifference.dValue : 0.0);
}

// The framework's stake-out model of the controller; null without one, which the sensor's
// controller has reported when it was made.
STO::StakeoutModelC* FrameworkModel(const STO::StakeoutControllerC* poController)
{
    return poController == nullptr ? nullptr : dynamic_cast<STO::StakeoutModelC*>(poController->GetModel());
}
} // namespace

// True also means that the line model is there, so code behind this test may use m_poRefLineModel
// without a null check of its own.
bool RefStakeoutControllerC::IsGridTask() const
{
    return m_poRefLineModel != nullptr && m_poRefLineModel->GetTask() == ConfigModelC::TSK_GRIDSTAKE_LINE;
}

// The grid names its points only when the mode item can be read and is 0. IsGridTask has to stand
// first in the condition, as it is also the null check for the model used after it.
bool RefStakeoutControllerC::HasGridIds() const
{
    short nMode = 1;
    return IsGridTask() && m_poRefLineModel->GetItemVal(RefLineModelC::MI_GRID_POINTID_MODE, nMode) && nMode == 0;
}

bool RefStakeoutControllerC::IsStepping() const
{
    bool bStepping = false;
    return m_poRefLineModel != nullptr && m_poRefLineModel->GetItemVal(RefLineModelC::MI_USE_INCREMENTS, bStepping) &&
           bStepping;
}

// Runs its body once per controller state: the flag is set before any work, so a return to the
// stake page neither saves the point id again nor draws another id from the generator.
void RefStakeoutControllerC::SetUpPointAndIds(ABL::IdGeneratorC& oIdGenerator)
{
    // Back from the settings, the averaging, the positioning or the difference check the
    // stake-out goes on where it was.
    if (m_bPointAndIdsSetUp)
        return;
    m_bPointAndIdsSetUp = true;
    ABL::SurveyModelC* poSurvey = GetSurveyModel();
    // The id is saved before anything below can replace it, because EndStakeout writes it back
    // after a grid task. Without a survey model an empty id is saved.
    SetSavedPointId(poSurvey != nullptr ? poSurvey->GetPointId() : StringC());
    SetupStakeout();
    // Three cases: outside the grid the generator is reset; in a grid without ids of its own the
    // generator's next id becomes the current one; in a grid with its own ids the point id is left
    // alone here.
    if (!IsGridTask())
    {
        oIdGenerator.Reset();
    }
    else if (!HasGridIds() && poSurvey != nullptr)
    {
        StringC strNext;
        if (oIdGenerator.GetNextPtID(strNext))
            poSurvey->SetPointId(strNext);
    }
}

void RefStakeoutControllerC::PrepareManualStake(bool bHasConfigModel, bool bHasStakeoutModel)
{
    if (m_poRefLineModel == nullptr)
        UTL_ASSERT_TEXT("0 != poRefLineModel");
    if (!bHasConfigModel)
        UTL_ASSERT_TEXT("0 != poConfigModel");
    if (!bHasStakeoutModel)
        UTL_ASSERT_TEXT("0 != poStakeoutModel");
    // The stake page sets the defined point as the point page does.
    if (m_poRefLineModel != nullptr)
        m_poRefLineModel->DeclareMissingItems({REF_LINE_ITEM(MI_BASE_DIST_ALONG_LINE, VT_Real)});
    // The point staked is the one defined on the line, in no design job.
    if (STO::StakeoutControllerC* poController = GetStakeoutController())
        poController->SetManualStake(true);
}

void RefStakeoutControllerC::SetUpOverFramework(const std::function<void()>& fnFrameworkSetup)
{
    if (m_bSetUp)
        UTL_ASSERT_TEXT("0 == m_poMapData");
    m_bSetUp = true;
    ABL::SurveyModelC* poSurvey = GetSurveyModel();
    // The id is read before the framework's set-up runs and written back after it, so the id
    // offered to the surveyor outlasts whatever the set-up does to it. An empty id is not written
    // back.
    const StringC strOffered = poSurvey != nullptr ? poSurvey->GetPointId() : StringC();
    fnFrameworkSetup();
    if (poSurvey != nullptr && !strOffered.IsEmpty())
        poSurvey->SetPointId(strOffered);
    // The differences of the map: along the line (or in chainage), across it and the cut or fill.
    if (STO::StakeoutControllerC* poController = GetStakeoutController())
        m_oMap.SetUp(poController->GetMapDialog(), GetConfigModel());
}

// Draws the whole stake page afresh on activation. The line and the stake point go on the map
// first, then the notice of shifts, then the framework's bull's-eye and display, and the keys
// last.
void RefStakeoutControllerC::ShowActivatedStakeout()
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    if (poController == nullptr)
        return;
    m_oMap.DrawLine(poController->GetMapDialog(), m_poRefLineModel);
    UpdateGridStakePoint();
    ShowShiftsNotice(m_poRefLineModel);
    poController->UpdateBullsEye();
    poController->UpdateDisplay();
    UpdateMeasKeys();
}

void RefStakeoutControllerC::UpdateGridStakePoint()
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    // FrameworkModel gives null for a null controller, so inside this branch the controller is
    // known to exist. The position and id come from the framework's model, hence that model must
    // be up to date before this call.
    if (const STO::StakeoutModelC* poModel = FrameworkModel(poController))
        m_oMap.ShowStakePoint(poController->GetMapDialog(), m_poRefLineModel, poModel->GetDesignPos(),
                              poModel->GetStakePtId());
}

void RefStakeoutControllerC::ShowNormalToLine(const SensorData::PositionC& oCurrent)
{
    if (STO::StakeoutControllerC* poController = GetStakeoutController())
        m_oMap.ShowNormal(*poController, m_poRefLineModel, oCurrent);
}

void RefStakeoutControllerC::ShowMapDifferences()
{
    m_oMap.ShowDifferences(m_poRefLineModel, GetConfigModel());
}

// The configuration decides what the info page shows and how the map names the difference along
// the line, so both are renewed after the settings were open.
void RefStakeoutControllerC::OnSettingsClosed()
{
    RebuildInfoPage();
    m_oMap.SetAlongLineLabel(GetConfigModel());
}

// Settles which height the design point carries by page state. With PS_DEFINED_HEIGHT and a valid
// height of 12.5 the design gets 12.5 and the defined kind. With that state but no valid height,
// the flag decides: true clears the height, false leaves the design as it came. PS_DESIGN_HEIGHT
// never changes it, and every other state clears it.
void RefStakeoutControllerC::ApplyPageHeight(SensorData::PositionC& oDesign, bool bPositionOnlyWithoutDefined) const
{
    const StakeoutModelC* poModel = GetStakeoutModel();
    const OptionalDoubleC oDefined = poModel != nullptr ? poModel->GetDefinedHeight() : OptionalDoubleC();
    if (m_lPageState == PS_DEFINED_HEIGHT && oDefined.m_bValid)
    {
        oDesign.SetHeight(oDefined.m_dValue);
        oDesign.SetHeightKind(HEIGHT_KIND_DEFINED);
    }
    else if (m_lPageState != PS_DESIGN_HEIGHT && (bPositionOnlyWithoutDefined || m_lPageState != PS_DEFINED_HEIGHT))
    {
        // Height and kind are changed together, so that no undefined height keeps the kind of a
        // real one.
        oDesign.SetHeight(GMP::UNDEFINED_DOUBLE);
        oDesign.SetHeightKind(HEIGHT_KIND_NONE);
    }
}

// Passes one measured position through the line's evaluation, then the slope values for slope
// tasks, then the height difference. A design without plan coordinates is passed as null, not as a
// point with meaningless coordinates.
void RefStakeoutControllerC::EvaluateStakePosition(const GMP::Point3DC& oMeasured, const SensorData::PositionC& oDesign)
{
    // The line's values first: turned along the line the bull's-eye shows them.
    const GMP::Point3DC oDesignPoint = PointOf(oDesign);
    EvaluatePosition(oMeasured, oDesign.HasPlan() ? &oDesignPoint : nullptr);
    if (m_poRefLineModel != nullptr && IsSlopeTask(m_poRefLineModel->GetTask()))
        UpdateSlopeValues(oMeasured);
    UpdateDeltaHeight(oMeasured);
}

// Carries the bull's-eye's differences into the framework's model, each with its own validity. It
// has to run after the bull's-eye has computed them, since nothing is computed here.
void RefStakeoutControllerC::TakeBullsEyeDifferences(const ABL::BullsEyeDrawCtrlC& oBullsEye)
{
    STO::StakeoutModelC* poModel = FrameworkModel(GetStakeoutController());
    if (poModel == nullptr)
        return;
    using BullsEyeT = ABL::BullsEyeDrawCtrlC;
    const BullsEyeT::DifferencesT& aDiff = oBullsEye.GetDifferences();
    poModel->SetDeltaA(Delta(aDiff[BullsEyeT::DIF_A]));
    poModel->SetDeltaB(Delta(aDiff[BullsEyeT::DIF_B]));
    poModel->SetDeltaHeight(Delta(aDiff[BullsEyeT::DIF_Height]));
    poModel->SetDeltaLeftRight(Delta(aDiff[BullsEyeT::DIF_LeftRight]));
    poModel->SetDeltaInOut(Delta(aDiff[BullsEyeT::DIF_InOut]));
    poModel->SetDeltaEast(Delta(aDiff[BullsEyeT::DIF_East]));
    poModel->SetDeltaNorth(Delta(aDiff[BullsEyeT::DIF_North]));
}

GMP::Point3DC RefStakeoutControllerC::PointOf(const SensorData::PositionC& oPosition)
{
    // A position of fewer than three dimensions, or with an undefined height, gives a point with
    // an undefined height. It is not set to 0, which would pass for a real height.
    const bool bHeight = oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oPosition.GetHeight());
    return GMP::Point3DC(oPosition.GetEast(), oPosition.GetNorth(), bHeight ? oPosition.GetHeight() : GMP::UNDEFINED_DOUBLE);
}

// Labels F4 and F5 by the same tests, in the same order, as StepByKeyF4 and StepByKeyF5 act on;
// change them together or a key will do something other than it says. When neither grid nor
// stepping applies, both keys keep their labels.
void RefStakeoutControllerC::SetStepKeys()
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    if (poController == nullptr)
        return;
    const auto fnKey = [poController](unsigned short unIndex, unsigned long ulToken) {
        poController->SetupFunctionKey(unIndex, GUI::TextKey(REFLINE_TEXTS, ulToken));
    };
    const ConfigModelC* poConfig = GetConfigModel();
    // Mode 0 selects chainage texts; without a configuration the distance texts are used.
    const bool bChainage = poConfig != nullptr && poConfig->GetChainageMode() == 0;
    if (IsGridTask())
    {
        fnKey(GUI::FKEY_F4, TOK_GRID_POINT);
        fnKey(GUI::FKEY_F5, TOK_GRID_LINE);
    }
    else if (IsStepping())
    {
        fnKey(GUI::FKEY_F4, bChainage ? TOK_CHAINAGE_BACK : TOK_DIST_BACK);
        fnKey(GUI::FKEY_F5, bChainage ? TOK_CHAINAGE_ON : TOK_DIST_ON);
    }
}

// Returns false, with nothing moved or redrawn, when the key has no stepping meaning in this task,
// so the caller can tell that the key was not used. In a grid it goes to the next point, otherwise
// one step back along the line.
bool RefStakeoutControllerC::StepByKeyF4(ABL::IdGeneratorC* poIdGenerator)
{
    if (IsGridTask())
        NextGridPointWithGridId(poIdGenerator);
    else if (IsStepping())
        StepBackward();
    else
        return false;
    ShowStepped();
    return true;
}

// The counterpart of StepByKeyF4: the next grid line in a grid, one step forward when stepping,
// and false otherwise.
bool RefStakeoutControllerC::StepByKeyF5(ABL::IdGeneratorC* poIdGenerator)
{
    if (IsGridTask())
        NextGridLine(poIdGenerator);
    else if (IsStepping())
        StepForward();
    else
        return false;
    ShowStepped();
    return true;
}

void RefStakeoutControllerC::ShowStepped()
{
    UpdateMeasKeys();
    if (STO::StakeoutControllerC* poController = GetStakeoutController())
    {
        poController->UpdateBullsEye();
        poController->UpdateDisplay();
    }
}

bool RefStakeoutControllerC::HasStakeModel() const
{
    if (FrameworkModel(GetStakeoutController()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

void RefStakeoutControllerC::SetSettingsKey(short nAveragingMode)
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    if (poController == nullptr)
        return;
    // Any averaging mode other than automatic or confirm falls through to the plain settings text.
    const unsigned long ulToken = nAveragingMode == ABL::PointStoreC::AVG_Automatic ? TOK_AVERAGING_MEAN
                                  : nAveragingMode == ABL::PointStoreC::AVG_Confirm ? TOK_AVERAGING_CONFIRM
                                                                                    : TOK_CONFIG;
    poController->SetupFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(STAKE_TEXTS, ulToken));
}

// The result tells whether the point id was taken from the grid, not whether the grid moved: a
// grid without ids of its own steps on and still returns false.
bool RefStakeoutControllerC::NextGridPointWithGridId(ABL::IdGeneratorC* poIdGenerator)
{
    if (IsGridTask())
        NextGridPoint();
    if (!HasGridIds())
        return false;
    // Comes after the step, so that the id is worked out with the grid already at its new point.
    UpdateGridPointId(poIdGenerator);
    return true;
}

// A null record is still handed to the store, but then no point references are switched on, no
// line settings are written and the answer is false. Otherwise the settings are attached to the
// record as the store holds it.
bool RefStakeoutControllerC::AttachLineRecord(ABL::PointStoreC& oStore, const ODM::DbObjectC& oRecord)
{
    oStore.SetJobRecord(oRecord);
    if (oRecord.IsNull())
        return false;
    oStore.SetPointRefsOnJobRecord(true);
    // A refusal of the job has shown its box.
    return CreateDbApplSettings(oStore.GetJobRecord(), m_poRefLineModel);
}

void RefStakeoutControllerC::ShowNotStored()
{
    GUI::AppC::ShowMessage(StringC(REFLINE_TEXTS, TOK_NOT_STORED));
}

// Undoes what the stake-out put into shared objects: the normal on the map, the survey model's
// point id and the framework's settings controller. Each part is skipped when its object is
// missing.
long RefStakeoutControllerC::EndStakeout(long lExitCode)
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    if (poController != nullptr)
        poController->RemoveTrackObject(StakeMapC::TRACK_Normal);
    ABL::SurveyModelC* poSurvey = GetSurveyModel();
    // Only a grid task gets the saved id back; after other tasks the id stays as the last stored
    // point left it.
    if (IsGridTask() && poSurvey != nullptr)
        poSurvey->SetPointId(GetSavedPointId());
    if (poController != nullptr && poController->GetController(STO::StakeoutControllerC::CTL_CONFIG) != nullptr)
        poController->RemoveController(STO::StakeoutControllerC::CTL_CONFIG);
    // The two "next" codes mean something only inside the stake-out, so the caller sees them as
    // the continue key; every other code passes through unchanged.
    return lExitCode == EC_StoredNext || lExitCode == EC_SkippedNext ? static_cast<long>(GUI::EC_KEY_CONT) : lExitCode;
}

// The type is settled first, then the point computed, then its text made; the display is refreshed
// last so that it draws the new definition.
void RefStakeoutControllerC::OnDefinitionChanged()
{
    UpdateDesignPointType();
    ComputeDesignPoint();
    UpdateStakePointText();
    if (STO::StakeoutControllerC* poController = GetStakeoutController())
    {
        poController->UpdateBullsEye();
        poController->UpdateDisplay();
    }
}

void RefStakeoutControllerC::UpdateStakePointText()
{
    if (IsGridTask())
        UpdateGridText();
    else
        UpdateDesignPointTypeText();
}

void RefStakeoutControllerC::RebuildInfoPage()
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    auto* poDialog = poController == nullptr ? nullptr : dynamic_cast<GUI::TabbedDialogC*>(
                                                             poController->GetDialog(STO::StakeoutControllerC::DLG_STAKEOUT));
    // The dialog may not exist yet, or may be of another kind; then there is nothing to rebuild
    // and no error is reported.
    if (poDialog == nullptr || m_poRefLineModel == nullptr)
        return;
    short nIndex = 0;
    if (auto* poInfo = dynamic_cast<InfoDialogC*>(poDialog->GetDialogForId(PAGE_Info, nIndex)))
        poInfo->Rebuild();
}
} // namespace REF
