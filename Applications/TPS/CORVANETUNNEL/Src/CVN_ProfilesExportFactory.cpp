/*
 * Answers the export command with a message box and leaves the question whether the command is
 * offered to the check that IsProfilesCommandAvailable makes.
 */
#include "CVN_ProfilesExportFactory.h"

#include "CVN_TunnelExtraMenuAvailability.h"
#include "GUI/AppC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
namespace
{
constexpr unsigned long TOK_ExportMissing = 887;

ProfilesExportFactoryC s_oProfilesExportFactory;
} // namespace

void ExportProfiles()
{
    GUI::AppC::ShowMessage(StringC(ODM::DbApplicationC::AT_Corvane, TOK_ExportMissing));
}

bool ProfilesExportFactoryC::IsAvailable()
{
    return IsProfilesCommandAvailable();
}
} // namespace CVN
