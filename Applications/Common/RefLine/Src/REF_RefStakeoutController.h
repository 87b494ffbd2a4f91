#pragma once
#include "REF_LineComputations.h"
#include "REF_OptionalDouble.h"
#include "REF_StakeMap.h"

#include "Common/StringC.h"
#include "GMP/Point3DC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"

#include <functional>

namespace ABL
{
class BullsEyeDrawCtrlC;
class IdGeneratorC;
class PointStoreC;
class SurveyModelC;
} // namespace ABL
namespace STO
{
class StakeoutControllerC;
class StakeoutModelC;
} // namespace STO

namespace REF
{
class ConfigModelC;
class RefLineModelC;
class StakeoutModelC;

// What staking relative to the reference line adds to a sensor's stake-out controller: the
// design point from the definition (distance along the line, offset and height, a grid
// position, or a point given by coordinates), the values of each measured position against
// the line, stepping along the line and the grid, the title of the stake dialog and the
// tolerance question before a store. It is no controller itself: the sensor build derives
// its controller from the framework's stake-out controller first and from this class
// second, and reaches the rest of the object by casts. The order of the virtual
// operations is an interface between libraries.
class RefStakeoutControllerC
{
public:
    // How the sensor's stake page uses the design height: only the position is staked,
    // the design position's height, or a height the surveyor typed in.
    enum PageStateE : long
    {
        PS_POSITION_ONLY = 0,
        PS_DESIGN_HEIGHT = 1,
        PS_DEFINED_HEIGHT = 2,
    };
    // The classes of a design point, one bit each; the stake stepper assigns them.
    enum DesignPointTypeE : long
    {
        DPT_REGULAR = 1,
        DPT_UNCLASSIFIED = 2,
        DPT_START = 4,
        DPT_END = 8,
        DPT_CURVE_START = 16,
        DPT_CURVE_END = 32,
        DPT_ARC_CENTRE = 64,
        DPT_ARC_MIDDLE = 128,
        DPT_STRAIGHT_JOINT = 512,
        DPT_CORNER_1 = 1024,
        DPT_CORNER_4 = 2048,
        DPT_CORNER_2 = 4096,
        DPT_ON_STRAIGHT = 8192,
        DPT_ON_ARC = 16384,
        DPT_LOW_POINT = 67108864,
        DPT_HIGH_POINT = 134217728,
        DPT_ON_PARABOLA = 268435456,
        DPT_CORNER_3 = 536870912,
    };
    // The tolerance question: its message and the answer that stores.
    static constexpr long MSG_TOLERANCE = 6617;
    static constexpr long MSG_BEYOND_END = 6752;
    // The stake results of the stored point, a sub-controller of the framework controller.
    static constexpr long CTL_Results = 8;

    explicit RefStakeoutControllerC(RefLineModelC* poRefLineModel);
    RefStakeoutControllerC(const RefStakeoutControllerC& oOther);
    RefStakeoutControllerC& operator=(const RefStakeoutControllerC& oOther);
    virtual ~RefStakeoutControllerC();

    // The reference-line result of a point the framework has just stored, beside the
    // framework's own stake-out result, written in the caller's transaction; false when
    // nothing was written.
    virtual bool StoreStakeoutResult(const ODM::DbObjectC& oPoint);
    // Once the stored point's transaction is committed: its stake results on the screen
    // (CTL_Results), where the surveyor checks and corrects them. False, nothing shown, in
    // the grid (which goes on to its next point), when the settings skip the results or
    // nothing was stored since the last call; the caller then goes on to the next point
    // itself.
    bool ShowStakeResults();
    // The defined point moved on as the point page chose for after storing (forward or
    // backward, when stepping is on); false when it stays.
    bool StepAfterStoring();

    RefLineModelC* GetRefLineModel() const { return m_poRefLineModel; }
    // The framework controller's model as the reference-line stake-out model; null
    // (reported) when this object is no framework controller or the model none.
    StakeoutModelC* GetStakeoutModel() const;
    STO::StakeoutModelC* GetStoStakeoutModel() const;
    ABL::SurveyModelC* GetSurveyModel() const;
    STO::StakeoutControllerC* GetStakeoutController() const;
    ConfigModelC* GetConfigModel() const;

