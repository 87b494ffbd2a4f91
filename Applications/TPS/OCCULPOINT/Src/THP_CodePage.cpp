#include "THP_CodePage.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CodeList.h"
#include "ABL/ThematicCodeLineC.h"
#include "GUI/ComboLineCtrlC.h"
#include "THP_Model.h"
#include "UTL/Report.h"

namespace THP
{
namespace
{
// The framework's lines of the code and its description.
constexpr unsigned short KIND_Code = 205;
constexpr unsigned short KIND_Description = 149;
} // namespace

CodePageDialogC::CodePageDialogC(THPModelC* poThpModel)
{
    for (const unsigned short unKind : {KIND_Code, KIND_Description})
    {
        GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(
            unKind, ABL::AppSystemInfoC::FRAMEWORK_APPL, poThpModel);
        if (poLine == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The hidden point is a point: the job's line and area codes are not offered for it.
        if (auto* poCodes = dynamic_cast<ABL::ThematicCodeLineC*>(poLine))
        {
            poCodes->OfferOnly(ABL::CodeS::TYPE_PointCode);
        }
        AddCtrl(poLine);
    }
}
} // namespace THP
