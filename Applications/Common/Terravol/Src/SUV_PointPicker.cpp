#include "SUV_PointPicker.h"

#include "ABL/DataManagementControllerC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/ControllerC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Surface.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long FIRST_OPTION_WORD = 7;
constexpr unsigned long SECOND_OPTION_WORD = 9;
constexpr unsigned long SECOND_OPTION_WORD_ONE_POINT = 63;
constexpr long FILTER_ON = 1;
constexpr unsigned long TOK_PickerTitle = 4961;
constexpr unsigned long TOK_PointsAdded = 76;

struct RefusalS
{
    int nStatus;
    long lKind;
    long lNumber;
    unsigned long ulToken;
};
constexpr RefusalS s_aRefusals[] = {{SurfaceC::APS_AlreadyInSurface, 1, 6405, 83},
                                    {SurfaceC::APS_No3DPosition, 0, 6404, 84},
                                    {SurfaceC::APS_NoGridCoords, 0, 6406, 85}};
} // namespace

ABL::DataManagementControllerC* CreatePointPicker(bool bSeveralPoints)
{
    ABL::DMSettingsC oSettings;
    oSettings.SetFirstOptionWord(FIRST_OPTION_WORD);
    if (!bSeveralPoints)
    {
        oSettings.SetSecondOptionWord(SECOND_OPTION_WORD_ONE_POINT);
    }
    oSettings.SetSecondOptionWord(SECOND_OPTION_WORD);
    oSettings.SetSelection(bSeveralPoints ? ABL::DMSettingsC::SEL_SeveralPoints : ABL::DMSettingsC::SEL_OnePoint);
    ABL::PointFilterC oFilter;
    oFilter.SetFilterOption(FILTER_ON);
    oSettings.SetPointFilter(oFilter);
    auto* poPicker = new ABL::DataManagementControllerC(nullptr, nullptr, 0, 0, &oSettings);
    poPicker->SetTitle(StringC(0, TOK_PickerTitle));
    return poPicker;
}

ABL::DataManagementControllerC* ShowPointPicker(GUI::ControllerC& oPage, long lId, bool bSeveralPoints,
                                                ABL::DataManagementControllerC* poOpen, const char* pszAddText,
                                                const char* pszShowText)
{
    ABL::DataManagementControllerC* poPicker = poOpen;
    if (poPicker == nullptr)
    {
        poPicker = CreatePointPicker(bSeveralPoints);
        if (!oPage.AddController(lId, poPicker, false))
        {
            UTL_ASSERT_TEXT(pszAddText);
            poPicker = nullptr;
        }
    }
    if (poPicker == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_pAddPointController");
        return nullptr;
    }
    if (!oPage.SetActiveController(lId, true))
    {
        UTL_ASSERT_TEXT(pszShowText);
    }
    return poPicker;
}

bool ReportRefusedPoint(int nStatus)
{
    for (const RefusalS& oRefusal : s_aRefusals)
    {
        if (oRefusal.nStatus == nStatus)
        {
            ABL::MessageBoxC(oRefusal.lKind, oRefusal.lNumber, APPL_TYPE, oRefusal.ulToken).Run();
            return true;
        }
    }
    return false;
}

void ShowAddedCount(long lAdded)
{
    GUI::ShowInfoText(StringC::Format(L"%ld %ls", lAdded, StringC(APPL_TYPE, TOK_PointsAdded).GetWStr()));
}

void ReportNotAdded(long lNotAdded)
{
    if (lNotAdded == 0)
    {
        return;
    }
    ABL::MessageBoxC oBox(0, 6408, APPL_TYPE, 87);
    oBox.AddArgument(StringC(std::to_wstring(lNotAdded)));
    oBox.Run();
}
} // namespace SUV
