#include "ink_fitting.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace background {

namespace {

InkMask transposed(const InkMask& ink) {
    const std::size_t width = ink.empty() ? 0 : ink.front().size();
    InkMask columns(width, InkRow(ink.size()));
    for (std::size_t y = 0; y < ink.size(); ++y)
        for (std::size_t x = 0; x < width; ++x) columns[x][y] = ink[y][x];
    return columns;
}

// The fitting works on lines: the rows, or the rows of the transposed ink for its columns.
bool inkedBefore(const InkMask& lines, std::size_t line, std::size_t p) { return line > 0 && lines[line - 1][p]; }
bool inkedAfter(const InkMask& lines, std::size_t line, std::size_t p) {
    return line + 1 < lines.size() && lines[line + 1][p];
}

// Ink of the line that neither neighbour continues: strokes crossing the lines one pixel
// thick. Doubling the line thickens them; dropping it loses them.
std::size_t thinPixels(const InkMask& lines, std::size_t line) {
    std::size_t count = 0;
    for (std::size_t p = 0; p < lines[line].size(); ++p)
        if (lines[line][p] && !inkedBefore(lines, line, p) && !inkedAfter(lines, line, p)) ++count;
    return count;
}

// Blanks of the line with ink on both sides: dropping the line joins the two.
std::size_t gapPixels(const InkMask& lines, std::size_t line) {
    std::size_t count = 0;
    for (std::size_t p = 0; p < lines[line].size(); ++p)
        if (!lines[line][p] && inkedBefore(lines, line, p) && inkedAfter(lines, line, p)) ++count;
    return count;
}

std::size_t inkPixels(const InkRow& line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), true));
}

// Twice the distance, to stay whole for an even number of lines.
std::size_t distanceFromMiddle(const InkMask& lines, std::size_t line) {
    const std::size_t twice = 2 * line;
    const std::size_t middle = lines.size() - 1;
    return twice > middle ? twice - middle : middle - twice;
}

// Ties between lines go to the one nearest the middle, then to the later one (a B's lower
// bowl is the larger).
std::pair<std::size_t, std::size_t> tieBreak(const InkMask& lines, std::size_t line) {
    return {distanceFromMiddle(lines, line), lines.size() - line};
}

// How much doubling a line alters the look, compared in order. Of lines that thicken nothing,
// a gap or one the strokes merely cross widens least visibly.
auto costOfDoubling(const InkMask& lines, std::size_t line) {
    return std::make_tuple(thinPixels(lines, line), inkPixels(lines[line]), tieBreak(lines, line));
}

auto costOfDropping(const InkMask& lines, std::size_t line) {
    return std::make_pair(thinPixels(lines, line) + gapPixels(lines, line), tieBreak(lines, line));
}

InkMask withLinesDoubled(const InkMask& lines, std::size_t extra) {
    if (extra > lines.size()) throw std::runtime_error("a text character would have to grow to over twice its size");
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return costOfDoubling(lines, a) < costOfDoubling(lines, b); });
    std::vector<bool> doubles(lines.size(), false);
    for (std::size_t k = 0; k < extra; ++k) doubles[order[k]] = true;
    InkMask result;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        result.push_back(lines[line]);
        if (doubles[line]) result.push_back(lines[line]);
    }
    return result;
}

// One line at a time, since each drop changes what its neighbours' dropping would cost.
// Only inner lines go, so the ink keeps its first and last.
InkMask withLinesDropped(InkMask lines, std::size_t surplus) {
    for (; surplus > 0; --surplus) {
        if (lines.size() < 3) throw std::runtime_error("a text character would lose its first or last row or column");
        std::size_t cheapest = 1;
        for (std::size_t line = 2; line + 1 < lines.size(); ++line)
            if (costOfDropping(lines, line) < costOfDropping(lines, cheapest)) cheapest = line;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(cheapest));
    }
    return lines;
}

InkMask withLineCount(const InkMask& lines, std::size_t count) {
    if (count >= lines.size()) return withLinesDoubled(lines, count - lines.size());
    return withLinesDropped(lines, lines.size() - count);
}

}  // namespace

InkMask fitInk(const InkMask& ink, std::size_t width, std::size_t height) {
    return transposed(withLineCount(transposed(withLineCount(ink, height)), width));
}

}  // namespace background
