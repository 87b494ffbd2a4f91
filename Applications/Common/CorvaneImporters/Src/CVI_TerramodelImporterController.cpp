#include "CVI_TerramodelImporterController.h"
#include "CVI_ImporterModel.h"
#include "IO_File.h"

#include "LXML_XmlParser.h"
#include "TER_TerramodelParser.h"

namespace CVI
{
// The reader reads its XML file in Parse: a file it cannot read ends there with the
// reader's error (file, line, reason), which the common read shows and logs.
CNV::ParserC* TerramodelImporterControllerC::CreateParser()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        return nullptr;
    }
    auto* pParser = new TER::TerramodelParser(pModel->GetFile().ToUtf8().c_str());
    pParser->SetCollections(&pModel->AlignmentCollection, &pModel->LayerCollection);
    if (IO::File::Exists(pModel->GetFileSection()))
    {
        pParser->SetCrossSectionFile(pModel->GetFileSection().ToUtf8().c_str());
    }
    return pParser;
}

CNV::ConverterC* TerramodelImporterControllerC::CreateConverter() { return new LXML::XmlConverterC(); }

bool TerramodelImporterControllerC::OpenSelectionPage() { return GetImporterModel() != nullptr; }
} // namespace CVI
