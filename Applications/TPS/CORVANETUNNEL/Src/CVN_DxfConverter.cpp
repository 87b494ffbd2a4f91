/*
 * Writes the measured profiles of a chainage range into a DXF drawing, laid out as a grid of cells
 * with one profile in each. Convert works on a temporary file beside the output, and RunSteps
 * takes it through header, profiles and closing; a status other than ST_Finished ends the chain,
 * and the output is replaced only after a complete run. WriteProfiles selects one profile after
 * the other in the shared container and hands it to DrawProfile, whose Write methods shift the
 * coordinates to the cell's insertion point. The selection and the comparison with the design
 * section therefore have to be made before anything of a profile is written.
 */
#include "CVN_DxfConverter.h"

#include "ABL/AppSystemInfoC.h"
#include "CVN_DxfConfigModel.h"
#include "CVN_DxfExportCommands.h"
#include "CVN_DxfExportModel.h"
#include "CVN_Layer.h"
#include "CVN_ScanModel.h"
#include "CVN_TunnelAreaCalc.h"
#include "CVN_TunnelCalc.h"
#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "EXP_DxfFile.h"
#include "GUI/DateTime.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"
#include "IO/FileServices.h"
#include "IO_IOException.h"
#include "MAT/Angle.h"
#include "MAT/Inverse.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

namespace CVN
{
namespace
{
constexpr double PI = 3.141592653589793;
constexpr double EXTENT_MIN = 100.0;
constexpr double EXTENT_MAX = 300.0;
constexpr double ENVELOPE_MARGIN = 1.0;
constexpr double CELL_SPACING = 3.0;
constexpr double GRID_STEP = 1.0;
constexpr double TICK_HALF = 0.25;
constexpr double TICK_LABEL = 0.35;
constexpr int CHAINAGE_DECIMALS = 3;
// A delta to the millimetre, and one that rounds to nothing without a sign: 0.000, not -0.000.
constexpr int DELTA_DECIMALS = 3;
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_Chainage = 447;
constexpr unsigned long TOK_DesignJob = 759;
constexpr unsigned long TOK_ProfileArea = 1074;
constexpr unsigned long TOK_Layer = 239;
constexpr unsigned long TOK_OverCut = 1075;
constexpr unsigned long TOK_Time = 388;
constexpr unsigned long TOK_UnderCut = 1076;
constexpr const wchar_t* NO_VALUE = L"----";
// The profiles keep their time in seconds since 1970.
constexpr double SECONDS_PER_DAY = 86400.0;

constexpr unsigned long BLUE = SDI::DisplayAttributesC::MakeColor(0, 0, 255);
constexpr unsigned long GREEN = SDI::DisplayAttributesC::MakeColor(0, 255, 0);
constexpr unsigned long RED = SDI::DisplayAttributesC::MakeColor(255, 0, 0);

// The line types the entities name, each entry after its flag as the groups that follow
// it (description, alignment, dash count, pattern length, dashes).
struct LineTypeS
{
    const char* pszName;
    const char* pszBlock;
};
constexpr LineTypeS s_aLineTypes[] = {
    {"Solid_Line", "0\n  3\nSolid Line\n 72\n65\n 73\n0\n 40\n0.0"},
    {"Dashed_Line", "0\n  3\nDashed Line\n 72\n65\n 73\n2\n 40\n0.75\n 49\n0.50\n 49\n-0.25"},
    {"Dotted_Line", "0\n  3\nDotted Line\n 72\n65\n 73\n2\n 40\n0.25\n 49\n0.00\n 49\n-0.25"},
    {"DashDot_Line", "0\n  3\nDashDot Line\n 72\n65\n 73\n4\n 40\n18.0\n 49\n12.0\n 49\n-3.0\n 49\n0.0\n 49\n-3.0"},
    {"DashDotDot_Line",
     "0\n  3\nDashDotDot Line\n 72\n65\n 73\n6\n 40\n21.0\n 49\n12.0\n 49\n-3.0\n 49\n0.0 \n 49\n-3.0\n 49\n0.0 \n "
     "49\n-3.0"}};

// The z of the insertion point is not carried over; the layout is flat.
GMP::Point3DC Shifted(const GMP::Point3DC& oInsertPt, double dX, double dY)
{
    return GMP::Point3DC(oInsertPt.GetX() + dX, oInsertPt.GetY() + dY);
}

std::wstring Number(const wchar_t* pszFormat, double dValue) { return StringC::Format(pszFormat, dValue).Std(); }

// A label and its value as the information block lines them up.
std::wstring FormatInfoLine(unsigned long ulLabel, const std::wstring& strValue)
{
    StringC strLabel(TEXTS, ulLabel);
    strLabel.Trim(L" \t");
    const std::wstring strHead = strLabel.Std() + L":";
    // Pads the label with its colon to 16 characters: a label of four letters gets 11 blanks. A
    // longer label is not cut, its value just starts further right.
    return StringC::Format(L"%-16ls", strHead.c_str()).Std() + strValue;
}

// An area in the distance unit squared, "----" without one.
std::wstring AreaText(const KRT::ValueC& oArea)
{
    if (!oArea.IsValid())
    {
        return NO_VALUE;
    }
    // The length formatter converts once; an area needs the unit's factor twice.
    return GUI::FormatLength(oArea.GetDbl() * GUI::ConvertDistance(1.0), 0).Std() + L"2";
}

// An unused limit becomes an invalid value and not 0.0, since zero would itself be a limit that
// leaves points out.
KRT::ValueC LimitOf(bool bUsed, double dLimit) { return bUsed ? KRT::ValueC(dLimit) : KRT::ValueC(); }
} // namespace

// What the profiles of one export have in common. PrepareDrawing fills it once per WriteProfiles
// call. Width and height are those of the envelope with its margin, so the cells are all of one
// size. With bReverse set, dBegin is the larger chainage. An invalid oMinHeight or oMinDelta means
// that the limit is not used.
struct DxfConverterC::DrawingS
{
    GMP::RefCountPtrC<ProfilesContainerC> spContainer;
    DxfConfigModelC* poConfig = nullptr;
    CV::ObjectWizardModelC* poWizard = nullptr;
    bool bReverse = false;
    double dBegin = 0.0;
    double dEnd = 0.0;
    KRT::ValueC oMinHeight;
    KRT::ValueC oMinDelta;
    GMP::EnvelopeC oEnvelope;
    double dWidth = 0.0;
    double dHeight = 0.0;
};

DxfConverterC::DxfConverterC(DxfExportModelC* poModel)
    : m_poCancelCommand(std::make_unique<IsConversionCanceledCommandC>()),
      m_poFreeSpaceCommand(std::make_unique<IsFreeSpaceCommandC>(poModel))
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("poModel");
    }
}

DxfConverterC::~DxfConverterC() = default;

DxfExportModelC* DxfConverterC::GetExportModel() const
{
    auto* poModel = dynamic_cast<DxfExportModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poModel");
    }
    return poModel;
}

