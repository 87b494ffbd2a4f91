/*
 * Passes the stake-out model's operations on to another model, the delegate, so that several
 * delegators can work on one shared state. Two things are not passed on: the configuration comes
 * from the delegator's own record, and the survey model is the delegator object itself, reached by
 * a cast. The delegate and the configuration are reference counted, and Hold, Drop and
 * SetStakeoutModel keep the counts in step with the pointers in the record. A delegate may be a
 * delegator too, so SetStakeoutModel refuses a model whose chain leads back to this object.
 */
#include "STO_StakeoutModelDelegator.h"

#include "ABL/SurveyModelC.h"
#include "STO_CommonStakeoutModel.h"
#include "STO_ConfigModel.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
// StakeoutModelC does not offer the counter itself, so it is found by a cast to another base of
// the object. A model without a counter is reported and stays uncounted; null gives null without a
// report.
const UTL::RefCounterC* CounterOf(const StakeoutModelC* poModel)
{
    const auto* poCounter = dynamic_cast<const UTL::RefCounterC*>(poModel);
    if (poCounter == nullptr && poModel != nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poCounter;
}

void AddRef(const StakeoutModelC* poModel)
{
    if (const UTL::RefCounterC* poCounter = CounterOf(poModel))
    {
        poCounter->AddRef();
    }
}

void Release(const StakeoutModelC* poModel)
{
    if (const UTL::RefCounterC* poCounter = CounterOf(poModel))
    {
        poCounter->Release();
    }
}
} // namespace

// Without a delegate a new CommonStakeoutModelC is created, and the record holds the only pointer
// to it. A null configuration is reported but accepted, and GetConfigModel then returns null.
StakeoutModelDelegatorC::StakeoutModelDelegatorC(ConfigModelC* poConfigModel, StakeoutModelC* poDelegate)
    : m_poData(new StakeoutDelegatorRecordS())
{
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfigModel");
    }
    // Hold calls Drop on the new record, so the record's pointers have to start as null.
    Hold(poConfigModel, poDelegate != nullptr ? poDelegate : new CommonStakeoutModelC());
}

// The copy shares the delegate and does not duplicate it: a value set through one delegator is
// seen through the other.
StakeoutModelDelegatorC::StakeoutModelDelegatorC(const StakeoutModelDelegatorC& oOther)
    : StakeoutModelC(oOther), m_poData(new StakeoutDelegatorRecordS())
{
    Hold(oOther.m_poData->poConfigModel, oOther.m_poData->poDelegate);
}

StakeoutModelDelegatorC::~StakeoutModelDelegatorC()
{
    // Must come before the delete, as Drop reads the pointers from the record.
    Drop();
    delete m_poData;
}

// Takes the new references before giving up the old ones. If the same delegate is passed again
// with a count of 1, it goes to 2 and back to 1; dropping first would take it to 0 while it is
// still needed.
void StakeoutModelDelegatorC::Hold(ConfigModelC* poConfigModel, StakeoutModelC* poDelegate)
{
    if (poConfigModel != nullptr)
    {
        poConfigModel->AddRef();
    }
    AddRef(poDelegate);
    Drop();
    m_poData->poConfigModel = poConfigModel;
    m_poData->poDelegate = poDelegate;
}

void StakeoutModelDelegatorC::Drop()
{
    if (m_poData->poConfigModel != nullptr)
    {
        m_poData->poConfigModel->Release();
    }
    Release(m_poData->poDelegate);
    // Cleared so that a further Drop releases nothing twice.
    m_poData->poConfigModel = nullptr;
    m_poData->poDelegate = nullptr;
}

// Like the copy constructor, it shares the other delegator's delegate and configuration; what was
// held before is released.
StakeoutModelDelegatorC& StakeoutModelDelegatorC::operator=(const StakeoutModelDelegatorC& oOther)
{
    if (this != &oOther)
    {
        Hold(oOther.m_poData->poConfigModel, oOther.m_poData->poDelegate);
    }
    return *this;
}

// Follows the delegates from poModel until it meets this object or a model that is not a
// delegator. If B delegates to A, then A.Reaches(B) goes from B to A and returns true.
bool StakeoutModelDelegatorC::Reaches(const StakeoutModelC* poModel) const
{
    while (poModel != nullptr)
    {
        if (poModel == this)
        {
            return true;
        }
        const auto* poDelegator = dynamic_cast<const StakeoutModelDelegatorC*>(poModel);
        poModel = poDelegator == nullptr ? nullptr : poDelegator->GetDelegate();
    }
    return false;
}

