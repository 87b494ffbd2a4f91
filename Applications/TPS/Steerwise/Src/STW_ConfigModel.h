#pragma once
#include "ABL/AppConfigModelC.h"
#include "ODM/DbObjectC.h"
#include "OBS/SubjectC.h"

#include <cstdint>

namespace STW
{
// The settings of machine guidance: the main items, which belong to the configuration set
// and change with it, and the extended items, kept for the instrument whatever set is
// active. Beside them the tie point found for the station and the last tie-point check's
// result, which the application's parts hand each other here. The model checks no range:
// the pages keep the values inside theirs.
class ConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr long APP_ID = 10140;
    // Told on the model's own notifier when the sub-pixel use changes.
    static constexpr long EVT_SubpixelUse = 5002;

    struct StationInfoS
    {
        // 0 no tie point, 1 the instrument's set-up names it, 2 it was chosen otherwise.
        uint32_t ulStatus = 0;
        ODM::DbObjectC oTiepoint;
        // With status 1 the reflector height and additive constant the tie point was
        // measured with.
        double dReflectorHeight = 0.0;
        double dAddConst = 0.0;
    };
    struct TiepointResultS
    {
        // 0 none, 1 within the tolerances, else out of them.
        int32_t lStatus = 0;
        double dOriDiff = 0.0;
        double dEastDiff = 0.0;
        double dNorthDiff = 0.0;
        double dHeightDiff = 0.0;
    };

    ConfigModelC();
    ConfigModelC(const ConfigModelC&) = delete;
    ConfigModelC& operator=(const ConfigModelC&) = delete;
    ~ConfigModelC() override = default;

    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    StationInfoS GetStationInfo() const { return m_oStationInfo; }
    void SetStationInfo(const StationInfoS& oInfo) { m_oStationInfo = oInfo; }
    TiepointResultS GetTiepointResult() const { return m_oTiepointResult; }
    void SetTiepointResult(const TiepointResultS& oResult) { m_oTiepointResult = oResult; }

    // The main items' values when no set has been stored yet.
    void SetMainDefaults();
    // The extended items' values when their archive is missing or of another version.
    void SetExtendedDefaults();

    unsigned short GetStartScreen() const { return m_unStartScreen; }
    void SetStartScreen(unsigned short un) { m_unStartScreen = un; }
    double GetStationTolerance() const { return m_dStationTolerance; }
    void SetStationTolerance(double d) { m_dStationTolerance = d; }
    unsigned short GetAutoConfig() const { return m_unAutoConfig; }
    void SetAutoConfig(unsigned short un) { m_unAutoConfig = un; }
    unsigned short GetAutoTracking() const { return m_unAutoTracking; }
    void SetAutoTracking(unsigned short un) { m_unAutoTracking = un; }
    unsigned short GetFncKeyContr() const { return m_unFncKeyContr; }
    void SetFncKeyContr(unsigned short un) { m_unFncKeyContr = un; }
    unsigned short GetFncKeyMConf() const { return m_unFncKeyMConf; }
    void SetFncKeyMConf(unsigned short un) { m_unFncKeyMConf = un; }
    unsigned short GetFncKeyPrismSel() const { return m_unFncKeyPrismSel; }
    void SetFncKeyPrismSel(unsigned short un) { m_unFncKeyPrismSel = un; }
    double GetMaxDistance() const { return m_dMaxDistance; }
    void SetMaxDistance(double d) { m_dMaxDistance = d; }
    // Minutes.
    double GetCompUpdateInterval() const { return m_dCompUpdateInterval; }
    void SetCompUpdateInterval(double d) { m_dCompUpdateInterval = d; }
    double GetTiepointOriTolerance() const { return m_dTiepointOriTolerance; }
    void SetTiepointOriTolerance(double d) { m_dTiepointOriTolerance = d; }
    double GetTiepointPosTolerance() const { return m_dTiepointPosTolerance; }
    void SetTiepointPosTolerance(double d) { m_dTiepointPosTolerance = d; }
    double GetTiepointHgtTolerance() const { return m_dTiepointHgtTolerance; }
    void SetTiepointHgtTolerance(double d) { m_dTiepointHgtTolerance = d; }

    unsigned short GetOutputWithOri() const { return m_unOutputWithOri; }
    void SetOutputWithOri(unsigned short un) { m_unOutputWithOri = un; }
    unsigned short GetMeasRateReduction() const { return m_unMeasRateReduction; }
    void SetMeasRateReduction(unsigned short un) { m_unMeasRateReduction = un; }
    // Seconds.
    short GetSearchDelay() const { return m_nSearchDelay; }
    void SetSearchDelay(short n) { m_nSearchDelay = n; }
    unsigned short GetSubpixelUse() const { return m_unSubpixelUse; }
    // A change is told (EVT_SubpixelUse): the application switches the instrument.
    void SetSubpixelUse(unsigned short un);
    unsigned short GetPredictionUse() const { return m_unPredictionUse; }
    void SetPredictionUse(unsigned short un) { m_unPredictionUse = un; }
    short GetPredictionPoints() const { return m_nPredictionPoints; }
    void SetPredictionPoints(short n) { m_nPredictionPoints = n; }
    short GetPredictionDegree() const { return m_nPredictionDegree; }
    void SetPredictionDegree(short n) { m_nPredictionDegree = n; }

private:
    OBS::SubjectC m_oNotifier;
    StationInfoS m_oStationInfo;
    TiepointResultS m_oTiepointResult;

    unsigned short m_unStartScreen = 0;
    double m_dStationTolerance = 1.0;
    unsigned short m_unAutoConfig = 1;
    unsigned short m_unAutoTracking = 0;
    unsigned short m_unFncKeyContr = 0;
    unsigned short m_unFncKeyMConf = 0;
    unsigned short m_unFncKeyPrismSel = 0;
    double m_dMaxDistance = 250.0;
    double m_dCompUpdateInterval = 15.0;
    double m_dTiepointOriTolerance;
    double m_dTiepointPosTolerance = 0.01;
    double m_dTiepointHgtTolerance = 0.01;

    unsigned short m_unOutputWithOri = 0;
    unsigned short m_unMeasRateReduction = 0;
    short m_nSearchDelay = 0;
    unsigned short m_unSubpixelUse = 0;
    unsigned short m_unPredictionUse = 0;
    short m_nPredictionPoints = 10;
    short m_nPredictionDegree = 1;
};
} // namespace STW
