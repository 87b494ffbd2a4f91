/*
 * Builds the configuration page of the cross-section survey and moves its settings between the
 * model and a configuration archive. The constructor prepares the model, has it loaded if
 * necessary and hands the same object to the General page, so page and controller work on one set
 * of values. ReadConfigData and StoreConfigData share a record without field tags: a change to the
 * order or type of a field in one must be made in the other as well.
 */
#include "SXS_ConfigController.h"

#include "Common/ConfigSetArchiveC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_ConfigGui.h"
#include "SXS_ConfigModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr unsigned long TT_SXS_TITLE_TOK = 1;
constexpr unsigned long TT_SXS_TAB_GENERAL_TOK = 2;
constexpr long GENERAL_PAGE_NUMBER = 428;
} // namespace

SxsConfigControllerC::SxsConfigControllerC(SxsConfigModelC* poModel)
    : ABL::AppConfigControllerC(ODM::DbApplicationC::AT_XSection)
{
    if (poModel == nullptr)
    {
        poModel = new SxsConfigModelC();
    }
    poModel->SetConfigNumber(0);
    poModel->SetName(StringC(ODM::DbApplicationC::AT_XSection, TT_SXS_TITLE_TOK));
    poModel->SetApplType(ODM::DbApplicationC::AT_XSection);
    // The model has to be in place before the rest: ReadConfigData finds it through GetModel(). If
    // it is refused, the controller stays without its General page.
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return;
    }
    if (!poModel->IsLoaded())
    {
        ReloadConfigData();
    }
    SxsGeneralPageDialogC* poGeneralPageDlg = new SxsGeneralPageDialogC();
    if (!poGeneralPageDlg->SetModel(poModel))
    {
        UTL_ASSERT_TEXT("poGeneralPageDlg->SetModel( poModel )");
    }
    poGeneralPageDlg->SetDialogNumber(GENERAL_PAGE_NUMBER);
    GetTabbedDialog()->SetTitle(poModel->GetName());
    if (!GetTabbedDialog()->AddPage(poGeneralPageDlg,
                                    StringC(ODM::DbApplicationC::AT_XSection, TT_SXS_TAB_GENERAL_TOK)))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->AddPage(poGeneralPageDlg, StringC(ODM::DbApplicationC::AT_XSection, "
                        "TT_SXS_TAB_GENERAL_TOK))");
    }
}

SxsConfigModelC* SxsConfigControllerC::GetSxsConfigModel() const
{
    if (GetModel() == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
    }
    // A model of another type gives null here without the assertion above, so callers must test
    // the result.
    return dynamic_cast<SxsConfigModelC*>(GetModel());
}

bool SxsConfigControllerC::ReadConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    SxsConfigModelC* poModel = GetSxsConfigModel();
    if (poModel == nullptr || lKind != CFG_KIND_Settings)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // No archive means the factory defaults, and that counts as success.
    if (poArchive == nullptr)
    {
        poModel->SetConfigSetName(StringC());
        poModel->SetMethod(SMT_Alternating);
        poModel->SetDirection(SDR_FirstToLast);
        poModel->SetShowAttribute(true);
        poModel->SetAttribNum(0);
        poModel->SetShowDist(1);
        poModel->SetUseDspMask(true);
        return true;
    }
    StringC strMask;
    unsigned char ucMethod = 0;
    unsigned char ucDirection = 0;
    bool bShowAttribute = false;
    unsigned char ucAttribNum = 0;
    unsigned char ucShowDist = 0;
    bool bUseDspMask = false;
    // The chain stops at the first read that fails. The fields land in locals first, so a record
    // that breaks off halfway never leaves the model with a mix of old and new values.
    const bool bRead = poArchive->ReadString(strMask) && poArchive->ReadUChar(ucMethod)
                       && poArchive->ReadUChar(ucDirection) && poArchive->ReadBool(bShowAttribute)
                       && poArchive->ReadUChar(ucAttribNum) && poArchive->ReadUChar(ucShowDist)
                       && poArchive->ReadBool(bUseDspMask);
    if (!bRead)
    {
        // A cut record is no set of ours: the factory defaults stand in for it.
        return ReadConfigData(lKind, nullptr);
    }
    poModel->SetConfigSetName(strMask);
    poModel->SetMethod(ucMethod);
    poModel->SetDirection(ucDirection);
    poModel->SetShowAttribute(bShowAttribute);
    // This setter checks its range: a stored 25 trips its assertion and becomes 0. Method and
    // direction are taken over as read.
    poModel->SetAttribNum(ucAttribNum);
    poModel->SetShowDist(ucShowDist);
    poModel->SetUseDspMask(bUseDspMask);
    return true;
}

bool SxsConfigControllerC::StoreConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    SxsConfigModelC* poModel = GetSxsConfigModel();
    if (poModel == nullptr || lKind != CFG_KIND_Settings)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (poArchive == nullptr)
    {
        return true;
    }
    // The order is the one ReadConfigData expects, and the first failed write ends the chain with
    // false. The casts narrow long to one byte, which is enough for the enum values 1 and 2.
    return poArchive->WriteString(poModel->GetConfigSetName())
           && poArchive->WriteUChar(static_cast<unsigned char>(poModel->GetMethod()))
           && poArchive->WriteUChar(static_cast<unsigned char>(poModel->GetDirection()))
           && poArchive->WriteBool(poModel->GetShowAttribute()) && poArchive->WriteUChar(poModel->GetAttribNum())
           && poArchive->WriteUChar(static_cast<unsigned char>(poModel->GetShowDist()))
           && poArchive->WriteBool(poModel->GetUseDspMask());
}
} // namespace SXS
