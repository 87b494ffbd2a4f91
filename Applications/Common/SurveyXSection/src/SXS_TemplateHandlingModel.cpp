/*
 * Holds the template being edited and deletes it on destruction, on replacement or through
 * DeleteTemplate. The collection of stored templates is not held here but fetched through the
 * template model on each call, so it is null until SetTemplateModel has been given one.
 */
#include "SXS_TemplateHandlingModel.h"

#include "SXS_Template.h"
#include "SXS_TemplateModel.h"
#include "UTL/Report.h"

namespace SXS
{
TemplateHandlingModelC::~TemplateHandlingModelC()
{
    delete m_poTemplate;
}

void TemplateHandlingModelC::SetTemplateModel(TemplateModelC* poTemplateModel)
{
    if (!m_oTemplateModelHanlder.SetModel(poTemplateModel))
    {
        UTL_ASSERT_TEXT("m_oTemplateModelHanlder.SetModel( poTemplateModel )");
    }
}

TemplateModelC* TemplateHandlingModelC::GetTemplateModel() const
{
    return dynamic_cast<TemplateModelC*>(m_oTemplateModelHanlder.GetModel());
}

// Takes ownership of the pointer. The slot is expected to be empty, so call DeleteTemplate before
// setting another template; one still held is reported and deleted.
void TemplateHandlingModelC::SetTemplate(TemplateC* poTemplate)
{
    if (m_poTemplate != nullptr)
    {
        UTL_ASSERT_TEXT("0==m_poTemplate");
        delete m_poTemplate;
    }
    m_poTemplate = poTemplate;
}

void TemplateHandlingModelC::DeleteTemplate()
{
    delete m_poTemplate;
    m_poTemplate = nullptr;
}

TemplateCollectionC* TemplateHandlingModelC::GetTemplateCollection() const
{
    TemplateModelC* poModel = GetTemplateModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        return nullptr;
    }
    return poModel->GetTemplateCollection();
}
} // namespace SXS
