#pragma once
#include "REF_LineComputations.h"
#include "REF_OptionalDouble.h"

#include "ABL/JobHelperC.h"
#include "ABL/MeasuredStoreC.h"
#include "GMP/Point3DC.h"
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"

#include <functional>

namespace ABL
{
class AppConfigModelC;
class IdGeneratorC;
class MapDialogC;
class MapGraphicsDataC;
class PointStoreC;
class QuickCodeHandlerC;
class SurveyModelC;
} // namespace ABL
namespace GUI
{
class MultiTextValueCtrlC;
}

namespace REF
{
class ConfigModelC;
class InfoDialogC;
class RefLineModelC;
class SurveyModelC;
class SurveyPageDialogC;

// Measuring points against the reference line, whatever the sensor: each position is
// reduced to the line (distance along, chainage, offset, heights), the results land in the
// line's model for the survey, info and map pages, and each point the sensor build stores
// gets its reference-line result. The sensor build makes the dialog and delivers positions.
class SurveyControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_SURVEY = 0;
    static constexpr long CTL_CONFIG = 0;
    static constexpr long CTL_SENSOR = 1;
    enum PageE : long
    {
        PAGE_SURVEY = 1,
        PAGE_INFO = 3,
        PAGE_MAP = 4,
        PAGE_DISPLAY_MASK = 5,
    };
    // What the delta height is taken against.
    enum HeightReferenceE : long
    {
        HR_NONE = 0,
        HR_CONFIGURED = 1,
        HR_DEFINED = 2,
    };
    // The tracked map objects: the measured target and its normal onto the line.
    static constexpr long TRACK_TARGET = 0;
    static constexpr long TRACK_NORMAL = 2;
    // Map layers.
    static constexpr long LID_MEAS_POINTS = 1;
    static constexpr long LID_MEAS_LINES = 2;
    static constexpr long LID_MEAS_AREAS = 3;
    static constexpr long LID_GRAPHICS = 4;
    static constexpr long LID_TRACK = 5;
    static constexpr long LID_CAD = 6;
    static constexpr long LID_DTM = 7;
    static constexpr long LID_DATA_POINTS = 10;
    static constexpr long LID_DATA_LINES = 11;
    static constexpr long LID_DATA_AREAS = 12;
    // The distance control's lines.
    static constexpr short LINE_CHAINAGE = 1;
    static constexpr short LINE_OFFSET = 2;
    static constexpr short LINE_CUT_FILL = 3;
    static constexpr long SURVEY_APPL_ID = 10011;

    SurveyControllerC();
    ~SurveyControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnShiftF2Pressed() override;
    void OnShiftF5Pressed() override;
    void OnShiftF6Pressed() override;

    virtual void OnPositionUpdate() = 0;
    virtual void ComputeMeasureToLine(SensorData::PositionC& oPosition, bool bValid);
    virtual void ComputeSlopeValues();
    // The map page (page 4 of the survey dialog); null when there is none.
    virtual ABL::MapDialogC* GetMapDialog() const;
    // A quick code keyed in on the survey dialog: kinds 2 and 3 measure, 4 and 5 hand the
    // code to the framework's set-up steps.
    virtual void OnPointStored(long lEventId, long lArgument);
    // A measuring quick code is used: the point it measures is stored under it.
    void TakeQuickCode(ABL::QuickCodeHandlerC& oCodes);
    // The id generator's events: a changed mode of the ids changes the keys.
    virtual void OnIdGeneratorEvent(long lFlags, long lArgument);
    // The sensor's generator of the ids of the points it stores.
    virtual ABL::IdGeneratorC* GetPointIdGenerator() const = 0;
    virtual void OnSurveyModelEvent(long lEventId, long lArgument);
    // The terrain model of the current DTM job for the heights of height mode 4; a job error
    // is reported and leaves none.
    virtual void LoadTerrainModel();
    virtual void RefreshDisplay();
    virtual bool IsPageActive(long lPageId) const;
    virtual bool UpdateActivePageOnly() const { return true; }
    // The reference-line result of a point just stored, in the transaction of its store;
    // false when nothing was written (a job error reported, so that the point goes too).
    virtual bool StoreSurveyResult(const ODM::DbObjectC& oPoint);
    // The position shown as the target and its bitmap.
    virtual void GetCurrentPosition(SensorData::PositionC& oPosition, unsigned int& unBitmap) = 0;
    // The sensor's keys for its measuring state of now.
    virtual void UpdateMeasKeys() = 0;
    // A point stored again under its id while the point averaging is on: the number of its
    // measurements on the information line, or the averaged point when it is beyond the limit.
    virtual void CheckAveraging(const ABL::PointStoreC& oStore);

