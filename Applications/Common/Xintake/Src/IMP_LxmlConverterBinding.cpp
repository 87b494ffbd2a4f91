/*
 * Makes converters and prepares them for a run into a single target. CreateConverter wraps the
 * library's object in a pointer whose deleter calls Release, and BindConverter sets tolerances,
 * switches, progress sink and title from the import type. ConverterKind decides first whether the
 * type is one of these runs.
 */
#include "IMP_LxmlConverterBinding.h"
#include "IMP_LxmlProgressDialog.h"

#include "Common/StringC.h"

namespace IMP
{
namespace
{
using ConverterI = LandXmlToJbX::ConverterI;
// Same number as LxmlConfigModelC::APPL_TYPE; the two have to change together.
constexpr long IMPORT_TEXTS = 14003;
constexpr unsigned long TOK_DATA_TITLE = 22;
constexpr unsigned long TOK_DESIGN_TITLE = 23;
constexpr unsigned long TOK_DTM_TITLE = 24;
// Rail design is set out to the millimetre; everything else to the centimetre.
constexpr double RAIL_TOLERANCE = 0.001;
constexpr double TOLERANCE = 0.01;

unsigned long TitleToken(int nImportType)
{
    switch (nImportType)
    {
    case IT_DataJob: return TOK_DATA_TITLE;
    case IT_DtmJob: return TOK_DTM_TITLE;
    default: return TOK_DESIGN_TITLE;
    }
}
} // namespace

void ConverterReleaseS::operator()(ConverterI* poConverter) const
{
    if (poConverter != nullptr)
    {
        poConverter->Release();
    }
}

ConverterPtrT CreateConverter() { return ConverterPtrT(CreateLandXmlJobConverter()); }

int ConverterKind(int nImportType)
{
    switch (nImportType)
    {
    case IT_DataJob: return ConverterI::KIND_DataJob;
    case IT_RoadJob: return ConverterI::KIND_RoadJob;
    case IT_RailJob: return ConverterI::KIND_RailJob;
    case IT_TunnelJob: return ConverterI::KIND_TunnelJob;
    case IT_DtmJob: return ConverterI::KIND_DtmJob;
    default: return -1;
    }
}

bool BindConverter(ConverterI& oConverter, int nImportType, LxmlProgressDialogC& oProgress)
{
    const int nKind = ConverterKind(nImportType);
    // Checked before anything is set, so a refused type leaves converter and window untouched.
    // Type 2, rail, goes on with KIND_RailJob, 0.001 for both tolerances and the design title;
    // type 4 has no kind and returns false.
    if (nKind < 0)
    {
        return false;
    }
    const double dTolerance = nImportType == IT_RailJob ? RAIL_TOLERANCE : TOLERANCE;
    oConverter.SetGeometryTolerance(dTolerance);
    oConverter.SetConnectionTolerance(dTolerance);
    oConverter.SetReplaceDesign(true);
    oConverter.SetImportSurfaces(true);
    oConverter.SetProgress(&oProgress, nKind);
    oProgress.SetText(StringC(IMPORT_TEXTS, TitleToken(nImportType)));
    return true;
}
} // namespace IMP
