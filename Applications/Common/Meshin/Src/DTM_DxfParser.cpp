/*
 * Turns the 3D faces of a DXF file into triangles for DtmBuilderC. Parse sets up the reader, the
 * builder and the file, and the reader calls back into this object: OnEntity picks the entities,
 * OnFace passes on the corners, and AfterPair looks after progress, cancel and free space. The
 * face count links them, since OnFace raises it and AfterPair and the final result read it.
 * SetDatabase and Open must precede Parse, and EndRead stores the last layer's model.
 */
#include "DTM_DxfParser.h"
#include "CNV_ProgressReporter.h"
#include "DTM_DtmBuilder.h"

#include "ABL/AppSystemInfoC.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "DXF_Attributes.h"
#include "DXF_Converter.h"
#include "DXF_Data.h"
#include "DXF_Point.h"
#include "Dxf/Faces.h"
#include "GUI/AxisOrientationC.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

namespace DTM
{
namespace
{
constexpr int MODE_Read = CNV::FileC::OM_Read;
constexpr uint64_t START_PERCENT = 3;

GMP::Point3DC Corner(const DXF::PointC& oCorner)
{
    // Points follow the axis directions of the user interface: with only X reversed, (5, 7, 2)
    // becomes (-5, 7, 2). The height keeps its sign.
    const GUI::AxisOrientationC& oAxes = GUI::GetAxisOrientation();
    return GMP::Point3DC(oAxes.IsXAxisReversed() ? -oCorner.GetX() : oCorner.GetX(),
                         oAxes.IsYAxisReversed() ? -oCorner.GetY() : oCorner.GetY(), oCorner.GetZ());
}

// A corner as the rule of a face takes it.
Dxf::Corner Xyz(const GMP::Point3DC& oPoint) { return {oPoint.GetX(), oPoint.GetY(), oPoint.GetZ()}; }

bool SpansArea(const GMP::Point3DC& oA, const GMP::Point3DC& oB, const GMP::Point3DC& oC)
{
    return Dxf::SpansArea(Xyz(oA), Xyz(oB), Xyz(oC));
}

StringC LayerText(const std::string& strLayer)
{
    // An entity without group 8 lies on the drawing's default layer, as CAD programs read it;
    // its faces would otherwise have no terrain model to go into.
    if (strLayer.empty())
    {
        return StringC(L"0");
    }
    if (StringC::IsUtf8(strLayer))
    {
        return StringC::FromUtf8(strLayer);
    }
    // A drawing of an 8-bit code page: each byte its own character.
    return StringC(std::wstring(strLayer.begin(), strLayer.end()));
}
} // namespace

DxfParserC::DxfParserC() = default;

DxfParserC::~DxfParserC()
{
    // The file is still open here when an exception left Parse before EndRead. The model being
    // filled is then dropped unsaved, and an error in closing must not leave the destructor.
    if (m_oFile.IsOpen())
    {
        try
        {
            m_oFile.Close();
        }
        catch (...)
        {
            UTL_LOG(UTL::LOG_Error, "the DXF file could not be closed\n");
        }
    }
    m_poReader.reset();
    m_poBuilder.reset();
    m_poDatabase = nullptr;
}

void DxfParserC::Open(const char* pszPath)
{
    // Only keeps the path; Parse opens the file. A null path becomes an empty one.
    m_strPath = pszPath != nullptr ? pszPath : "";
    m_oFile.SetPath(m_strPath.c_str());
}

bool DxfParserC::OnEntity(const int& nKind) { return nKind == DXF::ENT_3DFACE; }

bool DxfParserC::OnFace(const DXF::AttributesC& oAttributes, const DXF::PointC& oCorner0, const DXF::PointC& oCorner1,
                        const DXF::PointC& oCorner2)
{
    if (!m_poBuilder || !m_poReader)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_strLayer = oAttributes.GetLayerName();
    if (!m_poBuilder->SetLayer(LayerText(m_strLayer)))
    {
        return true;
    }
    const GMP::Point3DC oFirst = Corner(oCorner0);
    const GMP::Point3DC oSecond = Corner(oCorner1);
    const GMP::Point3DC oThird = Corner(oCorner2);
    bool bTriangle = false;
    if (SpansArea(oFirst, oSecond, oThird))
    {
        m_poBuilder->AddTriangle(oFirst, oSecond, oThird);
        bTriangle = true;
    }
    // A four-cornered face is two triangles, as the reader tells a fourth corner.
    const DXF::PointC& oFourth = m_poReader->GetData()->m_aPoints[3];
    // The callback carries three corners, so the fourth comes from the reader's data. Corners 0,
    // 1, 2, 3 give the triangles 0-1-2 and 0-2-3; a fourth corner equal to the third spans no area
    // and adds nothing.
    if (!oFourth.IsEmpty() && SpansArea(oFirst, oThird, Corner(oFourth)))
    {
        m_poBuilder->AddTriangle(oFirst, oThird, Corner(oFourth));
        bTriangle = true;
    }
    if (bTriangle)
    {
        // Counts faces, not triangles: a face split in two adds one, and a face without area adds
        // none.
        ++m_ulFaceCount;
    }
    return true;
}

// The checks come at 511, 1023, 1535 faces and so on. True goes together with a reason in nResult,
// which Parse returns in place of the face check.
bool DxfParserC::AfterPair(CNV::ProgressReporterC& oReporter, unsigned long ulDevice, int& nResult)
{
    // The pairs after a face until the next one see its count again: it reports once.
    if ((m_ulFaceCount + 1) % REPORT_EVERY != 0 || m_ulFaceCount == m_ulReportedCount)
    {
        return false;
    }
    m_ulReportedCount = m_ulFaceCount;
    if (!oReporter.Report(m_oFile.Tell()))
    {
        nResult = PR_Cancelled;
        return true;
    }
    if (ABL::AppSystemInfoC::Instance()->GetFreeSpace(ulDevice) < MIN_FREE_SPACE)
    {
        nResult = PR_LowSpace;
        return true;
    }
    return false;
}

int DxfParserC::Parse(const CNV::JobPropertiesC& oProperties, unsigned long ulDevice, CNV::ProgressI* poProgress)
{
    if (m_poDatabase == nullptr || m_oFile.IsOpen())
    {
        UTL_ASSERT_TEXT("m_pDB != 0 && !m_File.IsOpen()");
        return PR_NoFace;
    }
    CNV::ProgressReporterC oReporter(poProgress);
    oReporter.SetTotal(CNV::FileC::GetFileSize(m_strPath.c_str()));
    if (poProgress != nullptr)
    {
        poProgress->SetStatus(STEP_READ);
    }
    oReporter.Report(oReporter.GetTotal() * START_PERCENT / 100);
    m_poReader = std::make_unique<DXF::ReaderC>(this);
    const double dScale = UTL::GetUnitFactor(oProperties.GetLinearUnit());
    m_poReader->SetScaleX(dScale);
    m_poReader->SetScaleY(dScale);
    m_poReader->SetScaleZ(dScale);
    m_poBuilder = std::make_unique<DtmBuilderC>();
    m_poBuilder->SetDatabase(m_poDatabase);
    m_oFile.Open(MODE_Read);
    m_ulFaceCount = 0;
    m_ulReportedCount = 0;
    int nResult = PR_Done;
    m_poReader->Read(m_oFile, [&] { return AfterPair(oReporter, ulDevice, nResult); });
    // Runs after a cancel or low space too, so the file is closed and the last model saved in
    // these cases as well.
    EndRead();
    if (nResult != PR_Done)
    {
        return nResult;
    }
    return m_ulFaceCount >= 1 ? PR_Done : PR_NoFace;
}

void DxfParserC::EndRead()
{
    // Closing comes before Save, which can throw: the file is then no longer open.
    m_oFile.Close();
    m_poReader.reset();
    m_poBuilder->Save();
    m_poBuilder->Clear();
    m_poBuilder.reset();
}
} // namespace DTM
