/*
 * Builds the Carlson reader from the files chosen in the model and hands it the collections to
 * fill.
 */
#include "CVI_CarlsonImporterController.h"
#include "CVI_ImporterModel.h"
#include "IO_File.h"

#include "CAR_CarlsonParser.h"

namespace CVI
{
CNV::ParserC* CarlsonImporterControllerC::CreateParser()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        return nullptr;
    }
    auto* pParser = new CAR::CarlsonParser();
    pParser->SetCenterlineFile(pModel->GetFile().ToUtf8().c_str());
    // The profile file and the section file are optional; one that does not exist is not set.
    if (IO::File::Exists(pModel->GetFileVt()))
    {
        pParser->SetProfileFile(pModel->GetFileVt().ToUtf8().c_str());
    }
    if (IO::File::Exists(pModel->GetFileSection()))
    {
        pParser->SetSectionFile(pModel->GetFileSection().ToUtf8().c_str());
    }
    pParser->SetData(&pModel->AlignmentCollection, &pModel->LayerCollection);
    return pParser;
}

bool CarlsonImporterControllerC::OpenSelectionPage()
{
    if (GetImporterModel() == nullptr)
    {
        return false;
    }
    // No page is opened, so Setup goes on to the import at once.
    SetDesignInMetres();
    return true;
}
} // namespace CVI
