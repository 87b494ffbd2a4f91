#include "REF_DbSurveyResultAccessor.h"

#include "DBR_FieldTable.h"
#include "GUI/FormatValue.h"

#include <cmath>

namespace REF::ACS
{
namespace
{
// The positions and differences are lengths.
constexpr DBR::DbFieldS STAKED_OFFSET = DBR::DoubleField("_StakedOffset", 1);
constexpr DBR::DbFieldS DESIGN_CHAINAGE = DBR::DoubleField("_DesignChainage", 1);
constexpr DBR::DbFieldS STAKED_CHAINAGE = DBR::DoubleField("_StakedChainage", 1);
constexpr DBR::DbFieldS DELTA_CHAINAGE = DBR::DoubleField("_SAO_DeltaChain", 1);
constexpr DBR::DbFieldS DESIGN_CHAINAGE_TEXT = DBR::WTextField("_SAO_DChainStr");
constexpr DBR::DbFieldS STAKED_CHAINAGE_TEXT = DBR::WTextField("_SAO_ChainStr");
constexpr DBR::DbFieldS DELTA_CHAINAGE_TEXT = DBR::WTextField("_SAO_DeltaChStr");
constexpr DBR::DbFieldS ORTHO_HEIGHT = DBR::DoubleField("_SAO_OrthoHeight", 1);
constexpr DBR::DbFieldS DELTA_HEIGHT = DBR::DoubleField("_SAO_DeltaHt", 1);
constexpr DBR::DbFieldS ABS_DELTA_HEIGHT = DBR::DoubleField("_SAO_AbsDeltaHt", 1);
// The framework's chainage text.
constexpr short CHAINAGE_FORMAT = 0;
} // namespace

DbSurveyResultAccessorC::DbSurveyResultAccessorC(ODM::DbDatabaseC* poDatabase) : GenDbAccessorC(poDatabase) {}

const char* DbSurveyResultAccessorC::GetTableName() const { return "RefLineSurveyResult"; }

double DbSurveyResultAccessorC::GetStakedOffset() const { return DBR::DbFieldTableC::ReadDouble(*this, STAKED_OFFSET); }

void DbSurveyResultAccessorC::SetStakedOffset(double dOffset) { SetDouble(STAKED_OFFSET, dOffset); }

bool DbSurveyResultAccessorC::GetChainage(bool bDesign, double& dChainage) const
{
    return GetDouble(bDesign ? DESIGN_CHAINAGE : STAKED_CHAINAGE, dChainage);
}

void DbSurveyResultAccessorC::SetChainage(double dChainage, bool bDesign)
{
    SetDouble(bDesign ? DESIGN_CHAINAGE : STAKED_CHAINAGE, dChainage);
    UpdateDeltaChainage();
    SetChainageText(bDesign ? DESIGN_CHAINAGE_TEXT : STAKED_CHAINAGE_TEXT, dChainage);
    double dDelta = 0.0;
    if (GetDeltaChainage(dDelta))
    {
        SetChainageText(DELTA_CHAINAGE_TEXT, dDelta);
    }
}

bool DbSurveyResultAccessorC::GetDeltaChainage(double& dDelta) const { return GetDouble(DELTA_CHAINAGE, dDelta); }

bool DbSurveyResultAccessorC::GetOrthoHeight(double& dHeight) const { return GetDouble(ORTHO_HEIGHT, dHeight); }

void DbSurveyResultAccessorC::SetOrthoHeight(double dHeight) { SetDouble(ORTHO_HEIGHT, dHeight); }

bool DbSurveyResultAccessorC::GetDeltaHt(double& dDelta) const { return GetDouble(DELTA_HEIGHT, dDelta); }

void DbSurveyResultAccessorC::SetDeltaHt(double dDelta)
{
    SetDouble(DELTA_HEIGHT, dDelta);
    SetDouble(ABS_DELTA_HEIGHT, std::fabs(dDelta));
}

bool DbSurveyResultAccessorC::GetDouble(const DBR::DbFieldS& oField, double& dValue) const
{
    ODM::DbVariantC oValue;
    if (!GetField(oField.pszKey, oValue))
    {
        return false;
    }
    dValue = oValue.GetDouble();
    return true;
}

void DbSurveyResultAccessorC::SetDouble(const DBR::DbFieldS& oField, double dValue)
{
    DBR::DbFieldTableC::Write(*this, oField, DBR::DbFieldTableC::MakeDouble(oField, dValue));
}

bool DbSurveyResultAccessorC::UpdateDeltaChainage()
{
    double dDesign = 0.0;
    double dStaked = 0.0;
    if (!GetChainage(true, dDesign) || !GetChainage(false, dStaked))
    {
        return false;
    }
    SetDouble(DELTA_CHAINAGE, dDesign - dStaked);
    return true;
}

void DbSurveyResultAccessorC::SetChainageText(const DBR::DbFieldS& oField, double dChainage)
{
    const StringC strText = GUI::FormatChainage(dChainage, CHAINAGE_FORMAT);
    DBR::DbFieldTableC::Write(*this, oField, DBR::DbFieldTableC::MakeString(oField, strText));
}
} // namespace REF::ACS
