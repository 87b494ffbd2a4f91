/*
 * Builds a tunnel wall from a stored job. Load finds the job on the device, reads its layers
 * through a database connection and picks the named layer. Stringlines that lie at a single
 * chainage become design profiles, their vertical alignments cut into line and arc elements. The
 * profiles go to the wall with two callbacks over the centreline, one from a position to a station
 * and one from a chainage back to a frame. Each failure that Load checks for gives null and a text
 * in strError.
 */
#include "HostTunnelWallC.h"

#include "ABL/AppSystemInfoC.h"
#include "GMP/CircularArcC.h"
#include "KRT/JobLoaderC.h"
#include "KRT/LayerC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"

namespace
{
using WallT = TPI::TunnelWallC;

// A design profile's curve in the wall's terms; empty for an element of another kind.
std::optional<WallT::ProfileS> ProfileOf(double dStation, const GMP::PolycurveC& oCurve)
{
    WallT::ProfileS oProfile{dStation, {}};
    for (size_t n = 0; n < oCurve.GetSegmentCount(); ++n)
    {
        const GMP::SegmentC* poSegment = oCurve.GetSegment(n);
        const GMP::Point3DC oFrom = poSegment->GetFromPoint();
        const GMP::Point3DC oTo = poSegment->GetToPoint();
        WallT::ElementS oElement{oFrom.GetX(), oFrom.GetY(), oTo.GetX(), oTo.GetY()};
        // An arc carries its centre, radius and direction as well, since two end points alone do
        // not fix how it bends.
        if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poSegment))
        {
            oElement.bArc = true;
            oElement.dCentreX = poArc->GetCenter().GetX();
            oElement.dCentreY = poArc->GetCenter().GetY();
            oElement.dRadius = poArc->GetRadius();
            oElement.bClockwise = poArc->IsClockwise();
        }
        else if (poSegment->GetGeometryType() != GMP::GeometryBaseC::GT_LineSegment)
        {
            // One segment that is neither arc nor line drops the whole profile, so that no outline
            // reaches the wall with a gap in it.
            return std::nullopt;
        }
        oProfile.voElements.push_back(oElement);
    }
    return oProfile;
}

// The station of a line that lies across the tunnel. A line from 120.0 to 120.0 gives 120.0; one
// from 120.0 to 135.0 runs along the tunnel and gives nothing. The comparison is exact, without a
// tolerance.
std::optional<double> ProfileStation(const KRT::StringlineC& oLine)
{
    KRT::ChainageInfoC oInfo;
    if (!oLine.GetChainageInfo(oInfo) || !oInfo.oStartChainage.IsValid() ||
        oInfo.oStartChainage.GetDbl() != oInfo.oEndChainage.GetDbl())
    {
        return std::nullopt;
    }
    return oInfo.oStartChainage.GetDbl();
}

// The callback holds its own counted reference, which keeps the centreline alive after Load's
// layers are gone.
WallT::LocateT Locator(const GMP::RefCountPtrC<KRT::StringlineC>& spCentreline)
{
    return [spCentreline](double dEast, double dNorth) -> std::optional<WallT::StationS> {
        KRT::InfoCollectionT oInfos;
        KRT::ProjectCollectionT oResults;
        GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
        // Only the first projection is used, and a point whose projection falls beyond the ends of
        // the centreline has no station.
        if (spCentreline->ProjectPointToCurve(GMP::Point3DC(dEast, dNorth), oInfos, oResults) <= 0 ||
            !oResults.GetItem(0, spResult) || spResult->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
        {
            return std::nullopt;
        }
        const KRT::ValueC oDistance = spResult->GetDistance(KRT::ALN_Horizontal);
        KRT::ChainageC oChainage;
        // Distance along the line and chainage are kept apart: the height is asked for by
        // distance, while the station handed out is the chainage.
        const KRT::ValueC oHeight = spCentreline->GetHeightAtDistance(oDistance.GetDbl());
        if (!spCentreline->GetChainage(oDistance, oChainage) || !oHeight.IsValid())
        {
            return std::nullopt;
        }
        return WallT::StationS{oChainage.GetDbl(), spResult->GetOffset(KRT::ALN_Horizontal).GetDbl(), oHeight.GetDbl()};
    };
}

// The way back from Locator: the chainage is turned into a distance first, and the frame is then
// computed on the centreline itself, at zero offsets. A chainage off the line gives nothing.
WallT::FrameT Framer(const GMP::RefCountPtrC<KRT::StringlineC>& spCentreline)
{
    return [spCentreline](double dChainage) -> std::optional<WallT::FrameS> {
        KRT::ValueC oDistance;
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        if (!spCentreline->GetDistance(KRT::ChainageC(dChainage), oDistance) ||
            !spCentreline->ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spResult) ||
            spResult->GetState() != KRT::EXT_None)
        {
            return std::nullopt;
        }
        const GMP::Point3DC& oBase = spResult->GetBasePt();
        return WallT::FrameS{{oBase.GetX(), oBase.GetY(), spResult->GetHeight().GetDbl()},
                             spResult->GetDirection(KRT::ALN_Horizontal).GetDbl()};
    };
}