    long GetPageState() const { return m_lPageState; }
    void SetPageState(long lState) { m_lPageState = lState; }
    // The point id the survey offered when the stake-out began, given back when it ends.
    const StringC& GetSavedPointId() const { return m_strSavedPointId; }
    void SetSavedPointId(const StringC& strId) { m_strSavedPointId = strId; }
    short GetGridLineIndex() const { return m_nGridLine; }
    short GetGridPointIndex() const { return m_nGridPoint; }
    short GetGridDirection() const { return m_nGridDirection; }
    void SetGridPosition(short nLine, short nPoint, short nDirection);

    // The title of the stake-out dialog (dialog 0 of the framework controller).
    void SetStakeDialogTitle(const StringC& strTitle);

    // When the controller is set up: the grid at its begin, the design height's use, the
    // design point, the texts; the framework's own position and height checks give way to
    // the tolerance question.
    void SetupStakeout();
    // The class of the design point from its place on the line.
    void UpdateDesignPointType();
    // The design point of the definition, handed to the framework as the position to stake.
    void ComputeDesignPoint();
    // The design point given by coordinates, with the line's height kind.
    void StakeDefinedPoint(GMP::Point3DC oPoint, short nHeightKind);
    // Grid stake: the defined height is the design position's, when it has one.
    void UpdateDefinedHeight();

    // The values of a measured position against the line (design point may be null).
    void EvaluatePosition(const GMP::Point3DC& oMeasured, const GMP::Point3DC* poDesign);
    // The slope tasks' values of the position EvaluatePosition took.
    void UpdateSlopeValues(const GMP::Point3DC& oMeasured);
    // Design minus measured height, with its cut/fill text.
    void UpdateDeltaHeight(const GMP::Point3DC& oMeasured);

    // Grid stake: the next point of the grid line, and the next grid line.
    void NextGridPoint();
    void NextGridLine(ABL::IdGeneratorC* poIdGenerator);
    // Line stake: the design point moves one increment (or to the next special point).
    void StepForward();
    void StepBackward();

    void UpdateGridText();
    void UpdateGridPointId(ABL::IdGeneratorC* poIdGenerator);
    void UpdateDesignPointTypeText();

    // What both sensors' stake-outs do alike. The grid task, its ids from the grid, stepping
    // along the line.
    bool IsGridTask() const;
    bool HasGridIds() const;
    bool IsStepping() const;
    // Once a stake-out: the survey's point id kept, the stake point of the task and the ids
    // of the points to store.
    void SetUpPointAndIds(ABL::IdGeneratorC& oIdGenerator);
    // On construction: the models asserted (the framework's and its settings given as there
    // or not), the defined point taken from the stake page, and the point staked by hand.
    void PrepareManualStake(bool bHasConfigModel, bool bHasStakeoutModel);
    // Once: the sensor framework's own set-up, which offers a point id of its own (the
    // stake-out goes on with the id the survey offered), then the map's differences.
    void SetUpOverFramework(const std::function<void()>& fnFrameworkSetup);
    // After the framework's activation: the line and the point to stake on the map, the
    // shifts' notice, the bull's-eye, the pages and the keys.
    void ShowActivatedStakeout();
    // The sensor's keys for its measuring state of now.
    virtual void UpdateMeasKeys() = 0;
    // F4 and F5 of the idle stake page: the grid's next point and next line, or while
    // stepping the steps back and on along the line, by chainage or by distance as shown.
    void SetStepKeys();
    // What F4 and F5 do there: the grid's next point or next line, or a step back or on
    // along the line, and the keys, the bull's-eye and the pages after it; false when the
    // task offers neither.
    bool StepByKeyF4(ABL::IdGeneratorC* poIdGenerator);
    bool StepByKeyF5(ABL::IdGeneratorC* poIdGenerator);
    // Whether the framework controller has its stake-out model (reported when not).
    bool HasStakeModel() const;
    // SHIFT F2, the settings, named after the point averaging's mode.
    void SetSettingsKey(short nAveragingMode);
    // Grid stake: on to the next grid point, with the grid's id where the grid names the
    // points; false when the points take the stake-out's own ids, which the sensor's build
    // moves on after a store.
    bool NextGridPointWithGridId(ABL::IdGeneratorC* poIdGenerator);
    // The line's record (the sensor's framework made it for the task) on the store: the cut
    // sheet finds the line's staked points through it, and the line's settings go with it.
    // False when the job refused the record (the refusal is in the log) or the settings
    // (reported): no point may be stored without either.
    bool AttachLineRecord(ABL::PointStoreC& oStore, const ODM::DbObjectC& oRecord);
    // The information line: the point and its results could not be stored, nothing is.
    static void ShowNotStored();
    // Leaving the stake-out: the normal off the map, the grid gives the survey its point id
    // back, the settings' controller goes; the ends that go on reach the framework as CONT.
    long EndStakeout(long lExitCode);
    // The point staked (the grid point or the point defined on the line) on the map.
    void UpdateGridStakePoint();
    // The framework's map with the normal from the measured position to the line, and then
    // the differences to the point staked.
    void ShowNormalToLine(const SensorData::PositionC& oCurrent);
    void ShowMapDifferences();
    // The differences of the map; null before the set-up.
    GUI::MultiTextValueCtrlC* GetDistCutCtrl() const { return m_oMap.GetDifferences(); }
    // Back from the settings: the info page and the map's first difference follow them.
    void OnSettingsClosed();
    // The defined point changed on the stake page: its element, design point and text anew.
    void OnDefinitionChanged();
    // The text of the point staked: the grid position, or the line's element there.
    void UpdateStakePointText();
    // The info page of the stake dialog laid out again for the settings.
    void RebuildInfoPage();
    // The design position as the stake page stakes it: the defined height where it asks for
    // it and one is given; without a height where only the position is staked, and, with
    // bPositionOnlyWithoutDefined, where the defined height is asked for but none given.
    void ApplyPageHeight(SensorData::PositionC& oDesign, bool bPositionOnlyWithoutDefined) const;
    // The line's values of the measured point (undefined for none) against the design
    // position, with the slope's values in its tasks and the cut or fill.
    void EvaluateStakePosition(const GMP::Point3DC& oMeasured, const SensorData::PositionC& oDesign);
    // The bull's-eye's differences, which the framework's checks and pages read.
    void TakeBullsEyeDifferences(const ABL::BullsEyeDrawCtrlC& oBullsEye);
    // A position as a point, its height undefined where it has none.
    static GMP::Point3DC PointOf(const SensorData::PositionC& oPosition);
    // The ends of a stake-out that mean go on, as the framework hears them.
    static constexpr long EC_StoredNext = 1003;
    static constexpr long EC_SkippedNext = 1004;
    static constexpr long PAGE_Info = 4;

