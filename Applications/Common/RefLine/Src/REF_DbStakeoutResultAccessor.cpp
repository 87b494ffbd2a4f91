#include "REF_DbStakeoutResultAccessor.h"

#include "DBR_FieldTable.h"

namespace REF::ACS
{
namespace
{
constexpr DBR::DbFieldS DESIGN_OFFSET = DBR::DoubleField("_DesignOffset", 1);
constexpr DBR::DbFieldS DELTA_OFFSET = DBR::DoubleField("_SAO_DeltaOffset", 1);
constexpr DBR::DbFieldS DESIGN_HT_OFFSET = DBR::DoubleField("_DesignHtOffset", 1);
constexpr DBR::DbFieldS POINT_TYPE_TEXT = DBR::WTextField("_SAO_DPtTypStr");
constexpr DBR::DbFieldS VERTICAL_TYPE_TEXT = DBR::WTextField("_SAO_DPtVTypStr");
} // namespace

DbStakeoutResultAccessorC::DbStakeoutResultAccessorC(ODM::DbDatabaseC* poDatabase) : DbSurveyResultAccessorC(poDatabase)
{
}

double DbStakeoutResultAccessorC::GetDesignOffset() const { return DBR::DbFieldTableC::ReadDouble(*this, DESIGN_OFFSET); }

void DbStakeoutResultAccessorC::SetDesignOffset(double dOffset)
{
    SetDouble(DESIGN_OFFSET, dOffset);
    UpdateDeltaOffset();
}

void DbStakeoutResultAccessorC::SetStakedOffset(double dOffset)
{
    DbSurveyResultAccessorC::SetStakedOffset(dOffset);
    UpdateDeltaOffset();
}

double DbStakeoutResultAccessorC::GetDeltaOffset() const { return DBR::DbFieldTableC::ReadDouble(*this, DELTA_OFFSET); }

double DbStakeoutResultAccessorC::GetDesignHtOffset() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, DESIGN_HT_OFFSET);
}

StringC DbStakeoutResultAccessorC::GetDesignPointTypeText(bool bVertical) const
{
    StringC strText;
    DBR::DbFieldTableC::ReadString(*this, bVertical ? VERTICAL_TYPE_TEXT : POINT_TYPE_TEXT, strText);
    return strText;
}

void DbStakeoutResultAccessorC::UpdateDeltaOffset()
{
    SetDouble(DELTA_OFFSET, GetDesignOffset() - GetStakedOffset());
}
} // namespace REF::ACS
