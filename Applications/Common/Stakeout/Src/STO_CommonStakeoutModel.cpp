/*
 * Keeps the stake-out values in one heap record; the getters read from it and the setters assign
 * into it. The last point id, the unique stake id, the design position and the point list are
 * announced through the notifier, while the other setters store silently. The horizontal and the
 * spatial distance are not stored but worked out on request from the north, east and height
 * differences. Copying a model duplicates the record, yet the smart pointers inside it go on
 * pointing at the same terrain model and orientation line.
 */
#include "STO_CommonStakeoutModel.h"

#include "ABL/GridConverterC.h"
#include "UTL/Report.h"

#include <cmath>

namespace STO
{
struct CommonStakeoutRecordS
{
    GMP::RefCountPtrC<GMP::TerrainModelC> spDtm;
    StringC strLastPtId;
    StringC strStakePtId;
    StringC strStakePtIdUnique;
    SensorData::PositionC oLastPos;
    SensorData::PositionC oDesignPos;
    DeltaValueC oDeltaA;
    DeltaValueC oDeltaB;
    DeltaValueC oDeltaHeight;
    DeltaValueC oDeltaInOut;
    DeltaValueC oDeltaLeftRight;
    DeltaValueC oDeltaNorth;
    DeltaValueC oDeltaEast;
    DeltaValueC oDeltaC;
    DeltaValueC oAzimuth;
    // Created with the record, so that GetOriLine and SetOriLine can use the line without a null
    // test.
    GMP::RefCountPtrC<GMP::LineC> spOriLine = new GMP::LineC();
    ABL::GridConverterC oGridConverter;
};

CommonStakeoutModelC::CommonStakeoutModelC() : m_poData(new CommonStakeoutRecordS()) {}

// The reference counter is default-constructed, so the copy does not take over the source's count.
// The notifier is not in the list either and starts out without observers.
CommonStakeoutModelC::CommonStakeoutModelC(const CommonStakeoutModelC& oOther)
    : UTL::RefCounterC(), StakeoutModelC(oOther), m_poData(new CommonStakeoutRecordS(*oOther.m_poData))
{
}

CommonStakeoutModelC::~CommonStakeoutModelC()
{
    delete m_poData;
}

CommonStakeoutModelC& CommonStakeoutModelC::operator=(const CommonStakeoutModelC& oOther)
{
    if (this != &oOther)
    {
        // The base part is assigned separately because the record does not contain it. The
        // notifier is left out: observers of this model stay attached and are not told here that
        // the values changed.
        StakeoutModelC::operator=(oOther);
        *m_poData = *oOther.m_poData;
    }
    return *this;
}

ConfigModelC* CommonStakeoutModelC::GetConfigModel()
{
    // Calling this counts as a programming error; where execution goes on after the assertion, the
    // caller gets null.
    UTL_ASSERT_TEXT("false");
    return nullptr;
}

ABL::SurveyModelC* CommonStakeoutModelC::GetSurveyModel()
{
    UTL_ASSERT_TEXT("false");
    return nullptr;
}

GMP::RefCountPtrC<GMP::TerrainModelC> CommonStakeoutModelC::GetDtm() const { return m_poData->spDtm; }
void CommonStakeoutModelC::SetDtm(const GMP::RefCountPtrC<GMP::TerrainModelC>& spDtm) { m_poData->spDtm = spDtm; }

const StringC& CommonStakeoutModelC::GetLastPtId() const { return m_poData->strLastPtId; }

void CommonStakeoutModelC::SetLastPtId(const StringC& strId)
{
    m_poData->strLastPtId = strId;
    // Stored before it is announced, so an observer that asks for the id gets the new one.
    m_oNotifier.Notify(CHG_LastPtId);
}

const StringC& CommonStakeoutModelC::GetStakePtId() const { return m_poData->strStakePtId; }
void CommonStakeoutModelC::SetStakePtId(const StringC& strId) { m_poData->strStakePtId = strId; }
const StringC& CommonStakeoutModelC::GetStakePtIdUnique() const { return m_poData->strStakePtIdUnique; }

void CommonStakeoutModelC::SetStakePtIdUnique(const StringC& strId)
{
    // An observer that writes the same id back ends here, which keeps it from setting off another
    // round of notifications.
    if (strId == m_poData->strStakePtIdUnique)
    {
        return;
    }
    m_poData->strStakePtIdUnique = strId;
    m_oNotifier.Notify(CHG_StakePtIdUnique);
}

const SensorData::PositionC& CommonStakeoutModelC::GetLastPos() const { return m_poData->oLastPos; }
void CommonStakeoutModelC::SetLastPos(const SensorData::PositionC& oPosition) { m_poData->oLastPos = oPosition; }
const SensorData::PositionC& CommonStakeoutModelC::GetDesignPos() const { return m_poData->oDesignPos; }

void CommonStakeoutModelC::SetDesignPos(const SensorData::PositionC& oPosition)
{
    m_poData->oDesignPos = oPosition;
    // There is no comparison here, so setting an equal position announces it again.
    m_oNotifier.Notify(CHG_DesignPos);
}

const DeltaValueC& CommonStakeoutModelC::GetDeltaA() const { return m_poData->oDeltaA; }
void CommonStakeoutModelC::SetDeltaA(const DeltaValueC& oDelta) { m_poData->oDeltaA = oDelta; }
const DeltaValueC& CommonStakeoutModelC::GetDeltaB() const { return m_poData->oDeltaB; }
void CommonStakeoutModelC::SetDeltaB(const DeltaValueC& oDelta) { m_poData->oDeltaB = oDelta; }
const DeltaValueC& CommonStakeoutModelC::GetDeltaHeight() const { return m_poData->oDeltaHeight; }
void CommonStakeoutModelC::SetDeltaHeight(const DeltaValueC& oDelta) { m_poData->oDeltaHeight = oDelta; }

DeltaValueC CommonStakeoutModelC::GetDelta2d() const
{
    // One invalid component makes the whole distance invalid; it is not counted as zero.
    if (!m_poData->oDeltaNorth.IsValid() || !m_poData->oDeltaEast.IsValid())
    {
        return {};
    }
    // East 3 and north -4 give 5: the signs are lost, and the result is never negative.
    return {true, std::hypot(m_poData->oDeltaEast.GetValue(), m_poData->oDeltaNorth.GetValue())};
}

DeltaValueC CommonStakeoutModelC::GetDelta3d() const
{
    const DeltaValueC oDelta2d = GetDelta2d();
    if (!oDelta2d.IsValid() || !m_poData->oDeltaHeight.IsValid())
    {
        return {};
    }
    // Builds on the horizontal distance: with 5 there and a height difference of 12 the result is
    // 13.
    return {true, std::hypot(m_poData->oDeltaHeight.GetValue(), oDelta2d.GetValue())};
}

const DeltaValueC& CommonStakeoutModelC::GetDeltaInOut() const { return m_poData->oDeltaInOut; }
void CommonStakeoutModelC::SetDeltaInOut(const DeltaValueC& oDelta) { m_poData->oDeltaInOut = oDelta; }
const DeltaValueC& CommonStakeoutModelC::GetDeltaLeftRight() const { return m_poData->oDeltaLeftRight; }
void CommonStakeoutModelC::SetDeltaLeftRight(const DeltaValueC& oDelta) { m_poData->oDeltaLeftRight = oDelta; }
const DeltaValueC& CommonStakeoutModelC::GetDeltaNorth() const { return m_poData->oDeltaNorth; }
void CommonStakeoutModelC::SetDeltaNorth(const DeltaValueC& oDelta) { m_poData->oDeltaNorth = oDelta; }
const DeltaValueC& CommonStakeoutModelC::GetDeltaEast() const { return m_poData->oDeltaEast; }
void CommonStakeoutModelC::SetDeltaEast(const DeltaValueC& oDelta) { m_poData->oDeltaEast = oDelta; }
const DeltaValueC& CommonStakeoutModelC::GetDeltaC() const { return m_poData->oDeltaC; }
void CommonStakeoutModelC::SetDeltaC(const DeltaValueC& oDelta) { m_poData->oDeltaC = oDelta; }
const DeltaValueC& CommonStakeoutModelC::GetAzimuth() const { return m_poData->oAzimuth; }
void CommonStakeoutModelC::SetAzimuth(const DeltaValueC& oDelta) { m_poData->oAzimuth = oDelta; }
OBS::SubjectC& CommonStakeoutModelC::GetNotifier() { return m_oNotifier; }
GMP::LineC* CommonStakeoutModelC::GetOriLine() { return m_poData->spOriLine.Get(); }
// The contents are replaced, not the object, so a pointer obtained from GetOriLine stays good
// across this call.
void CommonStakeoutModelC::SetOriLine(const GMP::LineC& oLine) { *m_poData->spOriLine = oLine; }
void CommonStakeoutModelC::SetGridConverter(const ABL::GridConverterC& oConverter) { m_poData->oGridConverter = oConverter; }
// Points into the record, so it must not be used after the model is gone.
ABL::GridConverterC* CommonStakeoutModelC::GetGridConverter() { return &m_poData->oGridConverter; }

void CommonStakeoutModelC::NotifyPointListChanged()
{
    // The record holds no point list; this only passes on the news that it changed.
    m_oNotifier.Notify(CHG_PointList);
}
} // namespace STO
