#pragma once
#include "Common/StringC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class SurveyModelC;
}
namespace GUI
{
class BaseCtrlC;
class ComboLineCtrlC;
}

namespace SXS
{
class SxsConfigModelC;
class TemplateElementC;
class TemplateElementHandlingModelC;

// The lines of one template element: its number, the code type, for a free code when it
// is recorded, the code (the framework's coding lines, through the survey model) with its
// description, and the attribute the configuration shows.
class TemplateElementDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Element = 1,
        CTRL_CodeType = 2,
        CTRL_RecFreeCode = 3,
        CTRL_FreeCode = 4,
        CTRL_PointCode = 5,
        CTRL_FreeCodeDesc = 6,
        CTRL_PointCodeDesc = 7,
        CTRL_FreeCodeAttribute = 8,
        CTRL_PointCodeAttribute = 9,
        CTRL_Filler = 10
    };

    explicit TemplateElementDialogC(TemplateElementHandlingModelC* poModel);
    ~TemplateElementDialogC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void StoreCtrls() override;
    // Shows the model's element in all lines.
    void ShowElement();

private:
    TemplateElementHandlingModelC* GetElementModel() const;
    ABL::SurveyModelC* GetSurveyModel() const;
    SxsConfigModelC* GetConfigModel() const;
    // The code type chosen on the line, thematic codes while nothing is.
    int ChosenCodeType() const;
    void OnCodeTypeChanged(long lEvent, long lId);
    void UpdateLines();
    void UpdateRecFreeCodeCtrl();
    void UpdateCodeCtrls();
    void UpdateAttributeCtrl();
    void UpdateCodeValues();
    void OnCodeChanged();
    // A list code chosen on the line drops an attribute value it has no attribute for.
    void OnCodeChosen(long lEvent, long lId);
    // False for a list code that has no attribute of the shown number, and for no code; a
    // free code is not in the list and keeps what the surveyor gives it.
    bool DefinesShownAttribute(const StringC& strCode, long lCodeType) const;
    void StoreCode(TemplateElementHandlingModelC* poModel, TemplateElementC* poElement);
    void StoreAttribute(TemplateElementHandlingModelC* poModel, TemplateElementC* poElement);
    // The line before which the code-dependent lines go: the code line, else none.
    long CodeLineId() const;
    void DropLine(GUI::BaseCtrlC*& rpoCtrl);

    GUI::ComboLineCtrlC* m_poElementCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCodeTypeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poRecFreeCodeCtrl = nullptr;
    // The empty line in the recording line's place while thematic codes are chosen, so that
    // the lines below keep their places.
    GUI::BaseCtrlC* m_poFillerCtrl = nullptr;
    GUI::BaseCtrlC* m_poPointCodeCtrl = nullptr;
    GUI::BaseCtrlC* m_poFreeCodeCtrl = nullptr;
    GUI::BaseCtrlC* m_poPointCodeDescCtrl = nullptr;
    GUI::BaseCtrlC* m_poFreeCodeDescCtrl = nullptr;
    GUI::BaseCtrlC* m_poAttributeCtrl = nullptr;
    OBS::MemberCommandC<TemplateElementDialogC> m_oCodeTypeCommand;
    OBS::MemberCommandC<TemplateElementDialogC> m_oCodeCommand;
};
} // namespace SXS
