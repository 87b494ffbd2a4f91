#pragma once
#include "STO_MapViewController.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"

#include <functional>

namespace ABL
{
class AveragedPointReportC;
class GridConverterC;
class PointStoreC;
} // namespace ABL
namespace GUI
{
class TabbedDialogC;
} // namespace GUI
namespace ODM
{
class DbErrorC;
struct DbPointS;
} // namespace ODM

namespace STO
{
class ConfigModelC;
class StakeoutControllerDataC;
class StakeoutDialogC;
class StakeoutModelC;
class StakePageDialogC;

// The stake-out controller every sensor's stake-out controller derives from: it reads the
// start values the application hands over, loads the terrain model, the orientation point
// and the last stored point, throttles the positions that reach the pages and shares the
// keys of every stake-out. Its model is the sensor's stake-out model, which is also the
// sensor's survey model. Its map page is the map view's. The order of the virtual
// operations is an interface between libraries: the sensor controllers override single ones.
class StakeoutControllerC : public MapViewControllerC
{
public:
    // Sub-controllers: the sensor's stake-out settings, the difference check the sensor
    // adds, the framework's survey that F5 runs (kept for the next F5), and a temporary
    // controller of the sensor's, removed as soon as it closes.
    static constexpr long CTL_CONFIG = 0;
    static constexpr long CTL_DIFF_CHECK = 2;
    static constexpr long CTL_SURVEY = 4;
    static constexpr long CTL_TEMPORARY = 6;
    // The controller numbers of the receiver's survey and the total station's in the
    // controller factory.
    static constexpr long SURVEY_GNSS = 115;
    static constexpr long SURVEY_TPS = 118;
    // Kinds of orientation of the settings that this controller loads.
    static constexpr long ORI_DesignPoint = 3;
    static constexpr long ORI_MeasPoint = 4;
    static constexpr long ORI_DesignLine = 5;
    static constexpr long ORI_MeasLine = 6;
    // The framework's event of a new position on a survey model's position subject.
    static constexpr long EVT_Position = 0;
    // The least time between two positions that reach the pages, in milliseconds.
    static constexpr long MIN_UPDATE_MS = 199;
    // The period of the reminder that the position lies outside the terrain model.
    static constexpr long DTM_REMINDER_MS = 20000;
    // Application type of the stake-out texts.
    static constexpr long TEXT_MODULE = 10005;
    // The tabbed dialog the sensors add, and its pages.
    static constexpr long DLG_STAKEOUT = 0;
    static constexpr long PAGE_Stake = 1;
    static constexpr long PAGE_Map = 3;
    // The stake-out's own text of a design point that could not be marked as staked.
    static constexpr unsigned long TOK_NotMarked = 192;

    StakeoutControllerC();
    ~StakeoutControllerC() override;
    StakeoutControllerC(const StakeoutControllerC&) = delete;
    StakeoutControllerC& operator=(const StakeoutControllerC&) = delete;

    // True when the settings use a terrain model (DTM only, or DTM and points).
    bool IsDtmUsed() override;
    // Gives the point the survey stores next the remark that it was staked.
    virtual void MarkAsStaked();
    // Computes the differences of the current position and writes them into the model.
    virtual void UpdateBullsEye() = 0;
    // Writes the stake-out result of a stored point: differences, cut or fill, the design
    // point. False, nothing of it committed, on a database error.
    virtual bool StorePointResult(const ODM::DbObjectC& oPoint);
    // Starts or stops the reminder that the position lies outside the terrain model; it
    // runs only while the model holds a terrain model.
    virtual void EnableDtmReminder(bool bOn);
    // Told whether the approach beep falls silent or sounds; the sensor controllers act
    // on it.
    virtual void SetBeepSilent(bool bSilent);
    // Acts on the quick code keyed in on the stake-out dialog: a measuring code measures
    // (F1), a station code goes on with the set-up.
    virtual void HandleSurveyRecord();
    virtual void OnDtmReminderTick();
    // A new position: its differences reach the pages (throttled), the beep follows
    // every one.
    virtual void OnPositionUpdate(long lEventId);
    virtual void OnModelChanged(long lChangeId);
    // Hands the terrain model chosen in the DTM job (without a choice its first) to the
    // model, an empty one without a DTM job or when it cannot be read.
    virtual void LoadDtm();
    // True when the differences exceed a limit the settings check.
    virtual bool CheckLimits();
    // Refreshes the stake page and the map while they are shown, or always for a sensor
    // whose positions are not streamed live.
    virtual void UpdateDisplay();
    // Moves the stake page to the next point: the nearest unstaked design point seen from
    // the last stored position, or the next of the page's list, as the settings say.
    virtual bool SelectNextPoint();
    // False for a sensor whose positions are not streamed live.
    virtual bool IsLiveUpdate();
    // Lets a position through when the one before came at least MIN_UPDATE_MS earlier,
    // or when the position has no coordinate kind.
    virtual bool AcceptPositionUpdate();
    // Sounds, retunes or stops the approach beep while the settings ask for it.
    virtual void UpdateBeep();
    // Whether to beep and how urgently (0-100, 100 within the tolerance) for the distance
    // left to the design point.
    virtual bool GetBeepLevel(short& nLevel);
    // The repeating beep quickens with the level; at level 100 it stops and the surveyor
    // is told the point is reached.
    virtual void PlayBeep(bool bOn, short nLevel);
    // The id (or, with bUnique, the unique number) of the design point nearest to the
    // position; with bFilter staked points and points of no stake-out interest are passed
    // over. False when no point is found or the position cannot be brought into the
    // design job's forms.
    virtual bool FindNearestPoint(const SensorData::PositionC& oPosition, bool bFilter, bool bUnique,
                                  StringC& strId);
    // Marks the design point being staked as staked in its job; true for a point typed in
    // by hand, which is in no job.
    virtual bool MarkDesignPointStaked();
    // Whether the page of that id is the stake-out dialog's page shown.
    virtual bool IsActivePage(long lPageId);
    // Shows the page of that id; true when it is shown afterwards.
    virtual bool ActivatePage(long lPageId);

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // Refused while the sensor's temporary controller runs.
    bool Close(long lExitCode) override;
    // Runs the sensor's survey; the point id goes on where the stake-out left it.
    void OnF5Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF6Pressed() override;

