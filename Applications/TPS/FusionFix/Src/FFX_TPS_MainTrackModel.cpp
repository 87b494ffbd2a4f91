/*
 * Holds one reference on the configuration model from construction to destruction; a null model is
 * accepted and simply not counted.
 */
#include "FFX_TPS_MainTrackModel.h"

#include "FFX_TPS_TpsConfigModel.h"

namespace FFX::TPS
{
MainTrackModelC::MainTrackModelC(TpsConfigModelC* poConfigModel) : m_poConfigModel(poConfigModel)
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
} // namespace FFX::TPS
