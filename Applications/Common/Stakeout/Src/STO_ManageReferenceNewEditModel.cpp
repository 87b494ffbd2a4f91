#include "STO_ManageReferenceNewEditModel.h"

#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace STO
{
ManageReferenceNewEditModelC::ManageReferenceNewEditModelC() : m_poFeature(std::make_unique<ODM::DbFeatureC>()) {}

ManageReferenceNewEditModelC::~ManageReferenceNewEditModelC() = default;

void ManageReferenceNewEditModelC::SetReferenceFeature(const ODM::DbFeatureRefC& oRefFeature)
{
    if (!UTL_VERIFY(!oRefFeature.IsNull()))
        return;
    m_oRefFeature = oRefFeature;
    m_poFeature.reset();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        auto poFeature = std::make_unique<ODM::DbFeatureC>();
        const ODM::DbObjectC& oRef = oRefFeature.GetObject();
        if (oRef.GetDatabase() != nullptr && oRef.GetDatabase()->LoadFeature(oRef, *poFeature))
            m_poFeature = std::move(poFeature);
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "Exception catched (%ld)\n", oError.GetCode());
        UTL_LOG(UTL::LOG_Error, "Error string: (%s)\n", oError.GetText());
    }
}

void ManageReferenceNewEditModelC::SetFeature(ODM::DbFeatureC* poFeature)
{
    if (poFeature != m_poFeature.get())
        m_poFeature.reset(poFeature);
}

bool ManageReferenceNewEditModelC::GetLineGeometry(GMP::LineC& oLine) const
{
    oLine = m_oLine;
    return !m_oLine.IsEmpty();
}

bool ManageReferenceNewEditModelC::GetArcGeometry(GMP::CircularArcC& oArc) const
{
    oArc = m_oArc;
    return !m_oArc.IsEmpty();
}
} // namespace STO
