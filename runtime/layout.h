#pragma once
// Page and control records, written in the twips and units of the layout tables so that every row
// can be checked against its table by eye. Tables are constant data; nothing reads them from outside.
#include <cstdint>
#include <initializer_list>
#include <span>

namespace runtime {

enum class ControlKind : std::uint8_t { Label, TextBox, Image };

// A layout colour: a red, green and blue value, a reference to a system colour, or nothing set
// (the platform's default for the control's role). Transparent is a label background only.
struct Colour {
    enum class Kind : std::uint8_t { Default, Rgb, MenuText, Transparent };
    Kind kind = Kind::Default;
    std::uint8_t red = 0, green = 0, blue = 0;
};

constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return {Colour::Kind::Rgb, red, green, blue};
}

// Text colour on background colour, as the tables write them.
struct Colours {
    Colour text;
    Colour background;
};

enum FontStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2 };

// A face as the layouts name it, a size in points and a style; a null face sets no font.
struct Font {
    const char *face = nullptr;
    double points = 0;
    std::uint8_t style = Regular;
};

enum ControlFlag : std::uint8_t { Centred = 1, Hidden = 2, Disabled = 4 };

// What the tables' "Other" column holds.
struct Other {
    std::uint8_t flags = 0;
    const char *tooltip = nullptr;
    int tabIndex = -1;
};

struct ControlRecord {
    const char *name;
    ControlKind kind;
    int left, top, width, height; // twips
    const char *content;          // a label's caption, an image's picture; null for none
    Font font;
    Colours colours;
    Other other;
};

struct PageRecord {
    const char *name;
    Colour background;                       // Default: the platform's page background
    const char *picture;                     // painted at natural size under all controls; null for none
    std::span<const ControlRecord> controls; // front to back
};

constexpr ControlRecord label(const char *name, int left, int top, int width, int height, const char *caption,
                              Font font, Colours colours, Other other = {})
{
    return {name, ControlKind::Label, left, top, width, height, caption, font, colours, other};
}

constexpr ControlRecord textBox(const char *name, int left, int top, int width, int height, Font font, Colours colours,
                                Other other)
{
    return {name, ControlKind::TextBox, left, top, width, height, nullptr, font, colours, other};
}

constexpr ControlRecord image(const char *name, int left, int top, int width, int height, const char *picture,
                              Other other = {})
{
    return {name, ControlKind::Image, left, top, width, height, picture, {}, {}, other};
}

} // namespace runtime

namespace runtime {

// The three faces of the layouts, under the names the layouts give them.
constexpr Font msSansSerif(double points, std::uint8_t style = Regular) { return {"MS Sans Serif", points, style}; }
constexpr Font comicSansMs(double points, std::uint8_t style = Regular) { return {"Comic Sans MS", points, style}; }
constexpr Font courierNew(double points, std::uint8_t style = Regular) { return {"Courier New", points, style}; }

} // namespace runtime
