#pragma once
#include "ABL/AppConfigModelC.h"
#include "ABL/JobHelperC.h"
#include "Common/StringC.h"
#include "OBS/SubjectC.h"

namespace CVE
{
// The alignment editor's settings and what it finds again at the next start: the design
// file and road job last worked on, the task last chosen, the checks of the alignment and
// the input method last used on every element page. The configuration controller reads
// and writes it as the application's configuration set.
class ConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr long APPL_TYPE = 10120;
    static constexpr unsigned long CONFIG_KIND = 1;
    static constexpr unsigned long CONFIG_VERSION = 2;
    static constexpr int INPUT_METHOD_COUNT = 29;
    // Where m_anInputMethods keeps the method last used for a PI curve-set type (3 to 18:
    // METHOD_PIFirst + the type) and for the two kinds of vertical curve of a PVI.
    static constexpr int METHOD_PIFirst = 8;
    // Where it keeps the method last used for each kind of element of the profile.
    static constexpr int METHOD_VtStraight = 8;
    static constexpr int METHOD_VtParabola = 9;
    static constexpr int METHOD_VtCurve = 10;
    static constexpr int METHOD_PVIParabola = 27;
    static constexpr int METHOD_PVICurve = 28;
    // Sent on the change notifier when the vertical input choice changes.
    static constexpr long EVT_VtInputModeChanged = 1001;

    ConfigModelC();
    ConfigModelC(const ConfigModelC&) = delete;
    ConfigModelC& operator=(const ConfigModelC&) = delete;
    ~ConfigModelC() override = default;

    // Every item to its default; the jobs, the design file and the notifier stay.
    void SetDefaults() override;
    OBS::SubjectC& GetChangeNotifier() { return m_oChangeNotifier; }

    ABL::JobHelperC m_oMeasJobHelper;
    long m_nRoadJobDevice = 0;
    StringC m_oRoadJob;
    long m_nDesignDevice = 0;
    StringC m_strDesignFile;
    short m_nQualityChecks = 1;
    double m_dHzCheckTolerance = 0.0;
    double m_dVtCheckTolerance = 0.0;
    short m_nVtInputMode = 1;
    bool m_bVtPIDesign = false;
    bool m_bHzPIDesign = false;
    bool m_bConfirmEndPoint = true;
    short m_anInputMethods[INPUT_METHOD_COUNT] = {};
    short m_nPIChoice = 1;
    short m_nPVIChoice = 1;
    short m_nVertexInput = 1;
    short m_nTask = 1;
    short m_nConversionMode = 3;
    short m_nDesignKind = 1;
    short m_nStartMode = 1;
    // 2: a new design may not take the name of an existing road job. Not stored.
    short m_nJobNameCheck = 1;
    bool m_bInitialised = false;
    bool m_bSingleLayer = false;
    // The template view's vertical exaggeration, halved or doubled within its bounds.
    static constexpr double DEFAULT_VIEW_SCALE = 1.0;
    static constexpr double MIN_VIEW_SCALE = 1.0 / 64.0;
    static constexpr double MAX_VIEW_SCALE = 64.0;
    double m_dViewScale = DEFAULT_VIEW_SCALE;
    unsigned short m_nLayerChoice = 0;
    short m_nVtElementChoice = 0;
    short m_nTemplateChoice = 1;
    short m_nExportFormat = 1;
    short m_nExportDevice = 0;
    StringC m_strExport1;
    StringC m_strExport2;
    StringC m_strExport3;
    StringC m_strExport4;

private:
    OBS::SubjectC m_oChangeNotifier;
};
} // namespace CVE
