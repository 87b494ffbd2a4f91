#include "STO_GPS_GeneralPageDialog.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "STO_ConfigPageLines.h"

namespace STO::GPS
{
namespace
{
constexpr unsigned short EMPTY_LINE = 16;
} // namespace

StoGpsGeneralPageDialogC::StoGpsGeneralPageDialogC(long lApplType, ConfigModelC* poModel)
    : GeneralPageDialogC(lApplType, poModel)
{
    m_poDisplayMaskCtrl->SetIndentation(CONFIG_INDENT);
    AddCtrl(m_poNextPointByIdCtrl);
    AddCtrl(m_poUseDisplayMaskCtrl);
    AddCtrl(m_poDisplayMaskCtrl);
    InsertEmptyLine(EMPTY_LINE);
    AddCtrl(m_poStorePtIDCtrl);
    AddCtrl(m_poPrefixIdCtrl);
}

StoGpsGeneralPageDialogC::~StoGpsGeneralPageDialogC() = default;
} // namespace STO::GPS
