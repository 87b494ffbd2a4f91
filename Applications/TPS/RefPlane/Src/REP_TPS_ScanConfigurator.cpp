#include "REP_TPS_ScanConfigurator.h"

namespace REP::TPS
{
bool ScanConfiguratorC::StoreScanningInfo(const ODM::DbObjectC&, ODM::DbDatabaseC*)
{
    return true;
}
} // namespace REP::TPS
