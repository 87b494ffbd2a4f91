/*
 * Gives the settings their starting values and identifies the configuration set by number,
 * version, name and application. The constructor chooses the memory devices itself and leaves the
 * rest to SetDefaults, which can be called again at any time.
 */
#include "CVE_ConfigModel.h"

#include "ABL/AppSystemInfoC.h"

#include <algorithm>
#include <iterator>

namespace CVE
{
namespace
{
constexpr unsigned long TOK_ConfigName = 308;
// Ten arc seconds.
constexpr double DEFAULT_CHECK_TOLERANCE = 4.848e-05;
// Indexed by the METHOD_ constants: entries 8, 9 and 10 (1, 3, 7) serve the profile elements,
// entry 11 (2) PI curve-set type 3, and 27 and 28 (1, 2) the curves of a PVI.
constexpr short DEFAULT_INPUT_METHODS[ConfigModelC::INPUT_METHOD_COUNT] = {
    1, 4, 4, 4, 4, 4, 4, 12, 1, 3, 7, 2, 4, 4, 4, 4, 4, 7, 7, 4, 4, 7, 7, 4, 4, 7, 7, 1, 2};

long DefaultDevice()
{
    return static_cast<long>(ABL::AppSystemInfoC::Instance()->GetDefaultDevice());
}
} // namespace

ConfigModelC::ConfigModelC()
{
    SetConfigNumber(CONFIG_KIND);
    SetVersionNumber(CONFIG_VERSION);
    SetName(StringC(APPL_TYPE, TOK_ConfigName));
    SetApplType(APPL_TYPE);
    // Set here because SetDefaults leaves both devices alone.
    m_nRoadJobDevice = DefaultDevice();
    m_nDesignDevice = DefaultDevice();
    SetDefaults();
    m_bInitialised = true;
}

void ConfigModelC::SetDefaults()
{
    m_nQualityChecks = 1;
    m_dHzCheckTolerance = DEFAULT_CHECK_TOLERANCE;
    m_dVtCheckTolerance = DEFAULT_CHECK_TOLERANCE;
    m_nVtInputMode = 1;
    m_bVtPIDesign = false;
    m_bHzPIDesign = false;
    m_bConfirmEndPoint = true;
    std::copy(std::begin(DEFAULT_INPUT_METHODS), std::end(DEFAULT_INPUT_METHODS), std::begin(m_anInputMethods));
    m_nPIChoice = 1;
    m_nPVIChoice = 1;
    m_nVertexInput = 1;
    m_nTask = 1;
    m_nConversionMode = 3;
    m_nDesignKind = 1;
    m_nStartMode = 1;
    m_nJobNameCheck = 1;
    m_bSingleLayer = false;
    m_dViewScale = DEFAULT_VIEW_SCALE;
    m_nLayerChoice = 0;
    m_nVtElementChoice = 0;
    m_nTemplateChoice = 1;
    m_nExportFormat = 1;
    m_nExportDevice = static_cast<short>(DefaultDevice());
    m_strExport1 = StringC();
    m_strExport2 = StringC();
    m_strExport3 = StringC();
    m_strExport4 = StringC();
}
} // namespace CVE