ScanModelC* DxfConverterC::GetScanModel()
{
    // Null when there is no active setout model or when it is of another kind;
    // GetProfilesContainer turns that into an empty pointer.
    return dynamic_cast<ScanModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

GMP::RefCountPtrC<ProfilesContainerC> DxfConverterC::GetProfilesContainer()
{
    const ScanModelC* poScan = GetScanModel();
    return poScan == nullptr ? GMP::RefCountPtrC<ProfilesContainerC>() : poScan->GetProfilesContainer();
}

void DxfConverterC::ResetExportInfo()
{
    DxfExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->GetDataInfo()->Reset();
}

std::string DxfConverterC::GetTemporaryPath(const std::string& strOutputPath)
{
    const std::filesystem::path oOutput(strOutputPath);
    // The file stays in the output's folder, so creating it also shows whether that folder can be
    // written to: export/a.dxf becomes export/.a.dxf.part.
    return (oOutput.parent_path() / ("." + oOutput.filename().string() + ".part")).string();
}

bool DxfConverterC::HasFreeSpace(unsigned long ulDevice)
{
    const unsigned long long ullFree = ABL::AppSystemInfoC::Instance()->GetFreeSpace(ulDevice);
    // The mask drops the lowest ten bits, so that only whole KiB count: 2047 free bytes are taken
    // as 1024.
    return (ullFree & ~0x3FFULL) >= MIN_FREE_BYTES;
}

void DxfConverterC::RemoveTemporaryFile() const
{
    const DxfExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        return;
    }
    std::error_code oError;
    // With the error code the call does not throw, and a file that is already gone is no error.
    // The result is ignored, as the export's status is settled by then.
    std::filesystem::remove(GetTemporaryPath(poModel->GetOutputPathPlusFileName()), oError);
}

long DxfConverterC::Convert()
{
    // Counters left by an earlier export would otherwise be added to this one's.
    ResetExportInfo();
    const GMP::RefCountPtrC<ProfilesContainerC> spProfileContainer = GetProfilesContainer();
    DxfExportModelC* poModel = GetExportModel();
    if (!spProfileContainer || poModel == nullptr)
    {
        return ST_Missing;
    }
    const std::string strTemporary = GetTemporaryPath(poModel->GetOutputPathPlusFileName());
    // Creating the temporary file comes first, as a test that costs little before the profiles are
    // read. It empties a leftover of the same name, while an existing output stays untouched.
    std::FILE* pCheck = std::fopen(strTemporary.c_str(), "wb");
    if (pCheck == nullptr)
    {
        return ST_CannotCreate;
    }
    // The model holds the handle so that it can be closed from wherever the export ends:
    // WriteHeader closes it on the regular way, CheckStep after a failure.
    poModel->SetCheckFile(pCheck);
    long lStatus = ST_Finished;
    if (!HasFreeSpace(DxfExportModelC::ToPlatformDevice(poModel->GetDevice())))
    {
        lStatus = ST_NoSpace;
    }
    // The store reports a job it cannot read; a drawing without its profiles is no export.
    else if (!spProfileContainer->ReadProfilesFromJbx())
    {
        lStatus = ST_Missing;
    }
    else
    {
        lStatus = RunSteps();
    }
    // Closes the check file for the failures that did not pass through CheckStep in RunSteps, such
    // as no space, unreadable profiles or an exception. After a failed step it finds no handle and
    // does nothing.
    CheckStep(lStatus);
    // After a cancelled or failed run the writer still exists here. It has to go before the
    // temporary file is copied or removed.
    m_poWriter.reset();
    // The drawing takes the output's place only whole and on the disk.
    if (lStatus == ST_Finished &&
        IO::Native::CopyFile(strTemporary, poModel->GetOutputPathPlusFileName(), true) != IO::IO_Ok)
    {
        lStatus = ST_CannotCreate;
    }
    // Reached with every status once the temporary file exists; after a finished export the output
    // is a copy of its own by now.
    RemoveTemporaryFile();
    return lStatus;
}

long DxfConverterC::RunSteps()
{
    const DxfExportModelC* poModel = GetExportModel();
    try
    {
        // The old writer is dropped in a statement of its own: make_unique would otherwise open
        // the same path while the old one still existed.
        m_poWriter.reset();
        m_poWriter = std::make_unique<EXP::DxfFileC>(GetTemporaryPath(poModel->GetOutputPathPlusFileName()).c_str(),
                                                     false, false);
        long lStatus = ST_Finished;
        // The order matters. The extents are needed by the header, the header opens the section
        // that the profiles are written into, and Finish closes the file. The first status other
        // than ST_Finished leaves the rest undone.
        for (long (DxfConverterC::*pfnStep)() : {&DxfConverterC::InitProfileCount, &DxfConverterC::InitExtents,
                                                  &DxfConverterC::WriteHeader, &DxfConverterC::WriteProfiles,
                                                  &DxfConverterC::Finish})
        {
            lStatus = CheckStep((this->*pfnStep)());
            if (lStatus != ST_Finished)
            {
                break;
            }
        }
        return lStatus;
    }
    catch (const IO::IOException& oError)
    {
        // The writer is left as it is; Convert drops it before it removes the temporary file.
        UTL_LOG(UTL::LOG_Error, "DXF export: %s\n", oError.GetMessage().ToUtf8().c_str());
        return ST_CannotCreate;
    }
}

long DxfConverterC::CheckContinue()
{
    // The two commands answer in opposite senses: true means cancelled here, but enough space
    // below. Cancelling is asked first and so wins when both apply.
    if (m_poCancelCommand && m_poCancelCommand->Test())
    {
        return ST_Cancelled;
    }
    if (m_poFreeSpaceCommand && !m_poFreeSpaceCommand->Test())
    {
        return ST_NoSpace;
    }
    return ST_Finished;
}

void DxfConverterC::CloseCheckFile(DxfExportModelC& oModel)
{
    if (oModel.GetCheckFile() != nullptr)
    {
        std::fclose(oModel.GetCheckFile());
        // Clearing the handle keeps a later call from closing the file twice.
        oModel.SetCheckFile(nullptr);
    }
}

long DxfConverterC::CheckStep(long lStatus)
{
    DxfExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return ST_Missing;
    }
    // A finished step leaves the check file alone, since the first steps run while it is still
    // open.
    if (lStatus != ST_Finished)
    {
        CloseCheckFile(*poModel);
    }
    return lStatus;
}

long DxfConverterC::InitProfileCount()
{
    const GMP::RefCountPtrC<ProfilesContainerC> spProfileContainer = GetProfilesContainer();
    DxfExportModelC* poModel = GetExportModel();
    if (!spProfileContainer || poModel == nullptr)
    {
        return ST_Missing;
    }
    // This counts the whole container, including the profiles outside the chainage range, which
    // are never counted as written.
    poModel->GetDataInfo()->SetProfileCount(spProfileContainer->GetProfileCount());
    return ST_Finished;
}