    // The stake page of the stake-out dialog; null when there is none.
    StakePageDialogC* GetStakePage() const;
    // Marks the stake page's point on the map's point layer; false when none is marked.
    bool UpdateMapSelection();
    StakeoutControllerDataC* GetData() { return m_poData; }
    const StakeoutControllerDataC* GetData() const { return m_poData; }
    void SetAddingPrefixSuffixNecessary(bool bNecessary) { m_bAddingPrefixSuffixNecessary = bNecessary; }
    bool IsAddingPrefixSuffixNecessary() const { return m_bAddingPrefixSuffixNecessary; }
    void SetManualStake(bool bManual);
    bool IsManualStake() const;
    void SetStorePending(bool bPending);
    bool IsStorePending() const;
    void SetOutsideDtm(bool bOutside);
    bool IsOutsideDtm() const;
    bool IsDtmMissing() const;
    void SetSensorUpdateInterval(long lInterval);
    long GetSensorUpdateInterval() const;
    void SetUpdatePeriod(long lPeriod);
    long GetUpdatePeriod() const;
    void SetDtmStakeState(long lState);
    long GetDtmStakeState() const;
    void SetOrientationPos(const SensorData::PositionC& oPosition);
    const SensorData::PositionC& GetOrientationPos() const;
    void SetLastStoredPos(const SensorData::PositionC& oPosition);
    const SensorData::PositionC& GetLastStoredPos() const;
    // The model's grid converter; null without model.
    ABL::GridConverterC* GetGridConverter() const;
    void SetGridConverter(const ABL::GridConverterC& oConverter);
    void NotifyPointListChanged();
    // Lets the quick codes of the stake-out dialog reach HandleSurveyRecord.
    void AttachSurveyRecordObserver(StakeoutDialogC& oDialog);

