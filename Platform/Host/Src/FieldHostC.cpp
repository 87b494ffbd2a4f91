#include "FieldHostC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ScreenC.h"
#include "UTL/Report.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <regex>

namespace fs = std::filesystem;

namespace
{
constexpr const char* LOG_FILE = "fieldhost.log";

std::string JsonQuote(const std::string& str)
{
    std::string strOut = "\"";
    for (const char c : str)
    {
        if (c == '"' || c == '\\')
        {
            strOut += '\\';
        }
        strOut += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    return strOut + "\"";
}
} // namespace

FieldHostC::FieldHostC(const HostOptionsS& oOptions) : m_oOptions(oOptions)
{
}

FieldHostC::~FieldHostC()
{
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    UTL::SetReportSink(nullptr);
}

void FieldHostC::Report(const std::string& strLine)
{
    std::fprintf(stderr, "%s\n", strLine.c_str());
    if (m_oLog.is_open())
    {
        m_oLog << strLine << "\n";
        m_oLog.flush();
    }
}

int FieldHostC::Fail(const std::string& strError)
{
    Report("fieldhost: error: " + strError);
    if (m_oOptions.bJson)
    {
        std::cout << "{\"error\":" << JsonQuote(strError) << "}" << std::endl;
    }
    return 1;
}

bool FieldHostC::Prepare()
{
    std::error_code oError;
    fs::create_directories(m_oOptions.strDataFolder, oError);
    if (oError || !ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oOptions.strDataFolder))
    {
        Report("fieldhost: error: cannot create the data folder " + m_oOptions.strDataFolder);
        return false;
    }
    ConfigSetArchiveC::SetSettingsFolder((fs::path(m_oOptions.strDataFolder) / ABL::AppSystemInfoC::SETTINGS_FOLDER).string());
    m_oLog.open(fs::path(m_oOptions.strDataFolder) / LOG_FILE, std::ios::out | std::ios::trunc);
    UTL::SetReportSink([this](const std::string& strLine) { Report(strLine); });
    if (!TextDatabaseC::Instance().LoadFolder(m_oOptions.strTextFolder))
    {
        Report("fieldhost: error: cannot read the texts in " + m_oOptions.strTextFolder);
        return false;
    }
    GUI::ClockC::Instance().SetVirtual(!m_oOptions.strKeyScript.empty());
    for (const long lKind : m_oOptions.vlLockedJobKinds)
    {
        ABL::SystemStateC::Instance()->SetJobLocked(lKind, true);
    }
    for (const long lKind : m_oOptions.vlJobKindsInError)
    {
        ABL::AppSystemInfoC::Instance()->SetJobErrorState(lKind, 1);
    }
    return true;
}

bool FieldHostC::LoadLibraries()
{
    // A library is named, never given as a path: only the build's library folder is used.
    static const std::regex s_oName("[A-Za-z0-9_]+");
    for (const std::string& strName : m_oOptions.vstrLibraries)
    {
        if (!std::regex_match(strName, s_oName))
        {
            Report("fieldhost: error: not a library name: " + strName);
            return false;
        }
        const std::string strPath = (fs::path(m_oOptions.strLibraryFolder) / ("lib" + strName + ".so")).string();
        void* pvLibrary = dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (pvLibrary == nullptr)
        {
            const char* pszError = dlerror();
            Report("fieldhost: error: cannot load " + strPath + ": " + (pszError ? pszError : "unknown"));
            return false;
        }
        m_vpvLibraries.push_back(pvLibrary);
    }
    return true;
}

void FieldHostC::UnloadLibraries()
{
    // Reverse order, so that every library's unload handlers run before those it uses.
    while (!m_vpvLibraries.empty())
    {
        dlclose(m_vpvLibraries.back());
        m_vpvLibraries.pop_back();
    }
}

FieldHostC::StartT FieldHostC::FindStart() const
{
    const std::string strSymbol = "Start" + std::to_string(m_oOptions.lApplicationId);
    for (void* pvLibrary : m_vpvLibraries)
    {
        if (void* pvStart = dlsym(pvLibrary, strSymbol.c_str()))
        {
            return reinterpret_cast<StartT>(pvStart);
        }
    }
    return nullptr;
}

void FieldHostC::ShowScreen(const std::string& strCommand, bool bTaken)
{
    if (m_oOptions.bJson)
    {
        std::cout << "{\"command\":" << JsonQuote(strCommand) << ",\"taken\":" << (bTaken ? "true" : "false")
                  << ",\"screen\":" << GUI::ScreenC::ToJson() << "}" << std::endl;
        return;
    }
    std::cout << "> " << strCommand << (bTaken ? "" : "   (not taken)") << "\n" << GUI::ScreenC::ToText() << std::flush;
}

