/*
 * Fills a combo box line with the contents a column can have. The constructor walks a fixed table,
 * loads each entry's text by module and token and adds it with its content code as the item's
 * value.
 */
#include "SAE_PointDataComboline.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "SAE_ConfigModel.h"
#include "UTL/Report.h"

namespace SAE
{
namespace
{
struct EntryS
{
    short nContent;
    long lModule;
    unsigned long ulToken;
};
constexpr long APPL = ConfigModelC::APPL_TYPE;
// The order of the rows is the order in which the items are added. Entries with APPL take their
// text from the application's own tokens, the others from module 0.
constexpr EntryS s_aEntries[] = {
    {PTD_None, 0, 5753},        {PTD_PointID, 0, 6026},     {PTD_Easting, 0, 5631},
    {PTD_Northing, 0, 5630},    {PTD_Elevation, 0, 5718},   {PTD_Code, 0, 6152},
    {PTD_PointInfo, 0, 10273},  {PTD_CodeAndPointInfo, APPL, 28}, {PTD_Description, 0, 5943},
    {PTD_Attribute1, APPL, 12}, {PTD_Attribute2, APPL, 13}, {PTD_Attribute3, APPL, 14},
    {PTD_Attribute4, APPL, 15}, {PTD_Linework, 0, 7370}};
} // namespace

PointDataCombolineC::PointDataCombolineC(long lId) : GUI::ComboLineCtrlC(IC_ComboBox, lId)
{
    for (const EntryS& oEntry : s_aEntries)
    {
        // A refused item raises the assertion, but the loop goes on with the remaining entries.
        if (GetComboBoxInputCtrl()->AddItem(StringC(oEntry.lModule, oEntry.ulToken), oEntry.nContent) ==
            GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            UTL_ASSERT_TEXT("GetComboBoxInputCtrl()->AddItem(StringC(lModule, ulToken), nContent)");
        }
    }
}
} // namespace SAE
