#include "CVI_XintakeerController.h"
#include "CVI_ImporterModel.h"

#include "LXML_XmlParser.h"

#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr long MSG_KIND_INFO = 3;
constexpr long MSG_READ_FAILED = 8653;
constexpr unsigned long TOK_ONLY_CROSS_SECTIONS = 144;
} // namespace

XintakeerControllerC::~XintakeerControllerC() { m_pParser = nullptr; }

// The reader reads its XML file in Parse: a file it cannot read ends there with the
// reader's error, which the common read shows and logs.
CNV::ParserC* XintakeerControllerC::CreateParser()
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
    m_pParser = new LXML::XmlParserC(pModel->GetFile().ToUtf8().c_str());
    m_pParser->SetCollections(&pModel->AlignmentCollection, &pModel->LayerCollection);
    return m_pParser;
}

CNV::ConverterC* XintakeerControllerC::CreateConverter() { return new LXML::XmlConverterC(); }

bool XintakeerControllerC::OpenSelectionPage()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr || !HasLayers() || m_pParser == nullptr)
    {
        return false;
    }
    if (IsRailJob() && !LeaveOutCrossSectionLayers())
    {
        return false;
    }
    return OpenLayersPage(!m_pParser->IsJobWithCrossSections());
}

bool XintakeerControllerC::LeaveOutCrossSectionLayers()
{
    CNV::LayerVector& vecLayers = GetImporterModel()->LayerCollection;
    vecLayers.erase(std::remove_if(vecLayers.begin(), vecLayers.end(),
                                   [](const CNV::LayerElmC& oLayer) { return oLayer.IsCrossSectionLayer(); }),
                    vecLayers.end());
    if (!vecLayers.empty())
    {
        return true;
    }
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(MSG_KIND_INFO, MSG_READ_FAILED);
    oBox.SetText(StringC(TEXTS, TOK_ONLY_CROSS_SECTIONS));
    oBox.Run();
    return false;
}
} // namespace CVI
