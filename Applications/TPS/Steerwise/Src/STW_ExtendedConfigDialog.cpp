/*
 * Shows the extended settings as seven lines, four yes/no choices and three whole numbers, and
 * carries them between the screen and the configuration model. The lines are made once in
 * OnDialogCreated; UpdateCtrls fills them from the model, and StoreCtrls writes back the items
 * that differ and marks the model modified if there was one. Nothing is written to an archive
 * here. A line that could not be made stays null, and the code that fills or reads the number
 * lines passes over it.
 */
#include "STW_ExtendedConfigDialog.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "STW_ConfigModel.h"
#include "STW_ConfigPageLines.h"
#include "UTL/Report.h"

#include <cmath>

namespace STW
{
namespace
{
// The numbers are text ids, not positions: the order on the page comes from the line numbers given
// in OnDialogCreated, where the points (108) stand above the degree (107).
constexpr unsigned long ulTOK_OutputWithOri = 38;
constexpr unsigned long ulTOK_MeasRateReduction = 92;
constexpr unsigned long ulTOK_SearchDelay = 93;
constexpr unsigned long ulTOK_Seconds = 98;
constexpr unsigned long ulTOK_SubpixelUse = 100;
constexpr unsigned long ulTOK_PredictionUse = 106;
constexpr unsigned long ulTOK_PredictionDegree = 107;
constexpr unsigned long ulTOK_PredictionPoints = 108;

// A whole-number line's value into a 16-bit item: true (and the item set) when it differs.
bool TakeWhole(const GUI::ComboLineCtrlC* poLine, GUI::ComboLineNumberInputC* poInput, short& nItem)
{
    // An empty input counts as no entry, not as 0, so clearing a line and leaving the page keeps
    // the stored value.
    if (poLine == nullptr || poInput == nullptr || poInput->IsEmpty())
    {
        return false;
    }
    // The search delay is shown in whole seconds: a typed fraction goes to the nearer one.
    const auto nValue = static_cast<short>(std::lround(poInput->GetValue()));
    // The comparison is made after rounding, so a typed 2.4 over a stored 2 is no change, while
    // 2.6 becomes 3 and is one.
    if (nValue == nItem)
    {
        return false;
    }
    nItem = nValue;
    return true;
}
} // namespace

ExtendedConfigDialogC::ExtendedConfigDialogC(ConfigModelC* poModel)
{
    // A model that is refused is only reported; the dialog still exists, and GetConfigModel is
    // tested for null before each use.
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

ConfigModelC* ExtendedConfigDialogC::GetConfigModel() const
{
    // The handler keeps the model under a general type, so it is cast back on each call. A failed
    // cast is reported here and null returned, which callers only need to skip.
    auto* poModel = dynamic_cast<ConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void ExtendedConfigDialogC::OnDialogCreated()
{
    // The base class sets up its part before lines are added to the dialog.
    GUI::StandardDialogC::OnDialogCreated();
    // The lines are numbered top to bottom.
    m_poCtrlOutputWithOri = AddYesNoLine(*this, ulTOK_OutputWithOri, 1);
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlMeasRateReduction = AddYesNoLine(*this, ulTOK_MeasRateReduction, 2);
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlSearchDelay = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_Value, ulTOK_SearchDelay, 3);
    // The line is tested before its input is set up, because AddConfigLine's result may be null.
    if (m_poCtrlSearchDelay != nullptr)
    {
        m_poCtrlSearchDelay->GetValueInputCtrl()->SetUnitText(StringC(ConfigModelC::APP_ID, ulTOK_Seconds));
        // Limits and decimals are set on the input itself: 0 to 10 with no decimals, so a whole
        // number is shown. TakeWhole rounds all the same.
        m_poCtrlSearchDelay->GetValueInputCtrl()->SetRangeStd(0.0, 10.0);
        m_poCtrlSearchDelay->GetValueInputCtrl()->SetDecimalPlaces(0);
    }
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlSubpixelUse = AddYesNoLine(*this, ulTOK_SubpixelUse, 4);
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlPredictionUse = AddYesNoLine(*this, ulTOK_PredictionUse, 5);
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlPredictionPoints = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_Integer, ulTOK_PredictionPoints, 6);
    if (m_poCtrlPredictionPoints != nullptr)
    {
        // The points start at 4 and the degree below ends at 3, so any pair of values within the
        // two ranges has more points than its degree.
        m_poCtrlPredictionPoints->GetIntegerInputCtrl()->SetRange(4.0, 50.0);
    }
    InsertEmptyLine(unLINE_SPACE);
    m_poCtrlPredictionDegree = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_Integer, ulTOK_PredictionDegree, 7);
    if (m_poCtrlPredictionDegree != nullptr)
    {
        m_poCtrlPredictionDegree->GetIntegerInputCtrl()->SetRange(1.0, 3.0);
    }
}

