/*
 * Turns each line the device sends on its own into a gauge, an inclination and a cant, then has
 * the set-out model updated. Connect just opens a port; after that ProcessMsg does the work, on
 * the reading it gets from Reading(). The prism's place in the same line takes a second path, into
 * the rail configuration, and only when it has changed.
 */
#include "CVL_RailbugRLMConector.h"

#include "CVL_GaugeDevicePorts.h"
#include "CVL_GaugeReading.h"
#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CV_ModelManager.h"
#include "UTL/Report.h"

#include <cmath>
#include <string_view>

namespace CVL
{
namespace
{
constexpr double PI = 3.14159265358979323846;
constexpr int FIELDS = 9;

// The test is exact, with no tolerance, and an unset stored value counts as different, so a place
// not yet known is taken over. oNew is read without a check and must be valid.
bool Differs(const KRT::ValueC& oStored, const KRT::ValueC& oNew)
{
    return !oStored.IsValid() || oStored.GetDbl() != oNew.GetDbl();
}
} // namespace

bool RailbugRLMConectorC::Connect()
{
    return OpenFirstPort(CABLE_PORTS, std::size(CABLE_PORTS));
}

bool RailbugRLMConectorC::Disconnect()
{
    ClosePort();
    return true;
}

[[gnu::hot]] void RailbugRLMConectorC::ProcessMsg(std::string_view strMsg)
{
    std::string_view aaField[FIELDS];
    const int nFields = ScanBlankFields(strMsg, aaField, FIELDS);
    double dInclinationDeg = 0.0;
    double dGaugeMm = 0.0;
    double dOffsetMm = 0.0;
    double dHeightMm = 0.0;
    // A line that is not the device's nine fields with numbers where they are read is no
    // reading, and no prism place either.
    const bool bWellFormed = nFields == FIELDS && ReadNumber(aaField[1], dInclinationDeg) &&
                             ReadNumber(aaField[4], dGaugeMm) && ReadNumber(aaField[6], dOffsetMm) &&
                             ReadNumber(aaField[7], dHeightMm);
    GaugeReadingC& oReading = Reading();
    // Degrees become radians and millimetres become metres: a gauge field of 1435 is kept as
    // 1.435. A malformed line empties both values, so an earlier reading cannot pass for the
    // current one.
    oReading.m_oInclination = bWellFormed ? KRT::ValueC(dInclinationDeg * PI / 180.0) : KRT::ValueC();
    oReading.m_oGauge = bWellFormed ? KRT::ValueC(dGaugeMm * 0.001) : KRT::ValueC();
    oReading.m_oCant = ComputeCant(oReading.m_oGauge, oReading.m_oInclination, GetReadingBase());
    if (bWellFormed)
    {
        const KRT::ValueC oOffset(dOffsetMm * 0.001);
        const KRT::ValueC oHeight(dHeightMm * 0.001);
        // The prism's place changes when the device is set up, not between its readings.
        if (Differs(oReading.m_oReflectorOffset, oOffset) || Differs(oReading.m_oReflectorHeight, oHeight)) [[unlikely]]
        {
            SetReflectorOffset(oOffset);
            SetReflectorHeight(oHeight);
            auto* poConfig = dynamic_cast<RailConfigModelC*>(
                CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
            if (poConfig == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                return;
            }
            poConfig->SetItemVal(RailConfigModelC::MI_dGaugeReflectorOffset, oOffset.GetDbl());
            poConfig->SetItemVal(RailConfigModelC::MI_dGaugeReflectorHeight, oHeight.GetDbl());
        }
    }
    UpdateSetoutModel();
}
} // namespace CVL
