// The heading line, the code caption and the button texts: their greys, where each character's
// ink lies, and that a character drawn in two places has one shape.
#include "pixel_rects.h"
#include "shipped_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TextFact {
    const char* name;
    forms::PixelRect area;  // all of the picture around the text that only it and its ground hold
    std::uint8_t ground;    // the grey around the text
    std::uint8_t ink;
    forms::PixelRect inkBox;  // the smallest box holding every pixel of the text
};

void PrintTo(const TextFact* fact, std::ostream* out) { *out << fact->name; }

const TextFact kHeading{"Heading", {0, 0, 552, 38}, 0xFF, 0x00, {20, 17, 492, 29}};
const TextFact kCaption{"CodeCaption", {0, 334, 70, 361}, 0xFF, 0x11, {18, 341, 53, 353}};
const TextFact kCopyText{"CopyButton", {365, 335, 429, 360}, 0x0F, 0xCC, {377, 340, 411, 352}};
const TextFact kEditMessageText{"EditMessageButton", {447, 335, 533, 360}, 0x00, 0xCC, {463, 340, 522, 352}};
const TextFact* const kTextFacts[] = {&kHeading, &kCaption, &kCopyText, &kEditMessageText};

// One character's ink: first to last inked column, top to bottom inked row.
struct CharacterBox {
    const TextFact* text;
    const char* character;
    int x0, x1, y0, y1;
};

void PrintTo(const CharacterBox& box, std::ostream* out) { *out << box.text->name << " " << box.character; }

const CharacterBox kCharacterBoxes[] = {
    {&kHeading, "点", 20, 32, 17, 29},
    {&kHeading, "击", 34, 46, 17, 29},
    {&kHeading, "各", 48, 60, 17, 29},
    {&kHeading, "个", 62, 74, 17, 29},
    {&kHeading, "图", 77, 88, 17, 29},
    {&kHeading, "案", 92, 102, 17, 29},
    {&kHeading, "即", 105, 117, 17, 29},
    {&kHeading, "可", 119, 131, 17, 29},
    {&kHeading, "获", 133, 145, 17, 29},
    {&kHeading, "取", 147, 159, 17, 29},
    {&kHeading, "其", 161, 173, 17, 29},
    {&kHeading, "对", 176, 188, 17, 29},
    {&kHeading, "应", 190, 202, 17, 29},
    {&kHeading, "的", 205, 215, 17, 29},
    {&kHeading, "U", 219, 225, 19, 28},
    {&kHeading, "B", 228, 234, 19, 28},
    {&kHeading, "B", 237, 243, 19, 28},
    {&kHeading, "代", 245, 257, 17, 29},
    {&kHeading, "码", 260, 272, 17, 29},
    {&kHeading, "，", 275, 276, 25, 28},
    {&kHeading, "直", 288, 300, 17, 28},
    {&kHeading, "接", 302, 314, 17, 29},
    {&kHeading, "复", 316, 328, 17, 29},
    {&kHeading, "制", 330, 342, 17, 29},
    {&kHeading, "用", 344, 355, 17, 29},
    {&kHeading, "于", 359, 371, 17, 29},
    {&kHeading, "Q", 374, 382, 19, 28},
    {&kHeading, "Q", 385, 393, 19, 28},
    {&kHeading, "空", 395, 407, 17, 29},
    {&kHeading, "间", 409, 421, 17, 29},
    {&kHeading, "留", 424, 434, 17, 29},
    {&kHeading, "言", 437, 449, 17, 29},
    {&kHeading, "板", 451, 463, 17, 29},
    {&kHeading, "即", 466, 478, 17, 29},
    {&kHeading, "可", 480, 492, 17, 29},
    {&kCaption, "代", 18, 30, 341, 353},
    {&kCaption, "码", 34, 46, 341, 353},
    {&kCaption, "：", 52, 53, 348, 352},
    {&kCopyText, "复", 377, 389, 340, 352},
    {&kCopyText, "制", 399, 411, 340, 352},
    {&kEditMessageText, "编", 463, 474, 340, 352},
    {&kEditMessageText, "辑", 479, 491, 340, 352},
    {&kEditMessageText, "留", 495, 505, 340, 352},
    {&kEditMessageText, "言", 510, 522, 340, 352},
};

forms::PixelRect rectOf(const CharacterBox& box) { return {box.x0, box.y0, box.x1, box.y1}; }

bool isInk(const TextFact& text, int x, int y) { return shippedBackground().grey(x, y) == text.ink; }

