/*
 * Keeps the shared models in an array of handlers in which id n has slot n - 1, so id 1 is slot 0
 * and id 30 slot 29. Adding or removing a model and deleting the manager each call
 * ConfigContainerC::NoteChange, and a new way to change a slot has to do the same.
 */
#include "CV_ModelManager.h"

#include "CV_ConfigContainer.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
ModelManagerC* s_poModelManager = nullptr;
}

ModelManagerC* ModelManagerC::Instance()
{
    if (s_poModelManager == nullptr)
    {
        s_poModelManager = new ModelManagerC();
    }
    return s_poModelManager;
}

void ModelManagerC::DeleteInstance()
{
    ModelManagerC* poManager = s_poModelManager;
    // Cleared before the delete, so an Instance call made while the models are released does not
    // get the manager that is being destroyed.
    s_poModelManager = nullptr;
    delete poManager;
    ConfigContainerC::NoteChange();
}

ModelManagerC::ModelManagerC() : m_poHandlers(new GUI::ModelHandlerC[MAX_MODEL_ID])
{
}

ModelManagerC::~ModelManagerC()
{
    delete[] m_poHandlers;
}

bool ModelManagerC::IsValidId(unsigned long ulId)
{
    return ulId != 0 && ulId <= MAX_MODEL_ID;
}

bool ModelManagerC::AddModel(GUI::ModelC* poModel, unsigned long ulId)
{
    if (!IsValidId(ulId) || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GUI::ModelHandlerC& oHandler = m_poHandlers[ulId - 1];
    if (oHandler.GetModel() != nullptr)
    {
        return false;
    }
    ConfigContainerC::NoteChange();
    return oHandler.SetModel(poModel);
}

bool ModelManagerC::RemoveModel(unsigned long ulId)
{
    if (!IsValidId(ulId))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A fresh handler replaces the old one, which empties the slot whether or not it held a model.
    m_poHandlers[ulId - 1] = GUI::ModelHandlerC();
    ConfigContainerC::NoteChange();
    return true;
}

GUI::ModelC* ModelManagerC::GetModel(unsigned long ulId) const
{
    if (!IsValidId(ulId))
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return m_poHandlers[ulId - 1].GetModel();
}
} // namespace CV
