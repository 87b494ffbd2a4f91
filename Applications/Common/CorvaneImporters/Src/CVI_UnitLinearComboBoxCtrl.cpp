#include "CVI_UnitLinearComboBoxCtrl.h"
#include "CNV_JobProperties.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr unsigned short WIDTH = 320;

enum TokenE : unsigned long
{
    V_CVI_MILLIMETER_TOK = 14,
    V_CVI_CENTIMETER_TOK = 15,
    V_CVI_METER_TOK = 16,
    V_CVI_KILOMETER_TOK = 17,
    V_CVI_FOOT_TOK = 18,
    V_CVI_USFOOT_TOK = 19,
    V_CVI_INCH_TOK = 20,
    V_CVI_MILE_TOK = 21,
};

struct UnitS
{
    short nId;
    unsigned long ulToken;
};

constexpr UnitS UNITS[] = {
    {CNV::UD_Millimeter, V_CVI_MILLIMETER_TOK}, {CNV::UD_Centimeter, V_CVI_CENTIMETER_TOK},
    {CNV::UD_Meter, V_CVI_METER_TOK},           {CNV::UD_Kilometer, V_CVI_KILOMETER_TOK},
    {CNV::UD_IntFoot, V_CVI_FOOT_TOK},          {CNV::UD_USFoot, V_CVI_USFOOT_TOK},
    {CNV::UD_Inch, V_CVI_INCH_TOK},             {CNV::UD_Mile, V_CVI_MILE_TOK},
};
} // namespace

UnitLinearComboBoxCtrlC::UnitLinearComboBoxCtrlC() : GUI::ComboBoxCtrlC(WIDTH)
{
    for (const UnitS& oUnit : UNITS)
    {
        UTL_VERIFY(NO_ENTRY != AddItem(StringC(ODM::DbApplicationC::AT_MX_Road_Importer, oUnit.ulToken), oUnit.nId));
    }
}

bool UnitLinearComboBoxCtrlC::IsEmpty() const { return GUI::ComboBoxCtrlC::IsEmpty() || GetSelectedText().IsEmpty(); }
} // namespace CVI