// The name must match exactly, the first match wins, and a null pointer means there is none.
GMP::RefCountPtrC<KRT::LayerC> FindLayer(const KRT::LayerCollectionT& oLayers, const std::string& strLayer)
{
    for (size_t n = 0; n < oLayers.GetItemCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        if (oLayers.GetItem(n, spLayer) && spLayer->GetName() == strLayer)
        {
            return spLayer;
        }
    }
    return GMP::RefCountPtrC<KRT::LayerC>();
}
} // namespace

std::shared_ptr<TPI::TunnelWallC> HostTunnelWallC::Load(const std::string& strJob, const std::string& strLayer,
                                                        unsigned long ulDevice, std::string& strError)
{
    const StringC strName = StringC::FromUtf8(strJob);
    ODM::JobInfoC oInfo;
    if (!ABL::AppSystemInfoC::Instance()->FindJob(ulDevice, ODM::DbJobC::JSK_Corvane_Tunnel, strName, oInfo))
    {
        strError = "there is no tunnel job \"" + strJob + "\" on the device " +
                   ABL::AppSystemInfoC::GetDeviceFolderName(ulDevice);
        return nullptr;
    }
    // Declared outside the try block because the layers are still needed once the connection and
    // the database object in it are destroyed.
    KRT::LayerCollectionT oLayers;
    try
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(strName);
        KRT::JobLoaderC oLoader;
        oLoader.LoadLayers(&oJob, oJob.GetJobPath(), oLayers, false);
    }
    catch (const ODM::DbErrorC& oError)
    {
        strError = "the job \"" + strJob + "\" cannot be read: " + oError.GetText();
        return nullptr;
    }
    const GMP::RefCountPtrC<KRT::LayerC> spLayer = FindLayer(oLayers, strLayer);
    // A missing layer and a layer without a centreline both end up null here and share one
    // message.
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = spLayer ? spLayer->GetCentreline() : nullptr;
    if (!spCentreline)
    {
        strError = "the job \"" + strJob + "\" has no layer \"" + strLayer + "\" with a centreline";
        return nullptr;
    }
    std::vector<WallT::ProfileS> voProfiles;
    for (size_t n = 0; n < spLayer->GetStringlineCount(); ++n)
    {
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = spLayer->GetStringline(n);
        const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = spLine->GetPolyline().GetVerticalAlignment();
        // A line without a vertical alignment, or one that runs along the tunnel, is passed over
        // without an error. Of five lines with two usable ones, two profiles remain; only when
        // none remains does Load fail.
        const std::optional<double> oStation = spCurve ? ProfileStation(*spLine) : std::nullopt;
        if (const std::optional<WallT::ProfileS> oProfile = oStation ? ProfileOf(*oStation, *spCurve) : std::nullopt)
        {
            voProfiles.push_back(*oProfile);
        }
    }
    if (voProfiles.empty())
    {
        strError = "the layer \"" + strLayer + "\" of the job \"" + strJob + "\" has no design profile";
        return nullptr;
    }
    return std::make_shared<TPI::TunnelWallC>(Locator(spCentreline), Framer(spCentreline), std::move(voProfiles));
}