// Replaces the delegate only; the configuration stays. A refused model leaves the old delegate in
// place.
void StakeoutModelDelegatorC::SetStakeoutModel(StakeoutModelC* poModel)
{
    // Null is refused because the forwarding methods use the delegate without testing it. A model
    // that leads back here would make a forwarded call run in a circle without end.
    if (poModel == nullptr || Reaches(poModel))
    {
        UTL_ASSERT_TEXT("!Reaches(poModel)");
        return;
    }
    // Added before the release, so setting the current delegate again cannot destroy it.
    AddRef(poModel);
    Release(m_poData->poDelegate);
    m_poData->poDelegate = poModel;
}

// The named values live in the delegate as well. After SetStakeoutModel, reads see the new
// delegate's values, and nothing is carried over from the old one.
void StakeoutModelDelegatorC::SetValue(const StringC& strKey, double dValue) { GetDelegate()->SetValue(strKey, dValue); }
void StakeoutModelDelegatorC::SetValue(const StringC& strKey, long lValue) { GetDelegate()->SetValue(strKey, lValue); }
void StakeoutModelDelegatorC::SetValue(const StringC& strKey, short nValue) { GetDelegate()->SetValue(strKey, nValue); }
void StakeoutModelDelegatorC::SetValue(const StringC& strKey, const StringC& strValue) { GetDelegate()->SetValue(strKey, strValue); }
void StakeoutModelDelegatorC::RemoveValue(const StringC& strKey) { GetDelegate()->RemoveValue(strKey); }
void StakeoutModelDelegatorC::SetValue(const StringC& strKey, bool bValue) { GetDelegate()->SetValue(strKey, bValue); }
bool StakeoutModelDelegatorC::GetValue(const StringC& strKey, double& dValue) const { return GetDelegate()->GetValue(strKey, dValue); }
bool StakeoutModelDelegatorC::GetValue(const StringC& strKey, long& lValue) const { return GetDelegate()->GetValue(strKey, lValue); }
bool StakeoutModelDelegatorC::GetValue(const StringC& strKey, short& nValue) const { return GetDelegate()->GetValue(strKey, nValue); }
bool StakeoutModelDelegatorC::HasValue(const StringC& strKey) const { return GetDelegate()->HasValue(strKey); }
void StakeoutModelDelegatorC::ClearValues() { GetDelegate()->ClearValues(); }
bool StakeoutModelDelegatorC::GetValue(const StringC& strKey, bool& bValue) const { return GetDelegate()->GetValue(strKey, bValue); }
// Needed for wide string literals: without this overload a pointer would convert to bool in
// preference to StringC, and true would be stored instead of the text.
void StakeoutModelDelegatorC::SetValue(const StringC& strKey, const wchar_t* pszValue) { GetDelegate()->SetValue(strKey, pszValue); }
bool StakeoutModelDelegatorC::GetValue(const StringC& strKey, StringC& strValue) const { return GetDelegate()->GetValue(strKey, strValue); }

// Delegators that share a delegate can still work with different configurations.
ConfigModelC* StakeoutModelDelegatorC::GetConfigModel() { return m_poData->poConfigModel; }

// Works only when the complete object also derives from ABL::SurveyModelC. Otherwise the failure
// is reported and the caller gets null.
ABL::SurveyModelC* StakeoutModelDelegatorC::GetSurveyModel()
{
    auto* poSurveyModel = dynamic_cast<ABL::SurveyModelC*>(this);
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    return poSurveyModel;
}