long DxfConverterC::InitExtents()
{
    DxfExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        return ST_Missing;
    }
    // A fixed square from 100 to 300 on both axes. The header is written before the first profile
    // is laid out, so nothing measured goes into it.
    poModel->GetDataInfo()->GetExtents().PutCoords(EXTENT_MIN, EXTENT_MIN, EXTENT_MAX, EXTENT_MAX);
    return ST_Finished;
}

void DxfConverterC::WriteLineTypes()
{
    m_poWriter->BeginTable("LTYPE");
    // The entry count comes from the array, so a new line type needs no change here.
    m_poWriter->WriteInt(70, static_cast<int>(sizeof(s_aLineTypes) / sizeof(s_aLineTypes[0])));
    for (const LineTypeS& oType : s_aLineTypes)
    {
        m_poWriter->WriteString(0, "LTYPE");
        m_poWriter->WriteString(2, oType.pszName);
        m_poWriter->WriteString(70, oType.pszBlock);
    }
    m_poWriter->WriteString(0, "ENDTAB");
}

long DxfConverterC::WriteHeader()
{
    DxfExportModelC* poModel = GetExportModel();
    const DxfConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfig == nullptr || !m_poWriter)
    {
        return ST_Missing;
    }
    // Until now the check handle and the writer both had the temporary file open. The check handle
    // goes before the first group is written.
    CloseCheckFile(*poModel);
    EXP::DxfFileC& oFile = *m_poWriter;
    const GMP::EnvelopeC& oExtents = poModel->GetDataInfo()->GetExtents();
    const double dSize = poConfig->GetDrawingSize();
    // A header variable is its name under group 9, followed by the value under a code of its own,
    // so every helper below writes the name first.
    const auto Variable = [&oFile](const char* pszName) { oFile.WriteString(9, pszName); };
    const auto Text = [&](const char* pszName, int nCode, const char* pszValue) {
        Variable(pszName);
        oFile.WriteString(nCode, pszValue);
    };
    const auto Int = [&](const char* pszName, int nCode, int nValue) {
        Variable(pszName);
        oFile.WriteInt(nCode, nValue);
    };
    const auto Real = [&](const char* pszName, int nCode, double dValue) {
        Variable(pszName);
        oFile.WriteDouble(nCode, dValue);
    };
    const auto Point = [&](const char* pszName, const GMP::Point3DC& oPoint) {
        Variable(pszName);
        oFile.WritePoint(oPoint);
    };
    oFile.WriteString(0, "SECTION");
    oFile.WriteString(2, "HEADER");
    // AC1009 stands for the R12 format, which fits the old style of polylines with VERTEX and
    // SEQEND that BeginPolyline and its companions write.
    Text("$ACADVER", 1, "AC1009");
    // The texts are written in this code page: readers decode them with it.
    Text("$DWGCODEPAGE", 3, "ANSI_1252");
    Point("$EXTMIN", GMP::Point3DC(oExtents.GetXMin(), oExtents.GetYMin(), 0.0));
    Point("$EXTMAX", GMP::Point3DC(oExtents.GetXMax(), oExtents.GetYMax(), 0.0));
    Point("$LIMMIN", GMP::Point3DC(oExtents.GetXMin(), oExtents.GetYMin()));
    Point("$LIMMAX", GMP::Point3DC(oExtents.GetXMax(), oExtents.GetYMax()));
    // The sizes follow the base size. With 0.05 the text size becomes 0.1 and the point size 0.05,
    // and the DashDot pattern of 18.0 is drawn 0.9 long.
    Real("$LTSCALE", 40, dSize);
    Int("$ATTMODE", 70, 1);
    Int("$FILLMODE", 70, 1);
    Real("$TEXTSIZE", 40, 2.0 * dSize);
    Text("$TEXTSTYLE", 7, "STANDARD");
    Text("$CELTYPE", 6, "BYLAYER");
    Int("$PLINEGEN", 70, 1);
    Int("$CECOLOR", 62, 0);
    Int("$LUNITS", 70, 2);
    Int("$LUPREC", 70, 3);
    Int("$AUPREC", 70, 4);
    Real("$ANGBASE", 50, 0.0);
    Int("$ANGDIR", 70, 0);
    Int("$PDMODE", 70, 0);
    Real("$PDSIZE", 40, dSize);
    Int("$PLINEGEN", 70, 1);
    Int("$MEASUREMENT", 70, 1);
    oFile.WriteString(0, "ENDSEC");
    oFile.WriteString(0, "SECTION");
    oFile.WriteString(2, "TABLES");
    WriteLineTypes();
    oFile.WriteString(0, "ENDSEC");
    oFile.WriteString(0, "SECTION");
    oFile.WriteString(2, "BLOCKS");
    oFile.WriteString(0, "ENDSEC");
    oFile.WriteString(0, "SECTION");
    // This section stays open on purpose: WriteProfiles adds its entities here, and the file is
    // completed when Finish closes the writer.
    oFile.WriteString(2, "ENTITIES");
    return ST_Finished;
}

long DxfConverterC::Finish()
{
    if (!m_poWriter)
    {
        return ST_Missing;
    }
    // Closed explicitly and still inside the try block of RunSteps, so that an IOException raised
    // while closing becomes ST_CannotCreate and the drawing is not taken over.
    m_poWriter->Close();
    m_poWriter.reset();
    return ST_Finished;
}

bool DxfConverterC::PrepareDrawing(DrawingS& oDrawing) const
{
    DxfExportModelC* poModel = GetExportModel();
    oDrawing.spContainer = GetProfilesContainer();
    oDrawing.poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    oDrawing.poWizard = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (!oDrawing.spContainer || oDrawing.poConfig == nullptr || oDrawing.poWizard == nullptr)
    {
        return false;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oDrawing.poWizard->GetSelectedLayer(spLayer);
    // Only a tunnel layer can give the envelope of its design sections. No selected layer, or one
    // of another kind, ends the export with ST_Missing.
    const auto* poLayer = dynamic_cast<const TunnelLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        return false;
    }
    const DxfConfigModelC& oConfig = *oDrawing.poConfig;
    oDrawing.oMinHeight = LimitOf(oConfig.IsVertOffsetLimitUsed(), oConfig.GetVertOffsetLimit());
    oDrawing.oMinDelta = LimitOf(oConfig.IsTunnelOffsetLimitUsed(), oConfig.GetTunnelOffsetLimit());
    oDrawing.dBegin = poModel->GetBeginChainage().GetDbl();
    oDrawing.dEnd = poModel->GetEndChainage().GetDbl();
    // The range may be entered backwards: begin 200 and end 100 set bReverse, and the layer is
    // still asked for 100 to 200.
    oDrawing.bReverse = oDrawing.dEnd < oDrawing.dBegin;
    const double dLower = oDrawing.bReverse ? oDrawing.dEnd : oDrawing.dBegin;
    const double dUpper = oDrawing.bReverse ? oDrawing.dBegin : oDrawing.dEnd;
    oDrawing.oEnvelope = oDrawing.spContainer->GetExtent();
    GMP::EnvelopeC oSectionsEnvelop;
    // The cell has to hold the design sections as well as the measured points, so the two extents
    // are joined. If the layer gives no envelope, the measured extent is used alone.
    if (poLayer->GetProfileEnvelope(KRT::ChainageC(dLower), KRT::ChainageC(dUpper), oSectionsEnvelop) == 0 &&
        GMP::GMP_S_OK != oDrawing.oEnvelope.Union(oSectionsEnvelop))
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oEnvelop.Union(oSectionsEnvelop)");
    }
    GMP::EnvelopeC& oEnvelope = oDrawing.oEnvelope;
    const bool bEmpty = oEnvelope.IsEmpty();
    // The margin goes on all four sides: -5 to 5 across and -2 to 6 in height become -6 to 6 and
    // -3 to 7, a cell 12 wide and 10 high. An empty envelope is treated as the point 0, 0 and
    // gives a cell of 2 by 2.
    oEnvelope.PutCoords((bEmpty ? 0.0 : oEnvelope.GetXMin()) - ENVELOPE_MARGIN,
                        (bEmpty ? 0.0 : oEnvelope.GetYMin()) - ENVELOPE_MARGIN,
                        (bEmpty ? 0.0 : oEnvelope.GetXMax()) + ENVELOPE_MARGIN,
                        (bEmpty ? 0.0 : oEnvelope.GetYMax()) + ENVELOPE_MARGIN);
    oDrawing.dWidth = oEnvelope.GetWidth();
    oDrawing.dHeight = oEnvelope.GetHeight();
    return true;
}

