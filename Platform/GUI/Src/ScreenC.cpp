#include "GUI/ScreenC.h"

#include "GUI/InfoMessage.h"
#include "GUI/ListMultiColCtrlC.h"

#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/BitmapTextSelectDialogC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ControllerC.h"
#include "GUI/DrawCtrlC.h"
#include "RSC/BitmapManagerC.h"
#include "GUI/GraphMenuDialogC.h"
#include "GUI/MapDialogC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/JsonText.h"
#include "UTL/Report.h"

#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace GUI
{
namespace
{
// Everything the screen shows, gathered once for both renderings.
struct LineS
{
    long lId;
    std::string strKind;
    std::string strLabel;
    std::string strValue;
    std::string strState;
    bool bFocus;
    // The entries (id, text) of a combo box line and the selected one.
    bool bComboBox = false;
    std::vector<std::pair<long, std::string>> vEntries{};
    // The entries' descriptions (empty for an entry without one) and the box's style.
    std::vector<std::string> vDescriptions{};
    short nStyle = 0;
    // The pictures (picture, further picture) of a method list's entries; empty otherwise.
    std::vector<std::pair<long, long>> vPictures{};
    // The box's switch: -1 never set, else 0 or 1.
    int nSwitch = -1;
    bool bSelected = false;
    long lSelectedId = 0;
    // A check box line: 1 ticked, 0 cleared; -1 for every other line.
    int nChecked = -1;
    // A choice of a group (a radio button): its value, and the shown choices of its group
    // (value, text), so that a script can SELECT by value.
    bool bChoice = false;
    long lChoiceValue = 0;
    std::vector<std::pair<long, std::string>> vChoices{};
    // A table line: the shown configuration's columns and the rows.
    const ListMultiColCtrlC* poTable = nullptr;
    // A line of several captioned values.
    const MultiTextValueCtrlC* poValues = nullptr;
    unsigned short unIndent = 0;
    bool bGreyedOut = false;
    // A line that its dialog placed itself: where, and for a combo line how wide and in
    // which view format (0 for other lines).
    bool bPlaced = false;
    short nPosX = 0;
    short nPosY = 0;
    unsigned short unWidth = 0;
    short nViewFormat = 0;
    // What a drawing control was handed (a JSON object; empty for other lines).
    std::string strDrawing{};
    // An entry of a picture menu: the bitmaps shown unselected and selected.
    bool bBitmaps = false;
    GraphMenuDialogC::BitmapsT oBitmaps{};
    // The number a number line holds, in the standard units (metres, radians), so that a
    // reader need not parse the text shown in the surveyor's units.
    bool bRaw = false;
    double dRaw = 0.0;
};
// A page of a tabbed dialog: its dialog number, tab title and whether it is shown.
struct TabS
{
    long lId;
    std::string strTitle;
    bool bActive;
};
struct KeyViewS
{
    std::string strKey;
    std::string strCaption;
    bool bDefined;
    bool bEnabled;
};
struct ViewS
{
    long lApplicationId = 0;
    std::vector<long> vlControllers;
    bool bDialog = false;
    long lDialogId = 0;
    std::string strTitle;
    std::string strMessage;
    std::string strInfo;
    // The help topic of the page shown (-1: none) and the place in it.
    long lHelpId = -1;
    long lHelpContext = 0;
    std::vector<TabS> vTabs;
    std::vector<LineS> vLines;
    std::vector<KeyViewS> vKeys;
    const MessageDialogC* poBox = nullptr;
    // The map of the page shown; drawing it may open its window at full extent.
    MapDialogC* poMap = nullptr;
};

std::map<std::string, ScreenC::SectionT>& Sections()
{
    static std::map<std::string, ScreenC::SectionT> s_mapSections;
    return s_mapSections;
}

const char* StateName(BaseCtrlC::CtrlStateE eState)
{
    switch (eState)
    {
    case BaseCtrlC::CS_ReadWrite: return "readwrite";
    case BaseCtrlC::CS_FocusUnable: return "readonly";
    case BaseCtrlC::CS_Disabled: return "disabled";
    }
    return "unknown";
}

void CollectEntries(const BaseCtrlC& oCtrl, LineS& oLine)
{
    const auto* poCombo = dynamic_cast<const ComboLineCtrlC*>(&oCtrl);
    const ComboBoxDynCtrlC* poBox = poCombo == nullptr ? nullptr : poCombo->GetComboBoxInputCtrl();
    if (poBox == nullptr)
    {
        return;
    }
    oLine.bComboBox = true;
    for (size_t n = 0; n < poBox->GetItemCount(); ++n)
    {
        oLine.vEntries.emplace_back(poBox->GetItemId(n), poBox->GetEntryText(n).ToUtf8());
        oLine.vDescriptions.push_back(poBox->GetEntryDescription(n).ToUtf8());
    }
    oLine.nStyle = poBox->GetStyleOption();
    oLine.nSwitch = poBox->IsSwitchSet() ? int(poBox->GetSwitch()) : -1;
    oLine.bSelected = poBox->HasSelection();
    oLine.lSelectedId = poBox->GetSelectedId();
}

void CollectRaw(const BaseCtrlC& oCtrl, LineS& oLine)
{
    const auto* poCombo = dynamic_cast<const ComboLineCtrlC*>(&oCtrl);
    const auto* poNumber = poCombo == nullptr ? nullptr : dynamic_cast<const ComboLineNumberInputC*>(poCombo->GetInputCtrl());
    if (poNumber != nullptr && !poNumber->IsEmpty())
    {
        oLine.bRaw = true;
        oLine.dRaw = poNumber->GetValue();
    }
}

void CollectPlace(const BaseCtrlC& oCtrl, LineS& oLine)
{
    oLine.bGreyedOut = oCtrl.IsGreyedOut();
    oLine.bPlaced = oCtrl.IsPlaced();
    oLine.nPosX = oCtrl.GetPosX();
    oLine.nPosY = oCtrl.GetPosY();
    if (const auto* poCombo = dynamic_cast<const ComboLineCtrlC*>(&oCtrl))
    {
        oLine.unWidth = poCombo->GetWidth();
        oLine.nViewFormat = poCombo->GetViewFormat();
    }
}

// A combo line may have its label switched off.
StringC ShownLabel(const BaseCtrlC& oCtrl)
{
    const auto* poCombo = dynamic_cast<const ComboLineCtrlC*>(&oCtrl);
    return poCombo != nullptr && !poCombo->IsLabelShown() ? StringC() : oCtrl.GetLabel();
}

const char* ViewFormatName(short nFormat)
{
    return nFormat == ComboLineCtrlC::VF_Portrait ? "portrait" : "landscape";
}

void CollectChoices(const BaseCtrlC& oCtrl, LineS& oLine)
{
    const auto* poChoice = dynamic_cast<const RadioButtonCtrlC*>(&oCtrl);
    if (poChoice == nullptr)
    {
        return;
    }
    oLine.bChoice = true;
    oLine.lChoiceValue = poChoice->GetValue();
    for (const RadioButtonCtrlC* poEntry : poChoice->GetGroup())
    {
        if (poEntry->IsVisible())
        {
            oLine.vChoices.emplace_back(poEntry->GetValue(), ShownLabel(*poEntry).ToUtf8());
        }
    }
}

// Each entry of a picture list with its two pictures.
void CollectPictures(const BitmapTextSelectDialogC& oDialog, ViewS& oView)
{
    for (LineS& oLine : oView.vLines)
    {
        if (oLine.lId != oDialog.GetSelectLineId())
        {
            continue;
        }
        for (const auto& oEntry : oLine.vEntries)
        {
            long lBitmap = 0;
            long lFurther = 0;
            oDialog.GetEntryPicture(static_cast<short>(oEntry.first), lBitmap, lFurther);
            oLine.vPictures.emplace_back(lBitmap, lFurther);
        }
    }
}

void CollectLines(const StandardDialogC& oDialog, ViewS& oView)
{
    const BaseCtrlC* poFocus = oDialog.GetFocusCtrl();
    for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
    {
        const BaseCtrlC* poCtrl = oDialog.GetCtrlAt(n);
        if (poCtrl->IsVisible())
        {
            oView.vLines.push_back({poCtrl->GetId(), poCtrl->GetKind(), ShownLabel(*poCtrl).ToUtf8(),
                                    poCtrl->GetShownText().ToUtf8(), StateName(poCtrl->GetCtrlState()), poCtrl == poFocus});
            oView.vLines.back().unIndent = poCtrl->GetIndentation();
            CollectEntries(*poCtrl, oView.vLines.back());
            CollectPlace(*poCtrl, oView.vLines.back());
            CollectRaw(*poCtrl, oView.vLines.back());
            CollectChoices(*poCtrl, oView.vLines.back());
            oView.vLines.back().poTable = dynamic_cast<const ListMultiColCtrlC*>(poCtrl);
            if (const auto* poDraw = dynamic_cast<const DrawCtrlC*>(poCtrl))
            {
                oView.vLines.back().strDrawing = poDraw->DescribeDrawing();
            }
            oView.vLines.back().poValues = dynamic_cast<const MultiTextValueCtrlC*>(poCtrl);
            if (const auto* poGraphMenu = dynamic_cast<const GraphMenuDialogC*>(&oDialog))
            {
                oView.vLines.back().bBitmaps = poGraphMenu->GetItemBitmaps(poCtrl->GetId(), oView.vLines.back().oBitmaps);
            }
            if (const auto* poCheckBox = dynamic_cast<const CheckBoxCtrlC*>(poCtrl))
            {
                oView.vLines.back().nChecked = poCheckBox->IsChecked() ? 1 : 0;
            }
        }
    }
}

ViewS Collect()
{
    ViewS oView;
    const ApplicationC* poApplication = AppManagerC::Instance().GetActiveApplication();
    oView.poBox = AppManagerC::Instance().GetOpenMessageBox();
    oView.strInfo = GetInfoMessage().ToUtf8();
    if (poApplication == nullptr)
    {
        return oView;
    }
    oView.lApplicationId = poApplication->GetId();
    const ControllerC* poDeepest = AppManagerC::GetDeepestController(poApplication);
    for (const ControllerC* poController = poApplication->GetActiveController(); poController != nullptr;
         poController = AppManagerC::GetActiveChild(poController))
    {
        // A page controller is a part of its tabbed controller's screen, not a screen.
        if (!poController->IsPage())
        {
            oView.vlControllers.push_back(poController->GetId());
        }
        if (poController == poDeepest)
        {
            break;
        }
    }
    const BaseDialogC* poDialog = AppManagerC::GetScreenDialog(poDeepest);
    if (poDialog != nullptr)
    {
        oView.bDialog = true;
        oView.lDialogId = poDialog->GetId();
        oView.strTitle = poDialog->GetTitle().ToUtf8();
        // A dialog without a title of its own is shown under its controller's.
        if (oView.strTitle.empty())
        {
            const ControllerC* poOwner = poDialog->GetController() != nullptr ? poDialog->GetController() : poDeepest;
            oView.strTitle = poOwner->GetTitle().ToUtf8();
        }
        oView.strMessage = poDialog->GetMessageLine().ToUtf8();
        if (const auto* poTabbed = dynamic_cast<const TabbedDialogC*>(poDialog))
        {
            for (short n = 0; n < poTabbed->GetPageCount(); ++n)
            {
                oView.vTabs.push_back({poTabbed->GetPage(n)->GetDialogNumber(), poTabbed->GetPageTitle(n).ToUtf8(),
                                       n == poTabbed->GetActivePageIndex()});
            }
        }
        const BaseDialogC* poShown = TabbedDialogC::GetShownDialog(const_cast<BaseDialogC*>(poDialog));
        // The page shown speaks on the message line while its tabbed dialog says nothing.
        if (oView.strMessage.empty() && poShown != nullptr)
        {
            oView.strMessage = poShown->GetMessageLine().ToUtf8();
        }
        const BaseDialogC* poHelp = poShown != nullptr && poShown->GetHelpId() != -1 ? poShown : poDialog;
        oView.lHelpId = poHelp->GetHelpId();
        oView.lHelpContext = poHelp->GetHelpContext();
        if (const auto* poStandard = dynamic_cast<const StandardDialogC*>(poShown))
        {
            CollectLines(*poStandard, oView);
        }
        if (const auto* poSelect = dynamic_cast<const BitmapTextSelectDialogC*>(poShown))
        {
            CollectPictures(*poSelect, oView);
        }
        oView.poMap = dynamic_cast<MapDialogC*>(const_cast<BaseDialogC*>(poShown));
    }
    for (unsigned short un = 0; un < FunctionKeyI::FKEY_COUNT; ++un)
    {
        FKeyDef oDef;
        FunctionKeyEventI* poReceiver = nullptr;
        const bool bDefined = AppManagerC::ResolveFunctionKey(poApplication, un, oDef, poReceiver);
        // A key without a caption that is not offered only keeps the keys beneath it off
        // its slot: the surveyor sees an empty slot.
        const bool bShown = bDefined && (oDef.bEnabled || !StringC(oDef.strLable).Trim().IsEmpty());
        oView.vKeys.push_back({KeyC::FunctionKeyName(un), bShown ? oDef.strLable.ToUtf8() : std::string(), bShown,
                               bShown && oDef.bEnabled});
    }
    return oView;
}

const char* Bool(bool b)
{
    return b ? "true" : "false";
}

void EntriesToJson(const LineS& oLine, std::ostream& out)
{
    out << ",\"entries\":[";
    for (size_t n = 0; n < oLine.vEntries.size(); ++n)
    {
        out << (n ? "," : "") << "{\"id\":" << oLine.vEntries[n].first << ",\"text\":" << UTL::JsonQuote(oLine.vEntries[n].second);
        if (!oLine.vDescriptions[n].empty())
        {
            out << ",\"description\":" << UTL::JsonQuote(oLine.vDescriptions[n]);
        }
        if (n < oLine.vPictures.size())
        {
            out << ",\"pictures\":[" << oLine.vPictures[n].first << "," << oLine.vPictures[n].second << "]";
        }
        out << "}";
    }
    out << "]";
    if (oLine.nStyle != 0)
    {
        out << ",\"style\":" << oLine.nStyle;
    }
    if (oLine.nSwitch >= 0)
    {
        out << ",\"switch\":" << (oLine.nSwitch != 0 ? "true" : "false");
    }
    out << ",\"selected\":";
    if (oLine.bSelected)
    {
        out << oLine.lSelectedId;
    }
    else
    {
        out << "null";
    }
}

const char* AlignmentName(ListMultiColCtrlC::AlignmentE eAlignment)
{
    switch (eAlignment)
    {
    case ListMultiColCtrlC::AL_RIGHT: return "right";
    case ListMultiColCtrlC::AL_CENTER: return "center";
    case ListMultiColCtrlC::AL_LEFT: break;
    }
    return "left";
}

void TableToJson(const ListMultiColCtrlC& oTable, std::ostream& out)
{
    const ListMultiColCtrlC::ColumnConfigC* poConfig = oTable.GetShownConfig();
    const std::vector<ListMultiColCtrlC::ColumnConfigC::ColumnS> vColumns =
        poConfig == nullptr ? std::vector<ListMultiColCtrlC::ColumnConfigC::ColumnS>() : poConfig->GetColumns();
    out << ",\"columns\":[";
    for (size_t n = 0; n < vColumns.size(); ++n)
    {
        out << (n ? "," : "") << "{\"id\":" << vColumns[n].nColumnId << ",\"title\":"
            << UTL::JsonQuote(oTable.GetColTitle(vColumns[n].nColumnId).ToUtf8()) << ",\"align\":\""
            << AlignmentName(vColumns[n].eAlignment) << "\"}";
    }
    out << "],\"config\":" << UTL::JsonQuote(poConfig == nullptr ? std::string() : poConfig->GetTitle().ToUtf8())
        << ",\"views\":[";
    for (size_t n = 0; n < oTable.GetConfigCount(); ++n)
    {
        out << (n ? "," : "") << "{\"index\":" << n << ",\"title\":"
            << UTL::JsonQuote(oTable.GetConfigAt(n)->GetTitle().ToUtf8())
            << ",\"active\":" << Bool(static_cast<short>(n) == oTable.GetConfig()) << "}";
    }
    out << "],\"rows\":[";
    const std::vector<short>& vnRows = oTable.GetRowIds();
    for (size_t nRow = 0; nRow < vnRows.size(); ++nRow)
    {
        out << (nRow ? "," : "") << "{\"id\":" << vnRows[nRow] << ",\"cells\":[";
        for (size_t n = 0; n < vColumns.size(); ++n)
        {
            out << (n ? "," : "") << UTL::JsonQuote(oTable.GetCellText(vColumns[n].nColumnId, vnRows[nRow]).ToUtf8());
        }
        out << "]}";
    }
    out << "],\"selectedRow\":";
    if (oTable.GetSelectedId() == ListMultiColCtrlC::NO_ROW)
    {
        out << "null";
    }
    else
    {
        out << oTable.GetSelectedId();
    }
}

void ValuesToJson(const MultiTextValueCtrlC& oValues, std::ostream& out)
{
    out << ",\"items\":[";
    const std::vector<MultiTextValueCtrlC::ItemS>& vItems = oValues.GetItems();
    for (size_t n = 0; n < vItems.size(); ++n)
    {
        out << (n ? "," : "") << "{\"id\":" << vItems[n].nId << ",\"text\":" << UTL::JsonQuote(vItems[n].strText.ToUtf8())
            << ",\"value\":" << UTL::JsonQuote(MultiTextValueCtrlC::GetValueText(vItems[n]).ToUtf8())
            << ",\"x\":" << vItems[n].nPosition;
        // A bitmap only where one is shown with the text.
        if (vItems[n].lBitmap != RSC::BitmapManagerC::NO_BITMAP)
        {
            out << ",\"bitmap\":" << vItems[n].lBitmap;
        }
        out << "}";
    }
    out << "]";
}

// The views (the shown one marked), the shown columns and a line per row (the selected
// one marked), the cells apart by " | ".
void TableToText(const ListMultiColCtrlC& oTable, std::ostream& out)
{
    out << "|       views:";
    for (size_t n = 0; n < oTable.GetConfigCount(); ++n)
    {
        out << " " << (static_cast<short>(n) == oTable.GetConfig() ? "*" : "") << n << "="
            << oTable.GetConfigAt(n)->GetTitle().ToUtf8();
    }
    const ListMultiColCtrlC::ColumnConfigC* poConfig = oTable.GetShownConfig();
    const std::vector<ListMultiColCtrlC::ColumnConfigC::ColumnS> vColumns =
        poConfig == nullptr ? std::vector<ListMultiColCtrlC::ColumnConfigC::ColumnS>() : poConfig->GetColumns();
    out << "\n|       columns:";
    for (size_t n = 0; n < vColumns.size(); ++n)
    {
        out << (n ? " | " : " ") << oTable.GetColTitle(vColumns[n].nColumnId).ToUtf8();
    }
    out << "\n";
    for (const short nRow : oTable.GetRowIds())
    {
        out << "|       " << (nRow == oTable.GetSelectedId() ? "*" : " ") << nRow << ":";
        for (size_t n = 0; n < vColumns.size(); ++n)
        {
            out << (n ? " | " : " ") << oTable.GetCellText(vColumns[n].nColumnId, nRow).ToUtf8();
        }
        out << "\n";
    }
}

// A text of several lines inside the screen's frame: each further line starts with it.
std::string Framed(const std::string& strText)
{
    std::string strOut;
    for (const char c : strText)
        strOut += c == '\n' ? std::string("\n|   ") : std::string(1, c);
    return strOut;
}

bool IsBoxKeyEnabled(const MessageDialogC& oBox, unsigned short unIndex)
{
    FKeyDef oDef;
    return !oBox.GetFunctionKey(unIndex, oDef) || oDef.bEnabled;
}

void BoxToText(const MessageDialogC& oBox, std::ostream& out)
{
    out << "| message box " << oBox.GetMessageKind() << "/" << oBox.GetMessageNumber() << ": "
        << Framed(oBox.GetText().ToUtf8()) << "  keys:";
    for (const auto& oKey : oBox.GetKeys())
    {
        out << " " << KeyC::FunctionKeyName(oKey.unIndex) << ":" << oKey.strCaption.ToUtf8()
            << (IsBoxKeyEnabled(oBox, oKey.unIndex) ? "" : "(off)");
    }
    out << "\n";
}

void BoxToJson(const MessageDialogC& oBox, std::ostream& out)
{
    out << "{\"kind\":" << oBox.GetMessageKind() << ",\"number\":" << oBox.GetMessageNumber();
    if (!oBox.GetTitle().IsEmpty())
    {
        out << ",\"title\":" << UTL::JsonQuote(oBox.GetTitle().ToUtf8());
    }
    out << ",\"text\":" << UTL::JsonQuote(oBox.GetText().ToUtf8()) << ",\"keys\":[";
    const auto vKeys = oBox.GetKeys();
    for (size_t n = 0; n < vKeys.size(); ++n)
    {
        out << (n ? "," : "") << "{\"key\":" << UTL::JsonQuote(KeyC::FunctionKeyName(vKeys[n].unIndex))
            << ",\"caption\":" << UTL::JsonQuote(vKeys[n].strCaption.ToUtf8())
            << (IsBoxKeyEnabled(oBox, vKeys[n].unIndex) ? "" : ",\"enabled\":false") << "}";
    }
    out << "]}";
}
} // namespace

void ScreenC::SetSection(const std::string& strName, SectionT fnSection)
{
    if (fnSection)
    {
        Sections()[strName] = std::move(fnSection);
    }
    else
    {
        Sections().erase(strName);
    }
}

std::string ScreenC::ToJson()
{
    std::string strJson;
    AppendJson(strJson, false);
    return strJson;
}

void ScreenC::AppendJson(std::string& strOut, bool bKeepUnchanged)
{
    const ViewS oView = Collect();
    std::ostringstream out;
    out << "{\"app\":" << oView.lApplicationId << ",\"controllers\":[";
    for (size_t n = 0; n < oView.vlControllers.size(); ++n)
    {
        out << (n ? "," : "") << oView.vlControllers[n];
    }
    out << "],\"dialog\":";
    if (oView.bDialog)
    {
        out << "{\"id\":" << oView.lDialogId << ",\"title\":" << UTL::JsonQuote(oView.strTitle);
        // Only a page that names a help topic shows one.
        if (oView.lHelpId != -1)
        {
            out << ",\"help\":{\"id\":" << oView.lHelpId << ",\"context\":" << oView.lHelpContext << "}";
        }
        out << "}";
    }
    else
    {
        out << "null";
    }
    out << ",\"tabs\":[";
    for (size_t n = 0; n < oView.vTabs.size(); ++n)
    {
        const TabS& oTab = oView.vTabs[n];
        out << (n ? "," : "") << "{\"id\":" << oTab.lId << ",\"title\":" << UTL::JsonQuote(oTab.strTitle)
            << ",\"active\":" << Bool(oTab.bActive) << "}";
    }
    out << "],\"message\":" << UTL::JsonQuote(oView.strMessage) << ",\"info\":" << UTL::JsonQuote(oView.strInfo) << ",\"lines\":[";
    for (size_t n = 0; n < oView.vLines.size(); ++n)
    {
        const LineS& oLine = oView.vLines[n];
        out << (n ? "," : "") << "{\"id\":" << oLine.lId << ",\"kind\":" << UTL::JsonQuote(oLine.strKind)
            << ",\"label\":" << UTL::JsonQuote(oLine.strLabel) << ",\"value\":" << UTL::JsonQuote(oLine.strValue)
            << ",\"state\":" << UTL::JsonQuote(oLine.strState) << ",\"focus\":" << Bool(oLine.bFocus);
        if (oLine.bComboBox)
        {
            EntriesToJson(oLine, out);
        }
        if (oLine.nChecked >= 0)
        {
            out << ",\"checked\":" << Bool(oLine.nChecked == 1);
        }
        if (oLine.bBitmaps)
        {
            out << ",\"bitmaps\":[" << oLine.oBitmaps.first << "," << oLine.oBitmaps.second << "]";
        }
        if (oLine.bChoice)
        {
            out << ",\"choice\":" << oLine.lChoiceValue << ",\"choices\":[";
            for (size_t nChoice = 0; nChoice < oLine.vChoices.size(); ++nChoice)
            {
                out << (nChoice ? "," : "") << "{\"value\":" << oLine.vChoices[nChoice].first
                    << ",\"text\":" << UTL::JsonQuote(oLine.vChoices[nChoice].second) << "}";
            }
            out << "]";
        }
        if (oLine.poTable != nullptr)
        {
            TableToJson(*oLine.poTable, out);
        }
        if (oLine.poValues != nullptr)
        {
            ValuesToJson(*oLine.poValues, out);
        }
        if (oLine.unIndent != 0)
        {
            out << ",\"indent\":" << oLine.unIndent;
        }
        if (oLine.bGreyedOut)
        {
            out << ",\"greyed\":true";
        }
        if (oLine.bPlaced)
        {
            out << ",\"x\":" << oLine.nPosX << ",\"y\":" << oLine.nPosY;
            if (oLine.nViewFormat != 0)
            {
                out << ",\"width\":" << oLine.unWidth << ",\"format\":" << UTL::JsonQuote(ViewFormatName(oLine.nViewFormat));
            }
        }
        if (!oLine.strDrawing.empty())
        {
            out << ",\"drawing\":" << oLine.strDrawing;
        }
        // Last, so that readers of the other keys see them as before.
        if (oLine.bRaw)
        {
            out << ",\"raw\":" << UTL::JsonNumber(oLine.dRaw);
        }
        out << "}";
    }
    out << "],\"keys\":[";
    for (size_t n = 0; n < oView.vKeys.size(); ++n)
    {
        const KeyViewS& oKey = oView.vKeys[n];
        out << (n ? "," : "") << "{\"key\":" << UTL::JsonQuote(oKey.strKey) << ",\"caption\":" << UTL::JsonQuote(oKey.strCaption)
            << ",\"enabled\":" << Bool(oKey.bEnabled) << "}";
    }
    out << "]";
    out << ",\"sound\":";
    if (AppC::GetSoundName().empty())
    {
        out << "null";
    }
    else
    {
        out << "{\"name\":" << UTL::JsonQuote(AppC::GetSoundName()) << ",\"interval\":" << AppC::GetSoundInterval() << "}";
    }
    if (oView.poMap != nullptr)
    {
        out << ",\"map\":";
        strOut += out.str();
        out.str(std::string());
        oView.poMap->AppendJson(strOut, bKeepUnchanged);
    }
    for (const auto& [strName, fnSection] : Sections())
    {
        out << "," << UTL::JsonQuote(strName) << ":" << fnSection(true);
    }
    out << ",\"box\":";
    if (oView.poBox != nullptr)
    {
        BoxToJson(*oView.poBox, out);
    }
    else
    {
        out << "null";
    }
    out << ",\"busy\":" << Bool(BusyIndicatorC::IsBusy()) << ",\"assertions\":" << UTL::GetAssertionCount() << "}";
    strOut += out.str();
}

std::string ScreenC::ToText()
{
    const ViewS oView = Collect();
    std::ostringstream out;
    if (oView.lApplicationId == 0)
    {
        out << "+-- no application runs   assertions: " << UTL::GetAssertionCount() << "\n";
        // A box the start opens before the application runs is read as any other.
        if (oView.poBox != nullptr)
        {
            BoxToText(*oView.poBox, out);
        }
        return out.str();
    }
    out << "+-- application " << oView.lApplicationId << "   controllers:";
    for (const long lId : oView.vlControllers)
    {
        out << " " << lId;
    }
    out << "\n";
    if (oView.bDialog)
    {
        out << "| " << oView.strTitle << "   (dialog " << oView.lDialogId;
        if (oView.lHelpId != -1)
        {
            out << ", help " << oView.lHelpId << "." << oView.lHelpContext;
        }
        out << ")\n";
        if (!oView.strMessage.empty())
        {
            out << "| message: " << Framed(oView.strMessage) << "\n";
        }
    }
    if (!oView.strInfo.empty())
    {
        out << "| info: " << Framed(oView.strInfo) << "\n";
    }
    if (!oView.vTabs.empty())
    {
        out << "| tabs:";
        for (const TabS& oTab : oView.vTabs)
        {
            out << " " << (oTab.bActive ? "[" : "") << oTab.strTitle << (oTab.bActive ? "]" : "");
        }
        out << "\n";
    }
    for (const LineS& oLine : oView.vLines)
    {
        if (oLine.strKind == "separator")
        {
            out << "|   ----\n";
            continue;
        }
        if (oLine.strKind == "gap")
        {
            out << "|\n";
            continue;
        }
        // Two blanks for every 28 pixels a line is set in.
        out << "| " << (oLine.bFocus ? "> " : "  ") << std::string(oLine.unIndent / 14, ' ') << "[" << oLine.lId << "] ";
        if (oLine.bChoice)
        {
            out << "(" << oLine.lChoiceValue << ") ";
        }
        out << oLine.strLabel << ": " << oLine.strValue;
        if (oLine.strState != "readwrite")
        {
            out << "  (" << oLine.strState << ")";
        }
        if (oLine.bGreyedOut)
        {
            out << "  (off)";
        }
        if (oLine.bPlaced)
        {
            out << "  @" << oLine.nPosX << "," << oLine.nPosY;
        }
        out << "\n";
        if (oLine.poTable != nullptr)
        {
            TableToText(*oLine.poTable, out);
        }
        if (oLine.bComboBox)
        {
            out << "|       entries:";
            for (size_t n = 0; n < oLine.vEntries.size(); ++n)
            {
                const auto& oEntry = oLine.vEntries[n];
                const bool bSelected = oLine.bSelected && oEntry.first == oLine.lSelectedId;
                out << " " << (bSelected ? "*" : "") << oEntry.first << "=" << oEntry.second;
                if (!oLine.vDescriptions[n].empty())
                {
                    out << " (" << oLine.vDescriptions[n] << ")";
                }
            }
            out << "\n";
        }
    }
    if (oView.poMap != nullptr)
    {
        out << "| map: " << oView.poMap->DescribeText() << "\n";
    }
    for (size_t nRow = 0; nRow < 2 && !oView.vKeys.empty(); ++nRow)
    {
        out << "|";
        for (size_t n = nRow * 6; n < nRow * 6 + 6; ++n)
        {
            const KeyViewS& oKey = oView.vKeys[n];
            out << " " << oKey.strKey << ":" << (oKey.bDefined ? oKey.strCaption : "-") << (oKey.bDefined && !oKey.bEnabled ? "(off)" : "");
        }
        out << "\n";
    }
    if (oView.poBox != nullptr)
    {
        BoxToText(*oView.poBox, out);
    }
    if (!AppC::GetSoundName().empty())
    {
        out << "| sound: " << AppC::GetSoundName() << " every " << AppC::GetSoundInterval() << " ms\n";
    }
    for (const auto& oSection : Sections())
    {
        // A section with nothing to show takes no line.
        const std::string strLine = oSection.second(false);
        if (!strLine.empty())
        {
            out << "| " << oSection.first << ": " << strLine << "\n";
        }
    }
    out << "+-- busy: " << (BusyIndicatorC::IsBusy() ? "yes" : "no") << "   assertions: " << UTL::GetAssertionCount() << "\n";
    return out.str();
}
} // namespace GUI
