// The template list through the host on a job whose template another program wrote: the
// JSON screens of a walk (rows, keys, titles, messages), the job's attachments read with
// SQLite afterwards, and a second run that lists both templates.
#include "XsJobFixture.h"
#include "../../Platform/Host/HostJson.h"


namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

// Runs the host program on the fixture's job with a file of key presses and checks the screens it
// prints as JSON. Walk starts the process and returns the screens in order; Rows, Keys and Box
// reduce a screen to short values that can be compared. The test and the host use the same job in
// turn, so the test closes its database before each walk and opens it again to look at the
// attachments.
class TemplatesHostTest : public XsJobFixture
{
protected:
    // The host's output goes to "out" and its messages to "err" in the fixture's directory, and a
    // second walk overwrites both. The exit code is checked with EXPECT because ASSERT cannot be
    // used in a function that returns a value; after a failure the output is still read, so
    // callers check for an empty result before they index it.
    std::vector<Tree> Walk(const char* pszKeys)
    {
        const fs::path oKeys = fs::path(FIELD_SOURCE_DIR) / "tests" / "Applications" / "SurveyXSection" / pszKeys;
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + m_strRoot +
                                       " --meas-job XsMeas --load XsTemplates --start 99010 --screen json --keys " +
                                       oKeys.string() + " >" + m_strRoot + "/out 2>" + m_strRoot + "/err";
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(fs::path(m_strRoot) / "out");
    }

    // The rows of the screen's table: name and count, the selected row marked.
    static std::vector<std::string> Rows(const Tree& oScreen)
    {
        // A template ROAD with two elements that is selected gives "ROAD:2*".
        std::vector<std::string> vecRows;
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            const auto oRows = oLine.second.get_child_optional("rows");
            // The default -1 stands for a line that names no selected row.
            const long lSelected = oLine.second.get<long>("selectedRow", -1);
            // A line without rows is no error: the loop then runs over an empty tree.
            for (const auto& oRow : oRows ? *oRows : Tree())
            {
                std::string strRow;
                for (const auto& oCell : oRow.second.get_child("cells"))
                {
                    strRow += (strRow.empty() ? "" : ":") + oCell.second.get_value<std::string>();
                }
                vecRows.push_back(strRow + (oRow.second.get<long>("id") == lSelected ? "*" : ""));
            }
        }
        return vecRows;
    }

    // Joins the captions in screen order with blanks and passes over keys without one, so the
    // result does not show which positions are unlabelled.
    static std::string Keys(const Tree& oScreen)
    {
        std::string strKeys;
        for (const auto& oKey : oScreen.get_child("screen.keys"))
        {
            if (!oKey.second.get<std::string>("caption", "").empty())
            {
                strKeys += (strKeys.empty() ? "" : " ") + oKey.second.get<std::string>("caption");
            }
        }
        return strKeys;
    }

    // The screen after that command (the n-th of its kind); a failure when there is none.
    static long Box(const Tree& oScreen) { return oScreen.get<long>("screen.box.number", 0); }
};

