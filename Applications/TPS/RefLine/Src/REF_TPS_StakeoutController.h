#pragma once
#include "REF_RefStakeoutController.h"
#include "REF_StakeMap.h"
#include "STO_TPS_StakeoutController.h"

namespace REF
{
class RefLineModelC;
}

namespace REF::TPS
{
class ConfigModelC;
class RefTpsStakeoutDialogC;
class RefTpsStakeoutModelC;

// Staking to the reference line with the total station: the total station's stake-out
// over the reference-line stake-out. The stake page guides to the point defined along and
// across the line (or the grid point) with the bull's-eye, turned along the line when the
// settings ask; the map shows the line (a segment with its dashed extensions), the
// normal from the prism to it, the grid point and the differences along the line, across
// it and in height. F3 stores the point with its stake-out and reference-line results
// and its annotation in one transaction under the "ApplRefLine" record, after the line's
// tolerance question; F4/F5 step along the line or the grid.
class RefTpsStakeoutControllerC : public STO::TPS::TpsStakeoutControllerC, public REF::RefStakeoutControllerC
{
public:
    static constexpr long TRACK_Normal = REF::StakeMapC::TRACK_Normal;
    // The application ids and version of the record staked points belong to.
    static constexpr long APPL_ID_POINT = 10012;
    static constexpr long APPL_ID_GRID = 10013;
    static constexpr long APPL_VERSION = 2;
    // The kinds of measurement the staked points are recorded as.
    static constexpr short KIND_POINT = 12;
    static constexpr short KIND_GRID = 13;

    RefTpsStakeoutControllerC(REF::RefLineModelC* poRefLineModel, ConfigModelC* poConfigModel,
                              RefTpsStakeoutModelC* poStakeoutModel);
    ~RefTpsStakeoutControllerC() override;

    ABL::MapDialogC* GetMapDialog() override;
    void UpdateDesignPoint(long lChangeId) override;
    void UpdateMap() override;
    bool IsDtmUsed() override;
    // A point staked by hand has no design point to mark, and its annotation is the
    // reference line's.
    void MarkAsStaked() override {}
    void UpdateBullsEye() override;
    void OnPositionUpdate(long lEventId) override;
    void OnModelChanged(long lChangeId) override;
    bool CreateApplicationRecord() override;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    // The line's own measuring option, not the stake-out's: F1 measures and stores in one
    // go, and so does F3 while no distance waits to be stored.
    bool IsMeasSequenceUsed() const override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF5Pressed() override;
    void SetMeasFunctionKeys(int nState) override;
    void UpdateMeasKeys() override { SetMeasFunctionKeys(GetState()); }
    bool Store() override;
    void OnTargetPointMeasFinished(int nResult) override;

    // What the stake page asks: the height staked (0 the position only, 1 the design
    // position's, 2 the defined height).
    long GetHeightMode() const { return GetPageState(); }
    void SetHeightMode(long lMode) { SetPageState(lMode); }
    RefTpsStakeoutModelC* GetRefTpsModel() const { return m_poRefTpsModel; }
    // While the instrument's position refreshes the pages (not a key).
    bool IsPositionUpdate() const { return m_bPositionUpdate; }

private:
    bool IsAutoPosOn() const;
    // The telescope to the current point when the settings ask for it.
    void PositionToPoint();
    void StepToNextPoint(long lId);
    // After a store or a skipped point: the grid on to its next point with the point's id
    // from the grid, else the next running id.
    void NextGridPointWithId();
    void AfterStoredPoint(const ABL::AveragedPointReportC* poAveraging);
    // The store's own checks: the point id, the tolerances; false holds the store back.
    bool PassesBeforeStore();
    // The point with its records: all or nothing, the surveyor told of a refusal.
    bool StoreAllInOne(const std::function<bool(const ABL::PointStoreC::RecordsWriterT&)>& fnSensorWrite,
                       const ABL::PointStoreC::RecordsWriterT& fnRecords);

    RefTpsStakeoutModelC* m_poRefTpsModel;
    ConfigModelC* m_poConfig;
    RefTpsStakeoutDialogC* m_poStakeDialog = nullptr;
    bool m_bAutoPositionPending = false;
    bool m_bPositionUpdate = false;
};
} // namespace REF::TPS