    // Lets the positions of the model's survey model reach OnPositionUpdate; the sensor
    // controllers call it when their sensor starts delivering positions.
    void AttachPositionObserver();
    // Loads the orientation point of the settings (kinds 3 and 4) into the grid; true
    // when there was nothing to load or it was loaded. A point the job does not have
    // switches the orientation off; a database error or a point that cannot be brought
    // into the grid keeps the kind.
    bool UpdateOrientation();
    // Loads the orientation line of the settings (kinds 5 and 6): the first straight of the
    // named line of its job; the model keeps an empty line when there is none.
    bool UpdateOrientLineFromJob();
    // Tells the surveyor when the orientation by line has no line.
    void CheckOrientLine();
    // Loads the measurement job's newest point as the last stored one (in the grid), with
    // bSetModel also as the model's last position; false when there is none or it cannot
    // be brought into the grid.
    bool LoadLastStoredPoint(bool bSetModel);
    // The averaged point of the id the sensor's point store holds, in a view of its own (the
    // temporary controller); none, and the surveyor told how many measurements there are,
    // while fewer than two are averaged.
    void ShowAveragedPoint(const ABL::PointStoreC& oStore);
    // What averaging says of the point just stored, and its view beyond the limits.
    void ReportAveraging(const ABL::AveragedPointReportC& oReport, const ABL::PointStoreC& oStore);
    // Sets a function key (0-11) as the application asked: hidden, or relabelled.
    void SetupFunctionKey(unsigned short unIndex, GUI::FKeyDef oDef);
    // The difference check before a store, made by fnMakeCheck: false when it opened instead.
    bool PassesLimits(const std::function<GUI::ControllerC*()>& fnMakeCheck);
    // The information line's word on a stored point: its id, and that its design point
    // could not be marked as staked when it could not.
    static StringC StoredPointText(const StringC& strId, bool bMarked);
    // The coordinate record a point entered by hand is kept with as its design point, the
    // stake-out's application record (JobRecord) beside the design position.
    static constexpr const char* DESIGN_COORD_TABLE = "PointCoordinates";
    // The stake-out's own applications in a measurement job.
    static constexpr long STAKEOUT_APPLICATION = 10005;
    // The oldest point of that id in the job that the stake-out kept as a point entered by
    // hand (its coordinate record names a stake-out application); null for none.
    static ODM::DbObjectC FindEnteredDesignPoint(ODM::DbDatabaseC& oJob, const StringC& strId);
    // Writes the DTM job and layer that gave heights into the stored point's settings.
    bool StoreDtmInfo(const ODM::DbObjectC& oPoint);
    // The design position the differences of the current position run to, before the height
    // offset: staking to the terrain alone the terrain under the current position, or the
    // height typed on the stake page there (none while it is being typed), else the design
    // point with the terrain's height where the settings ask for it (plan only outside the
    // terrain model). What the stake page shows and the result stores as the design.
    SensorData::PositionC DesignOnTerrain(const SensorData::PositionC& oCurrent);
    // The design raised by the settings' height offset where they use one.
    SensorData::PositionC RaisedByHeightOffset(SensorData::PositionC oDesign);
    // Gives the position the terrain model's height (with bHeightOnly its plan zeroed);
    // false outside the terrain model, which starts the reminder.
    bool ApplyDtmHeight(SensorData::PositionC& oPosition, bool bHeightOnly);
    // The azimuth from the origin to the target in the grid; false when either cannot be
    // brought into the grid or the two coincide in plan.
    bool ComputeAzimuth(const SensorData::PositionC& oTarget, const SensorData::PositionC& oOrigin,
                        double& dAzimuth);
    // A position with a height of its own: not a plan position alone, and the height defined.
    static bool HasHeight(const SensorData::PositionC& oPosition);
    // The plan distance of two grid positions; false for others.
    static bool ComputePlanDistance(const SensorData::PositionC& oA, const SensorData::PositionC& oB,
                                    double& dDistance);

    // Brings a job's position into the grid; false, with the converter's error shown,
    // when it cannot be.
    bool ConvertToGrid(SensorData::PositionC& oPosition);
    // The job point's position with its kinds.
    static SensorData::PositionC PositionOf(const ODM::DbPointS& oPoint);

    // The numbers under which the error report names the step a job-database error broke,
    // so that the surveyor can tell a lost result record from a design point left unmarked.
    enum DbErrorNumberE : long
    {
        ERR_LastStoredPoint = 10005010,
        ERR_StoreDtmInfo = 10005011,
        ERR_StoreResult = 10005012,
        ERR_MarkStaked = 10005014,
        ERR_NearestPoint = 10005015,
        ERR_ManualDesignPoint = 10005020,
        ERR_LoadDtm = 10005016,
        ERR_OrientationPoint = 10005030
    };
    // The log lines and the error report of a job-database error, under the step's number.
    static void ReportError(const ODM::DbErrorC& oError, DbErrorNumberE eNumber);

    // What a sensor's stake-out starts on: the settings given, else the sensor model's, else
    // new ones; the sensor model given, else a new one on those settings. Both come back in
    // their arguments; the sensor keeps its model in poSensorModel before the controller
    // takes it as its model (reported when it cannot).
    template <class ConfigModelT, class SensorModelT>
    void TakeSensorModel(ConfigModelC*& poConfigModel, SensorModelT*& poModel, SensorModelT*& poSensorModel)
    {
        if (poConfigModel == nullptr)
            poConfigModel = poModel != nullptr ? poModel->GetConfigModel() : new ConfigModelT();
        if (poModel == nullptr)
            poModel = new SensorModelT(poConfigModel);
        poSensorModel = poModel;
        if (!SetModel(poModel))
            UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poStakeoutModel)");
    }

private:
    GUI::TabbedDialogC* GetStakeoutDialog() const;
    // The orientation line of the model on the map's graphics layer.
    void DrawOrientLine();
    void ClearOrientLine();
    void OnTimerNotify(long lEventId, long lArgument);
    void OnPositionNotify(long lEventId, long lArgument);
    void OnChangeNotify(long lEventId, long lArgument);
    void OnSurveyRecordNotify(long lEventId, long lArgument);
    // The stake page's point list read again, as a survey may have added points.
    void RefreshStakePagePoints();
    void ReadHandedOverDesignPos(StakeoutModelC& oModel);
    static void ShowConversionError(const ABL::GridConverterC* poConverter);
    // The design point being staked, from the stake point's unique number; null for a
    // point typed in by hand or none chosen.
    ODM::DbObjectC GetDesignPointRef() const;
    void WriteResult(const ODM::DbObjectC& oPoint, const ODM::DbObjectC& oDesign);

    bool m_bAddingPrefixSuffixNecessary = true;
    StakeoutControllerDataC* m_poData;
    // The measuring system at the last activation: the stake page's point list follows a
    // change of it.
    long m_lMeasSys;
};
} // namespace STO
