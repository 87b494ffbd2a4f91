#pragma once
#include "ABL/DataExchangeC.h"
#include "GMP/TerrainModelC.h"
#include "GMP/LineC.h"
#include "GMP/RefCountPtrC.h"
#include "OBS/SubjectC.h"
#include "STO_DeltaValue.h"
#include "SensorData/PositionC.h"

namespace ABL
{
class GridConverterC;
class SurveyModelC;
} // namespace ABL

namespace STO
{
class ConfigModelC;

// The state of staking out one design point, as every stake-out part reaches it: the
// point (ids and position), the terrain model, the last stored point, the differences
// between the measured and the design position, the orientation line and the grid
// converter. The order of the operations is an interface between libraries.
class StakeoutModelC : public ABL::DataExchangeC
{
public:
    // Change ids of the notifier.
    enum ChangeE : long
    {
        CHG_LastPtId = 5009,
        CHG_StakePtIdUnique = 5012,
        CHG_DesignPos = 5013,
        CHG_DesignHeight = 5020,
        CHG_PointList = 5021
    };

    StakeoutModelC() = default;
    StakeoutModelC(const StakeoutModelC&) = default;
    StakeoutModelC& operator=(const StakeoutModelC&) = default;
    ~StakeoutModelC() override = default;

    virtual ConfigModelC* GetConfigModel() = 0;
    virtual ABL::SurveyModelC* GetSurveyModel() = 0;
    virtual GMP::RefCountPtrC<GMP::TerrainModelC> GetDtm() const = 0;
    virtual void SetDtm(const GMP::RefCountPtrC<GMP::TerrainModelC>& spDtm) = 0;
    virtual const StringC& GetLastPtId() const = 0;
    virtual void SetLastPtId(const StringC& strId) = 0;
    virtual const StringC& GetStakePtId() const = 0;
    virtual void SetStakePtId(const StringC& strId) = 0;
    virtual const StringC& GetStakePtIdUnique() const = 0;
    virtual void SetStakePtIdUnique(const StringC& strId) = 0;
    virtual const SensorData::PositionC& GetLastPos() const = 0;
    virtual void SetLastPos(const SensorData::PositionC& oPosition) = 0;
    virtual const SensorData::PositionC& GetDesignPos() const = 0;
    virtual void SetDesignPos(const SensorData::PositionC& oPosition) = 0;
    virtual const DeltaValueC& GetDeltaA() const = 0;
    virtual void SetDeltaA(const DeltaValueC& oDelta) = 0;
    virtual const DeltaValueC& GetDeltaB() const = 0;
    virtual void SetDeltaB(const DeltaValueC& oDelta) = 0;
    virtual const DeltaValueC& GetDeltaHeight() const = 0;
    virtual void SetDeltaHeight(const DeltaValueC& oDelta) = 0;
    virtual DeltaValueC GetDelta2d() const = 0;
    virtual DeltaValueC GetDelta3d() const = 0;
    virtual const DeltaValueC& GetDeltaInOut() const = 0;
    virtual void SetDeltaInOut(const DeltaValueC& oDelta) = 0;
    virtual const DeltaValueC& GetDeltaLeftRight() const = 0;
    virtual void SetDeltaLeftRight(const DeltaValueC& oDelta) = 0;
    virtual const DeltaValueC& GetDeltaNorth() const = 0;
    virtual void SetDeltaNorth(const DeltaValueC& oDelta) = 0;
    virtual const DeltaValueC& GetDeltaEast() const = 0;
    virtual void SetDeltaEast(const DeltaValueC& oDelta) = 0;
    virtual const DeltaValueC& GetDeltaC() const = 0;
    virtual void SetDeltaC(const DeltaValueC& oDelta) = 0;
    virtual const DeltaValueC& GetAzimuth() const = 0;
    virtual void SetAzimuth(const DeltaValueC& oDelta) = 0;
    virtual OBS::SubjectC& GetNotifier() = 0;
    virtual GMP::LineC* GetOriLine() = 0;
    virtual void SetOriLine(const GMP::LineC& oLine) = 0;
    virtual void SetGridConverter(const ABL::GridConverterC& oConverter) = 0;
    virtual ABL::GridConverterC* GetGridConverter() = 0;
    virtual void NotifyPointListChanged() = 0;

    // The height difference exceeds the height limit while the height check is on; a
    // difference equal to the limit is within it.
    bool IsHtLimitExceeded();
    // The 2D difference exceeds the position limit while the position check is on and
    // there is a design position (not DTM only). The argument is not used.
    bool IsPosLimitExceeded(bool bUnused);
};
} // namespace STO
