#pragma once

#include "geometry.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// What the window description says of the window itself.
struct WindowRecord {
    int line = 0;
    std::string name;
    std::string caption;  // code page 936 bytes
    TwipRect client;      // left and top are stored but play no part: the window opens centred
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    std::string picture;  // resource names
    std::string icon;
};

enum class ControlKind { TextBox, Label };

struct FontSpec {
    std::string face;
    double points = 0;
    int weight = 400;
    int charset = 0;
};

// One control, as stored. Fields a kind doesn't have keep their defaults.
struct ControlRecord {
    int line = 0;  // where the record stands in the description, for messages
    ControlKind kind = ControlKind::Label;
    std::string name;
    TwipRect rect;
    int tabIndex = 0;
    std::string text;                     // a text box's text or a label's caption, code page 936 bytes
    std::string cursor;                   // resource name of a custom cursor; empty for the kind's default
    FontSpec font;                        // text boxes only
    std::uint32_t foreColour = 0x000000;  // 0xRRGGBB
    std::uint32_t backColour = 0xFFFFFF;
    bool locked = false;
    bool border = true;

    PixelRect pixels() const { return toPixels(rect); }
};

struct Description {
    WindowRecord window;
    std::vector<ControlRecord> controls;  // in creation order

    const ControlRecord* find(std::string_view name) const;
};

// A description that can't be read or that breaks one of its rules.
class DescriptionError : public std::runtime_error {
public:
    DescriptionError(int line, std::string record, const std::string& message);
    int line() const { return line_; }
    const std::string& record() const { return record_; }

private:
    int line_;
    std::string record_;
};

// Reads and checks a whole description; throws DescriptionError naming the first bad record.
Description readDescription(std::string_view text);

}  // namespace forms
