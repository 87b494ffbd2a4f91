#pragma once
#include "ABL/AppConfigModelC.h"
#include "Common/StringC.h"
#include "OBS/SubjectC.h"

class ConfigSetArchiveC;

namespace SOA
{
// The settings of the sets of angles: the measuring method, the tolerances of the check
// of each measurement against its prediction, how messages stop the measuring, the
// remeasure policy, the timer monitoring and the measuring settings new targets get.
// Its persistent form is the application's configuration-set archive (27 values,
// version 5); the configuration controller reads and writes it through this model.
class ConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr unsigned long CONFIG_VERSION = 5;
    // Announced on the notifier when the display mask changes.
    static constexpr long EVT_DisplayMaskChanged = 5000;
    // The ranges the configuration pages offer.
    static constexpr double MAX_ANGLE_TOLERANCE = 0.05 * 3.14159265358979323846;
    static constexpr double MAX_DIST_TOLERANCE = 100.0;
    static constexpr double MAX_TARGET_HEIGHT = 100.0;

    ConfigModelC();
    ConfigModelC(const ConfigModelC&) = delete;
    ConfigModelC& operator=(const ConfigModelC&) = delete;
    ~ConfigModelC() override = default;

    void SetConfigSetName(const StringC& strName) override;
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    // Start in 30 s, end in a day.
    void SetTimerDefaults();
    unsigned long GetConfigVersionNumber() const { return CONFIG_VERSION; }

    // The values a configuration without an archive has.
    void SetNoArchiveDefaults();
    // Reads the values an archive of its version holds. A read that fails sets the values
    // of no archive and answers false; a value outside what it may be keeps its value of
    // no archive.
    bool ReadArchive(ConfigSetArchiveC& oArchive);
    // Gives the archive this version and writes all values; false when one cannot be written.
    bool WriteArchive(ConfigSetArchiveC& oArchive) const;

    bool m_bUseTolerance;
    int m_eMeasMethod;
    double m_dHzTolerance;
    double m_dVTolerance;
    double m_dDistTolerance;
    int m_eStopFor;
    int m_eReMeasure;
    int m_eTimeOut;
    bool m_bTimerMonitor;
    double m_dTimerStart;
    double m_dTimerEnd;
    double m_dTimerInterval;
    bool m_bUseLearnedAsSet;
    bool m_bSortByAngle;
    double m_dTargetHeight;
    StringC m_strTarget;
    double m_dAddConst;
    unsigned short m_unMeasureMode;
    unsigned short m_unAvgMaxNrDist;
    unsigned short m_unTargetAiming;
    unsigned short m_unLowVisMode;
    bool m_bPrecAim;
    unsigned char m_unTargetViewMode;
    bool m_bNewPointOption;
    unsigned short m_unEDMKind;

private:
    bool ReadVersion1(ConfigSetArchiveC& oArchive);
    bool ReadVersion3(ConfigSetArchiveC& oArchive);
    bool ReadVersion5(ConfigSetArchiveC& oArchive);
    void SetConstructorValues();

    OBS::SubjectC m_oNotifier;
};
} // namespace SOA
