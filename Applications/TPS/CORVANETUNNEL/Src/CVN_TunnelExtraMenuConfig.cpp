/*
 * Builds the extras menus of the tunnel methods, each from a list of command ids handed over in
 * its constructor. Listing a command here says nothing about whether it can run at the moment.
 */
#include "CVN_TunnelExtraMenuConfig.h"

#include "ODM/DbApplicationC.h"

#include <initializer_list>

namespace CVN
{
namespace
{
constexpr long CMD_EqualiseChainage = 5048;
constexpr long CMD_CheckJumboPosition = 5080;
constexpr long CMD_ProfilesEditor = 5082;
constexpr long CMD_AutomaticFace = 5083;
constexpr long CMD_ProfilesExport = 5084;

// The extras dialog takes each entry's text from the command's factory.
void AddCommands(CV::MenuConfigC& oMenu, std::initializer_list<long> lstCommands)
{
    // Items are added one by one as given, so the order of ids in a constructor is the order of
    // the AddItem calls.
    for (const long lCommand : lstCommands)
    {
        oMenu.AddItem({lCommand, 0xFFFF, 0xFFFF, ODM::DbApplicationC::AT_Corvane, 0xFFFF, 0xFFFF});
    }
}
} // namespace

StakeFaceExtraMenuConfigC::StakeFaceExtraMenuConfigC()
{
    AddCommands(*this, {CMD_EqualiseChainage, CMD_CheckJumboPosition, CMD_AutomaticFace});
}

StakeProfileExtraMenuConfigC::StakeProfileExtraMenuConfigC() { AddCommands(*this, {CMD_EqualiseChainage}); }

ScanExtraMenuConfigC::ScanExtraMenuConfigC() { AddCommands(*this, {CMD_ProfilesEditor, CMD_ProfilesExport}); }
} // namespace CVN
