// The reference-line survey with the total station whose measuring step is one page that
// lists what the definition steps left in the reference-line model: the line, the
// segment, the slope and the shifts. ESC leaves it. Never shipped; the host loads it beside
// BaselineTPS for the demo's walk of the definition steps. F3 shows the line's staked points
// as the cut-sheet list holds them, F4 opens the cut sheet's export on them.
#include "REF_RefLineModel.h"
#include "REF_TPS_SurveyAppl.h"
#include "SAO_ExportController.h"
#include "SAO_SaoModel.h"
#include "SAO_StakedPointsListCtrl.h"
#include "SAO_StakedPointsListIterator.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TableDialogC.h"

#include <memory>

#include <utility>

namespace
{
using REF::RefLineModelC;

// One line a model item: its name and its value as the model holds it ("-" when empty).
class ProbeItemsDialogC : public GUI::StandardDialogC
{
public:
    explicit ProbeItemsDialogC(RefLineModelC* poModel) : m_poModel(poModel)
    {
        long lId = 1;
        for (const auto& oItem : Items())
        {
            auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId++);
            poLine->SetLabel(StringC::FromUtf8(oItem.first));
            poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
            AddCtrl(poLine);
        }
    }
    void UpdateCtrls() override
    {
        long lId = 1;
        for (const auto& oItem : Items())
        {
            auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId++));
            poLine->GetStringInputCtrl()->SetString(Text(oItem.second));
        }
    }

private:
    static const std::vector<std::pair<const char*, long>>& Items()
    {
        static const std::vector<std::pair<const char*, long>> s_vecItems = {
            {"Line", RefLineModelC::MI_LINE_NAME},
            {"Type", RefLineModelC::MI_LINE_TYPE},
            {"Length", RefLineModelC::MI_LINE_LENGTH},
            {"Start chainage", RefLineModelC::MI_LINE_START_CHAINAGE},
            {"Reversed", RefLineModelC::MI_REVERSE_LINE},
            {"Segment", RefLineModelC::MI_SEGMENT_INDEX},
            {"Segments", RefLineModelC::MI_NUMBER_OF_SEGMENTS},
            {"Segment start", RefLineModelC::MI_SEGMENT_START_DIST},
            {"Segment length", RefLineModelC::MI_SEGMENT_LENGTH},
            {"Defined chainage", RefLineModelC::MI_DEFINED_CHAINAGE},
            {"Slope", RefLineModelC::MI_SLOPE_RATIO_DEFINED},
            {"Hinge across", RefLineModelC::MI_SLOPE_HINGE_HZ_OFFSET},
            {"Hinge up", RefLineModelC::MI_SLOPE_HINGE_VT_OFFSET},
            {"Shifts", RefLineModelC::MI_APPLY_SHIFTS},
            {"Shift across", RefLineModelC::MI_LEFTRIGHT_SHIFT},
            {"Shift up", RefLineModelC::MI_VERTICAL_SHIFT},
        };
        return s_vecItems;
    }
    StringC Text(long lItem) const
    {
        if (!m_poModel->HasItem(lItem) || m_poModel->IsItemEmpty(lItem))
        {
            return StringC(L"-");
        }
        StringC strText;
        double dValue = 0.0;
        long lValue = 0;
        bool bValue = false;
        if (m_poModel->GetItemVal(lItem, strText))
        {
            return strText;
        }
        if (m_poModel->GetItemVal(lItem, dValue))
        {
            return StringC::Format(L"%.4f", dValue);
        }
        if (m_poModel->GetItemVal(lItem, bValue))
        {
            return StringC(bValue ? L"yes" : L"no");
        }
        m_poModel->GetItemVal(lItem, lValue);
        return StringC::Format(L"%ld", lValue);
    }

    RefLineModelC* m_poModel;
};

// The staked points of the line in the cut sheet's table, while the page is up the list of
// the cut-sheet model.
class ProbeStakedPointsDialogC : public GUI::TableDialogC
{
public:
    explicit ProbeStakedPointsDialogC(RefLineModelC* poModel)
        : m_poSaoModel(poModel->GetSaoModel()), m_poList(std::make_unique<SAO::SaoStakedPointsListIteratorC>(poModel))
    {
        m_poSaoModel->m_poStakedPointsListIter = m_poList.get();
        SetTable(new SAO::SaoStakedPointsListCtrlC(m_poSaoModel));
    }
    ~ProbeStakedPointsDialogC() override { m_poSaoModel->m_poStakedPointsListIter = nullptr; }

private:
    SAO::SaoModelC* m_poSaoModel;
    std::unique_ptr<SAO::SaoStakedPointsListIteratorC> m_poList;
};

class ProbeItemsControllerC : public GUI::ControllerC
{
public:
    enum : long
    {
        DLG_Items = 1,
        DLG_Points = 2,
        CTL_Export = 1
    };
    explicit ProbeItemsControllerC(RefLineModelC* poModel) : m_poModel(poModel)
    {
        SetTitle(StringC(L"Reference line model"));
        AddDialog(DLG_Items, new ProbeItemsDialogC(poModel), true);
        SetFunctionKey(GUI::FKEY_F3, {StringC(L"POINTS"), 0xFFFF, true, this});
        SetFunctionKey(GUI::FKEY_F4, {StringC(L"EXPORT"), 0xFFFF, true, this});
    }
    void OnF3Pressed() override
    {
        if (GetDialog(DLG_Points) == nullptr)
        {
            AddDialog(DLG_Points, new ProbeStakedPointsDialogC(m_poModel), true);
        }
        SetActiveDialog(DLG_Points);
    }
    void OnF4Pressed() override
    {
        if (GetDialog(DLG_Points) == nullptr)
        {
            OnF3Pressed();
        }
        if (GetController(CTL_Export) == nullptr)
        {
            AddController(CTL_Export, new SAO::ExportControllerC(m_poModel));
        }
        SetActiveController(CTL_Export, true);
    }

private:
    RefLineModelC* m_poModel;
};

class RefLineProbeApplC : public REF::TPS::TpsRefLineSurveyApplC
{
public:
    GUI::ControllerC* CreateSurveyController() override { return new ProbeItemsControllerC(GetRefLineModel()); }
    GUI::ControllerC* CreateStakeoutController() override { return new ProbeItemsControllerC(GetRefLineModel()); }
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99011(int nArg1, int nArg2)
{
    return ABL::RunApplication(new RefLineProbeApplC(), new ABL::DefaultExecuteTesterC(), 99011, nArg1, nArg2);
}
