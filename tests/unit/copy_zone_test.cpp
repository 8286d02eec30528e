/*
 * Runs the copy click over a recording fake and checks the order of calls, the clipboard and the
 * field. A copy empties the clipboard through one reference, fetches a second to store the field's
 * text, then writes a confirmation into the field. Finished steps are not undone, so a failure
 * leaves the clipboard as the last finished step made it, and the tests pin that state for each
 * step.
 */
#include "procedure_test.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class CopyZone : public ProcedureTest {
protected:
    std::string copy() {
        return raised([this] { procedures.CopyZone_Click(form); });
    }
};

// The clipboard is let go after the clear and fetched afresh for the write, and the field is
// fetched once to read and once to write, so changing how long a reference is held breaks this
// list.
TEST_F(CopyZone, StepsInOrder) {
    world.text = u"[fts=6][ftf=Wingdings]T[/ft][/ft]";
    EXPECT_EQ(copy(), "");
    EXPECT_EQ(world.calls, (Calls{
                               "Global.create",
                               "Global.clipboard",
                               "Clipboard.clear",
                               "Clipboard.release",
                               "Global.clipboard",
                               "Form1.Text1",
                               "Text1.getText",
                               "Clipboard.setText",
                               "Text1.release",
                               "Clipboard.release",
                               "Form1.Text1",
                               "Text1.setText",
                               "Text1.release",
                           }));
    EXPECT_EQ(world.clipboard, u"[fts=6][ftf=Wingdings]T[/ft][/ft]");
    EXPECT_EQ(world.text, u"复制成功，用于粘贴");
}

// The second copy takes what the first one left in the field, so the confirmation itself lands on
// the clipboard.
TEST_F(CopyZone, CopiesWhatTheFieldShowsThenTheConfirmation) {
    EXPECT_EQ(copy(), "");
    EXPECT_EQ(world.clipboard, u"请点击需要的图案");
    EXPECT_EQ(copy(), "");
    EXPECT_EQ(world.clipboard, u"复制成功，用于粘贴");
    EXPECT_EQ(world.text, u"复制成功，用于粘贴");
}

TEST_F(CopyZone, GlobalObjectIsCreatedOnceOverManyCopies) {
    for (int i = 0; i < 50; ++i) copy();
    EXPECT_EQ(world.count("Global.create"), 1);
    // Two fetches for each copy: 50 * 2 = 100.
    EXPECT_EQ(world.count("Global.clipboard"), 100);
}

TEST_F(CopyZone, EachFailureStopsAtItsStep) {
    const std::u16string before = u"[fts=6][ftf=Webdings]P[/ft][/ft]";
    const std::u16string untouched = u"from another program";
    struct Case {
        const char* call;
        int occurrence;
        const char* error;
        // Empty optional: the clear went through but no text followed.
        std::optional<std::u16string> clipboard;
        const char* lastCall;
    };
    const Case cases[] = {
        {"Global.clipboard", 1, "Global: get Clipboard", untouched, "Global.clipboard"},
        {"Clipboard.clear", 1, "Clipboard: Clear", untouched, "Clipboard.release"},
        {"Global.clipboard", 2, "Global: get Clipboard", std::nullopt, "Global.clipboard"},
        {"Text1.getText", 1, "Text1: get Text", std::nullopt, "Clipboard.release"},
        {"Clipboard.setText", 1, "Clipboard: SetText", std::nullopt, "Clipboard.release"},
        {"Text1.setText", 1, "Text1: set Text", before, "Text1.release"},
    };
    for (const Case& c : cases) {
        // A new World for each case, because call counts add up and would shift the occurrence
        // meant to fail.
        fake::World w;
        w.text = before;
        w.failOn(c.call, static_cast<forms::Status>(0x800401D0), c.occurrence);
        fake::Form f{w};
        fake::Runtime r{w};
        picker::Procedures p{r};
        const std::string label = std::string(c.call) + " #" + std::to_string(c.occurrence);
        EXPECT_EQ(raised([&] { p.CopyZone_Click(f); }), c.error) << label;
        EXPECT_EQ(w.clipboard, c.clipboard) << label;
        EXPECT_EQ(w.text, before) << label;
        EXPECT_EQ(w.calls.back(), c.lastCall) << label;
        // Every reference taken was let go again.
        EXPECT_EQ(w.count("Form1.Text1"), w.count("Text1.release")) << label;
        // A failed fetch is counted but hands out nothing to release: when the second one fails, 2
        // fetches - 1 = 1 release.
        const int failedGets = std::string(c.call) == "Global.clipboard" ? 1 : 0;
        EXPECT_EQ(w.count("Clipboard.release"), w.count("Global.clipboard") - failedGets) << label;
    }
}

TEST_F(CopyZone, FailedCreationOfTheGlobalObjectChangesNothing) {
    world.failCreateGlobal = true;
    world.text = u"[fts=6][ftf=Wingdings]T[/ft][/ft]";
    EXPECT_EQ(copy(), "Global: create");
    EXPECT_EQ(world.calls, Calls{"Global.create"});
    EXPECT_EQ(world.clipboard, u"from another program");
    EXPECT_EQ(world.text, u"[fts=6][ftf=Wingdings]T[/ft][/ft]");

    // The cell stayed empty, so the next copy tries again.
    world.failCreateGlobal = false;
    EXPECT_EQ(copy(), "");
    // The failed attempt counts too: one failure and one success.
    EXPECT_EQ(world.count("Global.create"), 2);
    EXPECT_EQ(world.clipboard, u"[fts=6][ftf=Wingdings]T[/ft][/ft]");
}

}  // namespace
