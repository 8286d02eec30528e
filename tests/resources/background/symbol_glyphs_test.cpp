// The 38 symbol glyphs: where each lies, how far it reaches beyond its zone, and that every
// piece of it belongs to its own zone alone.
#include "pixel_rects.h"
#include "shipped_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kZoneCount = 38;
constexpr std::uint8_t kWhite = 0xFF;

// The rows of the picture that hold the four rows of glyphs.
struct RowBand {
    int y0;
    int y1;
};
constexpr RowBand kGlyphRows[] = {{61, 99}, {129, 171}, {199, 239}, {264, 307}};

// How many pixels the glyph's box reaches past each side of its zone; 0 where it stays within.
struct Overhang {
    int left, top, right, bottom;
    bool operator==(const Overhang& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct GlyphFact {
    const char* zone;
    forms::PixelRect box;
    Overhang overhang;
};

// GoogleTest finds this by the argument's type and shows the zone's name as the parameter instead
// of raw bytes.
void PrintTo(const GlyphFact& fact, std::ostream* out) { *out << fact.zone; }

std::ostream& operator<<(std::ostream& out, const Overhang& o) {
    return out << o.left << ", " << o.top << ", " << o.right << ", " << o.bottom;
}

// Box and overhang together fix the zone's edge wherever the overhang isn't 0. Label1's box starts
// at row 63 and overhangs by 3 at the top, so its zone starts at row 66; it ends at column 48 and
// overhangs by 1 at the right, so the zone ends at column 47.
const GlyphFact kGlyphFacts[] = {
    {"Label1", {20, 63, 48, 95}, {0, 3, 1, 0}},      {"Label2", {71, 63, 98, 95}, {0, 1, 0, 0}},
    {"Label3", {121, 61, 150, 99}, {0, 2, 0, 4}},    {"Label4", {173, 61, 191, 95}, {0, 1, 0, 1}},
    {"Label5", {212, 63, 245, 95}, {2, 0, 0, 1}},    {"Label6", {264, 63, 297, 95}, {4, 0, 0, 0}},
    {"Label7", {316, 63, 349, 95}, {0, 0, 1, 0}},    {"Label8", {370, 63, 382, 95}, {0, 0, 0, 0}},
    {"Label9", {405, 63, 436, 95}, {1, 0, 2, 0}},    {"Label10", {459, 63, 484, 95}, {1, 0, 0, 0}},
    {"Label11", {507, 63, 528, 95}, {0, 1, 0, 0}},   {"Label12", {20, 131, 46, 163}, {0, 2, 0, 0}},
    {"Label13", {69, 131, 103, 159}, {0, 0, 0, 0}},  {"Label14", {126, 131, 158, 163}, {0, 0, 0, 0}},
    {"Label15", {181, 134, 220, 160}, {1, 0, 2, 0}}, {"Label16", {243, 138, 285, 167}, {4, 0, 2, 0}},
    {"Label17", {304, 131, 335, 163}, {0, 1, 2, 0}}, {"Label18", {358, 131, 389, 163}, {1, 1, 0, 0}},
    {"Label19", {412, 131, 435, 163}, {0, 0, 0, 0}}, {"Label20", {457, 131, 489, 171}, {0, 1, 0, 0}},
    {"Label21", {509, 129, 529, 144}, {0, 0, 0, 0}}, {"Label22", {18, 199, 59, 231}, {0, 1, 0, 0}},
    {"Label23", {78, 208, 114, 231}, {0, 0, 0, 0}},  {"Label24", {135, 199, 177, 239}, {2, 2, 1, 6}},
    {"Label25", {200, 199, 242, 231}, {0, 0, 0, 1}}, {"Label26", {265, 199, 304, 231}, {0, 0, 0, 1}},
    {"Label27", {333, 205, 361, 232}, {0, 0, 0, 0}}, {"Label28", {388, 205, 419, 232}, {0, 0, 0, 0}},
    {"Label29", {446, 205, 478, 235}, {0, 1, 0, 0}}, {"Label30", {510, 209, 529, 229}, {0, 0, 0, 0}},
    {"Label31", {17, 271, 59, 307}, {0, 0, 0, 0}},   {"Label32", {84, 267, 127, 307}, {0, 0, 3, 0}},
    {"Label33", {151, 267, 194, 307}, {0, 0, 0, 0}}, {"Label34", {218, 264, 261, 307}, {0, 0, 0, 0}},
    {"Label35", {286, 264, 329, 307}, {1, 0, 4, 0}}, {"Label36", {358, 272, 391, 303}, {0, 0, 0, 0}},
    {"Label37", {420, 269, 463, 307}, {0, 0, 0, 0}}, {"Label38", {488, 267, 531, 307}, {0, 0, 0, 0}},
};

bool inGlyphRows(int y) {
    return std::any_of(std::begin(kGlyphRows), std::end(kGlyphRows),
                       [y](const RowBand& band) { return y >= band.y0 && y <= band.y1; });
}

// One 8-connected group of non-white pixels of the glyph rows.
struct Group {
    std::vector<std::pair<int, int>> pixels;
    std::set<int> zonesOverlapped;  // zone numbers whose rectangle holds one of its pixels
};

// Zone n is at index n - 1. The rectangles are kept because zoneAt goes through them for every
// glyph pixel, and each controlPixels call is a search by name.
const std::vector<forms::PixelRect>& zoneRects() {
    static const std::vector<forms::PixelRect> rects = [] {
        std::vector<forms::PixelRect> all;
        for (int n = 1; n <= kZoneCount; ++n) all.push_back(controlPixels("Label" + std::to_string(n)));
        return all;
    }();
    return rects;
}

// The number of the zone whose rectangle holds the pixel, or 0.
int zoneAt(int x, int y) {
    // The first match ends the search, so a pixel reports at most one zone.
    for (int n = 1; n <= kZoneCount; ++n)
        if (zoneRects()[static_cast<std::size_t>(n - 1)].contains(x, y)) return n;
    return 0;
}

// Flood fill: the scan goes row by row, and each glyph pixel not yet seen starts a new group,
// which then takes in everything connected to it. The pending pixels are kept in a vector, so a
// large glyph causes no deep recursion.
std::vector<Group> findGroups() {
    const BmpPicture& picture = shippedBackground();
    std::vector<bool> seen(picture.pixels.size(), false);
    auto index = [&](int x, int y) { return static_cast<std::size_t>(y * picture.width + x); };
    // The bounds are tested before grey() is called, since the neighbours of an edge pixel can lie
    // outside the picture. The row test keeps the heading, the dashed rule and the buttons out of
    // the groups.
    auto isGlyphPixel = [&](int x, int y) {
        return x >= 0 && x < picture.width && y >= 0 && y < picture.height && inGlyphRows(y) &&
               picture.grey(x, y) != kWhite;
    };
    std::vector<Group> groups;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!isGlyphPixel(x, y) || seen[index(x, y)]) continue;
            Group group;
            std::vector<std::pair<int, int>> pending{{x, y}};
            seen[index(x, y)] = true;
            while (!pending.empty()) {
                const auto [px, py] = pending.back();
                pending.pop_back();
                group.pixels.push_back({px, py});
                // zoneAt gives 0 outside all zones and 0 is not stored, so a group that touches no
                // zone has an empty set.
                if (const int zone = zoneAt(px, py)) group.zonesOverlapped.insert(zone);
                // Diagonal neighbours count too, which makes the groups 8-connected. The pixel
                // itself is among the nine but is already marked as seen.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        if (isGlyphPixel(nx, ny) && !seen[index(nx, ny)]) {
                            // Marked when pushed, not when popped; otherwise a pixel with several
                            // neighbours in the group could be pushed, and stored, more than once.
                            seen[index(nx, ny)] = true;
                            pending.push_back({nx, ny});
                        }
                    }
                }
            }
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

