#pragma once
#include "STO_StakeoutModel.h"
#include "UTL/RefCounterC.h"

namespace STO
{
struct CommonStakeoutRecordS;

// The stake-out model that holds the values. It is reference counted, so that the
// stake-out models of both sensors can share one and see the same design point, ids,
// terrain model and differences. A copy shares the source's terrain model and
// orientation-line object; observers stay with their model.
class CommonStakeoutModelC : public StakeoutModelC, public virtual UTL::RefCounterC
{
public:
    CommonStakeoutModelC();
    CommonStakeoutModelC(const CommonStakeoutModelC& oOther);
    ~CommonStakeoutModelC() override;

    // A shared model has no settings and no survey model of its own.
    ConfigModelC* GetConfigModel() override;
    ABL::SurveyModelC* GetSurveyModel() override;
    GMP::RefCountPtrC<GMP::TerrainModelC> GetDtm() const override;
    void SetDtm(const GMP::RefCountPtrC<GMP::TerrainModelC>& spDtm) override;
    const StringC& GetLastPtId() const override;
    // Announced also when the id stays the same.
    void SetLastPtId(const StringC& strId) override;
    const StringC& GetStakePtId() const override;
    void SetStakePtId(const StringC& strId) override;
    const StringC& GetStakePtIdUnique() const override;
    // Announced only when the id changes.
    void SetStakePtIdUnique(const StringC& strId) override;
    const SensorData::PositionC& GetLastPos() const override;
    void SetLastPos(const SensorData::PositionC& oPosition) override;
    const SensorData::PositionC& GetDesignPos() const override;
    void SetDesignPos(const SensorData::PositionC& oPosition) override;
    const DeltaValueC& GetDeltaA() const override;
    void SetDeltaA(const DeltaValueC& oDelta) override;
    const DeltaValueC& GetDeltaB() const override;
    void SetDeltaB(const DeltaValueC& oDelta) override;
    const DeltaValueC& GetDeltaHeight() const override;
    void SetDeltaHeight(const DeltaValueC& oDelta) override;
    DeltaValueC GetDelta2d() const override;
    DeltaValueC GetDelta3d() const override;
    const DeltaValueC& GetDeltaInOut() const override;
    void SetDeltaInOut(const DeltaValueC& oDelta) override;
    const DeltaValueC& GetDeltaLeftRight() const override;
    void SetDeltaLeftRight(const DeltaValueC& oDelta) override;
    const DeltaValueC& GetDeltaNorth() const override;
    void SetDeltaNorth(const DeltaValueC& oDelta) override;
    const DeltaValueC& GetDeltaEast() const override;
    void SetDeltaEast(const DeltaValueC& oDelta) override;
    const DeltaValueC& GetDeltaC() const override;
    void SetDeltaC(const DeltaValueC& oDelta) override;
    const DeltaValueC& GetAzimuth() const override;
    void SetAzimuth(const DeltaValueC& oDelta) override;
    OBS::SubjectC& GetNotifier() override;
    GMP::LineC* GetOriLine() override;
    // Assigns into the held line, which every copy of this model shares.
    void SetOriLine(const GMP::LineC& oLine) override;
    void SetGridConverter(const ABL::GridConverterC& oConverter) override;
    ABL::GridConverterC* GetGridConverter() override;
    void NotifyPointListChanged() override;
    virtual CommonStakeoutModelC& operator=(const CommonStakeoutModelC& oOther);

    CommonStakeoutRecordS* GetData() { return m_poData; }
    const CommonStakeoutRecordS* GetData() const { return m_poData; }

private:
    CommonStakeoutRecordS* m_poData;
    OBS::SubjectC m_oNotifier;
};
} // namespace STO
