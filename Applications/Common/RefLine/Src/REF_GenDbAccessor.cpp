/*
 * Passes the database, which may be null, to the generic accessor.
 */
#include "REF_GenDbAccessor.h"

namespace REF::ACS
{
GenDbAccessorC::GenDbAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase) {}
} // namespace REF::ACS
