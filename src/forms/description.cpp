/*
 * Turns the text of a window description into a checked Description, or throws DescriptionError at
 * the first rule it finds broken. readDescription cuts the text into lines, LineReader splits a
 * line into a RawRecord of strings, and readWindow or readControl converts those strings through a
 * FieldTaker, which removes what it hands out so that leftovers show up as unknown keys.
 * checkLayout runs last, because its rules compare controls with each other and with the window.
 * The line number travels with the record, so that errors can name the place.
 */
#include "description.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <set>

namespace forms {

namespace {

using Fields = std::map<std::string, std::string, std::less<>>;

// Values stay plain strings here, since which keys are known, and what type they have, depends on
// the kind.
struct RawRecord {
    int line = 0;
    std::string kind;
    std::string name;
    Fields fields;
};

// Reads one line from left to right, with pos_ as the only moving state. It holds a view, so the
// line's text must outlive it.
class LineReader {
public:
    LineReader(std::string_view text, int line) : text_(text), line_(line) {}

    // For example, textbox Text1 tab=1 text="a b" gives kind textbox, name Text1 and the fields
    // tab with 1 and text with a b.
    RawRecord read() {
        RawRecord record;
        record.line = line_;
        record.kind = word();
        record.name = word();
        // Without a name the kind stands in for it in the message.
        if (record.name.empty()) fail(record.kind, "a record needs a kind and a name");
        skipSpaces();
        while (pos_ < text_.size()) {
            const std::string key = key_(record.name);
            // A quoted value has to open directly after the equals sign; otherwise the value runs
            // to the next space or tab. A key with nothing after the sign at the end of the line
            // gets an empty value.
            std::string value = pos_ < text_.size() && text_[pos_] == '"' ? quoted(record.name) : word();
            if (!record.fields.emplace(key, std::move(value)).second) fail(record.name, "'" + key + "' is given twice");
            skipSpaces();
        }
        return record;
    }

private:
    [[noreturn]] void fail(const std::string& record, const std::string& message) const {
        throw DescriptionError(line_, record, message);
    }

    void skipSpaces() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    std::string word() {
        skipSpaces();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '\t') ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    std::string key_(const std::string& record) {
        const std::size_t eq = text_.find('=', pos_);
        const std::size_t space = text_.find_first_of(" \t", pos_);
        // A space before the equals sign means the current word has none of its own. Without this
        // test, foo tab=1 would yield a key named foo tab.
        if (eq == std::string_view::npos || (space != std::string_view::npos && space < eq))
            fail(record, "expected key=value, found '" + std::string(text_.substr(pos_, space - pos_)) + "'");
        std::string key(text_.substr(pos_, eq - pos_));
        pos_ = eq + 1;
        return key;
    }

    // A double-quoted text: \xHH is one byte, \" and \\ stand for themselves.
    std::string quoted(const std::string& record) {
        std::string out;
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c == '\\') {
                // A backslash as the last character leaves pos_ at the end, so the check after the
                // loop reports the text as not closed.
                if (pos_ >= text_.size()) break;
                c = text_[pos_++];
                if (c == 'x')
                    c = hexByte(record);
                else if (c != '"' && c != '\\')
                    fail(record, "unknown escape in a text");
            }
            out += c;
        }
        // The loop stops either on the closing quote or at the end of the line; only the first is
        // a complete text.
        if (pos_ >= text_.size()) fail(record, "a text is not closed");
        ++pos_;
        return out;
    }

    // Starts just past the x and reads two characters at most, so in \x41B the B is an ordinary
    // character. A single digit, or a second character that isn't hex, fails.
    char hexByte(const std::string& record) {
        unsigned value = 0;
        const char* first = text_.data() + pos_;
        const char* last = first + std::min<std::size_t>(2, text_.size() - pos_);
        const auto result = std::from_chars(first, last, value, 16);
        if (result.ptr != last || last - first != 2) fail(record, "\\x needs two hex digits");
        pos_ += 2;
        return static_cast<char>(value);
    }

    std::string_view text_;
    int line_;
    std::size_t pos_ = 0;
};

// Takes the fields of one record out of its raw form, so that what is left over is unknown.
class FieldTaker {
public:
    explicit FieldTaker(RawRecord& raw) : raw_(raw) {}

    // Taking a field erases it, so each key can be taken once. A null fallback makes the key
    // required, while an empty string is a valid default.
    std::string text(const char* key, const char* fallback = nullptr) {
        auto it = raw_.fields.find(key);
        if (it == raw_.fields.end()) {
            if (!fallback) fail(std::string("'") + key + "' is missing");
            return fallback;
        }
        std::string value = std::move(it->second);
        raw_.fields.erase(it);
        return value;
    }

    int integer(const char* key) { return parseInt(text(key), key); }

