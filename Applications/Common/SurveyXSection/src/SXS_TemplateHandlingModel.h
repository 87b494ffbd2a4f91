#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"

namespace SXS
{
class TemplateC;
class TemplateCollectionC;
class TemplateModelC;

// The template editor's working model: the template being edited, owned, the editing
// mode and the name the template had when editing began. Its modified flag tells the
// template list that the template changed.
class TemplateHandlingModelC : public GUI::ModelC
{
public:
    enum ModeE : int
    {
        MODE_None = 0,
        MODE_New = 1,
        MODE_Edit = 2,
        MODE_Copy = 3
    };

    TemplateHandlingModelC() = default;
    ~TemplateHandlingModelC() override;

    void SetTemplateModel(TemplateModelC* poTemplateModel);
    TemplateModelC* GetTemplateModel() const;
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    TemplateC* GetTemplate() const { return m_poTemplate; }
    void SetTemplate(TemplateC* poTemplate);
    void DeleteTemplate();
    const StringC& GetOldName() const { return m_strOldName; }
    void SetOldName(const StringC& strName) { m_strOldName = strName; }
    TemplateCollectionC* GetTemplateCollection() const;

private:
    int m_nMode = MODE_None;
    TemplateC* m_poTemplate = nullptr;
    StringC m_strOldName;
    GUI::ModelHandlerC m_oTemplateModelHanlder;
};
} // namespace SXS
