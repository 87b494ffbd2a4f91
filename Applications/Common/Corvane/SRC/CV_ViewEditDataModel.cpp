/*
 * Opens one road job over a connection of its own and holds the layers loaded from it, together
 * with the choices the screens share. The constructor runs OpenDatabase and, only if that
 * succeeds, LoadRoad; neither failure is thrown for the database errors they catch, so a model can
 * exist with a null database or without layers. Callers find that out through GetDatabase, the
 * layer collection or the result of GetLayer.
 */
#include "CV_ViewEditDataModel.h"

#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_GeneralRoutines.h"
#include "CV_RoadLoader.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <filesystem>

namespace CV
{
namespace
{
constexpr long MSG_ConnectionFailed = 9962;
constexpr double DEFAULT_INCREMENT = 10.0;
const char* const STORAGE_TYPE = "Vorta_Strata4";

} // namespace

// The default step of 10 is scaled at once, as the model holds scaled values; the dialog takes the
// scale out again before showing it.
ViewEditDataModelC::ViewEditDataModelC(const StringC& strJobName, long lJobSubKind, unsigned long ulDevice)
    : m_strJobName(strJobName), m_lJobSubKind(lJobSubKind), m_ulDevice(ulDevice),
      m_oIncrement(ScaleDistance(KRT::ValueC(DEFAULT_INCREMENT)))
{
    if (OpenDatabase())
    {
        LoadRoad();
    }
}

ViewEditDataModelC::~ViewEditDataModelC()
{
    // The order matters: the layers go first, then the job is closed and deleted, and the
    // connection it was attached to goes last.
    m_oLayers.Clear();
    if (m_pDatabase != nullptr)
    {
        try
        {
            m_pDatabase->Close();
        }
        catch (const ODM::DbErrorC& oError)
        {
            LogDbError(oError);
        }
        delete m_pDatabase;
    }
    delete m_pDbConnection;
}

bool ViewEditDataModelC::OpenDatabase()
{
    m_pDbConnection = new ODM::DbConnectionC();
    if (!m_pDbConnection->SetStorageType(STORAGE_TYPE))
    {
        UTL_ASSERT_TEXT("m_pDbConnection->SelectStorageType(\"Vorta_Strata4\")");
    }
    const std::string strConnection = ODM::DbStorageC::GetConnectionString(m_ulDevice);
    UTL_LOG(UTL::LOG_Debug, "Connection string: %s\n", strConnection.c_str());
    try
    {
        m_pDbConnection->Open(strConnection.c_str());
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "Exception catched (%ld)\n", oError.GetCode());
        UTL_LOG(UTL::LOG_Error, "Error string: (%s)\nPath: %s\n", oError.GetText(), m_pDbConnection->GetPath().c_str());
        UTL_LOG(UTL::LOG_Error, "Connection string: %s\n", strConnection.c_str());
        ShowDbErrorBox(MSG_ConnectionFailed, oError);
        return false;
    }
    ODM::JobInfoC oFound;
    if (!ABL::AppSystemInfoC::Instance()->FindJob(m_ulDevice, m_lJobSubKind, m_strJobName, oFound))
    {
        // The connection stays with the model and is deleted by the destructor, while m_pDatabase
        // remains null.
        return false;
    }
    // The job becomes the model's only once it is open, so that a failed open never
    // leaves a closed job behind as if it were open.
    auto* poDatabase = new ODM::DbDatabaseC();
    try
    {
        ABL::DbTransactionGuardC oGuard(1, 0);
        poDatabase->Attach(m_pDbConnection);
        poDatabase->OpenJob(oFound, ODM::DbDatabaseC::OM_ReadWrite);
        // Reached only when both Attach and OpenJob went through without an exception.
        oGuard.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        delete poDatabase;
        LogDbError(oError);
        ABL::ReportDbError(*this, oError, true);
        return false;
    }
    m_pDatabase = poDatabase;
    return true;
}

bool ViewEditDataModelC::LoadRoad()
{
    if (m_pDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("m_pDatabase");
        return false;
    }
    StringC strPath;
    if (!GetJobFolderPath(strPath, m_pDatabase, m_ulDevice))
    {
        return false;
    }
    // The folder is used whole, however long it is; one that cannot be reached is a
    // failure of the loading, never a shortened path to another folder.
    const std::string strFolder = strPath.ToUtf8();
    std::error_code oError;
    // This overload reports trouble through oError instead of throwing, so a missing or
    // unreachable folder simply gives false.
    if (!std::filesystem::is_directory(std::filesystem::path(strFolder), oError))
    {
        UTL_ASSERT_TEXT("std::filesystem::is_directory(strPath)");
        return false;
    }
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    RoadLoaderC* poLoader = poConfig == nullptr ? nullptr : poConfig->GetLoader();
    if (poLoader == nullptr)
    {
        UTL_ASSERT_TEXT("poLoader");
        return false;
    }
    try
    {
        // A failed index point list is reported but does not stop the loading; the layers are
        // still read.
        if (!poLoader->CreateIndexPointList(m_pDatabase, strFolder))
        {
            UTL_ASSERT_TEXT("oBuilder.CreateIndexPointList(m_pDatabase, szPath)");
        }
        poLoader->LoadLayers(m_pDatabase, strFolder, m_oLayers, true);
    }
    catch (const ODM::DbErrorC&)
    {
        UTL_ASSERT_TEXT("poLoader->LoadLayers(m_pDatabase, szPath, m_oLayerCollection, 1)");
        return false;
    }
    return true;
}

bool ViewEditDataModelC::GetLayer(size_t nIndex, GMP::RefCountPtrC<KRT::LayerC>& spLayer) const
{
    // Emptied first, so that a failed call does not leave the caller with the layer from an
    // earlier one. An entry that holds a null pointer counts as a failure too.
    spLayer.Release();
    return m_oLayers.GetItem(nIndex, spLayer) && spLayer;
}

bool ViewEditDataModelC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) const
{
    return GetLayer(m_unSelectedLayer, spLayer);
}
} // namespace CV
