/*
 * Holds the data shared by the key-in's entries and creates the toolkit model for offsets when it
 * is first asked for. The id models live in handlers inside the data object, and the getters here
 * give them back in their own type.
 */
#include "DDN_Model.h"

#include "DDN_ModelData.h"
#include "GTK_DesignPointsManager.h"
#include "GTK_Model.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobHelperC.h"
#include "ABL/PointIdModelC.h"
#include "ODM/DbDatabaseC.h"
#include "UTL/Report.h"

namespace DDN
{
DMDataNewModelC::DMDataNewModelC() : m_poModelData(std::make_unique<DMDataNewModelDataC>()) {}

DMDataNewModelC::~DMDataNewModelC()
{
    // Gives back the reference taken in GetGtkModel; there is none if no offset was ever asked
    // for.
    if (m_poGtkModel != nullptr)
        m_poGtkModel->Release();
}

ABL::PointIdModelC* DMDataNewModelC::GetLineIdModel() const
{
    // The cast gives null if the handler holds no model of this type.
    return dynamic_cast<ABL::PointIdModelC*>(m_poModelData->m_oLineIdModel.GetModel());
}

ABL::PointIdModelC* DMDataNewModelC::GetPointIdModel() const
{
    return dynamic_cast<ABL::PointIdModelC*>(m_poModelData->m_oPointIdModel.GetModel());
}

GTK::GtkModelC* DMDataNewModelC::GetGtkModel()
{
    if (m_poGtkModel == nullptr)
    {
        m_poGtkModel = new GTK::GtkModelC();
        // This reference keeps the toolkit model alive until the destructor. The settings below
        // are made once, so later calls return the model with whatever its users have changed
        // since.
        m_poGtkModel->AddRef();
        // Offsets of the data job's lines and areas alike, without a name line.
        m_poGtkModel->m_bExclude3D = false;
        m_poGtkModel->m_bShowNameLine = false;
        m_poGtkModel->m_bExcludeAreas = false;
        m_poGtkModel->m_bLinesArcsOnly = true;
        m_poGtkModel->m_eJobUsage = ABL::JobHelperC::JUT_DataJob;
    }
    return m_poGtkModel;
}

bool DMDataNewModelC::IsMeasJobActive() const
{
    const ODM::DbDatabaseC* poMeasJob =
        ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (poMeasJob == nullptr || m_poModelData->m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The same job file: a job of the same name on another device is another job.
    return poMeasJob->GetJobPath() == m_poModelData->m_poDatabase->GetJobPath();
}
} // namespace DDN
