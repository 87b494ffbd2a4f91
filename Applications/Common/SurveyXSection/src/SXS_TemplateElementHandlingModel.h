#pragma once
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"
#include "SXS_Definitions.h"

namespace SXS
{
class SxsConfigModelC;
class TemplateC;
class TemplateElementC;
class TemplateModelC;

// The element editor's working model: a copy of the element being edited, owned, the
// template it belongs to and the editing mode. Its modified flag tells the Elements page
// that the element changed.
class TemplateElementHandlingModelC : public GUI::ModelC
{
public:
    enum ModeE : int
    {
        MODE_None = 0,
        MODE_Append = 1,
        MODE_Edit = 2,
        MODE_Insert = 3
    };

    TemplateElementHandlingModelC() = default;
    ~TemplateElementHandlingModelC() override;

    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    TemplateElementC* GetTemplateElement() const { return m_poTemplateElement; }
    void SetTemplateElement(TemplateElementC* poElement);
    void DeleteTemplateElement();
    TemplateC* GetTemplate() const { return m_poTemplate; }
    void SetTemplate(TemplateC* poTemplate) { m_poTemplate = poTemplate; }
    unsigned char GetNumOfElement() const { return m_ucNumOfElement; }
    void SetNumOfElement(unsigned char ucNum) { m_ucNumOfElement = ucNum; }
    void SetTemplateModel(TemplateModelC* poTemplateModel);
    TemplateModelC* GetTemplateModel() const;
    SxsConfigModelC* GetConfigModel() const;

private:
    int m_nMode = MODE_None;
    TemplateElementC* m_poTemplateElement = nullptr;
    TemplateC* m_poTemplate = nullptr;
    unsigned char m_ucNumOfElement = SXS_NONE;
    GUI::ModelHandlerC m_oTemplateModelHanlder;
};
} // namespace SXS
