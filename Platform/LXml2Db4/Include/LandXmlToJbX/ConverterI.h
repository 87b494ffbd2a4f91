#pragma once
#include "Common/StringC.h"

#include <string>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace LandXmlToJbX
{
// The LandXML-to-job converter as its callers use it. The order of the operations is an
// interface between libraries: callers bind to the slots, so new ones go at the end.
class ConverterI
{
public:
    // Where the converter reports how far it has come.
    class ProgressI
    {
    public:
        // One notification about one element; status 100 marks the element as complete.
        virtual void Notify(int nElementType, int nStatus) = 0;
        // The start of the conversion: the announced element count and the kind.
        virtual void Begin(int nElementCount, int nKind) = 0;

    protected:
        ~ProgressI() = default;
    };

    // What a run converts into.
    enum KindE
    {
        KIND_RoadJob = 0,
        KIND_TunnelJob = 1,
        KIND_RailJob = 2,
        KIND_DataJob = 3,
        KIND_DtmJob = 4,
        KIND_NamedJobs = 5
    };

    // Element types of the notifications: an alignment read (2) and written into a road
    // or rail job (4), written into a tunnel job (0) and the tunnel job's layers (3); a
    // point read (1) and written (2), a line read (3) and written (4), a surface read (5)
    // and written (6) into a data job; a terrain model written (0); in a named-jobs run a
    // job's point (1), line (3) and surface (5), and the job done (0).
    enum ElementTypeE
    {
        ELT_TunnelDesign = 0,
        ELT_DesignRead = 2,
        ELT_TunnelLayers = 3,
        ELT_PointRead = 1,
        ELT_PointWritten = 2,
        ELT_LineRead = 3,
        ELT_DesignWritten = 4,
        ELT_LineWritten = 4,
        ELT_SurfaceRead = 5,
        ELT_SurfaceWritten = 6,
        ELT_TerrainModel = 0,
        ELT_NamedJob = 0
    };

    // Ends the converter; the object is not touched afterwards.
    virtual void Release() = 0;
    // The LandXML file (8-bit path).
    virtual void SetInputFile(const char* pszPath) = 0;
    // The open job that receives the design, and its name.
    virtual void SetTargetJob(ODM::DbDatabaseC* poDatabase, const wchar_t* pszJobName) = 0;
    // Runs the whole conversion on the caller's thread. False, or a std::runtime_error
    // with the message, when the file cannot be converted; the job is then unchanged.
    virtual bool Convert() = 0;
    // First switch: a design already in the job is replaced (true) or refused (false).
    virtual void SetReplaceDesign(bool bReplace) = 0;
    virtual void SetProgress(ProgressI* poProgress, int nKind) = 0;
    // Second switch: the file's surfaces become terrain models of a road or rail job too.
    virtual void SetImportSurfaces(bool bImport) = 0;
    // How far an element may miss the end point the file gives it.
    virtual void SetGeometryTolerance(double dTolerance) = 0;
    // How far an element may start from the end of the element before it.
    virtual void SetConnectionTolerance(double dTolerance) = 0;
    // The elements the run will report: alignments, or surfaces for a DTM job. Reads the
    // file; -1 when it cannot be read.
    virtual long GetElementCount() = 0;
    // The job names the file asks for (named-jobs runs); owned by the converter until Release.
    virtual const std::vector<StringC>* GetJobNames(const char* pszPath) = 0;
    // The job created for one of those names; null skips the name.
    virtual void AssignJob(ODM::DbDatabaseC* poDatabase, const wchar_t* pszJobName) = 0;
    // Asked from a progress notification: the run ends before the next element, Convert
    // gives false and the job is as it was.
    virtual void Stop() = 0;
    // Data-job runs: how many of the file's points have an id the target job holds
    // already (reads the file); -1 when the file cannot be read.
    virtual long CountHeldPointIds() = 0;
    // Data-job runs: the points whose id the target job holds are left out (true), or
    // stored beside the job's points of that id (false, the default).
    virtual void SetSkipHeldPointIds(bool bSkip) = 0;
    // The LandXML text itself, for a caller that holds it in memory, in place of a file;
    // the log goes to the given path, there being no file for it to stand beside.
    virtual void SetInputText(const std::string& strText, const char* pszLogPath) = 0;

protected:
    ~ConverterI() = default;
};
} // namespace LandXmlToJbX

// The factory of the converter library; null when no converter can be made.
extern "C" LandXmlToJbX::ConverterI* CreateLandXmlJobConverter();
