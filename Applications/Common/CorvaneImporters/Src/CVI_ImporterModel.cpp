/*
 * Holds the state of one import: the job properties, the layers, the design's alignments and,
 * behind a handler, the importer's settings. The methods that need those settings go through
 * GetConfigModel and handle a null result. ResetForParse empties the layers and presets the job
 * properties from the settings. PrepareConversion later turns the choices made in the layers into
 * selected flags on the alignments and then renames lines that a layer's list could not carry.
 */
#include "CVI_ImporterModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"
#include "IO_Path.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

#include <algorithm>
#include <string>

namespace CVI
{
namespace
{
constexpr const wchar_t* TEMP_FILE = L"CVI_temp.xml";
constexpr const wchar_t* LOG_FILE = L"CVI.txt";
constexpr const wchar_t* CONVERTER_LOG_FILE = L"LandXml2Jbx.log";

// Both log paths are built here, so the logs follow the temporary file into whatever folder the
// sensor gives.
StringC BesideTempFile(const wchar_t* pszName)
{
    return IO::Path::Combine(IO::Path::GetDirectoryName(ImporterModelC::GetTempFile()), StringC(pszName));
}

void SetAllActive(CNV::AlignmentVector& vecAlignments, bool bActive)
{
    for (const CNV::AlignmentRef& spAlignment : vecAlignments)
    {
        spAlignment->SetSelected(bActive);
    }
}

void SetRoleActive(const CNV::AlignmentRef& spRole)
{
    if (spRole)
    {
        spRole->SetSelected(true);
    }
}
} // namespace

// GetConfigModel casts back to the class set here; a handler holding a model of another class
// would make it return null.
ImporterModelC::ImporterModelC() { m_oCfgModelHandler.SetModel(new ImporterConfigModelC()); }

ImporterModelC::~ImporterModelC() { LayerCollection.clear(); }

ImporterConfigModelC* ImporterModelC::GetConfigModel() const
{
    return dynamic_cast<ImporterConfigModelC*>(m_oCfgModelHandler.GetModel());
}

bool ImporterModelC::LoadCfgSetData()
{
    ImporterConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("GetConfigModel()");
        return false;
    }
    return poConfig->LoadCfgSetData();
}

bool ImporterModelC::StoreCfgSetData() const
{
    const ImporterConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("GetConfigModel()");
        return false;
    }
    return poConfig->StoreCfgSetData();
}

// Cuts the result to JOB_NAME_LENGTH characters at most; the name in the job properties stays
// whole.
StringC ImporterModelC::GetJobName() const { return m_oJobProperties.GetName().Mid(0, JOB_NAME_LENGTH); }

StringC ImporterModelC::GetAppVersion() const
{
    ABL::AppVersionS oVersion;
    if (!ABL::AppConfigModelC::ReadAppVersion(ImporterConfigModelC::APPL_TYPE, oVersion))
    {
        UTL_ASSERT_TEXT("ABL::AppConfigModelC::ReadAppVersion(ODM::DbApplicationC::AT_MX_Road_Importer, oVersion)");
    }
    return oVersion.FormatCreator();
}

// Without a work folder from the sensor the result names no file, so a caller must be ready for
// that. It is static, since the log paths are derived from it without a model object.
StringC ImporterModelC::GetTempFile()
{
    StringC strFolder;
    if (!CPI::SensorC::GetInstance()->GetPath(ABL::AppSystemInfoC::eLocalMemory, CPI::ftImporterWork, strFolder))
    {
        return StringC();
    }
    return IO::Path::Combine(strFolder, StringC(TEMP_FILE));
}

StringC ImporterModelC::GetLogFile() { return BesideTempFile(LOG_FILE); }

StringC ImporterModelC::GetConverterLogFile() { return BesideTempFile(CONVERTER_LOG_FILE); }

short ImporterModelC::GetJobType() const
{
    const ImporterConfigModelC* poConfig = GetConfigModel();
    // Missing settings give 0 here without an assertion, unlike the load and store methods.
    return poConfig != nullptr ? poConfig->GetJobType() : 0;
}

