#pragma once
#include "CVN_ProfileInfo.h"
#include "CVN_ProfilesContainer.h"
#include "CVN_TunnelArea.h"
#include "CV_Crosssection.h"
#include "EXP_DxfEntities.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ModelHandlerC.h"
#include "KRT/ValueC.h"

#include <memory>
#include <string>

namespace EXP
{
class DxfFileC;
}

namespace CVN
{
class DxfConfigModelC;
class DxfExportModelC;
class IsConversionCanceledCommandC;
class IsFreeSpaceCommandC;
class ScanModelC;
class TunnelLayerC;

// Writes the measured tunnel profiles of the export model's chainage range into one DXF
// drawing of Release 12: one cell per profile, in rows, with its design section, the
// measured profile and points, the deltas, the over- and undercut areas and a grid with
// an information block. The drawing goes to a temporary file beside the output file and
// replaces it only when it is complete; a stopped or failed run leaves an existing file
// as it was.
class DxfConverterC : public GUI::ModelHandlerC
{
public:
    // What a run ends with; between the steps 8001 means go on.
    enum StatusE : long
    {
        ST_Finished = 8001,
        ST_CannotCreate = 8003,
        ST_NoSpace = 8007,
        ST_Cancelled = 8009,
        ST_Missing = 8011
    };
    // Below this many free bytes (whole KiB) on the device nothing more is written.
    static constexpr unsigned long long MIN_FREE_BYTES = 512000;

    explicit DxfConverterC(DxfExportModelC* poModel);
    ~DxfConverterC() override;
    DxfConverterC(const DxfConverterC&) = delete;
    DxfConverterC& operator=(const DxfConverterC&) = delete;

    virtual void ResetExportInfo();
    virtual long Convert();
    virtual long InitExtents();
    virtual long WriteProfiles();
    virtual long InitProfileCount();
    virtual long WriteHeader();
    virtual long Finish();

    long CheckContinue();
    long CheckStep(long lStatus);
    // The file the run writes before it replaces the output: ".<name>.part" in its folder.
    static std::string GetTemporaryPath(const std::string& strOutputPath);

    // The whole free bytes of a device, rounded down to whole KiB, compared with the limit.
    static bool HasFreeSpace(unsigned long ulDevice);

private:
    using SectionPtrT = GMP::RefCountPtrC<CV::CrossSectionC>;
    using ProfilePtrT = GMP::RefCountPtrC<ProfileInfoC>;

    // What one WriteProfiles call works with.
    struct DrawingS;

    DxfExportModelC* GetExportModel() const;
    static ScanModelC* GetScanModel();
    static GMP::RefCountPtrC<ProfilesContainerC> GetProfilesContainer();
    long RunSteps();
    void RemoveTemporaryFile() const;
    static void CloseCheckFile(DxfExportModelC& oModel);
    void WriteLineTypes();

    bool PrepareDrawing(DrawingS& oDrawing) const;
    bool IsInRange(const DrawingS& oDrawing, double dChainage) const;
    void DrawProfile(DrawingS& oDrawing, const ProfilePtrT& spProfile, unsigned long ulColumn, unsigned long ulRow);
    bool WriteSection(const SectionPtrT& spSection, const GMP::Point3DC& oInsertPt, double dHgtCl,
                      const EXP::DxfAttributesC& oAttrib);
    bool WriteProfile(const ProfilePtrT& spProfile, const DrawingS& oDrawing, const GMP::Point3DC& oInsertPt,
                      const EXP::DxfAttributesC& oAttrib, bool bClosed);
    bool WritePoints(const ProfilePtrT& spProfile, const DrawingS& oDrawing, const GMP::Point3DC& oInsertPt,
                     double dHgtCl);
    bool WriteDeltaLines(const ProfilePtrT& spProfile, const DrawingS& oDrawing, const GMP::Point3DC& oInsertPt,
                         double dHgtCl);
    bool WriteDeltaText(const ProfilePtrT& spProfile, const DrawingS& oDrawing, const GMP::Point3DC& oInsertPt,
                        double dHgtCl);
    bool WriteArea(const TunnelAreaC& oArea, const GMP::Point3DC& oInsertPt, double dHgtCl,
                   const EXP::DxfAttributesC& oAttrib);
    bool WriteGridInfo(const ProfilePtrT& spProfile, const DrawingS& oDrawing, const GMP::Point3DC& oInsertPt,
                       const GMP::Point3DC& oLowerLeftPt, const GMP::Point3DC& oUpperRightPt, double dDx, double dDy,
                       double dHgtCl, const KRT::ValueC& oOverCutArea, const KRT::ValueC& oUnderCutArea);
    void WriteRectangle(double dX1, double dX2, double dY1, double dY2, const EXP::DxfAttributesC& oAttrib);
    void WriteInfoBlock(const ProfilePtrT& spProfile, const DrawingS& oDrawing, double dLeft, double dRight,
                        double dTop, double dBoxHeight, const KRT::ValueC& oOverCutArea,
                        const KRT::ValueC& oUnderCutArea);
    void WriteTicks(const GMP::Point3DC& oInsertPt, double dLeft, double dRight, double dBottom, double dTop,
                    double dDx, double dDy, double dHgtCl, double dTextHeight);
    // A closed or open polyline's header, its vertices one by one, and its end.
    void BeginPolyline(const EXP::DxfAttributesC& oAttrib, bool bClosed);
    void WriteVertex(const EXP::DxfAttributesC& oAttrib, const GMP::Point3DC& oPoint, double dBulge = 0.0,
                     bool bBulge = false);
    void EndPolyline();
    // The boundary of segments from their start points, closed by the last end point.
    void WriteSegmentVertices(const GMP::PolycurveC& oCurve, const GMP::Point3DC& oInsertPt, double dHgtCl,
                              const EXP::DxfAttributesC& oAttrib);

    std::unique_ptr<IsConversionCanceledCommandC> m_poCancelCommand;
    std::unique_ptr<IsFreeSpaceCommandC> m_poFreeSpaceCommand;
    std::unique_ptr<EXP::DxfFileC> m_poWriter;
};
} // namespace CVN
