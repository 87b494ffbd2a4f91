#pragma once
#include <vector>
#include "GUI/ModelHandlerC.h"
#include "SXS_SurveyElement.h"
#include "SXS_TemplateCollection.h"

namespace SXS
{
class SxsConfigModelC;

// The survey's entry to the job's templates: reads and writes them, and walks one template
// element by element across cross sections as the configuration's method and direction say.
class TemplateHelperC
{
public:
    TemplateHelperC();
    virtual ~TemplateHelperC();
    TemplateHelperC(const TemplateHelperC&) = delete;
    TemplateHelperC& operator=(const TemplateHelperC&) = delete;

    void SetDatabase(ODM::DbDatabaseC* poDatabase);
    void SetConfigModel(SxsConfigModelC* poModel);
    SxsConfigModelC* GetConfigModel() const;
    SxsResultE ReadTemplates(bool bForceRead);
    SxsResultE WriteTemplates();
    unsigned char GetNumOfTemplates() const;
    TemplateCollectionC* GetTemplateCollection() const { return m_poTemplateCollection; }
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }

    SxsResultE GetStartElement(const StringC& strTemplateName, SurveyElementC& oSurveyElement) const;
    SxsResultE StartMeas(const StringC& strTemplateName);
    SxsResultE StopMeas();
    bool IsStarted() const { return m_bStarted; }
    SxsResultE NextElement();
    SxsResultE PreviousElement();
    SxsResultE GetCurrentElement(SurveyElementC& oSurveyElement) const;
    SxsResultE SetCurrentElement(const SurveyElementC& oSurveyElement);
    SxsResultE GetTemplateElement(TemplateElementC& oTemplateElement, unsigned char ucTemplateIndex,
                                  unsigned char ucElementIndex) const;
    unsigned short GetCrossSectionNo() const { return m_usCrossSectionNo; }

private:
    enum StepE
    {
        STEP_None,
        STEP_Forward,
        STEP_Backward,
        STEP_WrapForward,
        STEP_WrapBackward
    };
    void ResetWalk();
    // The step NextElement takes now; false with the result when the walk cannot move.
    bool ChooseStep(StepE& eStep, SxsResultE& eResult) const;
    // The number of elements of the template walked, 0 when its index is not valid.
    unsigned char WalkedElementCount() const;

    TemplateCollectionC* m_poTemplateCollection;
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    bool m_bRead = false;
    GUI::ModelHandlerC m_oConfigModelHandler;
    StringC m_strTemplateName;
    unsigned char m_ucTemplateIndex = SXS_NONE;
    unsigned char m_ucElementIndex = SXS_NONE;
    unsigned char m_ucNumOfElements = SXS_NONE;
    unsigned short m_usCrossSectionNo = SXS_NONE;
    std::vector<SurveyElementC> m_vecSurveyElements;
    bool m_bStarted = false;
};
} // namespace SXS
