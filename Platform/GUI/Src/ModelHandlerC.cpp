#include "GUI/ModelHandlerC.h"

#include "GUI/ModelC.h"

namespace GUI
{
ModelHandlerC::ModelHandlerC(const ModelHandlerC& other)
{
    Hold(other.m_poModel);
}

ModelHandlerC& ModelHandlerC::operator=(const ModelHandlerC& other)
{
    if (this != &other)
    {
        Hold(other.m_poModel);
    }
    return *this;
}

ModelHandlerC::~ModelHandlerC()
{
    Hold(nullptr);
}

bool ModelHandlerC::SetModel(ModelC* poModel)
{
    Hold(poModel);
    return poModel != nullptr;
}

void ModelHandlerC::Hold(ModelC* poModel)
{
    // Take the new reference first: the old and the new model may be the same.
    if (poModel != nullptr)
    {
        poModel->AddRef();
    }
    ModelC* poOld = m_poModel;
    m_poModel = poModel;
    if (poOld != nullptr)
    {
        poOld->Release();
    }
}
} // namespace GUI
