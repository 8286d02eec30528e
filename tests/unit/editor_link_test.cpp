/*
 * Runs the editor click over the recording fake and checks the request it hands to the shell. A
 * click reads the window handle, converts four strings, binds the shell entry if no earlier click
 * has done so, and then makes the request. A failed handle read or binding raises a run-time error
 * and no request is made.
 */
#include "procedure_test.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class EditorLink : public ProcedureTest {
protected:
    std::string click() {
        return raised([this] { procedures.EditorLink_Click(form); });
    }
};

// PICKER_EDITOR_HOST must be a string literal, since it is joined to its neighbours when compiled.
const std::string kAddress = "http://" PICKER_EDITOR_HOST "/site/ly/ubb.htm";

// The two empty conversions, for parameters and directory, come before the file and the verb, so
// the order of conversion is fixed here as well.
TEST_F(EditorLink, StepsInOrderAndTheRequest) {
    EXPECT_EQ(click(), "");
    EXPECT_EQ(world.calls, (Calls{"Form1.hWnd", "toAnsi()", "toAnsi()", "toAnsi(" + kAddress + ")", "toAnsi(open)",
                                  "bindShellEntry(shell32.dll!ShellExecuteA)", "ShellExecuteA"}));
    ASSERT_EQ(world.shellRequests.size(), 1u);
    const fake::ShellRequest& r = world.shellRequests[0];
    EXPECT_EQ(r.window, 0x00010042);
    EXPECT_EQ(r.verb, "open");
    EXPECT_EQ(r.file, kAddress);
    EXPECT_EQ(r.parameters, "");
    EXPECT_EQ(r.directory, "");
    EXPECT_EQ(r.show, forms::ShowCommand::Show);
}

TEST_F(EditorLink, BindsOnceAndRequestsOnEveryClick) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(click(), "");
    EXPECT_EQ(world.count("bindShellEntry(shell32.dll!ShellExecuteA)"), 1);
    EXPECT_EQ(world.shellRequests.size(), 5u);
}

TEST_F(EditorLink, LeavesFieldAndClipboardAlone) {
    world.text = u"[fts=6][ftf=Wingdings]T[/ft][/ft]";
    click();
    EXPECT_EQ(world.text, u"[fts=6][ftf=Wingdings]T[/ft][/ft]");
    EXPECT_EQ(world.clipboard, u"from another program");
}

TEST_F(EditorLink, HandleFailureMakesNoRequest) {
    world.failOn("Form1.hWnd", forms::kFail);
    EXPECT_EQ(click(), "Form1: get hWnd");
    EXPECT_EQ(world.calls, Calls{"Form1.hWnd"});
    EXPECT_TRUE(world.shellRequests.empty());
}

TEST_F(EditorLink, MissingEntryIsARunTimeErrorAndIsLookedForAgain) {
    world.entryMissing = true;
    EXPECT_EQ(click(), "shell32.dll: find ShellExecuteA");
    EXPECT_TRUE(world.shellRequests.empty());

    world.entryMissing = false;
    EXPECT_EQ(click(), "");
    // A failed binding is not kept, so the second click looks for the entry again.
    EXPECT_EQ(world.count("bindShellEntry(shell32.dll!ShellExecuteA)"), 2);
    EXPECT_EQ(world.shellRequests.size(), 1u);
}

}  // namespace