bool DxfConverterC::IsInRange(const DrawingS& oDrawing, double dChainage) const
{
    // A profile at the begin counts even if rounding put it just outside: with a begin of 100.000
    // a chainage of 99.9999 is equal to three decimals and gets drawn.
    const bool bAtBegin = UTL::IsEqual(dChainage, oDrawing.dBegin, CHAINAGE_DECIMALS);
    if (oDrawing.bReverse)
    {
        return (dChainage <= oDrawing.dBegin || bAtBegin) && dChainage >= oDrawing.dEnd;
    }
    return (dChainage >= oDrawing.dBegin || bAtBegin) && dChainage <= oDrawing.dEnd;
}

long DxfConverterC::WriteProfiles()
{
    DrawingS oDrawing;
    DxfExportModelC* poModel = GetExportModel();
    if (poModel == nullptr || !m_poWriter || !PrepareDrawing(oDrawing))
    {
        return ST_Missing;
    }
    // Asked once before the loop, so that a cancelled export or a full device ends before the
    // first profile.
    long lStatus = CheckContinue();
    if (lStatus != ST_Finished)
    {
        return lStatus;
    }
    const GMP::RefCountPtrC<ProfilesContainerC>& spProfileContainer = oDrawing.spContainer;
    const unsigned int unCount = spProfileContainer->GetProfileCount();
    // A stored count of zero or less would leave no valid column, so at least one profile is put
    // in a row.
    const long lPerRow = std::max(1L, oDrawing.poConfig->GetProfilesPerRow());
    // Column and row move on only after a profile was drawn; profiles that are passed over leave
    // no empty cells.
    unsigned long ulColumn = 0;
    unsigned long ulRow = 0;
    for (unsigned int n = 0; n < unCount; ++n)
    {
        // A backward range takes the container from its end: of five profiles, n = 0 gives index 4
        // and n = 4 gives index 0.
        const unsigned int nProfileIndex = oDrawing.bReverse ? unCount - 1 - n : n;
        // SelectedProfileChanged and GetSelectedProfile below work on this selection, so it has to
        // be set first.
        if (!spProfileContainer->SetSelectedProfile(nProfileIndex))
        {
            UTL_ASSERT_TEXT("spProfileContainer->SetSelectedProfile(nProfileIndex)");
        }
        const ProfilePtrT spCandidate = spProfileContainer->GetProfile(nProfileIndex);
        // A missing profile is treated like one without a chainage, and both are passed over.
        const KRT::ValueC oChainage = spCandidate ? spCandidate->GetChainage() : KRT::ValueC();
        if (oChainage.IsValid() && IsInRange(oDrawing, oChainage.GetDbl()))
        {
            if (!spProfileContainer->SelectedProfileChanged(false))
            {
                UTL_ASSERT_TEXT("spProfileContainer->SelectedProfileChanged(false)");
            }
            if (const ProfilePtrT spProfileInfo = spProfileContainer->GetSelectedProfile(); spProfileInfo)
            {
                DrawProfile(oDrawing, spProfileInfo, ulColumn, ulRow);
                // With four in a row the fourth profile stands in column 3, and the fifth starts
                // the next row in column 0. With one in a row the condition never holds and each
                // profile gets its own row.
                if (static_cast<long>(ulColumn) < lPerRow - 1)
                {
                    ++ulColumn;
                }
                else
                {
                    ulColumn = 0;
                    ++ulRow;
                }
                poModel->GetDataInfo()->CountProfileWritten();
            }
        }
        // Asked after the profiles outside the range too, so that cancelling also works while many
        // are being passed over. Leaving here gives up the whole drawing, not just the rest.
        lStatus = CheckContinue();
        if (lStatus != ST_Finished)
        {
            return lStatus;
        }
    }
    return ST_Finished;
}

