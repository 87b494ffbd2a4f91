#include "SOA_MeasMethodLine.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <utility>

namespace SOA
{
namespace
{
constexpr unsigned long TXT_Method = 17;
// The methods in the order the list offers them, with their texts.
constexpr std::pair<unsigned long, short> METHODS[] = {
    {13, MM_A1A2B2B1}, {12, MM_A1A2B1B2}, {14, MM_A1B1A2B2}, {15, MM_A1B1B2A2}, {16, MM_A1B1C1D1}};

void SetOpen(GUI::ComboLineCtrlC& oLine, const SetsModelC& oSetsModel, bool bReadWrite)
{
    // Once a set exists its order of faces holds for the series.
    const bool bOpen = bReadWrite && oSetsModel.GetSetCount(SK_All) == 0;
    UTL_VERIFY(oLine.SetCtrlState(bOpen ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable));
}
} // namespace

GUI::ComboLineCtrlC* CreateMeasMethodLine(long lId)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lId);
    poLine->SetLabel(APPL_TYPE, TXT_Method);
    for (const auto& [ulText, nMethod] : METHODS)
    {
        UTL_VERIFY(-1 != poLine->GetComboBoxInputCtrl()->AddItem(StringC(APPL_TYPE, ulText), nMethod));
    }
    return poLine;
}

void UpdateMeasMethodLine(GUI::ComboLineCtrlC& oLine, SetsModelC& oSetsModel)
{
    ConfigModelC& oConfig = *oSetsModel.GetConfigModel();
    const int eMethod = oSetsModel.GetMeasMethod();
    oLine.GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(eMethod == MM_NONE ? MM_A1B1C1D1 : eMethod));
    if (!oSetsModel.GetHasJobPoints())
    {
        SetOpen(oLine, oSetsModel, !oConfig.m_bUseLearnedAsSet);
    }
    else if (!oSetsModel.GetTargetsByLearning())
    {
        oConfig.m_bUseLearnedAsSet = false;
        SetOpen(oLine, oSetsModel, true);
    }
    else if (oConfig.m_bUseLearnedAsSet)
    {
        // Taught targets of the job measured again: their teach-in is no set of this series.
        oConfig.m_bUseLearnedAsSet = false;
        oLine.GetComboBoxInputCtrl()->SetSelectedId(MM_A1B1C1D1);
        SetOpen(oLine, oSetsModel, false);
    }
    else
    {
        SetOpen(oLine, oSetsModel, true);
    }
}
} // namespace SOA
