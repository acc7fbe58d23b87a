// The connect string taken apart and put together, and the aliases of a TNSNames file.
#include "dataaccess/OciDBConnectString.h"
#include "platform/core/lists.h"

#include "expect.h"

#include <gtest/gtest.h>

TEST(ConnectString, ParsesAndRebuilds)
{
    // The rebuilt text has its own column because rebuilding normalises the input: "sys/x as
    // sysoper" comes back as "sys/x AS SYSOPER". The slash depends on more than an empty password:
    // "scott" is rebuilt without one, while the empty user and password of "/" keep it.
    struct Case {
        const char *text;
        const char *user, *password, *server;
        TOCIAuthentMode mode;
        const char *rebuilt;
    } cases[] = {
        {"scott/tiger@ORCL AS SYSDBA", "scott", "tiger", "ORCL", amSysDba, "scott/tiger@ORCL AS SYSDBA"},
        {"/@ORCL", "", "", "ORCL", amDefault, "/@ORCL"},
        {"scott/tiger", "scott", "tiger", "", amDefault, "scott/tiger"},
        {"scott", "scott", "", "", amDefault, "scott"},
        {"sys/x as sysoper", "sys", "x", "", amSysOper, "sys/x AS SYSOPER"},
        {"/", "", "", "", amDefault, "/"},
        // "AS" inside a word is no mode clause: the server keeps the whole rest
        {"KASA/pw@ORCL AS SYSDBA", "KASA", "pw", "ORCL AS SYSDBA", amDefault, "KASA/pw@ORCL AS SYSDBA"},
    };
    for (const Case &c : cases) {
        const TOCIConnectParts parts = ParseConnectString(c.text);
        EXPECT_EQ(text(parts.UserName), c.user) << c.text;
        EXPECT_EQ(text(parts.Password), c.password) << c.text;
        EXPECT_EQ(text(parts.ServerName), c.server) << c.text;
        EXPECT_EQ(parts.AuthentMode, c.mode) << c.text;
        EXPECT_EQ(text(BuildConnectString(parts)), c.rebuilt) << c.text;
    }
}

TEST(TNSNames, ListsTopLevelAliases)
{
    // Names count as aliases outside parentheses only, so DESCRIPTION and HOST are not listed. The
    // '(' inside 'a(b' must not be counted: that entry has three opening and three closing
    // parentheses outside the quotes, and a fourth opening one would leave the depth at 1 and hide
    // LAST-ONE#1.
    const char *file = "# a comment with ORCL_COMMENT (x)\r\n"
                       "ORCL.WORLD =\n"
                       "  (DESCRIPTION =\n"
                       "    (ADDRESS = (PROTOCOL = TCP)(HOST = db1)(PORT = 1521))\n"
                       "    (CONNECT_DATA = (SERVICE_NAME = orcl)))\n"
                       "zepik_test, TEST$2 = (DESCRIPTION = (ADDRESS = (HOST = 'a(b')))\n"
                       "'quoted' LAST-ONE#1 = (x)\n";
    TStringList list;
    ParseTNSAliases(file, &list);
    // The count is asserted, not just expected, since the lines below index up to 3.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(text(list[0]), "ORCL.WORLD");
    EXPECT_EQ(text(list[1]), "zepik_test");
    EXPECT_EQ(text(list[2]), "TEST$2");
    EXPECT_EQ(text(list[3]), "LAST-ONE#1");
}
