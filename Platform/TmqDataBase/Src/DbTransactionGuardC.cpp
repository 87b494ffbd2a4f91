/*
 * Begins the held transaction on construction, passing both arguments on.
 */
#include "TmqDataBase/DbTransactionGuardC.h"

namespace ABL
{
DbTransactionGuardC::DbTransactionGuardC(short nWrite, short nFlags) { m_oTransaction.Begin(nWrite, nFlags); }
} // namespace ABL
