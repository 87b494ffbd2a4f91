/*
 * Keeps a counted reference on the configuration model from construction to destruction, and
 * accepts a null one.
 */
#include "STW_MainTrackModel.h"

#include "STW_ConfigModel.h"

namespace STW
{
MainTrackModelC::MainTrackModelC(ConfigModelC* poConfigModel) : m_poConfigModel(poConfigModel)
{
    if (m_poConfigModel != nullptr)
    {
        m_poConfigModel->AddRef();
    }
}

MainTrackModelC::~MainTrackModelC()
{
    if (m_poConfigModel != nullptr)
    {
        m_poConfigModel->Release();
    }
}
} // namespace STW
