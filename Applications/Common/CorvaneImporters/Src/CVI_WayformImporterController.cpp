#include "CVI_WayformImporterController.h"
#include "CVI_ImporterModel.h"

#include "CNV_LandXmlConverter.h"
#include "WFM_WayformParser.h"

#include "UTL/Report.h"

namespace CVI
{
WayformImporterControllerC::~WayformImporterControllerC() { m_pParser = nullptr; }

// The reader reads its XML file in Parse: a file it cannot read ends there with the
// reader's error, which the common read shows and logs.
CNV::ParserC* WayformImporterControllerC::CreateParser()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        return nullptr;
    }
    if (m_pParser != nullptr)
    {
        UTL_ASSERT_TEXT("m_pParser == 0");
    }
    m_pParser = new WFM::WayformParserC(pModel->GetFile().ToUtf8().c_str());
    m_pParser->SetCollections(&pModel->AlignmentCollection, &pModel->LayerCollection);
    return m_pParser;
}

CNV::ConverterC* WayformImporterControllerC::CreateConverter() { return new CNV::LandXmlConverterC(); }

bool WayformImporterControllerC::OpenSelectionPage()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr || !HasLayers() || m_pParser == nullptr)
    {
        return false;
    }
    return OpenLayersPage(!m_pParser->IsJobWithCrossSections());
}
} // namespace CVI
