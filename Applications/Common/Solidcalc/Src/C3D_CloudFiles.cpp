// The library object's cloud file operations.
#include "C3D/ProgressStateC.h"
#include "C3D/SolidcalcC.h"
#include "C3D_KitFailure.h"
#include "C3D_Progress.h"
#include "MscKernel/MscString.h"

#include <memory>

namespace C3D
{
namespace
{
using MscKernel::Cloud::GCloud;
using CloudTable = MscKernel::Collection::TableSimpleOf<GCloud*>;

// A table of clouds that frees its clouds, then itself.
struct TableDeleter
{
    // The table holds bare pointers, so its clouds have to be deleted one by one before it; a null
    // slot does no harm to delete.
    void operator()(CloudTable* poTable) const
    {
        for (std::size_t i = 0; i < poTable->GetSize(); ++i)
        {
            delete (*poTable)[i];
        }
        delete poTable;
    }
};

// The writers' exceptions: escape 24, file error 7, any other 8, each recorded.
int RecordWriterFailure(SolidcalcC& oLibrary)
{
    // Differs from RecordKitFailure without a code: out of memory and negative volume both become
    // 8 here, not 23 and 26.
    const KitFailure eFailure = CurrentKitFailure();
    const int nCode = eFailure == KIT_ESCAPE ? RES_CANCELLED : eFailure == KIT_FILE_ERROR ? RES_FILE_ERROR : RES_KERNEL_EXCEPTION;
    RecordKitFailure(oLibrary, nCode);
    return nCode;
}
} // namespace

int SolidcalcC::ReadCloudFile(int& nFormat, std::string strPath, CloudTable& oClouds, bool& bSingle,
                              ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    // PTS is the one format read here, although SaveCloud also writes NSD.
    if (nFormat != FORMAT_PTS)
    {
        return RES_INVALID_INPUT;
    }
    try
    {
        switch (GCloud::LoadCloudPts(MscKernel::General::MscString(strPath.c_str(), 1), 0, oClouds,
                                     ThermometerOf(poProgress), 0))
        {
        // A file of three clouds answers RES_NO_DATA when bSingle is set and RES_OK when it is
        // not. Either way the clouds read stay in oClouds, and the caller has to free them.
        case 0: return bSingle && oClouds.GetSize() >= 2 ? RES_NO_DATA : RES_OK;
        case 1: return RES_FILE_ERROR;
        case 2: return RES_KERNEL_EXCEPTION;
        case 3: return RES_READ_REJECTED;
        default: return RES_FAILED;
        }
    }
    catch (...)
    {
        const int nCode = RecordKitFailure(*this);
        // Only the answer changes: the error record already holds the out of memory code, while
        // the caller gets RES_KERNEL_EXCEPTION.
        return nCode == RES_OUT_OF_MEMORY ? RES_KERNEL_EXCEPTION : nCode;
    }
}

int SolidcalcC::LoadCloud(int& nFormat, std::string strPath, boost::shared_ptr<CloudC>& poTarget, bool& bSingle,
                          ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    try
    {
        // The deleter frees the clouds read on every way out, including a failed read that had
        // already filled part of the table.
        std::unique_ptr<CloudTable, TableDeleter> poTable(new CloudTable());
        const int nRead = ReadCloudFile(nFormat, strPath, *poTable, bSingle, poProgress);
        if (IsFailure(nRead))
        {
            return nRead;
        }
        if (poTable->IsEmpty())
        {
            return RES_NO_DATA;
        }
        if (!poTarget)
        {
            // Only an empty pointer gets a new holder; a given one is kept with its fixed flag and
            // has its cloud replaced below.
            poTarget.reset(new CloudC());
        }
        // Needed even after the check in ReadCloudFile, which lets several clouds through when
        // bSingle is not set.
        if (poTable->GetSize() > 1)
        {
            return RES_NO_DATA;
        }
        auto poLoaded = std::make_unique<GCloud>(0, 0, 0, true, nullptr);
        // The swap takes the points over without copying them and leaves the table with the empty
        // cloud, which its deleter can free as usual.
        poLoaded->Swap(*(*poTable)[0]);
        poTable.reset();
        GCloud* poGiven = poLoaded.get();
        bool bReplace = true;
        const int nResult = poTarget->SetCloud(poGiven, bReplace, poProgress);
        // On success the holder owns the cloud, so poLoaded must let go of it or it would be
        // deleted twice; on any other result poLoaded still owns it and frees it.
        if (nResult == RES_OK)
        {
            poLoaded.release();
        }
        return nResult;
    }
    catch (...)
    {
        return RecordKitFailure(*this);
    }
}

int SolidcalcC::SaveCloud(int& nFormat, std::string& strPath, boost::shared_ptr<CloudC>& poHolder, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    GCloud* poCloud = nullptr;
    if (!poHolder || !poHolder->GetCloud(poCloud))
    {
        return RES_FAILED;
    }
    try
    {
        // An unknown format answers RES_FAILED here, not the RES_INVALID_INPUT that ReadCloudFile
        // gives.
        switch (nFormat)
        {
        case FORMAT_PTS: return SaveCloudPts(poCloud, strPath, poProgress);
        case FORMAT_NSD: return SaveCloudNsd(poCloud, strPath, poProgress);
        default: return RES_FAILED;
        }
    }
    catch (...)
    {
        return RecordKitFailure(*this); // the path's copy could not be made
    }
}

int SolidcalcC::SaveCloudPts(GCloud* poCloud, std::string strPath, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    if (poCloud == nullptr)
    {
        return RES_NO_DATA;
    }
    try
    {
        // The numbers belong to this writer alone: 2 is a refused save here, but in SaveNSD below
        // it means not initialised, so the two switches cannot be merged.
        switch (poCloud->SavePts(MscKernel::General::MscString(strPath.c_str(), 1), 0, ThermometerOf(poProgress)))
        {
        case 0: return RES_OK;
        case 1: return RES_FILE_ERROR;
        case 2: return RES_SAVE_REFUSED;
        case 3: return RES_NOT_INITIALISED;
        case 4: return RES_KERNEL_EXCEPTION;
        default: return RES_FAILED;
        }
    }
    catch (...)
    {
        return RecordWriterFailure(*this);
    }
}

int SolidcalcC::SaveCloudNsd(GCloud* poCloud, std::string strPath, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    if (poCloud == nullptr)
    {
        return RES_NO_DATA;
    }
    try
    {
        switch (poCloud->SaveNSD(MscKernel::General::MscString(strPath.c_str(), 1), ThermometerOf(poProgress)))
        {
        case 0: return RES_OK;
        case 1: return RES_FILE_ERROR;
        case 2: return RES_NOT_INITIALISED;
        default: return RES_FAILED;
        }
    }
    catch (...)
    {
        return RecordWriterFailure(*this);
    }
}
} // namespace C3D