// The stored template lacks the attribute fields and the fixed flags, so the walk also shows what
// the host makes of absent fields once it writes the templates itself.
TEST_F(TemplatesHostTest, ACopyIsRenamedStoredAndChosenAndTheJobHoldsBoth)
{
    // ROAD as another program leaves it: the fields only, the element numbers as stored.
    ExecSql("INSERT INTO attachments(id, name, created) VALUES(1, 'SxsTemplates', 0), (2, 'SxsTemplate00', 0);"
            "INSERT INTO records(id, owner_kind, owner_id, table_name, code, time_stamp) VALUES"
            "(11, 5, 1, 'JobAttachment', '', 0), (12, 5, 2, 'JobAttachment', '', 0);"
            "INSERT INTO fields(record_id, key, kind, unit, value) VALUES (11, '_NumOfTemplates', 2, 0, 1),"
            "(12, '00_NumOfElements', 2, 0, 2), (12, '00_TemplateName', 9, 0, 'ROAD'),"
            "(12, '0000_ElementNo', 2, 0, 1), (12, '0000_CodeType', 2, 0, 3), (12, '0000_RecFreeCode', 2, 0, 1),"
            "(12, '0000_CodeName', 9, 0, 'EP'), (12, '0001_ElementNo', 2, 0, 2), (12, '0001_CodeType', 2, 0, 2),"
            "(12, '0001_RecFreeCode', 2, 0, 2), (12, '0001_CodeName', 9, 0, 'TOP');");
    // Closes the fixture's database before the host process works on the same job.
    m_poDb.reset();
    const std::vector<Tree> vecScreens = Walk("xs-templates.keys");
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_EQ((std::vector<std::string>{"ROAD:2*"}), Rows(vecScreens[0]));
    EXPECT_EQ("CONT NEW EDIT DEL COPY", Keys(vecScreens[0]));
    EXPECT_EQ("Cross-section templates", vecScreens[0].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("New template", After(vecScreens, "F2").get<std::string>("screen.dialog.title"));
    EXPECT_EQ(66, Box(After(vecScreens, "(message box)", 1))) << "a new template needs a name";
    EXPECT_EQ("Copy template", After(vecScreens, "F5").get<std::string>("screen.dialog.title"));
    const Tree& oTaken = After(vecScreens, "(message box)", 2);
    EXPECT_EQ(65, Box(oTaken)) << "an unchanged copy has a taken name";
    EXPECT_EQ("ROAD already exists.", oTaken.get<std::string>("screen.box.text"));
    // The third F1 of the walk leads back to the list. The copy comes after its source and is the
    // selected row.
    const Tree& oStored = After(vecScreens, "F1", 3);
    EXPECT_EQ((std::vector<std::string>{"ROAD:2", "ROAD2:2*"}), Rows(oStored));
    EXPECT_EQ("CONT NEW EDIT DEL COPY", Keys(oStored));
    // Taken from the last screen; a screen without the entry counts as 0.
    EXPECT_EQ(0, vecScreens.back().get<long>("screen.assertions", 0));

    // Walk returns only when the host has ended, so the job is read as the host left it. Opening
    // it for reading is enough for the raw fields.
    m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
    m_poDb->OpenJob(StringC(L"XsMeas"), ODM::DbDatabaseC::OM_Read);
    RawFieldsT mapFields = ReadRawFields();
    EXPECT_EQ("2:2", mapFields["SxsTemplates"]["_NumOfTemplates"]);
    EXPECT_EQ("9:ROAD2", mapFields["SxsTemplates"]["TemplateNameLast"]);
    EXPECT_EQ("9:ROAD", mapFields["SxsTemplate00"]["00_TemplateName"]);
    EXPECT_EQ("9:ROAD2", mapFields["SxsTemplate01"]["01_TemplateName"]);
    // Key 0101 is template 1, element 1: the copy of the element stored as 0001 above, with its
    // index moved to the new template.
    EXPECT_EQ("9:TOP", mapFields["SxsTemplate01"]["0101_CodeName"]);
    EXPECT_EQ("2:2", mapFields["SxsTemplate01"]["0101_RecFreeCode"]);
    // The source had no such field. It was read as fixed, and the copy now stores that default
    // explicitly.
    EXPECT_EQ("11:1", mapFields["SxsTemplate01"]["0101_AttrFixed"]) << "an absent fixed flag read as fixed";
    // Closed again for the second walk.
    m_poDb.reset();

    // A new process has nothing left of the first one's memory, so the list shows what was stored.
    const std::vector<Tree> vecAgain = Walk("xs-templates-again.keys");
    ASSERT_FALSE(vecAgain.empty());
    EXPECT_EQ((std::vector<std::string>{"ROAD:2", "ROAD2:2*"}), Rows(vecAgain[0]));
}
} // namespace