    // An empty piece, as in 1,,2 or after a trailing comma, reaches parseInt as an empty string
    // and fails there, before the count is compared.
    std::vector<int> integers(const char* key, std::size_t count) {
        const std::string value = text(key);
        std::vector<int> out;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = value.find(',', start);
            out.push_back(parseInt(value.substr(start, comma - start), key));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (out.size() != count) fail(std::string("'") + key + "' needs " + std::to_string(count) + " numbers");
        return out;
    }

    // The fallback goes through the same comparison as a given value, so it must be one of the two
    // words.
    bool flag(const char* key, const char* onWord, const char* offWord, const char* fallback) {
        const std::string value = text(key, fallback);
        if (value == onWord) return true;
        if (value == offWord) return false;
        fail(std::string("'") + key + "' must be " + onWord + " or " + offWord);
    }

    void expect(const char* key, const char* only) {
        if (text(key) != only) fail(std::string("'") + key + "' must be " + only);
    }

    std::uint32_t colour(const char* key) {
        const std::string value = text(key);
        unsigned parsed = 0;
        const auto result = std::from_chars(value.data(), value.data() + value.size(), parsed, 16);
        // Both tests are needed: FFF parses fully but is too short, and 12345G has the length but
        // stops at the G.
        if (value.size() != 6 || result.ptr != value.data() + value.size())
            fail(std::string("'") + key + "' must be six hex digits RRGGBB");
        return parsed;
    }

    double number(const char* key) {
        const std::string value = text(key);
        // Written as units and tenths, so no locale-dependent parsing is needed.
        const std::size_t dot = value.find('.');
        // For 10.5 the dot is at 1 after the first digit's index 0, that is at index 2, so units
        // are 10, tenths 5, and the length 4 equals dot + 2. 10.25 has length 5 and is refused;
        // 10. fails in parseInt on its empty tenths.
        const int units = parseInt(value.substr(0, dot), key);
        const int tenths = dot == std::string::npos ? 0 : parseInt(value.substr(dot + 1), key);
        if (dot != std::string::npos && value.size() != dot + 2)
            fail(std::string("'") + key + "' takes one decimal at most");
        return units + tenths / 10.0;
    }

    // Call it after the last take, or a valid key that hasn't been taken yet is reported as
    // unknown.
    void finish() {
        if (!raw_.fields.empty()) fail("unknown key '" + raw_.fields.begin()->first + "'");
    }

    [[noreturn]] void fail(const std::string& message) const { throw DescriptionError(raw_.line, raw_.name, message); }

private:
    int parseInt(const std::string& value, const char* key) const {
        int parsed = 0;
        const auto result = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // from_chars stops quietly at the first character it can't use, so the end pointer must be
        // checked too: 12px would otherwise pass as 12. A value too large for an int sets ec.
        if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size())
            fail(std::string("'") + key + "' is not a whole number: '" + value + "'");
        return parsed;
    }

    RawRecord& raw_;
};

// Multiples of 15 make the later conversion to pixels exact: a width of 8250 twips is 550 pixels.
// A negative left or top passes here; for controls checkLayout refuses it.
TwipRect takeRect(FieldTaker& take, const char* key) {
    const auto v = take.integers(key, 4);
    const TwipRect rect{v[0], v[1], v[2], v[3]};
    for (int value : v)
        if (value % kTwipsPerPixel != 0)
            take.fail(std::string("'") + key + "' has " + std::to_string(value) + ", not a multiple of 15 twips");
    // This has to come before the edge test below, whose subtraction can't overflow once the sizes
    // are positive.
    if (rect.width <= 0 || rect.height <= 0) take.fail("a rectangle needs a positive size");
    // So that every right and bottom edge, left + width and top + height, can be computed.
    if (rect.left > std::numeric_limits<int>::max() - rect.width ||
        rect.top > std::numeric_limits<int>::max() - rect.height)
        take.fail("the rectangle reaches past the largest position");
    return rect;
}

WindowRecord readWindow(RawRecord& raw) {
    if (raw.kind != "window") throw DescriptionError(raw.line, raw.name, "the first record must be the window");
    FieldTaker take(raw);
    WindowRecord window;
    window.line = raw.line;
    window.name = raw.name;
    window.caption = take.text("caption");
    window.client = takeRect(take, "client");
    // Keys read with expect allow a single value, so they are checked and not stored.
    take.expect("border", "fixed-single");
    window.controlBox = take.flag("controlbox", "on", "off", "on");
    window.minButton = take.flag("minbutton", "on", "off", "on");
    window.maxButton = take.flag("maxbutton", "on", "off", "on");
    take.expect("start", "centre-screen");
    window.picture = take.text("picture");
    window.icon = take.text("icon");
    take.finish();
    return window;
}