// The box of the pixels of the given grey within an area; x1 < x0 when there are none.
forms::PixelRect inkBoxWithin(const forms::PixelRect& area, std::uint8_t ink) {
    const BmpPicture& picture = shippedBackground();
    forms::PixelRect box{area.x1 + 1, area.y1 + 1, area.x0 - 1, area.y0 - 1};
    for (int y = area.y0; y <= area.y1; ++y) {
        for (int x = area.x0; x <= area.x1; ++x) {
            if (picture.grey(x, y) != ink) continue;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    }
    return box;
}

class Texts : public testing::TestWithParam<const TextFact*> {};

// No anti-aliasing: nothing but the ink and its ground.
TEST_P(Texts, HoldOnlyTheirInkOnTheirGround) {
    const TextFact& fact = *GetParam();
    const BmpPicture& picture = shippedBackground();
    for (int y = fact.area.y0; y <= fact.area.y1; ++y)
        for (int x = fact.area.x0; x <= fact.area.x1; ++x)
            ASSERT_TRUE(picture.grey(x, y) == fact.ink || picture.grey(x, y) == fact.ground)
                << "(" << x << ", " << y << ")";
}

TEST_P(Texts, InkFillsTheirColumnsAndRows) {
    const TextFact& fact = *GetParam();
    EXPECT_TRUE(sameRect(inkBoxWithin(fact.area, fact.ink), fact.inkBox));
}

// Before, between and after its characters a text's columns hold no ink; this is what
// keeps the comma clear of 直 and parts the copy button's two characters.
TEST_P(Texts, ColumnsOutsideTheirCharactersAreBlank) {
    const TextFact& fact = *GetParam();
    for (int x = fact.area.x0; x <= fact.area.x1; ++x) {
        const bool inACharacter =
            std::any_of(std::begin(kCharacterBoxes), std::end(kCharacterBoxes),
                        [&](const CharacterBox& box) { return box.text == &fact && x >= box.x0 && x <= box.x1; });
        if (inACharacter) continue;
        for (int y = fact.area.y0; y <= fact.area.y1; ++y)
            ASSERT_FALSE(isInk(fact, x, y)) << "(" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(InThePicture, Texts, testing::ValuesIn(kTextFacts),
                         [](const testing::TestParamInfo<const TextFact*>& testCase) {
                             return std::string(testCase.param->name);
                         });

class Characters : public testing::TestWithParam<CharacterBox> {};

// Within its columns and the blank column either side, over all of its text's rows, the
// character's ink fills exactly its box.
TEST_P(Characters, InkFillsExactlyTheirBox) {
    const CharacterBox& box = GetParam();
    const forms::PixelRect columns{box.x0 - 1, box.text->area.y0, box.x1 + 1, box.text->area.y1};
    EXPECT_TRUE(sameRect(inkBoxWithin(columns, box.text->ink), rectOf(box)));
}

INSTANTIATE_TEST_SUITE_P(InTheirTexts, Characters, testing::ValuesIn(kCharacterBoxes),
                         [](const testing::TestParamInfo<CharacterBox>& testCase) {
                             return std::string(testCase.param.text->name) + "_x" + std::to_string(testCase.param.x0);
                         });

TEST(CodeCaption, ColonIsTwoTwoByTwoDots) {
    for (int y = 348; y <= 352; ++y)
        for (int x = 52; x <= 53; ++x) EXPECT_EQ(isInk(kCaption, x, y), y != 350) << "(" << x << ", " << y << ")";
}

const CharacterBox& boxOf(const TextFact& text, const char* character) {
    const auto found = std::find_if(
        std::begin(kCharacterBoxes), std::end(kCharacterBoxes),
        [&](const CharacterBox& box) { return box.text == &text && std::strcmp(box.character, character) == 0; });
    if (found == std::end(kCharacterBoxes)) throw std::logic_error(std::string(text.name) + " has no " + character);
    return *found;
}

struct SharedShape {
    const TextFact* text;
    const char* character;
};

void PrintTo(const SharedShape& shared, std::ostream* out) { *out << shared.text->name << " " << shared.character; }

// The characters the bottom texts share with the heading.
const SharedShape kSharedShapes[] = {
    {&kCaption, "代"},  {&kCaption, "码"},         {&kCopyText, "复"},
    {&kCopyText, "制"}, {&kEditMessageText, "留"}, {&kEditMessageText, "言"},
};

class SharedShapes : public testing::TestWithParam<SharedShape> {};

TEST_P(SharedShapes, AreTheHeadingsPixelForPixel) {
    const CharacterBox& here = boxOf(*GetParam().text, GetParam().character);
    const CharacterBox& inHeading = boxOf(kHeading, GetParam().character);
    ASSERT_EQ(here.x1 - here.x0, inHeading.x1 - inHeading.x0);
    ASSERT_EQ(here.y1 - here.y0, inHeading.y1 - inHeading.y0);
    for (int dy = 0; dy <= here.y1 - here.y0; ++dy)
        for (int dx = 0; dx <= here.x1 - here.x0; ++dx)
            EXPECT_EQ(isInk(*here.text, here.x0 + dx, here.y0 + dy),
                      isInk(kHeading, inHeading.x0 + dx, inHeading.y0 + dy))
                << "(" << dx << ", " << dy << ") from the top-left corner";
}

INSTANTIATE_TEST_SUITE_P(BottomTexts, SharedShapes, testing::ValuesIn(kSharedShapes),
                         [](const testing::TestParamInfo<SharedShape>& testCase) {
                             const SharedShape& shared = testCase.param;
                             return std::string(shared.text->name) + "_x" +
                                    std::to_string(boxOf(*shared.text, shared.character).x0);
                         });

// Each of these greys occurs only where the picture's colour table puts it.
TEST(TextGreys, OccurNowhereElse) {
    struct Places {
        std::uint8_t grey;
        std::vector<forms::PixelRect> areas;
    };
    const forms::PixelRect editMessageFill{447, 335, 533, 360};
    const Places greys[] = {
        {0x00, {kHeading.inkBox, editMessageFill}},
        // the glyphs' fully covered pixels, in the four glyph rows, and the caption
        {0x11, {{0, 61, 552, 99}, {0, 129, 552, 171}, {0, 199, 552, 239}, {0, 264, 552, 307}, kCaption.inkBox}},
        // the dashed rule and the two button texts
        {0xCC, {{0, 39, 552, 39}, kCopyText.inkBox, kEditMessageText.inkBox}},
    };
    const BmpPicture& picture = shippedBackground();
    for (const Places& places : greys) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.grey(x, y) != places.grey) continue;
                const bool allowed = std::any_of(places.areas.begin(), places.areas.end(),
                                                 [&](const forms::PixelRect& r) { return r.contains(x, y); });
                ASSERT_TRUE(allowed) << "grey " << int{places.grey} << " at (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
