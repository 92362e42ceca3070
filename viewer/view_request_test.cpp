/*
 * Checks both ways a page arrives, and that a ShowPg line written for a second start reads back
 * unchanged. The command-line case also covers a missing project and an empty argument list.
 */
#include "viewer/view_request.h"

#include <gtest/gtest.h>

namespace nerq::viewer {
namespace {

TEST(ViewRequest, CommandLine) {
    const auto request = requestFromCommandLine({"/TMP/$GRK04D2.RRT", "1", "W=80", "P=VOSK_TAL"});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->pageFile, "/TMP/$GRK04D2.RRT");
    EXPECT_EQ(request->project, "VOSK_TAL");
    EXPECT_EQ(requestFromCommandLine({"seite.rrt"})->project, "");
    EXPECT_FALSE(requestFromCommandLine({}));
}

TEST(ViewRequest, ShowPgLinesOfABatch) {
    // The middle line is unreadable and the last names an empty page; neither yields a request, so
    // only the first and third remain.
    const auto requests = requestsFromExecute(
        "ShowPg(\"/TMP/$GRK04D2.RRT\",1,81,,,VOSK_TAL)\r\nnicht lesbar (\"\r\n"
        "ShowPg(\"C:\\TEMP\\A B.RRT\")\r\nShowPg(\"\")");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].pageFile, "/TMP/$GRK04D2.RRT");
    EXPECT_EQ(requests[0].project, "VOSK_TAL");
    EXPECT_EQ(requests[1].pageFile, "C:\\TEMP\\A B.RRT");
    EXPECT_EQ(requests[1].project, "");
}

TEST(ViewRequest, ASecondStartHandsItsPageOnAsTheReaderReadsIt) {
    // Quotes and a blank inside the file name must survive macroText and parseMacros.
    const ViewRequest request{"/tmp/a \"b\".rrt", "Vosk_Tal"};
    const auto back = requestsFromExecute(showPgLine(request));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].pageFile, request.pageFile);
    EXPECT_EQ(back[0].project, request.project);
}

}  // namespace
}  // namespace nerq::viewer