// The rectangle and tab index are common to both kinds and are taken before the kind is looked at,
// so a record of unknown kind without a rect is reported for the missing rect.
ControlRecord readControl(RawRecord& raw) {
    FieldTaker take(raw);
    ControlRecord control;
    control.line = raw.line;
    control.name = raw.name;
    control.rect = takeRect(take, "rect");
    control.tabIndex = take.integer("tab");
    if (raw.kind == "textbox") {
        control.kind = ControlKind::TextBox;
        control.text = take.text("text");
        control.font.face = take.text("font");
        control.font.points = take.number("size");
        control.font.weight = take.integer("weight");
        control.font.charset = take.integer("charset");
        control.foreColour = take.colour("forecolor");
        control.backColour = take.colour("backcolor");
        control.locked = take.flag("locked", "yes", "no", "no");
        control.border = take.flag("border", "single", "none", "single");
    } else if (raw.kind == "label") {
        control.kind = ControlKind::Label;
        control.text = take.text("caption");
        take.expect("backstyle", "transparent");
        control.cursor = take.text("cursor", "");
    } else {
        take.fail("unknown kind '" + raw.kind + "'");
    }
    // A key that belongs to the other kind, such as font on a label, is still in the record and
    // fails here.
    take.finish();
    return control;
}

// Rectangles that share no pixel and no edge: at least one pixel row or column lies between.
bool apart(const TwipRect& a, const TwipRect& b) {
    // The comparisons are strict: a control from 0 with width 150 ends at 150, so a neighbour at
    // 150 touches it, and one at 165 leaves a pixel column free.
    return a.left + a.width < b.left || b.left + b.width < a.left || a.top + a.height < b.top ||
           b.top + b.height < a.top;
}

void checkLayout(const Description& description) {
    const TwipRect& client = description.window.client;
    // Starting with the window's own name keeps a control from reusing it.
    std::set<std::string, std::less<>> names{description.window.name};
    std::set<int> tabs;
    int textBoxes = 0;
    for (auto it = description.controls.begin(); it != description.controls.end(); ++it) {
        const ControlRecord& c = *it;
        auto fail = [&c](const std::string& message) { throw DescriptionError(c.line, c.name, message); };
        if (!names.insert(c.name).second) fail("the name is used twice");
        if (!tabs.insert(c.tabIndex).second) fail("tab index " + std::to_string(c.tabIndex) + " is used twice");
        // The runtime hands out one text box, as Text1.
        if (c.kind == ControlKind::TextBox && (c.name != "Text1" || ++textBoxes > 1))
            fail("the window's one text box must be Text1");
        // The sums can't overflow, because takeRect has already refused rectangles whose edges
        // don't fit an int.
        if (c.rect.left < 0 || c.rect.top < 0 || c.rect.left + c.rect.width > client.width ||
            c.rect.top + c.rect.height > client.height)
            fail("the rectangle reaches outside the client area");
        // Comparing with the earlier controls only covers each pair once and blames the later
        // record.
        for (auto earlier = description.controls.begin(); earlier != it; ++earlier)
            if (!apart(earlier->rect, c.rect)) fail("the rectangle overlaps or touches " + earlier->name);
    }
}

}  // namespace

// The base class is built first, so the message copies the record name before it is moved into the
// member.
DescriptionError::DescriptionError(int line, std::string record, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + " (" + record + "): " + message),
      line_(line),
      record_(std::move(record)) {}

Description readDescription(std::string_view text) {
    Description description;
    bool haveWindow = false;
    int line = 0;
    std::size_t start = 0;
    // With start equal to the size, one last empty line is read and skipped; start then passes the
    // size and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(start, end - start);
        // Lines may end in CR LF; the CR would otherwise become part of the last unquoted value.
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        start = end + 1;
        ++line;
        const std::size_t first = content.find_first_not_of(" \t");
        // Skipped lines are still counted. A # starts a comment only as the first visible
        // character of a line.
        if (first == std::string_view::npos || content[first] == '#') continue;
        RawRecord raw = LineReader(content, line).read();
        if (!haveWindow) {
            description.window = readWindow(raw);
            haveWindow = true;
        } else if (raw.kind == "window") {
            throw DescriptionError(line, raw.name, "a description holds one window");
        } else {
            description.controls.push_back(readControl(raw));
        }
    }
    if (!haveWindow) throw DescriptionError(line, "", "the description holds no window");
    checkLayout(description);
    return description;
}

// The pointer refers into controls, so it holds only until that vector changes or goes away; null
// means no such name.
const ControlRecord* Description::find(std::string_view name) const {
    for (const ControlRecord& control : controls)
        if (control.name == name) return &control;
    return nullptr;
}

}  // namespace forms
