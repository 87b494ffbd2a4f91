#pragma once
#include "STO_ConfigModel.h"

namespace STO::TPS
{
// The total station's own settings, in the order they are kept.
struct TpsConfigRecordS
{
    long lStakeMode = 0;
    long lMsgLineUse = NO;
    long lMsgLineInfo = 0;
    long lAutoPosUse = NO;
    long lAutoPosType = 0;
    long lDistOnlyUpdate = 0;
    long lMeasSequenceUse = NO;
};

// The total station's stake-out settings: the framework's ones and the stake mode (0 an
// angle and a distance, 1 in/out and left/right), the automatic positioning of the
// telescope after a store (0 horizontally, 1 in both directions), the message line with
// the distance from the station (0) or from the last stored point (1), the update on
// distances only (a plain flag, 1 on) and the measuring sequence of the measuring keys.
class TpsConfigModelC : public ConfigModelC
{
public:
    enum TpsChangeE : long
    {
        CHG_AutoPos = 5007,
        CHG_DistOnlyUpdate = 5010,
        CHG_MeasSequence = 5019
    };

    TpsConfigModelC();
    TpsConfigModelC(const TpsConfigModelC& oOther);
    TpsConfigModelC& operator=(const TpsConfigModelC& oOther);
    ~TpsConfigModelC() override;

    long GetStakeMode() const override;
    // Announces the stake mode, then the orientation, whose bull's-eye follows it.
    void SetStakeMode(long lMode) override;

    long GetMsgLineUse() const { return m_poTpsData->lMsgLineUse; }
    void SetMsgLineUse(long lValue) { m_poTpsData->lMsgLineUse = lValue; }
    long GetMsgLineInfo() const { return m_poTpsData->lMsgLineInfo; }
    void SetMsgLineInfo(long lValue) { m_poTpsData->lMsgLineInfo = lValue; }
    long GetAutoPosUse() const { return m_poTpsData->lAutoPosUse; }
    void SetAutoPosUse(long lValue);
    long GetAutoPosType() const { return m_poTpsData->lAutoPosType; }
    void SetAutoPosType(long lValue);
    long GetDistOnlyUpdate() const { return m_poTpsData->lDistOnlyUpdate; }
    void SetDistOnlyUpdate(long lValue);
    long GetMeasSequenceUse() const { return m_poTpsData->lMeasSequenceUse; }
    void SetMeasSequenceUse(long lValue);

    TpsConfigRecordS* GetTpsData() { return m_poTpsData; }
    const TpsConfigRecordS* GetTpsData() const { return m_poTpsData; }

private:
    TpsConfigRecordS* m_poTpsData;
};
} // namespace STO::TPS
