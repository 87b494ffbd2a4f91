#include "EXP_LxmlConfigModel.h"

#include "ABL/DMPointFilterSettingC.h"

namespace EXP
{
namespace
{
constexpr unsigned long TOK_Title = 2;
} // namespace

LxmlConfigModelC::LxmlConfigModelC()
{
    SetConfigNumber(ARCHIVE_NUMBER);
    SetApplType(APPL_TYPE);
    SetName(StringC(APPL_TYPE, TOK_Title));
    SetVersionNumber(ARCHIVE_VERSION);
    SetDefaults();
}

void LxmlConfigModelC::SetDefaults()
{
    BaseConfigModelC::SetDefaults();
    TakeUnits(GUI::GetDistanceUnit(), GUI::ConfigC::Instance()->GetAngleUnit());
    SetExportDesignJob(true);
    SetDataFlags(DEFAULT_DATA_FLAGS);
    ResetFilterOrder();
}

void LxmlConfigModelC::SetStyleSheetDefaults()
{
    SetExportDesignJob(true);
    SetDataFlags(STYLE_SHEET_DATA_FLAGS);
    ResetFilterOrder();
}

void LxmlConfigModelC::ResetFilterOrder()
{
    // Removed points left out, the points by their unique id.
    GetPointFilter().SetInt(2, 0);
    GetPointFilter().SetInt(1, ABL::DMPointFilterSettingC::SO_UniqueId);
}

void LxmlConfigModelC::TakeUnits(GUI::DistanceUnitE eDistance, GUI::ConfigC::AngleUnitE eAngle)
{
    // The writer's codes: 3 metre, 5 foot, 6 US survey foot; 1 radian, 2 gon, 3 decimal
    // degrees, 4 degrees packed as D.MMSS. Mil has no LandXML unit: radians carry it exactly.
    const bool bImperial = eDistance == GUI::DU_InternationalFoot || eDistance == GUI::DU_UsSurveyFoot;
    SetLinearUnit(eDistance == GUI::DU_InternationalFoot ? 5 : (eDistance == GUI::DU_UsSurveyFoot ? 6 : 3));
    switch (eAngle)
    {
    case GUI::ConfigC::AU_DegreesMinutesSeconds: SetAngularUnit(AU_PackedDms); break;
    case GUI::ConfigC::AU_DecimalDegrees: SetAngularUnit(AU_Degree); break;
    case GUI::ConfigC::AU_Mil: SetAngularUnit(AU_Radian); break;
    default: SetAngularUnit(AU_Gon);
    }
    SetThirdWord(3);
    SetFourthWord(bImperial ? 1 : 0);
    SetFifthWord(bImperial ? 4 : 1);
}
} // namespace EXP
