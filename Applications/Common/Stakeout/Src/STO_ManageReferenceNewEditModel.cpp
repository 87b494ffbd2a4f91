/*
 * Holds the state that the pages of a reference entry share, and separates the edited feature from
 * the stored one. Loading a reference keeps the job's record aside and gives the feature a copy in
 * memory, so edits reach the job only when the controller writes them.
 */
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
    // Cleared before loading, so that a failed load leaves no feature of the previous reference
    // behind.
    m_poFeature.reset();
    m_oStoredRecord = ODM::DbGenericResultC();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        auto poFeature = std::make_unique<ODM::DbFeatureC>();
        const ODM::DbObjectC& oRef = oRefFeature.GetObject();
        if (oRef.GetDatabase() == nullptr || !oRef.GetDatabase()->LoadFeature(oRef, *poFeature))
            return;
        ODM::DbGenericResultC* poRecord = poFeature->GetRecord();
        if (!poRecord->IsNull())
        {
            m_oStoredRecord = *poRecord;
            // Created without a database, so the pages can change this record while the job's own
            // stays untouched.
            ODM::DbGenericResultC oCopy = ODM::DbGenericResultC::Create(nullptr, m_oStoredRecord.GetTableName().c_str());
            oCopy.CopyFieldsFrom(m_oStoredRecord);
            *poRecord = oCopy;
        }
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
    // Resetting a unique_ptr to the pointer it already holds would delete the object and keep a
    // dangling pointer.
    if (poFeature != m_poFeature.get())
        m_poFeature.reset(poFeature);
}

const ODM::DbGenericResultC& ManageReferenceNewEditModelC::GetStoredRecord() const
{
    return m_oStoredRecord.IsNull() && m_poFeature != nullptr ? *m_poFeature->GetRecord() : m_oStoredRecord;
}

bool ManageReferenceNewEditModelC::GetLineGeometry(GMP::LineC& oLine) const
{
    // The output is overwritten even when the result is false; the caller then holds an empty
    // line.
    oLine = m_oLine;
    return !m_oLine.IsEmpty();
}

bool ManageReferenceNewEditModelC::GetArcGeometry(GMP::CircularArcC& oArc) const
{
    oArc = m_oArc;
    return !m_oArc.IsEmpty();
}
} // namespace STO
