#pragma once
#include "REF_RefStakeoutController.h"
#include "REF_StakeMap.h"
#include "STO_GPS_StakeoutController.h"

namespace REF
{
class RefLineModelC;
}

namespace REF::GPS
{
class ConfigModelC;
class RefGpsStakeoutDialogC;
class RefGpsStakeoutModelC;

// Staking to the reference line with the GNSS receiver: the receiver's stake-out over the
// reference-line stake-out. The stake page guides to the point defined along and across
// the line (or the grid point) with the receiver's bull's-eye, turned along the line when
// the settings ask; the map shows the line (a segment with its dashed extensions), the
// normal from the antenna to it, the grid point and the differences along the line, across
// it and in height. F1 occupies, stops and stores the occupied point with its stake-out
// and reference-line results and its annotation in one transaction under the
// "ApplRefLine" record, after the line's tolerance question; F4/F5 step along the line or
// the grid; SHIFT F4 initialises the receiver.
class RefGpsStakeoutControllerC : public STO::GPS::GpsStakeoutControllerC, public REF::RefStakeoutControllerC
{
public:
    static constexpr long TRACK_Normal = REF::StakeMapC::TRACK_Normal;
    // The application ids and version of the record staked points belong to.
    static constexpr long APPL_ID_POINT = 10012;
    static constexpr long APPL_ID_GRID = 10013;
    static constexpr long APPL_VERSION = 2;

    RefGpsStakeoutControllerC(REF::RefLineModelC* poRefLineModel, ConfigModelC* poConfigModel,
                              RefGpsStakeoutModelC* poStakeoutModel);
    ~RefGpsStakeoutControllerC() override;

    void UpdateDesignPoint(long lChangeId) override;
    void UpdateMap() override;
    bool IsDtmUsed() override;
    // A point staked by hand has no design point to mark, and its annotation is the
    // reference line's.
    void MarkAsStaked() override {}
    void UpdateBullsEye() override;
    void OnModelChanged(long lChangeId) override;
    // The "ApplRefLine" record of the task with the line's settings, for the next store;
    // false when the job refuses it.
    bool CreateApplicationRecord();

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    void OnF1Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF5Pressed() override;
    void SetMeasFunctionKeys(int nState) override;
    void UpdateMeasKeys() override { SetMeasFunctionKeys(GetState()); }
    bool StoreMeasurement() override;

    // What the stake page asks: the height staked (0 the position only, 1 the design
    // position's, 2 the defined height).
    long GetHeightMode() const { return GetPageState(); }
    void SetHeightMode(long lMode) { SetPageState(lMode); }
    RefGpsStakeoutModelC* GetRefGpsModel() const { return m_poRefGpsModel; }

private:
    void OrientAlongTheLine();
    void StepToNextPoint(long lId);
    // After a point stored outside the grid: the results, or the next point when they are
    // skipped.
    void GoOnAfterStore();
    // After a store or a skipped point: the grid on to its next point with the point's id
    // from the grid, else the next running id.
    void NextGridPointWithId();
    void AfterStoredPoint(const ABL::AveragedPointReportC* poAveraging);
    // The store's own checks: the point id, the tolerances; false holds the store back.
    // bContinue tells whether the occupation goes on to the stake results after it.
    bool PassesBeforeStore(bool& bContinue);
    // The closed receiver initialisation panel: the way it chose.
    void RunPanelResult(long lCtrlId);
    // The difference check's store (1001) or skip (1002).
    void OnDiffCheckClosed(long lExitCode);

    RefGpsStakeoutModelC* m_poRefGpsModel;
    ConfigModelC* m_poConfig;
    RefGpsStakeoutDialogC* m_poStakeDialog = nullptr;
};
} // namespace REF::GPS