bool FieldHostC::RunHostCommand(const std::string& strLine)
{
    if (strLine == "DUMP" || strLine == "dump")
    {
        ShowScreen(strLine, true);
        return true;
    }
    std::smatch oMatch;
    static const std::regex s_oWait("(WAIT|wait)\\s+([0-9]{1,9})");
    if (std::regex_match(strLine, oMatch, s_oWait))
    {
        GUI::ClockC::Instance().Advance(std::atoll(oMatch[2].str().c_str()));
        GUI::AppManagerC::Instance().DispatchEvents();
        ShowScreen(strLine, true);
        return true;
    }
    return false;
}

std::optional<GUI::KeyC> FieldHostC::AnswerMessageBox(KeyScriptC& oInput, const GUI::MessageDialogC& oBox)
{
    ShowScreen("(message box)", true);
    while (std::optional<std::string> oLine = oInput.NextCommand())
    {
        if (RunHostCommand(*oLine))
        {
            continue;
        }
        const std::optional<GUI::KeyC> oKey = GUI::KeyC::Parse(*oLine);
        if (!oKey)
        {
            GUI::AppManagerC::Instance().SetFatalError("line " + std::to_string(oInput.GetLineNumber()) +
                                                       ": not a command: " + *oLine);
        }
        return oKey;
    }
    return std::nullopt;
}

bool FieldHostC::RunCommands(KeyScriptC& oInput)
{
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    oManager.SetModalAnswer([this, &oInput](const GUI::MessageDialogC& oBox) { return AnswerMessageBox(oInput, oBox); });
    while (oManager.HasRunningApplication() && oManager.GetFatalError().empty())
    {
        const std::optional<std::string> oLine = oInput.NextCommand();
        if (!oLine)
        {
            oManager.SetFatalError(std::string(oInput.IsInteractive() ? "the input" : "the key script") +
                                   " ended while application " + std::to_string(m_oOptions.lApplicationId) +
                                   " still runs");
            break;
        }
        if (RunHostCommand(*oLine))
        {
            continue;
        }
        const std::optional<GUI::KeyC> oKey = GUI::KeyC::Parse(*oLine);
        if (!oKey)
        {
            oManager.SetFatalError("line " + std::to_string(oInput.GetLineNumber()) + ": not a command: " + *oLine);
            break;
        }
        const bool bTaken = oManager.PressKey(*oKey);
        oManager.DispatchEvents();
        ShowScreen(*oLine, bTaken);
    }
    oManager.SetModalAnswer(nullptr);
    return oManager.GetFatalError().empty();
}

int FieldHostC::Run()
{
    if (!Prepare())
    {
        return 2;
    }
    std::unique_ptr<KeyScriptC> poInput =
        m_oOptions.strKeyScript.empty() ? std::make_unique<KeyScriptC>() : std::make_unique<KeyScriptC>(m_oOptions.strKeyScript);
    if (!poInput->IsOpen())
    {
        return Fail("cannot read the key script " + m_oOptions.strKeyScript);
    }
    if (!LoadLibraries())
    {
        UnloadLibraries();
        return 1;
    }
    const StartT fnStart = FindStart();
    if (fnStart == nullptr)
    {
        UnloadLibraries();
        return Fail("no library exports Start" + std::to_string(m_oOptions.lApplicationId));
    }
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    const int nStartResult = fnStart(0, 0);
    oManager.DispatchEvents();
    ShowScreen("start " + std::to_string(m_oOptions.lApplicationId) + " (result " + std::to_string(nStartResult) + ")", true);
    const bool bCompleted = RunCommands(*poInput);
    const std::optional<long> oExitCode = oManager.GetExitCode(m_oOptions.lApplicationId);
    // Whatever still runs belongs to the libraries and must go before they unload.
    oManager.DeleteApplications();
    UnloadLibraries();
    if (!bCompleted)
    {
        return Fail(oManager.GetFatalError());
    }
    const std::string strExit = oExitCode ? std::to_string(*oExitCode) : std::string("none");
    if (m_oOptions.bJson)
    {
        std::cout << "{\"exit\":" << (oExitCode ? strExit : "null") << ",\"assertions\":" << UTL::GetAssertionCount()
                  << ",\"logs\":" << UTL::GetLogCount() << "}" << std::endl;
    }
    else
    {
        std::cout << "exit code: " << strExit << "   (assertions: " << UTL::GetAssertionCount()
                  << ", log lines: " << UTL::GetLogCount() << ")" << std::endl;
    }
    return 0;
}