void ExtendedConfigDialogC::UpdateCtrls()
{
    // Without a model the lines keep what they show, and only the base class is updated.
    if (const ConfigModelC* poModel = GetConfigModel())
    {
        SelectChoice(m_poCtrlOutputWithOri, poModel->GetOutputWithOri(),
                     "m_poCtrlOutputWithOri->GetComboBoxInputCtrl()->SetSelectedId((short)poModel->GetOutputWithOri())");
        SelectChoice(m_poCtrlMeasRateReduction, poModel->GetMeasRateReduction(),
                     "m_poCtrlMeasRateReduction->GetComboBoxInputCtrl()->SetSelectedId((short)poModel->GetMeasRateReduction())");
        SelectChoice(m_poCtrlSubpixelUse, poModel->GetSubpixelUse(),
                     "m_poCtrlSubpixelUse->GetComboBoxInputCtrl()->SetSelectedId((short)poModel->GetSubpixelUse())");
        SelectChoice(m_poCtrlPredictionUse, poModel->GetPredictionUse(),
                     "m_poCtrlPredictionUse->GetComboBoxInputCtrl()->SetSelectedId((short)poModel->GetPredictionUse())");
        if (m_poCtrlSearchDelay != nullptr)
        {
            // The stored short is read as unsigned before it is widened, so the input is never
            // handed a negative number; a stored 3 is shown as 3.
            m_poCtrlSearchDelay->GetValueInputCtrl()->SetValue(
                static_cast<double>(static_cast<unsigned short>(poModel->GetSearchDelay())));
        }
        if (m_poCtrlPredictionPoints != nullptr)
        {
            m_poCtrlPredictionPoints->GetIntegerInputCtrl()->SetValue(poModel->GetPredictionPoints());
        }
        if (m_poCtrlPredictionDegree != nullptr)
        {
            m_poCtrlPredictionDegree->GetIntegerInputCtrl()->SetValue(poModel->GetPredictionDegree());
        }
    }
    // The base class comes last, when the lines already hold the model's values.
    GUI::StandardDialogC::UpdateCtrls();
}

void ExtendedConfigDialogC::StoreCtrls()
{
    if (ConfigModelC* poModel = GetConfigModel())
    {
        bool bChanged = false;
        // Each row ties a line to the getter and setter of its item, so one loop serves all four
        // choices. A new yes/no item needs a row here as well as its line in OnDialogCreated and
        // its SelectChoice in UpdateCtrls.
        const struct
        {
            const GUI::ComboLineCtrlC* poLine;
            unsigned short (ConfigModelC::*pfnGet)() const;
            void (ConfigModelC::*pfnSet)(unsigned short);
        } aChoices[] = {{m_poCtrlOutputWithOri, &ConfigModelC::GetOutputWithOri, &ConfigModelC::SetOutputWithOri},
                        {m_poCtrlMeasRateReduction, &ConfigModelC::GetMeasRateReduction,
                         &ConfigModelC::SetMeasRateReduction},
                        {m_poCtrlSubpixelUse, &ConfigModelC::GetSubpixelUse, &ConfigModelC::SetSubpixelUse},
                        {m_poCtrlPredictionUse, &ConfigModelC::GetPredictionUse, &ConfigModelC::SetPredictionUse}};
        for (const auto& oChoice : aChoices)
        {
            // The loop works on a copy of the item; the setter is called only when TakeChoice
            // reports a change.
            unsigned short unItem = (poModel->*oChoice.pfnGet)();
            if (TakeChoice(oChoice.poLine, unItem))
            {
                (poModel->*oChoice.pfnSet)(unItem);
                bChanged = true;
            }
        }
        // The input is a column of its own because the delay uses a value input and the other two
        // an integer input. It is fetched while the table is built, before TakeWhole can test the
        // line, hence the null test in each row.
        const struct
        {
            const GUI::ComboLineCtrlC* poLine;
            GUI::ComboLineNumberInputC* poInput;
            short (ConfigModelC::*pfnGet)() const;
            void (ConfigModelC::*pfnSet)(short);
        } aWholes[] = {
            {m_poCtrlSearchDelay, m_poCtrlSearchDelay ? m_poCtrlSearchDelay->GetValueInputCtrl() : nullptr,
             &ConfigModelC::GetSearchDelay, &ConfigModelC::SetSearchDelay},
            {m_poCtrlPredictionPoints, m_poCtrlPredictionPoints ? m_poCtrlPredictionPoints->GetIntegerInputCtrl() : nullptr,
             &ConfigModelC::GetPredictionPoints, &ConfigModelC::SetPredictionPoints},
            {m_poCtrlPredictionDegree, m_poCtrlPredictionDegree ? m_poCtrlPredictionDegree->GetIntegerInputCtrl() : nullptr,
             &ConfigModelC::GetPredictionDegree, &ConfigModelC::SetPredictionDegree}};
        for (const auto& oWhole : aWholes)
        {
            short nItem = (poModel->*oWhole.pfnGet)();
            if (TakeWhole(oWhole.poLine, oWhole.poInput, nItem))
            {
                (poModel->*oWhole.pfnSet)(nItem);
                bChanged = true;
            }
        }
        // Marked once for all items, and only after a real difference, so opening and leaving the
        // page untouched does not make the configuration count as changed.
        if (bChanged)
        {
            poModel->SetModified(true);
        }
    }
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace STW