// Draws one profile into its cell. A part that cannot be written is reported by an assertion and
// the others still follow. The grid comes last because its information block shows the area sums
// worked out before it.
void DxfConverterC::DrawProfile(DrawingS& oDrawing, const ProfilePtrT& spProfileInfo, unsigned long ulColumn,
                                unsigned long ulRow)
{
    const DxfConfigModelC& oConfig = *oDrawing.poConfig;
    // Rows grow downwards. With cells of 12 by 10 and a spacing of 3, column 1 in row 1 has its
    // insertion point at 15, -13. This is where the profile's axis and centreline height lie, not
    // a corner of the cell.
    const GMP::Point3DC oInsertPt((oDrawing.dWidth + CELL_SPACING) * static_cast<double>(ulColumn),
                                  -((oDrawing.dHeight + CELL_SPACING) * static_cast<double>(ulRow)));
    const KRT::ValueC oCLineHeight = spProfileInfo->GetCLineHeight();
    // Without a centreline height the design section is drawn by its heights as they are, as if
    // the centreline lay at 0.
    const double oHgtCl = oCLineHeight.IsValid() ? oCLineHeight.GetDbl() : 0.0;
    const SectionPtrT spOriginalCrossSection = oDrawing.spContainer->GetCrossSectionDefined();
    // The complete section stays in use unless the vertical limit is on and the partial section
    // could be made.
    SectionPtrT spWorkingSection = spOriginalCrossSection;
    EXP::DxfAttributesC oAttrib;
    if (oConfig.IsVertOffsetLimitUsed())
    {
        const SectionPtrT spModifiedCrossSection(new CV::CrossSectionC());
        if (TunnelCalcC(KRT::ValueC(0.0))
                .CreatePartialSection(spOriginalCrossSection, KRT::ValueC(oHgtCl), oDrawing.oMinHeight,
                                      spModifiedCrossSection))
        {
            spWorkingSection = spModifiedCrossSection;
            oAttrib.SetLayer(L"SECTION_PARTIAL");
            oAttrib.SetColor(BLUE);
            if (!WriteSection(spModifiedCrossSection, oInsertPt, oHgtCl, oAttrib))
            {
                UTL_ASSERT_TEXT("WriteSection(spModifiedCrossSection, oInsertPt, oHgtCl, oAttrib)");
            }
        }
    }
    // The profile is compared with the working section, so under a vertical limit the partial
    // section is the reference. This has to happen before the points and deltas are written
    // further down.
    spProfileInfo->CompareWithSection(spWorkingSection, KRT::ValueC(0.0));
    if (!oDrawing.spContainer->UpdateCrossSectionMeasured())
    {
        UTL_ASSERT_TEXT("spProfileContainer->UpdateCrossSectionMeasured()");
    }
    // The complete design section is drawn in any case. The partial one has a layer of its own, so
    // the two can be switched separately in the drawing.
    oAttrib.SetLayer(L"SECTION");
    oAttrib.SetColor(BLUE);
    if (!WriteSection(spOriginalCrossSection, oInsertPt, oHgtCl, oAttrib))
    {
        UTL_ASSERT_TEXT("WriteSection(spOriginalCrossSection, oInsertPt, oHgtCl, oAttrib)");
    }
    // Drops the blue of the sections, which the measured profile would otherwise take over.
    oAttrib.Reset();
    oAttrib.SetLayer(L"PROFILE");
    if (!WriteProfile(spProfileInfo, oDrawing, oInsertPt, oAttrib, oConfig.IsMeasProfileClosed()))
    {
        UTL_ASSERT_TEXT("WriteProfile(spProfileInfo, oInsertPt, oAttrib, pCnfModel->IsMeasProfileClosed())");
    }
    if (!WritePoints(spProfileInfo, oDrawing, oInsertPt, oHgtCl))
    {
        UTL_ASSERT_TEXT("WritePoints(spProfileInfo, oInsertPt, oHgtCl)");
    }
    if (!WriteDeltaLines(spProfileInfo, oDrawing, oInsertPt, oHgtCl))
    {
        UTL_ASSERT_TEXT("WriteDeltaLines(spProfileInfo, oInsertPt, oHgtCl)");
    }
    if (!WriteDeltaText(spProfileInfo, oDrawing, oInsertPt, oHgtCl))
    {
        UTL_ASSERT_TEXT("WriteDeltaText(spProfileInfo, oInsertPt, oHgtCl)");
    }
    // They stay invalid when the areas are switched off, and the information block then shows
    // dashes. When they are switched on, even a sum of 0.0 is shown as a value.
    KRT::ValueC oOverCutArea;
    KRT::ValueC oUnderCutArea;
    if (oConfig.IsCutAreasDrawn())
    {
        double dOver = 0.0;
        double dUnder = 0.0;
        std::vector<TunnelAreaC> vecAreas;
        if (TunnelAreaCalcC().CreateAreas(spProfileInfo, spWorkingSection, KRT::ValueC(oHgtCl),
                                          oConfig.IsMeasProfileClosed(), oDrawing.oMinHeight, oDrawing.oMinDelta,
                                          vecAreas))
        {
            // One pass per kind, so that layer and colour are set once for each. Areas of 0.4
            // over, 0.1 under and 0.2 over add up to 0.6 overcut and 0.1 undercut. An area that
            // could not be drawn still counts in its sum.
            for (const bool bUndercut : {false, true})
            {
                oAttrib.SetLayer(bUndercut ? L"UNDERCUT_AREAS" : L"OVERCUT_AREAS");
                oAttrib.SetColor(bUndercut ? RED : GREEN);
                for (size_t nIndex = 0; nIndex < vecAreas.size(); ++nIndex)
                {
                    if (vecAreas[nIndex].IsUndercut() != bUndercut)
                    {
                        continue;
                    }
                    if (!WriteArea(vecAreas[nIndex], oInsertPt, oHgtCl, oAttrib))
                    {
                        UTL_ASSERT_TEXT("WriteArea(vecAreas[nIndex], oInsertPt, oHgtCl, oAttrib)");
                    }
                    (bUndercut ? dUnder : dOver) += vecAreas[nIndex].GetRegionArea();
                }
            }
        }
        oOverCutArea = KRT::ValueC(dOver);
        oUnderCutArea = KRT::ValueC(dUnder);
    }
    GMP::Point3DC oLowerLeftPt;
    GMP::Point3DC oUpperRightPt;
    if (GMP::GMP_S_OK != oDrawing.oEnvelope.GetLowerLeft(oLowerLeftPt))
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oEnvelop.GetLowerLeft(oLowerLeftPt)");
    }
    if (GMP::GMP_S_OK != oDrawing.oEnvelope.GetUpperRight(oUpperRightPt))
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oEnvelop.GetUpperRight(oUpperRightPt)");
    }
    if (!WriteGridInfo(spProfileInfo, oDrawing, oInsertPt, oLowerLeftPt, oUpperRightPt, GRID_STEP, GRID_STEP, oHgtCl,
                       oOverCutArea, oUnderCutArea))
    {
        UTL_ASSERT_TEXT("WriteGridInfo(spProfileInfo, oInsertPt, oLowerLeftPt, oUpperRightPt, 1, 1, oHgtCl, "
                        "oOverCutArea, oUnderCutArea)");
    }
}

void DxfConverterC::BeginPolyline(const EXP::DxfAttributesC& oAttrib, bool bClosed)
{
    m_poWriter->WriteString(0, "POLYLINE");
    // Group 66 announces that vertices follow. The caller has to add them and finish with
    // EndPolyline, or whatever is written next would be read as part of this polyline.
    m_poWriter->WriteInt(66, 1);
    m_poWriter->WriteInt(70, bClosed ? 1 : 0);
    oAttrib.WriteAttributes(m_poWriter.get());
}

void DxfConverterC::WriteVertex(const EXP::DxfAttributesC& oAttrib, const GMP::Point3DC& oPoint, double dBulge,
                                bool bBulge)
{
    m_poWriter->WriteString(0, "VERTEX");
    m_poWriter->WriteWString(8, oAttrib.GetLayer().c_str());
    // The bulge belongs to the stretch from this vertex to the next and is the tangent of a
    // quarter of the arc's angle, so a half circle has 1. Straight stretches go without the group.
    if (bBulge)
    {
        m_poWriter->WriteDouble(42, dBulge);
    }
    m_poWriter->WritePoint(oPoint);
}

void DxfConverterC::EndPolyline() { m_poWriter->WriteString(0, "SEQEND"); }

