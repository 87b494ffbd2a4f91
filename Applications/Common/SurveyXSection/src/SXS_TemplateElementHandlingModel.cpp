/*
 * Holds the element being edited as an owned heap object and reaches the configuration through the
 * template model.
 */
#include "SXS_TemplateElementHandlingModel.h"

#include "SXS_TemplateElement.h"
#include "SXS_TemplateModel.h"
#include "UTL/Report.h"

namespace SXS
{
TemplateElementHandlingModelC::~TemplateElementHandlingModelC()
{
    delete m_poTemplateElement;
}

// Takes ownership of the passed object. An element still held is deleted first, so earlier
// pointers from GetTemplateElement become invalid.
void TemplateElementHandlingModelC::SetTemplateElement(TemplateElementC* poElement)
{
    if (m_poTemplateElement != nullptr)
    {
        UTL_ASSERT_TEXT("0==m_poTemplateElement");
        delete m_poTemplateElement;
    }
    m_poTemplateElement = poElement;
}

void TemplateElementHandlingModelC::DeleteTemplateElement()
{
    delete m_poTemplateElement;
    // Cleared so that the destructor does not delete the element again and the next
    // SetTemplateElement finds the place empty.
    m_poTemplateElement = nullptr;
}

void TemplateElementHandlingModelC::SetTemplateModel(TemplateModelC* poTemplateModel)
{
    if (!m_oTemplateModelHanlder.SetModel(poTemplateModel))
    {
        UTL_ASSERT_TEXT("m_oTemplateModelHanlder.SetModel( poModel )");
    }
}

TemplateModelC* TemplateElementHandlingModelC::GetTemplateModel() const
{
    return dynamic_cast<TemplateModelC*>(m_oTemplateModelHanlder.GetModel());
}

// Goes through the template model, so SetTemplateModel has to come first; without one the result
// is null.
SxsConfigModelC* TemplateElementHandlingModelC::GetConfigModel() const
{
    TemplateModelC* poModel = GetTemplateModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        return nullptr;
    }
    return poModel->GetConfigModel();
}
} // namespace SXS
