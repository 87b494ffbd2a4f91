#include "CVI_UnitLinearComboBoxCtrl.h"
#include "CNV_JobProperties.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr unsigned short WIDTH = 320;

struct UnitS
{
    short nId;
    // The unit's text in the road design importer's texts and in the DTM import's.
    unsigned long ulImporterToken;
    unsigned long ulDtmToken;
};

constexpr long DTM_IMPORT = 14002;

constexpr UnitS UNITS[] = {
    {CNV::UD_Millimeter, 14, 6}, {CNV::UD_Centimeter, 15, 7}, {CNV::UD_Meter, 16, 8}, {CNV::UD_Kilometer, 17, 9},
    {CNV::UD_IntFoot, 18, 10},   {CNV::UD_USFoot, 19, 11},    {CNV::UD_Inch, 20, 12}, {CNV::UD_Mile, 21, 13},
};
} // namespace

UnitLinearComboBoxCtrlC::UnitLinearComboBoxCtrlC(long lApplId) : GUI::ComboBoxCtrlC(WIDTH)
{
    const long lTexts = lApplId == DTM_IMPORT ? DTM_IMPORT : ODM::DbApplicationC::AT_MX_Road_Importer;
    for (const UnitS& oUnit : UNITS)
    {
        const unsigned long ulToken = lTexts == DTM_IMPORT ? oUnit.ulDtmToken : oUnit.ulImporterToken;
        UTL_VERIFY(NO_ENTRY != AddItem(StringC(lTexts, ulToken), oUnit.nId));
    }
}

bool UnitLinearComboBoxCtrlC::IsEmpty() const { return GUI::ComboBoxCtrlC::IsEmpty() || GetSelectedText().IsEmpty(); }
} // namespace CVI
