#pragma once
#include "STO_StakeoutModel.h"

namespace STO
{
// What a delegator holds: its sensor's settings and the model that holds the stake-out
// values, each with one reference.
struct StakeoutDelegatorRecordS
{
    ConfigModelC* poConfigModel = nullptr;
    StakeoutModelC* poDelegate = nullptr;
};

// The stake-out model the sensor models derive from: it hands every stake-out value to
// its delegate, so that the total-station and GNSS models of one application can share
// one set of values; only the settings and the survey model are its own. Without a
// delegate it makes a CommonStakeoutModelC of its own. The order of the operations is an
// interface between libraries.
class StakeoutModelDelegatorC : public StakeoutModelC
{
public:
    explicit StakeoutModelDelegatorC(ConfigModelC* poConfigModel, StakeoutModelC* poDelegate = nullptr);
    StakeoutModelDelegatorC(const StakeoutModelDelegatorC& oOther);
    ~StakeoutModelDelegatorC() override;

    void SetValue(const StringC& strKey, double dValue) override;
    void SetValue(const StringC& strKey, long lValue) override;
    void SetValue(const StringC& strKey, short nValue) override;
    void SetValue(const StringC& strKey, const StringC& strValue) override;
    void RemoveValue(const StringC& strKey) override;
    void SetValue(const StringC& strKey, bool bValue) override;
    bool GetValue(const StringC& strKey, double& dValue) const override;
    bool GetValue(const StringC& strKey, long& lValue) const override;
    bool GetValue(const StringC& strKey, short& nValue) const override;
    bool HasValue(const StringC& strKey) const override;
    void ClearValues() override;
    bool GetValue(const StringC& strKey, bool& bValue) const override;
    void SetValue(const StringC& strKey, const wchar_t* pszValue) override;
    bool GetValue(const StringC& strKey, StringC& strValue) const override;

    ConfigModelC* GetConfigModel() override;
    // This object as a survey model; null, reported, when it is none.
    ABL::SurveyModelC* GetSurveyModel() override;
    GMP::RefCountPtrC<GMP::TerrainModelC> GetDtm() const override;
    void SetDtm(const GMP::RefCountPtrC<GMP::TerrainModelC>& spDtm) override;
    const StringC& GetLastPtId() const override;
    void SetLastPtId(const StringC& strId) override;
    const StringC& GetStakePtId() const override;
    void SetStakePtId(const StringC& strId) override;
    const StringC& GetStakePtIdUnique() const override;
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
    void SetOriLine(const GMP::LineC& oLine) override;
    void SetGridConverter(const ABL::GridConverterC& oConverter) override;
    ABL::GridConverterC* GetGridConverter() override;
    void NotifyPointListChanged() override;
    // Makes the model the delegate. A model that is this delegator, or reaches it through
    // its delegates, is refused (reported) and the delegate kept: calls would go round
    // without end.
    virtual void SetStakeoutModel(StakeoutModelC* poModel);
    virtual StakeoutModelDelegatorC& operator=(const StakeoutModelDelegatorC& oOther);

    // The model that holds the values; never null.
    StakeoutModelC* GetDelegate() const { return m_poData->poDelegate; }
    // Whether the model is this delegator or hands its values on to it.
    bool Reaches(const StakeoutModelC* poModel) const;
    StakeoutDelegatorRecordS* GetData() { return m_poData; }
    const StakeoutDelegatorRecordS* GetData() const { return m_poData; }

private:
    void Hold(ConfigModelC* poConfigModel, StakeoutModelC* poDelegate);
    void Drop();

    StakeoutDelegatorRecordS* m_poData;
};
} // namespace STO
