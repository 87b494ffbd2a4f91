/*
 * Builds a survey dialog page with editable lines for point id and code and display lines for
 * three coordinates. The constructor creates the dialog, AddTo gives it to a controller, and Show
 * fills in title and code preset. Typed values stay in the controls until they are asked for;
 * TakeTypedPointId moves the id into the model. The function keys come from the model's mode and
 * end keys.
 */
#include "ABL/SurveyPageC.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ControllerC.h"
#include "GUI/FormatValue.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/StandardDialogC.h"

#include <tuple>

namespace ABL
{
namespace
{
constexpr unsigned long TOK_PointId = 10891;
constexpr unsigned long TOK_Code = 4962;
constexpr unsigned long TOK_East = 7123;
constexpr unsigned long TOK_North = 7124;
constexpr unsigned long TOK_Height = 4963;
constexpr unsigned long TOK_Survey = 7196;
constexpr long DLG_Survey = 1;

enum LineE : long
{
    LINE_PointId = 1,
    LINE_Code = 2,
    LINE_East = 3,
    LINE_North = 4,
    LINE_Height = 5
};

GUI::ComboLineCtrlC* AddLine(GUI::StandardDialogC& oDialog, long lId, unsigned long ulLabelTok, bool bEditable)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(0, ulLabelTok);
    if (!bEditable)
    {
        // Without focus the user cannot type into the line, but ShowPosition can still set its
        // text.
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    oDialog.AddCtrl(poLine);
    return poLine;
}

StringC Typed(const GUI::ComboLineCtrlC* poLine)
{
    return poLine->GetStringInputCtrl()->GetString();
}
} // namespace

SurveyPageC::SurveyPageC() : m_poDialog(new GUI::StandardDialogC())
{
    m_poPointIdLine = AddLine(*m_poDialog, LINE_PointId, TOK_PointId, true);
    m_poCodeLine = AddLine(*m_poDialog, LINE_Code, TOK_Code, true);
    // The array runs east, north, height, the order in which ShowPosition lists its values.
    m_apoCoordLines[0] = AddLine(*m_poDialog, LINE_East, TOK_East, false);
    m_apoCoordLines[1] = AddLine(*m_poDialog, LINE_North, TOK_North, false);
    m_apoCoordLines[2] = AddLine(*m_poDialog, LINE_Height, TOK_Height, false);
}

void SurveyPageC::AddTo(GUI::ControllerC& oController)
{
    oController.AddDialog(DLG_Survey, m_poDialog, true);
    oController.SetTitle(StringC(0, TOK_Survey));
}

void SurveyPageC::Show(const GUI::ControllerC& oController, const SurveyModelC& oModel)
{
    // The title is read back from the controller, so AddTo, which sets it, has to run first.
    m_poDialog->SetTitle(oController.GetTitle());
    // Replaces whatever stands in the code line, even when the preset is empty.
    ShowCode(oModel.GetCodePreset());
}

StringC SurveyPageC::GetTypedPointId() const
{
    return Typed(m_poPointIdLine);
}

StringC SurveyPageC::GetTypedCode() const
{
    return Typed(m_poCodeLine);
}

void SurveyPageC::ShowPointId(const StringC& strPointId)
{
    m_poPointIdLine->GetStringInputCtrl()->SetString(strPointId);
}

void SurveyPageC::ShowCode(const StringC& strCode)
{
    m_poCodeLine->GetStringInputCtrl()->SetString(strCode);
}

void SurveyPageC::ShowPosition(const SensorData::PositionC& oPosition)
{
    const double adValues[] = {oPosition.GetEast(), oPosition.GetNorth(), oPosition.GetHeight()};
    for (std::size_t n = 0; n < COORD_COUNT; ++n)
    {
        // The plan decides for all three lines: without it the height is blanked as well, and no
        // value of an earlier position stays visible.
        const StringC strValue = oPosition.HasPlan() ? GUI::FormatValue(adValues[n], GUI::VK_Distance) : StringC();
        m_apoCoordLines[n]->GetStringInputCtrl()->SetString(strValue);
    }
}

void SurveyPageC::TakeTypedPointId(SurveyModelC& oModel) const
{
    const StringC strTyped = GetTypedPointId();
    // An empty line leaves the model's id alone, and an unchanged id is not set again.
    if (!strTyped.IsEmpty() && !(strTyped == oModel.GetPointId()))
    {
        oModel.SetPointId(strTyped);
    }
}

void SurveyPageC::SetEndKeys(GUI::FunctionKeyI& oKeys, GUI::FunctionKeyEventI* poReceiver, const SurveyModelC& oModel)
{
    // F5 carries the mode key and F6 the end key, each with the id that tells whether the model
    // has defined it.
    for (const auto& [unKey, lId, oKey] : {std::tuple<unsigned short, long, GUI::FKeyDef>{GUI::FKEY_F5, oModel.GetModeKeyId(),
                                                                                     oModel.GetModeKey()},
                                           {GUI::FKEY_F6, oModel.GetEndKeyId(), oModel.GetEndKey()}})
    {
        if (lId == 0)
        {
            // Id 0 means no key. Clearing it removes a definition left from an earlier call.
            oKeys.ClearFunctionKey(unKey);
            continue;
        }
        // Works on a copy: the press has to reach the given receiver, while the model's own
        // definition keeps its receiver.
        GUI::FKeyDef oDef = oKey;
        oDef.poReceiver = poReceiver;
        oKeys.SetFunctionKey(unKey, oDef);
    }
}

void SurveyPageC::CloseWithKey(GUI::ControllerC& oController, long lKeyId)
{
    // Id 0 stands for an undefined key and leaves the controller open; any other id is passed on
    // to Close.
    if (lKeyId != 0)
    {
        oController.Close(lKeyId);
    }
}

void SurveyPageC::ActivateStore(PointStoreC& oStore, IdGeneratorC& oIds)
{
    // The ids are reset only on the change from inactive to active, before the store starts.
    // Calling this again while the store is active leaves the generator alone.
    if (!oStore.IsActive())
    {
        oIds.Reset();
        oStore.Activate(true);
    }
}
} // namespace ABL
