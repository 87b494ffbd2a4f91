/*
 * Builds the DXF reader from the model's file and line prefix, and prepares the layers read for
 * the selection page. OpenSelectionPage works on what the reader left in the layer collection, so
 * it must run after the parse.
 */
#include "CVI_DxfImporterController.h"
#include "CVI_ImporterModel.h"

#include "DXF_DxfParser.h"

namespace CVI
{
CNV::ParserC* DxfImporterControllerC::CreateParser()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        return nullptr;
    }
    auto* pParser = new DXF::DxfParserC();
    pParser->SetFile(pModel->GetFile().ToUtf8().c_str());
    pParser->SetData(&pModel->AlignmentCollection, &pModel->LayerCollection);
    if (const ImporterConfigModelC* pCfg = pModel->GetConfigModel())
    {
        pParser->SetNameStem(pCfg->m_oDxfCfg.m_strLinePrefix);
    }
    return pParser;
}

bool DxfImporterControllerC::OpenSelectionPage()
{
    ImporterModelC* pModel = GetImporterModel();
    // Without layers there is nothing to choose from; false makes ParseDesign fail.
    if (pModel == nullptr || pModel->LayerCollection.empty())
    {
        return false;
    }
    const bool bRail = IsRailJob();
    for (auto it = pModel->LayerCollection.rbegin(); it != pModel->LayerCollection.rend(); ++it)
    {
        if (bRail)
        {
            it->SetRail(true);
        }
        if (it->AlignmentCollection.empty())
        {
            // A layer without lines is deselected and skipped, since front() below needs at least
            // one line.
            it->SetSelected(false);
            continue;
        }
        // Going on from the layer's stringlines then needs no choice of centreline.
        CNV::AlignmentRef spLongest = CNV::GetLongestAlignment(it->AlignmentCollection);
        // The first line serves as centreline where no longest one is found.
        it->SetCenterline(spLongest ? spLongest : it->AlignmentCollection.front());
    }
    SetDesignInMetres();
    return OpenLayersPage(true);
}
} // namespace CVI
