#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbVariantC.h"

namespace ABL
{
class JobHelperC;
class SurveyModelC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace SXS
{
class SurveyControllerC;
class SurveyElementC;
class SxsConfigModelC;
class SxsSurveyModelC;
class TemplateCtrlC;
class TemplateHelperC;

// The survey page: the next point's id, the template, the element that comes next ("3/7"),
// its code and attribute and the distance to the point stored for it in the cross section
// before. It hands the element's code and attribute to the survey model, so that the
// point stored next carries them. The sensor's lines come from the derived page.
class SurveyPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    // The line identifiers.
    static constexpr long LINE_PointId = 1;
    static constexpr long LINE_Template = 2;
    static constexpr long LINE_Element = 3;
    static constexpr long LINE_FreeCode = 4;
    static constexpr long LINE_ThematicCode = 5;
    static constexpr long LINE_ThematicAttribute = 6;
    static constexpr long LINE_FreeAttribute = 26;
    static constexpr long LINE_DistToLast = 47;
    static constexpr long DIALOG_NUMBER = 427;

    SurveyPageDialogC(long lApplType, SurveyControllerC* poSurveyController, ABL::SurveyModelC* poSurveyModel);
    ~SurveyPageDialogC() override;

    virtual SxsSurveyModelC* GetSxsSurveyModel() const = 0;
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    // Shown: the element first, as a refresh shows it.
    void OnDialogActivated() override;
    // The page is shown anew: the element, then the lines' values.
    void Refresh() override;

    ABL::SurveyModelC* GetAblSurveyModel() const;
    SurveyControllerC* GetSurveyController() const { return m_poSurveyController; }
    ABL::JobHelperC* GetJobHelper() const;
    void GetTemplateName(StringC& strName) const;
    // Shows the current element, or the one a walk of the chosen template starts with.
    void RefreshTemplateElement();

protected:
    virtual void CreateSensorCtrls() = 0;
    virtual void CreateTrailingCtrls() {}
    virtual void CreateCtrls();

private:
    // What most of the page works on: the survey model in both its kinds, its
    // configuration and its template helper.
    struct ModelsS
    {
        SxsSurveyModelC* poModel = nullptr;
        ABL::SurveyModelC* poSurveyModel = nullptr;
        SxsConfigModelC* poConfigModel = nullptr;
        TemplateHelperC* poTemplateHelper = nullptr;
    };
    // False, and reported, when one of them is missing.
    bool GetModels(ModelsS& oModels) const;
    void OnTemplateChanged(long lEventId, long lArgument);
    void OnConfigChanged(long lEventId, long lArgument);
    void OnElementChanged(long lEventId, long lCodeType);
    void UpdateAttributeCtrl();
    void UpdateCodeLookup(long lCodeType);
    // The element walked now, or the start element of the chosen template.
    bool DetermineElement(SurveyElementC& oSurveyElement) const;
    void ShowElement(long lCodeType, const StringC& strCode);
    void DropAttributeCtrl();

    GUI::BaseCtrlC* m_poPointIdCtrl = nullptr;
    TemplateCtrlC* m_poTemplateCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poElementCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCodeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poAttributeCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDistToLastCtrl = nullptr;
    SurveyControllerC* m_poSurveyController;
    OBS::MemberCommandC<SurveyPageDialogC> m_oTemplateCommand;
    OBS::MemberCommandC<SurveyPageDialogC> m_oConfigCommand;
    OBS::SubjectC m_oElementNotifier;
    OBS::MemberCommandC<SurveyPageDialogC> m_oElementCommand;
    ODM::DbVariantC m_oElementAttrValue;
    bool m_bElementShowAttr = false;
    unsigned char m_ucElementAttrNum = 0;
};
} // namespace SXS