void DxfConverterC::WriteSegmentVertices(const GMP::PolycurveC& oCurve, const GMP::Point3DC& oInsertPt,
                                         double dHgtCl, const EXP::DxfAttributesC& oAttrib)
{
    const GMP::SegmentC* poLast = nullptr;
    // Each segment gives its start point only, and the end of the last one is added after the
    // loop. Three joined segments make four vertices, with no corner written twice.
    for (size_t i = 0; i < oCurve.GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poSegment = oCurve.GetSegment(i);
        if (poSegment == nullptr)
        {
            continue;
        }
        const GMP::Point3DC oStart = poSegment->GetStartPoint();
        const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poSegment);
        // The curve has real heights while the cell counts from the centreline: a point at 102.5
        // with the centreline at 100.0 is drawn 2.5 above the insertion point.
        WriteVertex(oAttrib, Shifted(oInsertPt, oStart.GetX(), oStart.GetY() - dHgtCl),
                    poArc != nullptr ? EXP::DxfArcC(*poArc).GetBulge() : 0.0, poArc != nullptr);
        poLast = poSegment;
    }
    if (poLast != nullptr)
    {
        const GMP::Point3DC oEnd = poLast->GetEndPoint();
        WriteVertex(oAttrib, Shifted(oInsertPt, oEnd.GetX(), oEnd.GetY() - dHgtCl));
    }
}

bool DxfConverterC::WriteSection(const SectionPtrT& spSection, const GMP::Point3DC& oInsertPt, double dHgtCl,
                                 const EXP::DxfAttributesC& oAttrib)
{
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve =
        spSection ? TunnelCalcC::GetProfileCurve(*spSection) : GMP::RefCountPtrC<GMP::PolycurveC>();
    // Tested before BeginPolyline, so that a missing or empty section leaves no polyline without
    // vertices behind.
    if (!spCurve || spCurve->GetSegmentCount() == 0)
    {
        return false;
    }
    BeginPolyline(oAttrib, false);
    WriteSegmentVertices(*spCurve, oInsertPt, dHgtCl, oAttrib);
    EndPolyline();
    return true;
}

bool DxfConverterC::WriteProfile(const ProfilePtrT& spProfile, const DrawingS& oDrawing,
                                 const GMP::Point3DC& oInsertPt, const EXP::DxfAttributesC& oAttrib, bool bClosed)
{
    if (!spProfile || spProfile->GetPointCount() == 0 || oDrawing.poConfig == nullptr)
    {
        return false;
    }
    // The closed flag stays off even for a closed profile; the closing line comes from repeating
    // the first vertex at the end.
    BeginPolyline(oAttrib, false);
    GMP::Point3DC oFirst;
    bool bFirst = true;
    for (unsigned int i = 0; i < spProfile->GetPointCount(); ++i)
    {
        const auto spPoint = spProfile->GetFilteredPoint(i, oDrawing.oMinHeight, oDrawing.oMinDelta);
        GMP::Point3DC oCoords;
        if (!spPoint || !spPoint->GetMeasuredProfilePoint(oCoords, false, spProfile->GetCLineHeight()))
        {
            // A point left out by a limit makes no gap in the line: without the third point, the
            // second is joined straight to the fourth.
            continue;
        }
        const GMP::Point3DC oVertex = Shifted(oInsertPt, oCoords.GetX(), oCoords.GetY());
        WriteVertex(oAttrib, oVertex);
        // Keeps the first vertex really written, which is not point 0 when that one was left out.
        if (bFirst)
        {
            oFirst = oVertex;
            bFirst = false;
        }
    }
    if (bClosed && !bFirst)
    {
        WriteVertex(oAttrib, oFirst);
    }
    EndPolyline();
    return true;
}

bool DxfConverterC::WritePoints(const ProfilePtrT& spProfile, const DrawingS& oDrawing,
                                const GMP::Point3DC& oInsertPt, double dHgtCl)
{
    DxfExportModelC* poModel = GetExportModel();
    if (!spProfile || oDrawing.poConfig == nullptr || poModel == nullptr)
    {
        return false;
    }
    EXP::DxfAttributesC oAttrib;
    oAttrib.SetLayer(L"POINTS");
    DxfExportDataInfoC& oInfo = *poModel->GetDataInfo();
    for (unsigned int i = 0; i < spProfile->GetPointCount(); ++i)
    {
        const auto spPoint = spProfile->GetFilteredPoint(i, oDrawing.oMinHeight, oDrawing.oMinDelta);
        GMP::Point3DC oCoords;
        if (!spPoint || !spPoint->GetMeasuredProfilePoint(oCoords, false, KRT::ValueC(dHgtCl)))
        {
            // Covers points beyond a limit as well as those without coordinates. The other methods
            // go through the same points without counting, so that each point enters the totals
            // once per profile drawn.
            oInfo.CountPointLeftOut();
            continue;
        }
        EXP::DxfPointC(Shifted(oInsertPt, oCoords.GetX(), oCoords.GetY()), oAttrib).Write(m_poWriter.get());
        oInfo.CountPointWritten();
    }
    return true;
}

bool DxfConverterC::WriteDeltaLines(const ProfilePtrT& spProfile, const DrawingS& oDrawing,
                                    const GMP::Point3DC& oInsertPt, double dHgtCl)
{
    if (!spProfile)
    {
        return false;
    }
    EXP::DxfAttributesC oAttrib;
    oAttrib.SetLayer(L"DELTAS");
    for (unsigned int i = 0; i < spProfile->GetPointCount(); ++i)
    {
        const auto spPoint = spProfile->GetFilteredPoint(i, oDrawing.oMinHeight, oDrawing.oMinDelta);
        GMP::Point3DC oMeasured;
        GMP::Point3DC oDesign;
        // A line needs a valid delta and both of its ends; a point lacking one of these gets none
        // but may still be drawn by WritePoints.
        if (!spPoint || !spPoint->m_oDeltaTunnelSurf.IsValid() ||
            !spPoint->GetMeasuredProfilePoint(oMeasured, false, KRT::ValueC(dHgtCl)) ||
            !spPoint->GetSectionProfilePoint(oDesign, false, KRT::ValueC(dHgtCl)))
        {
            continue;
        }
        // The same colours as the areas: green from zero upwards, red below.
        oAttrib.SetColor(spPoint->m_oDeltaTunnelSurf.GetDbl() >= 0.0 ? GREEN : RED);
        EXP::DxfLineC(Shifted(oInsertPt, oMeasured.GetX(), oMeasured.GetY()),
                      Shifted(oInsertPt, oDesign.GetX(), oDesign.GetY()), oAttrib)
            .Write(m_poWriter.get());
    }
    return true;
}

