/*
 * Sets up the seismic stake-out dialog around the pages its base classes build. The base asks
 * CreateStakePage for the stake page; OnDialogCreated then puts the offsets page in front of it,
 * and each activation renews the title and the stake page's help.
 */
#include "SES_ShotpegDialog.h"

#include "SES_ConfigModel.h"
#include "SES_SeismicOffsetPageDialog.h"
#include "SES_SeismicStakePageDialog.h"
#include "SES_ShotpegController.h"
#include "SES_ShotpegModel.h"

#include "UTL/Report.h"

namespace SES
{
ShotpegDialogC::ShotpegDialogC(ShotpegControllerC* poController, STO::StakeoutModelC* poModel)
    : GpsStakeoutDialogC(poController, poModel), m_poSeismicController(poController)
{
}

STO::StakePageDialogC* ShotpegDialogC::CreateStakePage()
{
    if (m_poSeismicController == nullptr)
        UTL_ASSERT_TEXT("0 != pController");
    return new SeismicStakePageDialogC(m_poSeismicController, GetStakeoutModel());
}

void ShotpegDialogC::SetupPages()
{
    SetTitle(StringC(ConfigModelC::APPL_TYPE, TOK_Title));
}

void ShotpegDialogC::OnDialogCreated()
{
    if (m_poSeismicController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    STO::StakeoutDialogC::OnDialogCreated();
    // The offsets page works on the seismic model, so the cast gives it null if the dialog was
    // made with another kind of model.
    auto* poOffsets = new SeismicOffsetPageDialogC(dynamic_cast<ShotpegModelC*>(GetStakeoutModel()));
    poOffsets->SetDialogNumber(ShotpegControllerC::PAGE_Offset);
    // Inserting at 0 moves the stake page to index 1, which is why page 1 is activated below.
    if (!InsertPage(0, poOffsets, StringC(ConfigModelC::APPL_TYPE, TOK_OffsetTab)))
    {
        UTL_ASSERT_TEXT("InsertPage(0, pDlg, StringC((ODM::DbApplicationC::AT_Seismic_SO), TT_SES_OFFSET_TOK))");
        // A page that was not inserted has no owner yet and is deleted here.
        delete poOffsets;
        return;
    }
    // The stake page stays the one shown at the start.
    SetActivePage(1);
}

void ShotpegDialogC::OnDialogActivated()
{
    GpsStakeoutDialogC::OnDialogActivated();
    // Runs after the base class's activation, so that the seismic title is the one that stays.
    SetupPages();
    if (GUI::BaseDialogC* poStakePage = FindPage(PAGE_Stake))
        poStakePage->SetHelpId(SeismicStakePageDialogC::HELP_ID);
}
} // namespace SES
