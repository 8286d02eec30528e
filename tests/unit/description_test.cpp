/*
 * Checks the window description in two ways: the shipped one against fixed names, settings and
 * places, and the reader against small texts written here. Rectangles are given in twips and hit
 * tests in pixels, 15 twips to a pixel, so a place in one table can be worked out from the other.
 * Captions come out of the reader as raw bytes, which is why the Chinese one is converted before
 * it is compared.
 */
#include "description.h"
#include "shipped_description.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

namespace {

using forms::ControlKind;
using forms::Description;
using forms::DescriptionError;

// Turns code page 936 bytes into UTF-8 so a caption can be compared with a literal in this source.
// It returns a value, so the ASSERT macros, which need a void function, can't be used; a missing
// converter is noted as a failure and gives an empty string.
std::string utf8FromCodePage936(const std::string& bytes) {
    iconv_t cd = iconv_open("UTF-8", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "no CP936 converter";
        return {};
    }
    std::string in = bytes;
    // Four output bytes for each input byte is enough, as a two-byte character becomes at most
    // three bytes in UTF-8 here. The eight characters of the field's text take 16 bytes in, get 64
    // of room and fill 24.
    std::string out(in.size() * 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    // iconv moves both pointers on and lowers both counts, so outLeft ends as the unused room: 64
    // - 40 = 24 bytes are kept below.
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    EXPECT_NE(result, static_cast<size_t>(-1));
    out.resize(out.size() - outLeft);
    return out;
}

TEST(ShippedDescription, WindowProperties) {
    const auto& window = shippedDescription().window;
    EXPECT_EQ(window.name, "Form1");
    EXPECT_EQ(window.caption, " Orvanel  BY Halvorth");
    EXPECT_EQ(window.client.width, 8250);
    EXPECT_EQ(window.client.height, 5760);
    EXPECT_TRUE(window.controlBox);
    EXPECT_TRUE(window.minButton);
    EXPECT_FALSE(window.maxButton);
}

// Creation order is the field, then Label40 and Label39, then the rest counting down to Label1.
// Tab indexes run the other way: Label1 to Label38 take 0 to 37, the field sits at 38, and Label39
// and Label40 have their own number.
TEST(ShippedDescription, ControlsInCreationOrderWithTabIndexes) {
    const auto& controls = shippedDescription().controls;
    std::vector<std::string> names;
    for (const auto& c : controls) names.push_back(c.name);
    std::vector<std::string> expected{"Text1", "Label40", "Label39"};
    for (int n = 38; n >= 1; --n) expected.push_back("Label" + std::to_string(n));
    EXPECT_EQ(names, expected);

    for (const auto& c : controls) {
        if (c.name == "Text1") {
            EXPECT_EQ(c.tabIndex, 38);
            continue;
        }
        const int n = std::stoi(c.name.substr(5));
        EXPECT_EQ(c.tabIndex, n <= 38 ? n - 1 : n) << c.name;
    }
}

TEST(ShippedDescription, CursorsAndCaptions) {
    for (const auto& c : shippedDescription().controls) {
        if (c.kind == ControlKind::TextBox) continue;
        const int n = std::stoi(c.name.substr(5));
        EXPECT_EQ(c.cursor, n == 39 ? "" : "hand") << c.name;
        EXPECT_EQ(c.text, n <= 38 ? " " : "") << c.name;
    }
}

TEST(ShippedDescription, CodeFieldSettings) {
    const auto* text1 = shippedDescription().find("Text1");
    ASSERT_NE(text1, nullptr);
    EXPECT_EQ(text1->kind, ControlKind::TextBox);
    EXPECT_EQ(utf8FromCodePage936(text1->text), "请点击需要的图案");
    EXPECT_EQ(text1->font.face, "Verdana");
    EXPECT_DOUBLE_EQ(text1->font.points, 10.5);
    EXPECT_EQ(text1->font.weight, 400);
    EXPECT_EQ(text1->font.charset, 0);
    EXPECT_EQ(text1->foreColour, 0x0000FFu);
    EXPECT_EQ(text1->backColour, 0xFFFFFFu);
    EXPECT_TRUE(text1->locked);
    EXPECT_FALSE(text1->border);
    // Both corners are inclusive. Across, 1170 / 15 = 78 and 3795 / 15 = 253 columns, so the last
    // is 78 + 253 - 1 = 330; down, 338 + 22 - 1 = 359.
    const forms::PixelRect px = text1->pixels();
    EXPECT_EQ(px.x0, 78);
    EXPECT_EQ(px.y0, 338);
    EXPECT_EQ(px.x1, 330);
    EXPECT_EQ(px.y1, 359);
}

TEST(ShippedDescription, Geometry) {
    const auto& d = shippedDescription();
    for (const auto& c : d.controls) {
        for (int v : {c.rect.left, c.rect.top, c.rect.width, c.rect.height}) EXPECT_EQ(v % 15, 0) << c.name;
        EXPECT_GE(c.rect.left, 0);
        EXPECT_GE(c.rect.top, 0);
        EXPECT_LE(c.rect.left + c.rect.width, d.window.client.width) << c.name;
        EXPECT_LE(c.rect.top + c.rect.height, d.window.client.height) << c.name;
    }
    // The nearest pair of rectangles.
    const auto* a = d.find("Label36");
    const auto* b = d.find("Label37");
    // Label36 ends at 5190 + 795 = 5985 and Label37 starts at 6150, which leaves 165 twips or 11
    // pixels.
    EXPECT_EQ(b->rect.left - (a->rect.left + a->rect.width), 165);
}

// Every rectangle, in twips, as the window's layout fixes it: left, top, width, height.
TEST(ShippedDescription, RectanglesOfAllControls) {
    struct Rect {
        const char* control;
        int left, top, width, height;
    };
    const Rect expected[] = {
        {"Text1", 1170, 5070, 3795, 330},  {"Label39", 5415, 4995, 1095, 480}, {"Label40", 6690, 5010, 1350, 435},
        {"Label1", 300, 990, 420, 495},    {"Label2", 1020, 960, 480, 495},    {"Label3", 1770, 945, 495, 495},
        {"Label4", 2550, 930, 420, 495},   {"Label5", 3210, 930, 480, 495},    {"Label6", 4020, 945, 450, 495},
        {"Label7", 4725, 945, 510, 495},   {"Label8", 5460, 945, 345, 495},    {"Label9", 6090, 945, 435, 495},
        {"Label10", 6900, 945, 405, 495},  {"Label11", 7560, 960, 390, 495},   {"Label12", 255, 1995, 480, 495},
        {"Label13", 1020, 1935, 570, 495}, {"Label14", 1830, 1965, 555, 495},  {"Label15", 2730, 1995, 555, 495},
        {"Label16", 3705, 2025, 555, 495}, {"Label17", 4545, 1980, 465, 495},  {"Label18", 5385, 1980, 495, 495},
        {"Label19", 6105, 1950, 480, 540}, {"Label20", 6840, 1980, 555, 630},  {"Label21", 7575, 1935, 540, 495},
        {"Label22", 255, 3000, 645, 495},  {"Label23", 1125, 3090, 645, 495},  {"Label24", 2055, 3015, 600, 495},
        {"Label25", 2955, 2970, 705, 495}, {"Label26", 3975, 2970, 705, 495},  {"Label27", 4950, 3000, 510, 495},
        {"Label28", 5775, 3060, 570, 495}, {"Label29", 6675, 3090, 585, 495},  {"Label30", 7470, 3060, 675, 495},
        {"Label31", 225, 4035, 675, 630},  {"Label32", 1230, 4005, 645, 675},  {"Label33", 2220, 3945, 735, 750},
        {"Label34", 3240, 3915, 705, 735}, {"Label35", 4305, 3900, 585, 810},  {"Label36", 5190, 4035, 795, 660},
        {"Label37", 6150, 3990, 870, 765}, {"Label38", 7260, 3975, 870, 735},
    };
    const auto& d = shippedDescription();
    // The loop looks up the listed names only, so this count is what catches a control missing
    // from the table.
    EXPECT_EQ(d.controls.size(), std::size(expected));
    for (const Rect& r : expected) {
        const auto* control = d.find(r.control);
        ASSERT_NE(control, nullptr) << r.control;
        EXPECT_EQ((std::vector<int>{control->rect.left, control->rect.top, control->rect.width, control->rect.height}),
                  (std::vector<int>{r.left, r.top, r.width, r.height}))
            << r.control;
    }
}

TEST(ShippedDescription, NoTwoRectanglesShareAPixelOrAnEdge) {
    const auto& controls = shippedDescription().controls;
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const auto p = controls[i].pixels(), q = controls[j].pixels();
            // The corners are inclusive, so p.x1 + 1 is the first column past p, and a q that
            // starts there already touches. At least one free column or row is needed: Label36
            // ends at 398 and Label37 starts at 410, and 399 < 410 holds. Being apart in one of
            // the four directions is enough.
            const bool apart = p.x1 + 1 < q.x0 || q.x1 + 1 < p.x0 || p.y1 + 1 < q.y0 || q.y1 + 1 < p.y0;
            EXPECT_TRUE(apart) << controls[i].name << " and " << controls[j].name;
        }
}

TEST(ShippedDescription, FourRowsOfZonesLeftToRight) {
    struct Row {
        int first, last, minTop, maxTop;
    };
    // Rows of 11, 10, 9 and 8 zones, 38 together. Zones in a row are not level, so their tops get
    // a range: in the first row they lie between 930 and 990 twips.
    const Row rows[] = {{1, 11, 930, 990}, {12, 21, 1935, 2025}, {22, 30, 2970, 3090}, {31, 38, 3900, 4035}};
    const auto& d = shippedDescription();
    for (const Row& row : rows) {
        // Reset for each row, and below 0 so that a zone at the very left edge would pass.
        int previousLeft = -1;
        for (int n = row.first; n <= row.last; ++n) {
            const auto* zone = d.find("Label" + std::to_string(n));
            ASSERT_NE(zone, nullptr);
            EXPECT_GE(zone->rect.top, row.minTop) << zone->name;
            EXPECT_LE(zone->rect.top, row.maxTop) << zone->name;
            EXPECT_GT(zone->rect.left, previousLeft) << zone->name;
            previousLeft = zone->rect.left;
        }
    }
}

// The places are client pixels on both sides of an edge. Label6 starts at 4020 / 15 = 268 and is
// 30 columns wide, so 268 and 297 hit while 298 misses. The place 549, 383 is the last pixel of
// the 550 by 384 client area.
TEST(HitTest, PixelEdges) {
    struct Case {
        int x, y;
        const char* control;
    };
    // Laid out by hand, so that each comment stands by the place it names.
    // clang-format off
    const Case cases[] = {
        {265, 79, nullptr},   // left edge of the neutral face, outside its zone
        {268, 79, "Label6"},  // the zone's first column
        {297, 79, "Label6"},  // its last column
        {298, 79, nullptr},
        {20, 66, "Label1"},   {19, 66, nullptr},  {20, 65, nullptr},
        {361, 333, "Label39"}, {433, 364, "Label39"}, {434, 340, nullptr}, {400, 365, nullptr},
        {446, 334, "Label40"}, {535, 362, "Label40"}, {445, 340, nullptr}, {536, 340, nullptr},
        {78, 338, "Text1"},   {330, 359, "Text1"}, {77, 338, nullptr},
        {100, 20, nullptr},   // heading line
        {0, 0, nullptr},      {549, 383, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        // All hits are collected instead of stopping at the first, so a place covered by two
        // controls fails as well.
        std::vector<std::string> hits;
        for (const auto& control : shippedDescription().controls)
            if (control.pixels().contains(c.x, c.y)) hits.push_back(control.name);
        EXPECT_EQ(hits, c.control ? std::vector<std::string>{c.control} : std::vector<std::string>{})
            << "(" << c.x << ", " << c.y << ")";
    }
}

const std::string kWindow =
    "window Form1 caption=\"x\" client=0,0,1500,1500 border=fixed-single start=centre-screen "
    "picture=p icon=i\n";

// Comments and blank lines are skipped but still counted: the window is on 1, comments on 2 and 3,
// a blank on 4 and the label on 5. The hex escape gives one raw byte, and the carriage return
// before the last newline is accepted.
TEST(DescriptionReader, ReadsEscapesAndDefaults) {
    const Description d = forms::readDescription(kWindow +
                                                 "# a comment\n  # an indented one\n\nlabel L1 rect=15,15,150,150 "
                                                 "tab=0 caption=\"a\\\"b\\\\\\xC7\" backstyle=transparent\r\n");
    EXPECT_TRUE(d.window.maxButton);
    ASSERT_EQ(d.controls.size(), 1u);
    EXPECT_EQ(d.controls[0].text, "a\"b\\\xC7");
    EXPECT_EQ(d.controls[0].cursor, "");
    EXPECT_EQ(d.controls[0].line, 5);
}

// Each broken text must raise an error that carries the line, the record's name and a fitting
// message. Some cases break two rules, and the expected message then fixes which is reported: the
// record with tab given twice also lacks its caption, yet the repeat is named.
TEST(DescriptionReader, RejectsBrokenRecordsNamingThem) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* record;
        const char* message;
    };
    // Ends in rect= so that a case adds just its four numbers. L1 covers 150 to 300 twips both
    // ways, so L2 at 225 overlaps it, and at 300 it touches by side or by corner.
    const std::string label = "label L2 tab=1 caption=\"\" backstyle=transparent rect=";
    const std::string first = "label L1 rect=150,150,150,150 tab=0 caption=\"\" backstyle=transparent\n";
    // The two positions near the limit are multiples of 15, and 2147483640 + 15 = 2147483655 is
    // more than the largest int, 2147483647; the expected message is about that limit and not the
    // client area. A text with no window is reported with an empty name, on the line after its
    // last newline.
    const Case cases[] = {
        {"overlap", kWindow + first + label + "225,225,150,150\n", 3, "L2", "overlaps or touches L1"},
        {"touch", kWindow + first + label + "300,150,150,150\n", 3, "L2", "overlaps or touches L1"},
        {"corner touch", kWindow + first + label + "300,300,150,150\n", 3, "L2", "overlaps or touches L1"},
        {"outside", kWindow + first + label + "1410,0,150,150\n", 3, "L2", "outside the client area"},
        {"negative", kWindow + first + label + "-15,0,15,15\n", 3, "L2", "outside the client area"},
        {"not a multiple of 15", kWindow + first + label + "1000,1000,100,150\n", 3, "L2", "not a multiple of 15"},
        {"window not first", first + kWindow, 1, "L1", "first record must be the window"},
        {"two windows", kWindow + kWindow, 2, "Form1", "one window"},
        {"no window", "# nothing\n", 2, "", "no window"},
        {"unknown kind", kWindow + "button B1 rect=0,0,15,15 tab=0\n", 2, "B1", "unknown kind"},
        {"unknown key", kWindow + "label L1 rect=0,0,15,15 tab=0 caption=\"\" backstyle=transparent colour=red\n", 2,
         "L1", "unknown key 'colour'"},
        {"missing key", kWindow + "label L1 rect=0,0,15,15 caption=\"\" backstyle=transparent\n", 2, "L1",
         "'tab' is missing"},
        {"key twice", kWindow + "label L1 rect=0,0,15,15 tab=0 tab=1\n", 2, "L1", "given twice"},
        {"bad number", kWindow + "label L1 rect=0,0,15,1x tab=0 caption=\"\" backstyle=transparent\n", 2, "L1",
         "not a whole number"},
        {"three numbers", kWindow + "label L1 rect=0,0,15 tab=0 caption=\"\" backstyle=transparent\n", 2, "L1",
         "needs 4 numbers"},
        {"open text", kWindow + "label L1 rect=0,0,15,15 tab=0 caption=\"abc\n", 2, "L1", "not closed"},
        {"bad escape", kWindow + "label L1 rect=0,0,15,15 tab=0 caption=\"\\q\" backstyle=transparent\n", 2, "L1",
         "unknown escape"},
        {"short hex", kWindow + "label L1 rect=0,0,15,15 tab=0 caption=\"\\xC\" backstyle=transparent\n", 2, "L1",
         "two hex digits"},
        {"no key", kWindow + "label L1 rect\n", 2, "L1", "expected key=value, found 'rect'"},
        {"text box not Text1",
         kWindow + "textbox T1 rect=0,0,15,15 tab=0 text=\"\" font=F size=10 weight=400 charset=0 forecolor=000000 "
                   "backcolor=FFFFFF\n",
         2, "T1", "must be Text1"},
        {"two text boxes",
         kWindow + "textbox Text1 rect=0,0,15,15 tab=0 text=\"\" font=F size=10 weight=400 charset=0 forecolor=000000 "
                   "backcolor=FFFFFF\ntextbox Text1 rect=600,600,15,15 tab=1 text=\"\" font=F size=10 weight=400 "
                   "charset=0 forecolor=000000 backcolor=FFFFFF\n",
         3, "Text1", "used twice"},
        {"same name", kWindow + first + "label L1 rect=600,600,15,15 tab=1 caption=\"\" backstyle=transparent\n", 3,
         "L1", "name is used twice"},
        {"same tab", kWindow + first + "label L3 rect=600,600,15,15 tab=0 caption=\"\" backstyle=transparent\n", 3,
         "L3", "tab index 0"},
        {"bad colour",
         kWindow + "textbox Text1 rect=0,0,15,15 tab=0 text=\"\" font=F size=10 weight=400 charset=0 forecolor=blue "
                   "backcolor=FFFFFF\n",
         2, "Text1", "six hex digits"},
        {"right edge past INT_MAX", kWindow + label + "2147483640,0,15,15\n", 2, "L2", "past the largest position"},
        {"bottom edge past INT_MAX", kWindow + label + "0,2147483640,15,15\n", 2, "L2", "past the largest position"},
        {"unsupported border",
         "window Form1 caption=\"x\" client=0,0,1500,1500 border=sizable start=centre-screen picture=p icon=i\n", 1,
         "Form1", "'border' must be fixed-single"},
    };
    for (const Case& c : cases) {
        try {
            forms::readDescription(c.text);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const DescriptionError& e) {
            EXPECT_EQ(e.line(), c.line) << c.name;
            EXPECT_EQ(e.record(), c.record) << c.name;
            // Searched for as a part of the message, so the rest of the wording may change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