bool DxfConverterC::WriteDeltaText(const ProfilePtrT& spProfile, const DrawingS& oDrawing,
                                   const GMP::Point3DC& oInsertPt, double dHgtCl)
{
    if (!spProfile || oDrawing.poConfig == nullptr)
    {
        return false;
    }
    const double dSize = oDrawing.poConfig->GetDrawingSize();
    EXP::DxfAttributesC oAttrib;
    oAttrib.SetLayer(L"DELTAS_TEXT");
    for (unsigned int i = 0; i < spProfile->GetPointCount(); ++i)
    {
        const auto spPoint = spProfile->GetFilteredPoint(i, oDrawing.oMinHeight, oDrawing.oMinDelta);
        GMP::Point3DC oMeasured;
        GMP::Point3DC oDesign;
        // Unlike the lines, the text also needs the offset, since its sign decides on which side
        // of the point the text goes.
        if (!spPoint || !spPoint->m_oDeltaTunnelSurf.IsValid() || !spPoint->m_oOffset.IsValid() ||
            !spPoint->GetMeasuredProfilePoint(oMeasured, false, KRT::ValueC(dHgtCl)) ||
            !spPoint->GetSectionProfilePoint(oDesign, false, KRT::ValueC(dHgtCl)))
        {
            continue;
        }
        // Both points are moved into the cell by the same amount, which leaves the distance and
        // direction between them unchanged.
        const GMP::Point2DC oM(oMeasured.GetX() + oInsertPt.GetX(), oMeasured.GetY() + oInsertPt.GetY());
        const GMP::Point2DC oD(oDesign.GetX() + oInsertPt.GetX(), oDesign.GetY() + oInsertPt.GetY());
        double dDistance = 0.0;
        double dDirection = 0.0;
        // A point on its design point has no direction for its text: it gets none, the
        // other points keep theirs.
        if (!MAT::ComputeInverse(oD, oM, dDistance, dDirection) || GMP::IsUndefined(dDirection))
        {
            continue;
        }
        const double o = spPoint->m_oOffset.GetDbl();
        const double t = spPoint->m_oDeltaTunnelSurf.GetDbl();
        int nAlignment = EXP::DxfTextC::HA_Right;
        // The direction runs from the design point to the measured one. When offset and delta have
        // the same sign it is turned by half a circle, and the text is aligned left to match.
        if ((o < 0.0 && t < 0.0) || (o > 0.0 && t > 0.0))
        {
            dDirection = MAT::AdjustAngle(dDirection + PI);
            nAlignment = EXP::DxfTextC::HA_Left;
        }
        const double dShift = ((o > 0.0 && t < 0.0) || (o < 0.0 && t > 0.0)) ? -dSize : dSize;
        // Where the signs differ, the direction was not turned and the shift is negative instead,
        // so either way the text moves from the measured point towards the design point. With a
        // size of 0.05, a measured 3.0 against a design of 2.9 on the right puts it at 2.95, and
        // so does 2.9 against 3.0.
        const GMP::Point2DC oAt = MAT::ComputePolar(oM, dDirection, dShift);
        // The delta is converted to the drawing's length unit before rounding, and the angle goes
        // out in degrees, as DXF expects for text.
        EXP::DxfTextC(GMP::Point3DC(oAt.GetX(), oAt.GetY()), oAttrib,
                      GUI::FormatFixed(m_poWriter->ConvertLength(t), DELTA_DECIMALS).Std(), nAlignment,
                      EXP::DxfTextC::VA_Middle, dSize,
                      MAT::ConvertAngle(dDirection, MAT::AU_Radian, MAT::AU_Degree))
            .Write(m_poWriter.get());
    }
    return true;
}

bool DxfConverterC::WriteArea(const TunnelAreaC& oArea, const GMP::Point3DC& oInsertPt, double dHgtCl,
                              const EXP::DxfAttributesC& oAttrib)
{
    if (oArea.GetSegmentCount() == 0)
    {
        return false;
    }
    // Here the closed flag is set, unlike for sections and profiles, as an area is always a closed
    // outline.
    BeginPolyline(oAttrib, true);
    WriteSegmentVertices(oArea, oInsertPt, dHgtCl, oAttrib);
    EndPolyline();
    return true;
}

void DxfConverterC::WriteRectangle(double dX1, double dX2, double dY1, double dY2, const EXP::DxfAttributesC& oAttrib)
{
    BeginPolyline(oAttrib, true);
    // The corners go round the rectangle and the closed flag adds the fourth side. In another
    // order the sides would cross.
    WriteVertex(oAttrib, GMP::Point3DC(dX1, dY1));
    WriteVertex(oAttrib, GMP::Point3DC(dX1, dY2));
    WriteVertex(oAttrib, GMP::Point3DC(dX2, dY2));
    WriteVertex(oAttrib, GMP::Point3DC(dX2, dY1));
    EndPolyline();
}