    bool SetModel(GUI::ModelC* poModel) override;
    SurveyModelC* GetSurveyModel() const;
    // The survey model as the sensor build's; null (reported) when it is another.
    template <class SensorSurveyModelT>
    SensorSurveyModelT* GetSensorSurveyModel() const
    {
        auto* poModel = dynamic_cast<SensorSurveyModelT*>(GetModel());
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poSurveyModel");
        }
        return poModel;
    }
    ABL::SurveyModelC* GetAblSurveyModel() const;
    RefLineModelC* GetRefLineModel() const;
    ConfigModelC* GetConfigModel() const;
    ABL::JobHelperC* GetJobHelper() const;
    ABL::JobHelperC* GetMeasJobHelper() { return &m_oMeasJobHelper; }
    bool IsDtmUnavailable() const { return m_bDtmUnavailable; }
    void SetDtmUnavailable(bool bUnavailable) { m_bDtmUnavailable = bUnavailable; }
    long GetHeightReference() const { return m_lHeightReference; }
    void SetHeightReference(long lReference) { m_lHeightReference = lReference; }
    SurveyPageDialogC* GetSurveyPage() const;
    GUI::MultiTextValueCtrlC* GetDistanceControl() const { return m_poDistCut; }

    void OnConfigurationClosed();
    void RebuildDisplayMaskPage();
    // What both sensors' surveys do alike. The sensor build's survey dialog made the
    // survey's dialog and shown, then the survey set up; nothing more when it is refused.
    void SetUpWithDialog(GUI::BaseDialogC* poDialog);
    // On activation, before the survey's own: the store active, with the line's record for
    // the points to come, which fnRecord makes for the line's use number.
    void ActivateLineRecord(ABL::PointStoreC& oStore, const std::function<ODM::DbObjectC(long lLineUse)>& fnRecord);
    // Once the survey is active: the settings' controller (CTL_CONFIG) that fnSettings makes
    // where there is none, the terrain model where the heights come from it, then the position
    // against the line, the pages and the keys.
    void ShowActivatedSurvey(const std::function<GUI::ControllerC*()>& fnSettings);
    // What the sensor's store of a measured point adds: the line's values of the position
    // stored, its reference-line result in the point's transaction, and after the store
    // the averaging, the next point id and the keys.
    ABL::MeasuredStoreC::StepsS StoreSteps(const ABL::PointStoreC& oStore);
    // Leaving: the line's record on the store tells what its points were measured with.
    void StoreSensorSettings(ABL::AppConfigModelC* poSensorConfig, const ABL::PointStoreC& oStore);
    // The line's record on the store for the points to come, with the line's settings; each
    // point stored under it is referred to from it.
    void AttachLineRecord(ABL::PointStoreC& oStore, const ODM::DbObjectC& oRecord, RefLineModelC* poLine);
    // SHIFT F2, the settings, named after the point averaging's mode.
    void SetSettingsKey(short nAveragingMode, bool bEnabled = true);
    // SHIFT F5, the switch of the point ids between running and individual, named after the
    // mode it switches to; without the id generator the key is cleared.
    void SetIdModeKey();
    // SHIFT F2: the settings while the point averaging is off, else the averaged point's
    // view, the sub-controller lCtrlId that the sensor's framework makes the first time.
    void OpenSettingsOrAveragedPoint(const ABL::PointStoreC& oStore, long lCtrlId,
                                     const std::function<GUI::ControllerC*()>& fnCreateView);
    // The averaged point's view closed: averaging confirmed (CONT) on a point with nothing
    // to average is switched off; leaving the view with ESC only looked at it and keeps the
    // averaging as it was.
    void OnAveragedPointClosed(ABL::PointStoreC& oStore, long lExitCode);
    bool ComputeDtmHeight(SensorData::PositionC& oPosition);
    void ShowOffLineMessage(bool bOffLine);
    void UpdateMapAndDistances();
    bool UpdateTrackObject(long lKind, const GMP::RefCountPtrC<GMP::GeometryBaseC>& spGeometry,
                           const ABL::MapGraphicsDataC* poData, unsigned int unBitmap, int nAnchor, int nScroll);
    bool RemoveTrackObject(long lKind);

private:
    struct LineUseS;
    struct ReductionS;
    // The ends of the line in use with their directions, the same for every position
    // reduced to that line: taken from its elements once a line. The line held cannot go
    // while it is held, so its address names it.
    struct LineEndsS
    {
        LinePtrT spLine;
        GMP::Point3DC oStart;
        GMP::Point3DC oEnd;
        double dStartDir = 0.0;
        double dEndDir = 0.0;
    };
    const LineEndsS& GetLineEnds();
    void ProjectOntoLine(RefLineModelC& oModel, const GMP::Point3DC& oMeasured, const LineUseS& oUse, ReductionS& oOut);
    void ComputePerpendicular(RefLineModelC& oModel, const GMP::Point3DC& oMeasured, const LineUseS& oUse,
                              bool bOffElement, ReductionS& oOut);
    // The perpendicular's distance along the line, as the start of use counts it.
    static void SetPerpendicularDistance(RefLineModelC& oModel, const LineUseS& oUse, double dPerp, ReductionS& oOut);
    static void ConvertPerpDistance(RefLineModelC& oModel, const LineUseS& oUse, KRT::ValueC& oDistance);
    void AddMapLayers();
    void CreateDistanceControl();
    void DrawLine();
    void SetChainageLine(bool bAfterChange);
    void UpdateDistances(const RefLineModelC& oModel);

    bool m_bDtmUnavailable = false;
    // The quick code the next point stored takes; empty for none.
    StringC m_strQuickCode;
    long m_lHeightReference = HR_CONFIGURED;
    OBS::MemberCommandC<SurveyControllerC> m_oPositionCommand;
    OBS::MemberCommandC<SurveyControllerC> m_oIdCommand;
    OBS::MemberCommandC<SurveyControllerC> m_oStoredPointCommand;
    ABL::JobHelperC m_oMeasJobHelper;
    GUI::MultiTextValueCtrlC* m_poDistCut = nullptr;
    LinePtrT m_spCurve;
    LinePtrT m_spReference;
    unsigned long m_ulCachedLineId = 0;
    long m_lCachedTask = -1;
    unsigned long m_ulCachedSegment = 0;
    LineEndsS m_oEnds;
    bool m_bOffLine = false;
    bool m_bNoLineShown = false;
    // The survey model is asked for at every position: it is cast from the model once. The
    // model held cannot go while it is held, so its address names it.
    mutable const GUI::ModelC* m_poCastModel = nullptr;
    mutable SurveyModelC* m_poSurveyModel = nullptr;
};
} // namespace REF