GMP::RefCountPtrC<GMP::TerrainModelC> StakeoutModelDelegatorC::GetDtm() const { return GetDelegate()->GetDtm(); }
void StakeoutModelDelegatorC::SetDtm(const GMP::RefCountPtrC<GMP::TerrainModelC>& spDtm) { GetDelegate()->SetDtm(spDtm); }
// The returned references point into the delegate. They do not follow a later SetStakeoutModel,
// and they end with the old delegate if its last reference is released there.
const StringC& StakeoutModelDelegatorC::GetLastPtId() const { return GetDelegate()->GetLastPtId(); }
void StakeoutModelDelegatorC::SetLastPtId(const StringC& strId) { GetDelegate()->SetLastPtId(strId); }
const StringC& StakeoutModelDelegatorC::GetStakePtId() const { return GetDelegate()->GetStakePtId(); }
void StakeoutModelDelegatorC::SetStakePtId(const StringC& strId) { GetDelegate()->SetStakePtId(strId); }
const StringC& StakeoutModelDelegatorC::GetStakePtIdUnique() const { return GetDelegate()->GetStakePtIdUnique(); }
void StakeoutModelDelegatorC::SetStakePtIdUnique(const StringC& strId) { GetDelegate()->SetStakePtIdUnique(strId); }
const SensorData::PositionC& StakeoutModelDelegatorC::GetLastPos() const { return GetDelegate()->GetLastPos(); }
void StakeoutModelDelegatorC::SetLastPos(const SensorData::PositionC& oPosition) { GetDelegate()->SetLastPos(oPosition); }
const SensorData::PositionC& StakeoutModelDelegatorC::GetDesignPos() const { return GetDelegate()->GetDesignPos(); }
void StakeoutModelDelegatorC::SetDesignPos(const SensorData::PositionC& oPosition) { GetDelegate()->SetDesignPos(oPosition); }
const DeltaValueC& StakeoutModelDelegatorC::GetDeltaA() const { return GetDelegate()->GetDeltaA(); }
void StakeoutModelDelegatorC::SetDeltaA(const DeltaValueC& oDelta) { GetDelegate()->SetDeltaA(oDelta); }
const DeltaValueC& StakeoutModelDelegatorC::GetDeltaB() const { return GetDelegate()->GetDeltaB(); }
void StakeoutModelDelegatorC::SetDeltaB(const DeltaValueC& oDelta) { GetDelegate()->SetDeltaB(oDelta); }
const DeltaValueC& StakeoutModelDelegatorC::GetDeltaHeight() const { return GetDelegate()->GetDeltaHeight(); }
void StakeoutModelDelegatorC::SetDeltaHeight(const DeltaValueC& oDelta) { GetDelegate()->SetDeltaHeight(oDelta); }
// The 2D and 3D differences come by value and have no setter in the interface, so the delegate has
// to supply them.
DeltaValueC StakeoutModelDelegatorC::GetDelta2d() const { return GetDelegate()->GetDelta2d(); }
DeltaValueC StakeoutModelDelegatorC::GetDelta3d() const { return GetDelegate()->GetDelta3d(); }
const DeltaValueC& StakeoutModelDelegatorC::GetDeltaInOut() const { return GetDelegate()->GetDeltaInOut(); }
void StakeoutModelDelegatorC::SetDeltaInOut(const DeltaValueC& oDelta) { GetDelegate()->SetDeltaInOut(oDelta); }
const DeltaValueC& StakeoutModelDelegatorC::GetDeltaLeftRight() const { return GetDelegate()->GetDeltaLeftRight(); }
void StakeoutModelDelegatorC::SetDeltaLeftRight(const DeltaValueC& oDelta) { GetDelegate()->SetDeltaLeftRight(oDelta); }
const DeltaValueC& StakeoutModelDelegatorC::GetDeltaNorth() const { return GetDelegate()->GetDeltaNorth(); }
void StakeoutModelDelegatorC::SetDeltaNorth(const DeltaValueC& oDelta) { GetDelegate()->SetDeltaNorth(oDelta); }
const DeltaValueC& StakeoutModelDelegatorC::GetDeltaEast() const { return GetDelegate()->GetDeltaEast(); }
void StakeoutModelDelegatorC::SetDeltaEast(const DeltaValueC& oDelta) { GetDelegate()->SetDeltaEast(oDelta); }
const DeltaValueC& StakeoutModelDelegatorC::GetDeltaC() const { return GetDelegate()->GetDeltaC(); }
void StakeoutModelDelegatorC::SetDeltaC(const DeltaValueC& oDelta) { GetDelegate()->SetDeltaC(oDelta); }
const DeltaValueC& StakeoutModelDelegatorC::GetAzimuth() const { return GetDelegate()->GetAzimuth(); }
void StakeoutModelDelegatorC::SetAzimuth(const DeltaValueC& oDelta) { GetDelegate()->SetAzimuth(oDelta); }
// The notifier is the delegate's own. SetStakeoutModel does not move observers, so those attached
// earlier stay with the former delegate.
OBS::SubjectC& StakeoutModelDelegatorC::GetNotifier() { return GetDelegate()->GetNotifier(); }
GMP::LineC* StakeoutModelDelegatorC::GetOriLine() { return GetDelegate()->GetOriLine(); }
void StakeoutModelDelegatorC::SetOriLine(const GMP::LineC& oLine) { GetDelegate()->SetOriLine(oLine); }
void StakeoutModelDelegatorC::SetGridConverter(const ABL::GridConverterC& oConverter) { GetDelegate()->SetGridConverter(oConverter); }
ABL::GridConverterC* StakeoutModelDelegatorC::GetGridConverter() { return GetDelegate()->GetGridConverter(); }
void StakeoutModelDelegatorC::NotifyPointListChanged() { GetDelegate()->NotifyPointListChanged(); }
} // namespace STO