bool DxfConverterC::WriteGridInfo(const ProfilePtrT& spProfile, const DrawingS& oDrawing,
                                  const GMP::Point3DC& oInsertPt, const GMP::Point3DC& oLowerLeftPt,
                                  const GMP::Point3DC& oUpperRightPt, double dDx, double dDy, double dHgtCl,
                                  const KRT::ValueC& oOverCutArea, const KRT::ValueC& oUnderCutArea)
{
    if (!spProfile || GetExportModel() == nullptr || oDrawing.poConfig == nullptr || oDrawing.poWizard == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The frame is the common envelope moved into the cell: -6 to 6 and -3 to 7 at the insertion
    // point 15, -13 give 9 to 21 across and -16 to -6 in height.
    const double L = oLowerLeftPt.GetX() + oInsertPt.GetX();
    const double R = oUpperRightPt.GetX() + oInsertPt.GetX();
    const double B = oLowerLeftPt.GetY() + oInsertPt.GetY();
    const double T = oUpperRightPt.GetY() + oInsertPt.GetY();
    // The box for the texts is a seventh of the frame's height: a frame 10 high gives h = 1.43 and
    // ts = 0.143, and tick labels about 0.047 high. WriteInfoBlock works out the same text height
    // from h.
    const double h = std::fabs((T - B) * 2.0 / 14.0);
    const double ts = std::fabs(h * 0.2 / 2.0);
    EXP::DxfAttributesC oAttrib;
    oAttrib.SetLayer(L"GRID");
    const double dIx = oInsertPt.GetX();
    const double dIy = oInsertPt.GetY();
    // Heights in a cell count from the centreline, so this line through the insertion point marks
    // the centreline height.
    EXP::DxfLineC(GMP::Point3DC(L, dIy), GMP::Point3DC(R, dIy), oAttrib).Write(m_poWriter.get());
    if (oDrawing.poConfig->IsVertOffsetLimitUsed())
    {
        const double dLimit = oDrawing.poConfig->GetVertOffsetLimit();
        oAttrib.SetLineStyle(1);
        EXP::DxfLineC(GMP::Point3DC(L, dIy + dLimit), GMP::Point3DC(R, dIy + dLimit), oAttrib).Write(m_poWriter.get());
        // The same attributes serve the axis and the frames below, which would otherwise take over
        // the limit's line style.
        oAttrib.SetLineStyle(0);
    }
    // The vertical axis is drawn only when it lies inside the frame, which it need not when the
    // whole envelope is on one side of it.
    if (L < dIx && dIx < R)
    {
        EXP::DxfLineC(GMP::Point3DC(dIx, B), GMP::Point3DC(dIx, T), oAttrib).Write(m_poWriter.get());
    }
    WriteRectangle(L, R, B, T, oAttrib);
    // This box stands on top of the frame and uses part of the spacing to the row above, 1.43 of
    // the 3.0 for a frame 10 high.
    WriteRectangle(L, R, T, T + h, oAttrib);
    WriteInfoBlock(spProfile, oDrawing, L, R, T, h, oOverCutArea, oUnderCutArea);
    WriteTicks(oInsertPt, L, R, B, T, dDx, dDy, dHgtCl, ts * 0.33);
    return true;
}

void DxfConverterC::WriteInfoBlock(const ProfilePtrT& spProfile, const DrawingS& oDrawing, double dLeft,
                                   double dRight, double dTop, double dBoxHeight, const KRT::ValueC& oOverCutArea,
                                   const KRT::ValueC& oUnderCutArea)
{
    const double m = 0.16 * dBoxHeight;
    const double dTextHeight = std::fabs(dBoxHeight * 0.2 / 2.0) * 0.33;
    const double dColumnA = dLeft + m;
    const double dColumnB = dLeft + (dRight - dLeft) * 0.5 + m;
    const double dRow1 = dTop + dBoxHeight - m;
    // Four rows, a quarter of the box apart. In a box 1.43 high the first baseline lies 0.23 below
    // its top and the fourth 0.13 above its bottom, so a fifth row would fall into the frame.
    const auto Row = [&](int nRow) { return dRow1 - 0.25 * dBoxHeight * static_cast<double>(nRow - 1); };

    const KRT::ValueC oChainage = spProfile->GetChainage();
    double dProfileArea = 0.0;
    // Computed under the same two limits as the drawn points. If it fails, the value stays invalid
    // and dashes are shown.
    const KRT::ValueC oArea =
        TunnelAreaCalcC::ComputeProfileArea(spProfile, oDrawing.oMinHeight, oDrawing.oMinDelta, dProfileArea)
            ? KRT::ValueC(dProfileArea)
            : KRT::ValueC();
    StringC strLayerName;
    if (!oDrawing.poWizard->GetLayerName(strLayerName, oDrawing.poWizard->GetSelectedLayerIndex()))
    {
        UTL_ASSERT_TEXT("poObjWizModel->GetLayerName(strLayerName, poObjWizModel->GetSelectedLayerIndex())");
    }
    // Position, label and value of each entry; the right column is free in row 4. The profile's
    // seconds are turned into days for the date formatter, so 129600 seconds become 1.5.
    const struct
    {
        double dX;
        int nRow;
        unsigned long ulLabel;
        std::wstring strValue;
    } aLines[] = {
        {dColumnA, 1, TOK_Chainage,
         oChainage.IsValid() ? GUI::FormatChainage(oChainage.GetDbl(), 1).Std() : std::wstring(NO_VALUE)},
        {dColumnB, 1, TOK_DesignJob, DxfExportModelC::GetDesignJobInfo().GetName().Std()},
        {dColumnA, 2, TOK_ProfileArea, AreaText(oArea)},
        {dColumnB, 2, TOK_Layer, strLayerName.Std()},
        {dColumnA, 3, TOK_OverCut, AreaText(oOverCutArea)},
        {dColumnB, 3, TOK_Time, GUI::FormatDateTime(spProfile->GetDateTime() / SECONDS_PER_DAY, 0).Std()},
        {dColumnA, 4, TOK_UnderCut, AreaText(oUnderCutArea)}};
    EXP::DxfAttributesC oAttrib;
    oAttrib.SetLayer(L"GRID");
    for (const auto& oLine : aLines)
    {
        EXP::DxfTextC(GMP::Point3DC(oLine.dX, Row(oLine.nRow)), oAttrib, FormatInfoLine(oLine.ulLabel, oLine.strValue),
                      EXP::DxfTextC::HA_Left, EXP::DxfTextC::VA_Baseline, dTextHeight, 0.0)
            .Write(m_poWriter.get());
    }
}

void DxfConverterC::WriteTicks(const GMP::Point3DC& oInsertPt, double dLeft, double dRight, double dBottom,
                               double dTop, double dDx, double dDy, double dHgtCl, double dTextHeight)
{
    // With a step of zero or less the loops below would never reach the edge of the frame and so
    // never end.
    if (dDx <= 0.0 || dDy <= 0.0)
    {
        return;
    }
    EXP::DxfAttributesC oAttrib;
    oAttrib.SetLayer(L"GRID");
    const double dIx = oInsertPt.GetX();
    const double dIy = oInsertPt.GetY();
    // Labels give the distance from the axis in the drawing's length unit without decimals. The
    // ticks keep their spacing, so in feet the first one, at 3.28, reads 3.
    const auto Label = [this](double dDistance) { return Number(L"%0.0lf", m_poWriter->ConvertLength(dDistance)); };
    // Across: both runs start on the axis, so that it gets two ticks; the edges get none.
    for (const double dSign : {1.0, -1.0})
    {
        for (int k = 0;; ++k)
        {
            const double x = dIx + dSign * dDx * static_cast<double>(k);
            // The way out of the loop. With the axis at 15 and the right edge at 21 the ticks
            // stand at 15 to 20, and 21 itself gets none.
            if (dSign > 0.0 ? x >= dRight : x <= dLeft)
            {
                break;
            }
            // Needed besides the way out above: when the axis lies outside the frame, the run
            // towards it starts outside and draws nothing until it gets in.
            if (dLeft < x && x < dRight)
            {
                EXP::DxfLineC(GMP::Point3DC(x, dBottom - TICK_HALF), GMP::Point3DC(x, dBottom + TICK_HALF), oAttrib)
                    .Write(m_poWriter.get());
                EXP::DxfTextC(GMP::Point3DC(x, dBottom - TICK_LABEL), oAttrib, Label(x - dIx), EXP::DxfTextC::HA_Center,
                              EXP::DxfTextC::VA_Top, dTextHeight, 0.0)
                    .Write(m_poWriter.get());
            }
        }
    }
    // Upwards and downwards likewise; the upward tick on the axis names the centreline height.
    for (const double dSign : {1.0, -1.0})
    {
        for (int k = 0;; ++k)
        {
            const double y = dIy + dSign * dDy * static_cast<double>(k);
            // The same way out as across: from -13 up to a top edge of -6 the ticks stand at -13
            // to -7.
            if (dSign > 0.0 ? y >= dTop : y <= dBottom)
            {
                break;
            }
            if (dBottom < y && y < dTop)
            {
                EXP::DxfLineC(GMP::Point3DC(dLeft - TICK_HALF, y), GMP::Point3DC(dLeft + TICK_HALF, y), oAttrib)
                    .Write(m_poWriter.get());
                // In metres, a centreline height of 312.45 makes the label 312.450 + 0, and the
                // ticks next to it read 1 and -1, so real heights follow by adding.
                const std::wstring strText = (dSign > 0.0 && k == 0)
                                                 ? Number(L"%0.3lf", m_poWriter->ConvertLength(dHgtCl)) + L" + 0"
                                                 : Label(y - dIy);
                EXP::DxfTextC(GMP::Point3DC(dLeft - TICK_LABEL, y), oAttrib, strText, EXP::DxfTextC::HA_Right,
                              EXP::DxfTextC::VA_Middle, dTextHeight, 0.0)
                    .Write(m_poWriter.get());
            }
        }
    }
}
} // namespace CVN
