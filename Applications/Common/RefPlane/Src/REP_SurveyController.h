#pragma once
#include "ABL/MeasuredStoreC.h"
#include "ODM/DbObjectC.h"
#include "OBS/MemberCommandC.h"
#include "REP_RepMapController.h"

namespace ABL
{
class IdGeneratorC;
class PointStoreC;
class SurveyModelC;
} // namespace ABL

namespace REP
{
class ConfigModelC;
class SurveyDialogC;

// Measuring to the plane, whatever the sensor: the target on the map with its distance and
// height difference under it, the plane results written with every point the sensor build
// stores, F4 the comparison of a job point with the plane, F5 back to the choice on the
// plane, SHIFT F5 the other point-id sequence (running or the surveyor's own), SHIFT F6 quit. The sensor build drives the measurement and lays out the dialog.
class SurveyControllerC : public RepMapControllerC
{
public:
    static constexpr long CTL_CalcOffset = 0;
    static constexpr long CTL_PointAverage = 3;
    static constexpr long EC_KEY_PLANE = 1001;
    // The target on the map's tracking layer, drawn as the reflector or the antenna.
    static constexpr long TRACK_Target = 0;
    static constexpr unsigned int BMP_Reflector = 127;
    static constexpr unsigned int BMP_Antenna = 128;

    explicit SurveyControllerC(RefPlaneModelC* poModel);
    ~SurveyControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnShiftF2Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF5Pressed() override;
    void OnShiftF6Pressed() override;

    // The target and the offsets of the measured position on the map.
    virtual void UpdateMap();
    // The plane results of a point just stored, in the transaction of its store; false,
    // the job error reported, when they cannot be written.
    virtual bool StorePointResults(const ODM::DbObjectC& oPoint);
    // A quick code keyed in on the survey dialog: kinds 2 and 3 measure, 4 and 5 hand the
    // code to the framework's set-up steps.
    virtual void ShowLastPoint(long lEventId, long lArgument);
    // The description of the plane on the application record of the measurement.
    virtual void PrepareApplSettings() = 0;
    // The measurement's application record, on the sensor build's point store.
    virtual ODM::DbObjectC GetApplRef();

protected:
    bool IsLayerWanted(int nKind) const override;
    ODM::DbDatabaseC* GetDatabase() const override;
    ABL::SurveyModelC* GetAblSurveyModel() const;
    // The measurement's point store and its point averaging, which the sensor build makes.
    virtual ABL::PointStoreC* GetResults() const = 0;
    virtual GUI::ControllerC* CreatePointAveraging() = 0;
    // The measurement's point-id generator, which the sensor build makes.
    virtual ABL::IdGeneratorC* GetPointIds() const = 0;
    // SHIFT F5 captioned with the sequence it goes over to.
    void SetIdModeKey();
    // SHIFT F2 captioned by the averaging mode; none while averaging is off.
    void SetAveragingKey(bool bEnabled);
    // A store of the point with its plane results in one transaction; where the store still
    // lacks something (bLacking) the reference page shows what first. The sensor's steps
    // after a store (fnStored) follow once the stored point's values have left the page.
    ABL::MeasuredStoreC::StepsS PlaneStoreSteps(bool bLacking,
                                                std::function<void(const ABL::AveragedPointReportC*)> fnStored);
    // The number of measurements of the point id stored last.
    virtual unsigned long GetAveragedCount() const = 0;
    // The survey dialog on the survey model, its map page this controller's map, shown first.
    void AddSurveyDialog(ABL::SurveyModelC* poSurveyModel);
    SurveyDialogC* GetSurveyDialog() const;
    // The number the measurement's application record is derived by: the configuration set
    // and its version.
    static long DerivedRecordNumber(const ConfigModelC& oConfig);
    // After a point stored while averaging: what the point id's measurements allow (bMore:
    // it has more than one) on the information line, and the averaging once they can be
    // averaged.
    void CheckPointAveraging(unsigned long ulCount, bool bMore);
    void OpenPointAveraging();

private:
    void OnModelChanged(long lEventId, long lArgument);

    OBS::MemberCommandC<SurveyControllerC> m_oPositionObserver;
    OBS::MemberCommandC<SurveyControllerC> m_oDialogObserver;
};
} // namespace REP
