/*
 * Opens the sub-controller in which job points are picked for a surface and tells the user how
 * adding them went. CreatePointPicker configures a new picker, and ShowPointPicker adds it to a
 * page, or reuses the one already open, before making it active. The reporting functions share one
 * table that leads from a refusal status to its message: ReportRefusedPoint shows a box for a
 * single status, while ReportNotAdded gathers a whole list of refused points into one box. Nothing
 * here keeps state between calls.
 */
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
constexpr long MSG_NotAdded = 6408;
constexpr unsigned long TOK_NotAdded = 87;
constexpr unsigned long TOK_OneNotAdded = 181;
constexpr unsigned long TOK_MoreNotAdded = 182;
constexpr unsigned long TOK_NotWritten = 183;
// A message box shows this many refused points by name.
constexpr size_t MAX_NAMED_REFUSALS = 5;

// One refusal status with its message. The box for a single status needs kind, number and token;
// the list built by ReportNotAdded takes just the token, as the text of the reason.
struct RefusalS
{
    int nStatus;
    long lKind;
    long lNumber;
    unsigned long ulToken;
};
// Searched by status and not by index, so the order of the rows is free, but the first match wins.
// A change here affects both ReportRefusedPoint and RefusalText.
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

// With a non-null poOpen, bSeveralPoints has no effect, and that picker must already be the page's
// sub-controller under lId, since only a newly made one is added here.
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
            // Clearing the pointer leads into the null check below, so a failed add is reported
            // twice, first with the caller's text and then with the fixed one.
            poPicker = nullptr;
        }
    }
    if (poPicker == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_pAddPointController");
        return nullptr;
    }
    // A failed activation is reported, yet the picker is still returned. A non-null result
    // therefore does not prove that the picker is shown.
    if (!oPage.SetActiveController(lId, true))
    {
        UTL_ASSERT_TEXT(pszShowText);
    }
    return poPicker;
}

// For a status in s_aRefusals the box has been run by the time true is returned. With false
// nothing was shown, and any reaction to that status is left to the caller.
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

namespace
{
// Why a point stayed out; a point that passed the checks stayed out because the job did
// not take its record (the job error was shown already).
StringC RefusalText(int nStatus)
{
    for (const RefusalS& oRefusal : s_aRefusals)
    {
        if (oRefusal.nStatus == nStatus)
        {
            return StringC(APPL_TYPE, oRefusal.ulToken);
        }
    }
    return StringC(APPL_TYPE, TOK_NotWritten);
}
} // namespace

void ReportNotAdded(const std::vector<SurfaceC::RefusedPointS>& vecRefused)
{
    if (vecRefused.empty())
    {
        return;
    }
    // Each point with why it stayed out, so that the surveyor can mend it; a long list
    // ends with how many more there are.
    const bool bOne = vecRefused.size() == 1;
    // The two texts take different arguments: name and reason for one point, the number of points
    // and the joined lines for several. The AddArgument calls below must keep to that order.
    ABL::MessageBoxC oBox(0, MSG_NotAdded, APPL_TYPE, bOne ? TOK_OneNotAdded : TOK_NotAdded);
    if (bOne)
    {
        oBox.AddArgument(vecRefused.front().strId);
        oBox.AddArgument(RefusalText(vecRefused.front().nStatus));
        oBox.Run();
        return;
    }
    std::wstring strLines;
    for (size_t n = 0; n < vecRefused.size() && n < MAX_NAMED_REFUSALS; ++n)
    {
        // The line break goes in front of every line but the first, so the text does not end in an
        // empty line.
        strLines += (n == 0 ? L"" : L"\n") + vecRefused[n].strId.Std() + L": " + RefusalText(vecRefused[n].nStatus).Std();
    }
    // Eight refused points give five lines and a closing one for the other 8 - 5 = 3; exactly five
    // give no closing line. The test also keeps the unsigned subtraction from wrapping.
    if (vecRefused.size() > MAX_NAMED_REFUSALS)
    {
        strLines += L"\n" + StringC::InsertArguments(StringC(APPL_TYPE, TOK_MoreNotAdded),
                                                     {StringC(std::to_wstring(vecRefused.size() - MAX_NAMED_REFUSALS))})
                                .Std();
    }
    // The full count, including the points that the lines do not name.
    oBox.AddArgument(StringC(std::to_wstring(vecRefused.size())));
    oBox.AddArgument(StringC(strLines));
    oBox.Run();
}
} // namespace SUV