    // Whether the staked point may be stored: every difference the settings check within
    // its limit, or the surveyor chose to store it anyway.
    bool ConfirmTolerances();

    // A distance in metres in the framework's distance unit.
    static double ToDisplayUnit(double dMetres);
    // The grid position of the current grid point as "+along +across" ("---.-- ---.--"
    // without a design point there).
    StringC FormatGridPosition() const;
    // Whether the defined distance lies beyond an end of the line (or the segment).
    bool IsBeyondEnd() const;

private:
    // The grid position as "+along +across", whether or not there is a design point there.
    StringC FormatGridCoordinates() const;
    // The stake map labels the peg with the stake point's id as the design point moves
    // there: where the grid names the points, the id of the next one is given before the
    // design point is computed.
    void PresetGridPointId();
    void Step(bool bForward);
    // The keys, the bull's-eye and the pages after the point moved.
    void ShowStepped();
    void ShowStepMessage(long lHzType, long lVtType, double dDistance) const;
    bool HasDesignPosition() const;
    void DesignHeightUse();
    void SetupDesignPosition(GMP::Point3DC& oPoint, double dHeight, bool bHeightValid, short nHeightKind,
                             double dTerrainOffset);

    RefLineModelC* m_poRefLineModel;
    long m_lPageState = PS_DESIGN_HEIGHT;
    StringC m_strSavedPointId;
    short m_nGridLine = 0;
    short m_nGridPoint = 0;
    short m_nGridDirection = 1;
    LinePtrT m_spUsedLine;
    LinePtrT m_spWholeLine;
    unsigned long m_ulCachedLineId = 0;
    long m_lCachedTask = -1;
    unsigned long m_ulCachedSegment = 0;
    bool m_bOffLineShown = false;
    bool m_bBeyondEndShown = false;
    bool m_bNoLineShown = false;
    // The reference-line result the last store wrote; null when it wrote none.
    ODM::DbGenericResultC m_oStoredResult;
    StakeMapC m_oMap;
    bool m_bSetUp = false;
    bool m_bPointAndIdsSetUp = false;
};
} // namespace REF
