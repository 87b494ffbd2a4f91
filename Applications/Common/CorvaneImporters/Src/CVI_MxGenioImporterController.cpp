#include "CVI_MxGenioImporterController.h"
#include "CVI_ImporterModel.h"
#include "CVI_StringlinesTabController.h"

#include "GEN_MxGenioParser.h"

#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long TOK_STRINGLINES_TITLE = 74;
} // namespace

CNV::ParserC* MxGenioImporterControllerC::CreateParser()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    auto* pParser = new GEN::MxGenioParserC();
    pParser->SetFile(pModel->GetFile().ToUtf8().c_str());
    pParser->SetCollections(&pModel->AlignmentCollection, &pModel->LayerCollection);
    return pParser;
}

bool MxGenioImporterControllerC::OpenSelectionPage()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (pModel->LayerCollection.empty() || pModel->LayerCollection.front().AlignmentCollection.empty())
    {
        pModel->LayerCollection.clear();
        return false;
    }
    if (IsRailJob())
    {
        for (auto it = pModel->LayerCollection.rbegin(); it != pModel->LayerCollection.rend(); ++it)
        {
            it->SetRail(true);
        }
    }
    SetDesignInMetres();
    if (GetController(CID_Page) != nullptr)
    {
        UTL_ASSERT_TEXT("pCtrl==0");
        return SetActiveController(CID_Page, IsActive());
    }
    auto* pPage = new StringlinesTabController(&pModel->LayerCollection.front(), &pModel->AlignmentCollection, true, true);
    pPage->SetTitle(StringC(TEXTS, TOK_STRINGLINES_TITLE));
    if (!AddController(CID_Page, pPage))
    {
        delete pPage;
        return false;
    }
    return SetActiveController(CID_Page, IsActive());
}
} // namespace CVI