// The fill runs once and its groups serve every glyph's test and the group test.
const std::vector<Group>& glyphGroups() {
    static const std::vector<Group> groups = findGroups();
    return groups;
}

// Drops the five letters of "Label": "Label24" gives 24.
int zoneNumber(const char* zone) { return std::stoi(std::string(zone).substr(5)); }

// The smallest box holding every group that overlaps the zone.
forms::PixelRect glyphBox(int zone) {
    // Starts inside out, with minimums beyond any column or row of the picture and maximums below
    // 0, so the first pixel sets all four edges. If no group overlaps the zone the box stays like
    // this and matches no stated box.
    forms::PixelRect box{1 << 20, 1 << 20, -1, -1};
    for (const Group& group : glyphGroups()) {
        if (group.zonesOverlapped.count(zone) == 0) continue;
        for (const auto& [x, y] : group.pixels) {
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    }
    return box;
}

class SymbolGlyphs : public testing::TestWithParam<GlyphFact> {};

TEST_P(SymbolGlyphs, GlyphFillsItsBoxAndOverhangsItsZoneAsStated) {
    const GlyphFact& fact = GetParam();
    const forms::PixelRect box = glyphBox(zoneNumber(fact.zone));
    EXPECT_TRUE(sameRect(box, fact.box));
    const forms::PixelRect zone = controlPixels(fact.zone);
    // A negative difference means the glyph ends inside the zone and becomes 0. For Label24 the
    // box 135-177 by 199-239 with overhangs 2, 2, 1, 6 belongs to a zone of 137-176 by 201-233.
    const Overhang overhang{std::max(0, zone.x0 - box.x0), std::max(0, zone.y0 - box.y0), std::max(0, box.x1 - zone.x1),
                            std::max(0, box.y1 - zone.y1)};
    EXPECT_EQ(overhang, fact.overhang) << "zone " << describe(zone);
}

INSTANTIATE_TEST_SUITE_P(AllZones, SymbolGlyphs, testing::ValuesIn(kGlyphFacts),
                         [](const testing::TestParamInfo<GlyphFact>& testCase) {
                             // GoogleTest needs suffixes that are unique and made of letters,
                             // digits and underscores; the zone names are.
                             return std::string(testCase.param.zone);
                         });

// A group that overlaps no zone, or two, would be a piece of glyph that no click or the wrong
// click reaches. Since a group's zones are the ones holding one of its pixels, this also
// rules out any glyph pixel lying in another zone's rectangle.
TEST(SymbolGlyphGroups, EachOverlapsExactlyOneZone) {
    // Without any groups the loop below would check nothing and pass.
    ASSERT_FALSE(glyphGroups().empty());
    for (const Group& group : glyphGroups()) {
        // The front pixel is the one the scan met first: the leftmost of the group's top row.
        const auto [x, y] = group.pixels.front();
        EXPECT_EQ(group.zonesOverlapped.size(), 1u) << "the group holding (" << x << ", " << y << ")";
    }
}

TEST(SymbolGlyphRows, HoldOnlyWhiteAndTheSixteenGlyphGreys) {
    std::set<int> glyphGreys{kWhite};
    // Sixteen equal steps from white, 255, down to 17, with + 15 making the integer division round
    // up. k = 1 gives 255 - 253 / 16 = 240 (0xF0), k = 8 gives 255 - 119 = 136 (0x88) and k = 16
    // gives 255 - 238 = 17 (0x11).
    for (int k = 1; k <= 16; ++k) glyphGreys.insert(255 - (238 * k + 15) / 16);
    const BmpPicture& picture = shippedBackground();
    for (const RowBand& band : kGlyphRows)
        for (int y = band.y0; y <= band.y1; ++y)
            for (int x = 0; x < picture.width; ++x)
                ASSERT_EQ(glyphGreys.count(picture.grey(x, y)), 1u) << "(" << x << ", " << y << ")";
}

}  // namespace
