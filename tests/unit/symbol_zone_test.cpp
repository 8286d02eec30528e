/*
 * Finds the click for a control by name, runs it over the recording fake and checks what it leaves
 * behind. Label1 to Label38 each write a code made of a font face and one symbol, replacing the
 * old text. Label39 copies the field and Label40 makes the shell request, while the field and the
 * window have no click at all.
 */
#include "procedure_test.h"
#include "shipped_description.h"

#include <set>
#include <string>

namespace {

// What a zone should write: the number in its label's name and the one character that stands
// between the tags.
struct Expected {
    int zone;
    char16_t symbol;
};

// Each zone's symbol character; zones 1-26 are Wingdings, 27-38 Webdings.
const Expected kExpected[] = {
    {1, u'T'},  {2, u'Y'},  {3, u'O'},  {4, u'A'},  {5, u'J'},  {6, u'K'},  {7, u'L'},  {8, u'\''},
    {9, u'Z'},  {10, u'V'}, {11, u'N'}, {12, u'i'}, {13, u'd'}, {14, u'f'}, {15, u'h'}, {16, u'j'},
    {17, u'z'}, {18, u'v'}, {19, u'2'}, {20, u'4'}, {21, u'~'}, {22, u'!'}, {23, u'@'}, {24, u'^'},
    {25, u'*'}, {26, u'('}, {27, u'8'}, {28, u'9'}, {29, u'2'}, {30, u'a'}, {31, u'G'}, {32, u'H'},
    {33, u'J'}, {34, u'.'}, {35, u'/'}, {36, u'Y'}, {37, u'B'}, {38, u'P'},
};

class SymbolZones : public ProcedureTest {
protected:
    // Runs the click looked up for the control and gives the field's text. EXPECT_TRUE does not
    // stop the test, so the guard below it keeps an empty click from being called.
    std::u16string click(const std::string& control) {
        const forms::Click run = picker::clickFor(procedures, control);
        EXPECT_TRUE(run) << control;
        if (run) run(form);
        return world.text;
    }
};

TEST_F(SymbolZones, EachZoneWritesItsCode) {
    std::set<std::u16string> seen;
    for (const Expected& e : kExpected) {
        const std::u16string face = e.zone <= 26 ? u"Wingdings" : u"Webdings";
        const std::u16string expected = u"[fts=6][ftf=" + face + u"]" + e.symbol + u"[/ft][/ft]";
        const std::string name = "Label" + std::to_string(e.zone);
        const std::u16string code = click(name);
        EXPECT_EQ(code, expected) << name;
        // The size tag takes 7 characters, the start of the face tag 5, Wingdings 9 and the
        // bracket 1, so the symbol sits at index 22, and 10 closing characters make 33. Webdings
        // is one letter shorter, which gives 21 and 32.
        EXPECT_EQ(code.size(), e.zone <= 26 ? 33u : 32u) << name;
        EXPECT_EQ(code[e.zone <= 26 ? 22 : 21], e.symbol) << name;
        EXPECT_EQ(code.find(u' '), std::u16string::npos) << name;
        seen.insert(code);
    }
    // Some symbols appear under both faces, such as 2 in zones 19 and 29, so it is the whole codes
    // that must differ.
    EXPECT_EQ(seen.size(), 38u);
}

// Quote, tilde, parenthesis, full stop and slash must reach the field without escaping. Label5 and
// Label16 differ only in the case of the letter, Label19 and Label29 only in the face.
TEST_F(SymbolZones, CharactersThatNeedCareStandBare) {
    struct Case {
        const char* zone;
        const char16_t* code;
    };
    const Case cases[] = {
        {"Label8", u"[fts=6][ftf=Wingdings]\u0027[/ft][/ft]"},  {"Label21", u"[fts=6][ftf=Wingdings]\u007E[/ft][/ft]"},
        {"Label26", u"[fts=6][ftf=Wingdings]\u0028[/ft][/ft]"}, {"Label34", u"[fts=6][ftf=Webdings]\u002E[/ft][/ft]"},
        {"Label35", u"[fts=6][ftf=Webdings]/[/ft][/ft]"},       {"Label19", u"[fts=6][ftf=Wingdings]2[/ft][/ft]"},
        {"Label29", u"[fts=6][ftf=Webdings]2[/ft][/ft]"},       {"Label5", u"[fts=6][ftf=Wingdings]J[/ft][/ft]"},
        {"Label16", u"[fts=6][ftf=Wingdings]j[/ft][/ft]"},
    };
    for (const Case& c : cases) EXPECT_EQ(click(c.zone), c.code) << c.zone;
}

TEST_F(SymbolZones, AClickReplacesTheWholeText) {
    click("Label1");
    EXPECT_EQ(click("Label2"), u"[fts=6][ftf=Wingdings]Y[/ft][/ft]");
    world.text = picker::kConfirmationText;
    EXPECT_EQ(click("Label27"), u"[fts=6][ftf=Webdings]8[/ft][/ft]");
    EXPECT_EQ(click("Label27"), u"[fts=6][ftf=Webdings]8[/ft][/ft]");
    EXPECT_EQ(click("Label31"), u"[fts=6][ftf=Webdings]G[/ft][/ft]");
}

TEST_F(SymbolZones, StepsAreFetchSetRelease) {
    click("Label1");
    EXPECT_EQ(world.calls, (std::vector<std::string>{"Form1.Text1", "Text1.setText", "Text1.release"}));
}

TEST_F(SymbolZones, AFailedSetRaisesTheRunTimeErrorAndLeavesTheField) {
    world.failOn("Text1.setText", forms::kFail);
    try {
        click("Label1");
        ADD_FAILURE() << "no run-time error";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.status(), forms::kFail);
        EXPECT_EQ(forms::toString(e.interfaceId()), forms::toString(forms::TextBox::kIid));
        EXPECT_STREQ(e.what(), "Run-time error: set Text on Text1 failed with status 0x80004005.");
    }
    EXPECT_EQ(world.text, u"请点击需要的图案");
    // The field's reference is let go even when the set raises an error.
    EXPECT_EQ(world.calls.back(), "Text1.release");
}

TEST_F(SymbolZones, CopyAndEditorZonesRunTheirOwnProcedures) {
    picker::clickFor(procedures, "Label39")(form);
    EXPECT_EQ(world.clipboard, u"请点击需要的图案");
    EXPECT_EQ(world.text, picker::kConfirmationText);
    picker::clickFor(procedures, "Label40")(form);
    EXPECT_EQ(world.shellRequests.size(), 1u);
}

TEST_F(SymbolZones, EveryLabelOfTheWindowHasItsClickAndTheFieldNone) {
    for (const auto& control : shippedDescription().controls)
        EXPECT_EQ(static_cast<bool>(picker::clickFor(procedures, control.name)), control.name != "Text1")
            << control.name;
    EXPECT_FALSE(picker::clickFor(procedures, "Form1"));
}

}  // namespace
