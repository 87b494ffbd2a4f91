#pragma once
#include "ABL/AppConfigModelC.h"
#include "OBS/SubjectC.h"

namespace THP
{
// The settings of the hidden point survey: the tolerance of the reflector distances, the
// rod's geometry, the two options and the display mask's name (the base's configuration-set
// name). A distance of 0 is one not entered yet.
class ConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr long APP_ID = 10160;
    // Announced when the display mask's name changes, and after the page stored its values.
    static constexpr long EVT_DisplayMaskName = 5000;
    static constexpr long EVT_Stored = 0;
    static constexpr double DEFAULT_TOLERANCE = 0.02;
    static constexpr short DEFAULT_REFLECTORS = 2;
    // The application's version and its date, as the version page shows them.
    static constexpr unsigned short VERSION_Major = 1;
    static constexpr unsigned short VERSION_Minor = 47;
    static constexpr const wchar_t* VERSION_Date = L"15.08.2004";

    ConfigModelC();
    ConfigModelC(const ConfigModelC&) = delete;
    ConfigModelC& operator=(const ConfigModelC&) = delete;
    ~ConfigModelC() override = default;

    // The display mask's name: a change is announced (EVT_DisplayMaskName) before it is kept.
    void SetConfigSetName(const StringC& strName) override;
    void SetDisplayMaskName(const StringC& strName) { SetConfigSetName(strName); }
    OBS::SubjectC& GetSubject() { return m_oSubject; }
    // The factory settings; the runtime flag of the instrument stays.
    void SetDefaults() override;
    // The rod's geometry lacks a distance its reflectors need.
    bool IsRodGeometryIncomplete() const;

    double m_dMeasToler = DEFAULT_TOLERANCE;
    bool m_bDelAuxPoints = true;
    short m_nNoOfRefl = DEFAULT_REFLECTORS;
    bool m_bAutoPosRefl3 = false;
    double m_dRodLength = 0.0;
    double m_dDistR1R2 = 0.0;
    double m_dDistR1R3 = 0.0;
    // The connected instrument can turn itself (not kept in the archive).
    bool m_bInstrCanPosition = false;

private:
    OBS::SubjectC m_oSubject;
};
} // namespace THP