void ImporterModelC::ResetForParse()
{
    LayerCollection.clear();
    m_oJobProperties.SetDescription(StringC());
    m_oJobProperties.SetAuthor(StringC());
    m_oJobProperties.SetName(StringC());
    const ImporterConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("GetConfigModel()");
        return;
    }
    m_oJobProperties.SetJobType(poConfig->GetJobType());
    // Genio, DXF and Carlson each bring a unit from their own setting, and Wayform is fixed to
    // metres. For LandXML and Terramodel the unit keeps the value it had before the call.
    switch (poConfig->GetImporterType())
    {
    case ImporterConfigModelC::IT_Genio: m_oJobProperties.SetLinearUnit(poConfig->m_nGenioUnit); break;
    case ImporterConfigModelC::IT_Dxf: m_oJobProperties.SetLinearUnit(poConfig->m_oDxfCfg.m_nUnit); break;
    case ImporterConfigModelC::IT_LandXml:
    case ImporterConfigModelC::IT_Terramodel: break;
    case ImporterConfigModelC::IT_Carlson: m_oJobProperties.SetLinearUnit(poConfig->m_nCarlsonUnit); break;
    case ImporterConfigModelC::IT_Wayform: m_oJobProperties.SetLinearUnit(CNV::UD_Meter); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void ImporterModelC::ClearCollections()
{
    LayerCollection.clear();
    AlignmentCollection.clear();
}

bool ImporterModelC::IsCrossSectionImport() const
{
    // The first layer speaks for the whole import. The test for an empty list must stay before
    // front(), which needs an element.
    return GetJobType() == ImporterConfigModelC::JT_Road && !LayerCollection.empty() &&
           LayerCollection.front().IsCrossSectionLayer();
}

void ImporterModelC::PrepareRailConversion()
{
    if (LayerCollection.empty())
    {
        UTL_ASSERT_TEXT("LayerCollection.size() > 0");
    }
    // Every flag is cleared once, before the loop over the layers. Clearing inside the loop would
    // drop lines that an earlier layer had just marked.
    SetAllActive(AlignmentCollection, false);
    for (const CNV::LayerElmC& oLayer : LayerCollection)
    {
        if (oLayer.IsSelected())
        {
            SetRoleActive(oLayer.GetCenterline());
            SetRoleActive(oLayer.GetChainageCenterline());
            SetRoleActive(oLayer.GetLeftRail());
            SetRoleActive(oLayer.GetRightRail());
        }
    }
}

void ImporterModelC::PrepareRoadConversion()
{
    if (LayerCollection.empty())
    {
        return;
    }
    // An alignment is selected when at least one selected layer has it active, and is otherwise
    // set to false explicitly. If layer A is selected without the line and layer B is selected
    // with it, the line is converted; if B is not selected, it is not.
    for (const CNV::AlignmentRef& spAlignment : AlignmentCollection)
    {
        bool bActive = false;
        for (const CNV::LayerElmC& oLayer : LayerCollection)
        {
            if (oLayer.IsSelected() && oLayer.IsAlignmentActive(spAlignment))
            {
                bActive = true;
                break;
            }
        }
        spAlignment->SetSelected(bActive);
    }
}

// Rail jobs select by role and road jobs by the layers' active lines, while a cross-section import
// selects the first alignment, the only one expected. For another job type the flags stay as they
// are. The renaming runs in each case.
void ImporterModelC::PrepareConversion()
{
    if (AlignmentCollection.empty())
    {
        UTL_ASSERT_TEXT("AlignmentCollection.size() > 0");
    }
    const short nJobType = GetJobType();
    if (nJobType == ImporterConfigModelC::JT_Rail)
    {
        PrepareRailConversion();
    }
    else if (nJobType == ImporterConfigModelC::JT_Road && !IsCrossSectionImport())
    {
        PrepareRoadConversion();
    }
    else if (nJobType == ImporterConfigModelC::JT_Road)
    {
        if (AlignmentCollection.size() != 1)
        {
            UTL_ASSERT_TEXT("AlignmentCollection.size() == 1");
        }
        if (!AlignmentCollection.empty())
        {
            AlignmentCollection.front()->SetSelected(true);
        }
    }
    RenameUnlistableLines();
}

// A layer lists its lines by name apart by commas, each name taken without the blanks around
// it, so a name with a comma or with blanks at an end would become names the job does not
// hold, and the job would refuse the whole design. Such a line loses the blanks and takes a
// semicolon for each comma (and a number when that name is taken); the log names it.
void ImporterModelC::RenameUnlistableLines()
{
    m_vecRenamedLines.clear();
    // The comparison is exact, case included, and covers the whole design, selected or not. Names
    // given earlier in the same run count too, because SetName has already changed them.
    const auto fnTaken = [this](const std::wstring& strName) {
        return std::any_of(AlignmentCollection.begin(), AlignmentCollection.end(),
                           [&strName](const CNV::AlignmentRef& spOther) { return strName == spOther->GetName().GetWStr(); });
    };
    constexpr const wchar_t* BLANKS = L" \t\r\n";
    for (const CNV::AlignmentRef& spAlignment : AlignmentCollection)
    {
        const StringC strOld = spAlignment->GetName();
        StringC strTrimmed = strOld;
        strTrimmed.Trim(BLANKS);
        // A name of blanks alone would become empty, so it is left as it is.
        if (strTrimmed.IsEmpty())
        {
            continue;
        }
        std::wstring strNew = strTrimmed.GetWStr();
        std::replace(strNew.begin(), strNew.end(), L',', L';');
        if (strNew == strOld.GetWStr())
        {
            continue;
        }
        const std::wstring strBase = strNew;
        // The line's own old name cannot match, since it holds a comma or outer blanks and the new
        // one does not. Example: " A,B " becomes "A;B"; if that is taken, "A;B_2" is tried, then
        // "A;B_3".
        for (int n = 2; fnTaken(strNew); ++n)
        {
            strNew = strBase + L"_" + std::to_wstring(n);
        }
        spAlignment->SetName(StringC(strNew.c_str()));
        m_vecRenamedLines.push_back(strOld + StringC(L" -> ") + spAlignment->GetName());
        UTL::Log::Instance().Warning(StringC(L"the line \"") + strOld + StringC(L"\" is imported as \"") +
                                     spAlignment->GetName() +
                                     StringC(L"\": a layer's list of lines takes no comma and no blanks at a name's ends"));
    }
}
} // namespace CVI
